// Rebuilding the season from the store, folding a returned match in, and the user's records.
#include <numeric>
#include <tuple>

#include "data/PersistentData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "season/FranchiseManager.h"

namespace kestrune {

using namespace season;

// Clears `self` only if it names this object, so the end of a second manager does not take away
// the live one.
void FranchiseManager::OnDestroy() {
    if (self == this) self = {};
}

// Returns standings, statistics and bracket to zero, so that a round which is not loaded later
// reads as zeros and not as the last slot's teams. The sort order goes back to 0, 1, 2 and so on.
// The schedule is left alone, because LoadSchedule replaces it whole.
void FranchiseManager::ResetMemory() {
    teamRecords.fill(0);
    for (TeamArray* a : {&teamPlusMinus, &passYards, &rushYards, &totalYards, &passYardsAllowed, &rushYardsAllowed,
                         &totalYardsAllowed, &sacks, &turnoverMargin, &pointsScored, &pointsAllowed})
        a->fill(0);
    playoffR1.fill(0);
    playoffR2.fill(0);
    playoffR3.fill(0);
    vornBowlWinner = 0;
    atHomeScreen = true;
    std::iota(sortedTeams.begin(), sortedTeams.end(), int16_t{0});
    sortIndex = 0;
    showPlayoffs = false;
}

// Checks the slot before loading any of it, then folds in a match that has just been played or
// watched, and last refreshes the text. On failure `damage` holds the reason, the view is told,
// and the pending match flags stay as they were.
plat::Status FranchiseManager::Init() {
    seasonOver = false;
    if (!self) self = this;
    ResetMemory();
    if (view) view->ResetHomeScreen();
    PersistentData* pd = PersistentData::pd.get();
    damage.clear();
    plat::Status checked = pd ? CheckSlot() : plat::Fail("there is no match record");
    if (checked) checked = LoadSchedule();
    if (!checked) {
        damage = checked.error();
        plat::Log("Season slot " + (pd ? pd->saveSlot : std::string()) + " is damaged: " + damage);
        if (view) view->ShowDamagedSlot(damage);
        return checked;
    }
    // Copied before LoadTeamInfo, which overwrites userTeamIndex with the franchise's own team. If
    // the user of team 12 watched 5 against 9, the record still holds 5 and 9 here, and after the
    // load it would say 12.
    const Pending pending{pd->watchingNonUserMatch, pd->simulateWeek, pd->userTeamIndex, pd->compTeamIndex};
    if (plat::Status loaded = LoadTeamInfo(); !loaded) {
        damage = loaded.error();
        if (view) view->ShowDamagedSlot(damage);
        return loaded;
    }
    // A watched game takes precedence over the week flag, and both flags are cleared before
    // folding, so a later Init does not fold the same game again.
    if (pending.watched) {
        pd->watchingNonUserMatch = false;
        pd->simulateWeek = false;
        FoldWatchedGame(pending);
    } else if (pending.own) {
        // Passes false because the user's own game was played as a match and must not be simulated
        // as well.
        SimulateWeek(false);
        pd->simulateWeek = false;
    }
    // One key stands for the whole set: if it is absent, the statistics other than plus-minus are
    // written as zeros.
    if (!Store().Has("PassYards0")) ResetSeasonStats();
    SetText();
    return plat::Ok();
}

// Books one watched game of other teams. The home side's numbers are in the record's user fields
// and the away side's in its comp fields.
void FranchiseManager::FoldWatchedGame(const Pending& game) {
    PersistentData& pd = *PersistentData::pd;
    const int week = pd.seasonWeek;
    // Stays -1 outside the regular weeks or when the pair is not on the schedule. Game g takes
    // entries 2g and 2g + 1 of the row, so game 3 is found at 6 and 7, home team first.
    int k = -1;
    if (week >= 1 && week <= kRegularWeeks) {
        const WeekRow& row = schedule[static_cast<size_t>(week - 1)];
        for (int g = 0; g < kGamesPerWeek; ++g)
            if (row[static_cast<size_t>(2 * g)] == game.home && row[static_cast<size_t>(2 * g + 1)] == game.away) k = g;
    }
    // Only an open game of the running week takes a result; anything else would book a game twice.
    if (k < 0 || Store().GetText("SeasonState") != kRegularSeason || GameDecided(week, k)) {
        plat::Log("Season: the watched game " + std::to_string(game.home) + " - " + std::to_string(game.away) +
                  " is not an open game of week " + std::to_string(week) + "; nothing booked");
        return;
    }
    SetGameStats(game.home, game.away);
    SeasonStore store = Store();
    const std::string key = "ScoresWeek" + std::to_string(week);
    std::array<int, kTeams> scores{};
    // The week's list is read back whole, so results already booked for other games survive the
    // rewrite.
    if (auto stored = ReadStarList(store.GetText(key))) scores = *stored;
    scores[static_cast<size_t>(game.home)] = pd.userScore;
    scores[static_cast<size_t>(game.away)] = pd.compScore;
    store.SetText(key, WriteStarList(scores));
    // Saved after the scores are set, so its flush covers scores, standings and statistics
    // together.
    SaveTeamInfo();
}

void FranchiseManager::SetGameStats() { SetGameStats(PersistentData::pd->userTeamIndex, PersistentData::pd->compTeamIndex); }

// Books the result and then both teams' statistics. Level scores go to `c`: at 20-20 `u` is booked
// as the loser.
void FranchiseManager::SetGameStats(int u, int c) {
    const PersistentData& pd = *PersistentData::pd;
    if (pd.userScore > pd.compScore) BookResult(u, c);
    else BookResult(c, u);
    BookGame(u, {pd.userScore, pd.userPassYards, pd.userRushYards, pd.userSacks, pd.userTurnovers}, c,
             {pd.compScore, pd.compPassYards, pd.compRushYards, pd.compSacks, pd.compTurnovers});
}

// Runs the same additions twice with the sides swapped. At 24-17 with 1 and 3 turnovers, `a` gets
// plus-minus +7 and turnover margin +2, while `b` gets -7 and -2. Values are added to the season
// so far, so a game must be booked once only.
void FranchiseManager::BookGame(int a, const GameSide& as, int b, const GameSide& bs) {
    const auto add = [](TeamArray& arr, int t, int v) {
        arr[static_cast<size_t>(t)] = static_cast<int16_t>(arr[static_cast<size_t>(t)] + v);
    };
    for (auto [t, own, other] : {std::tuple{a, as, bs}, std::tuple{b, bs, as}}) {
        add(teamPlusMinus, t, own.score - other.score);
        add(passYards, t, own.pass);
        add(passYardsAllowed, t, other.pass);
        add(rushYards, t, own.rush);
        add(rushYardsAllowed, t, other.rush);
        add(totalYards, t, own.pass + own.rush);
        add(totalYardsAllowed, t, other.pass + other.rush);
        add(sacks, t, own.sacks);
        add(turnoverMargin, t, other.turnovers - own.turnovers);
        add(pointsScored, t, own.score);
        add(pointsAllowed, t, other.score);
    }
}

// Takes the result from the argument but the scores and yards from PersistentData, which must hold
// the user's game by then. It writes to the store without flushing.
void FranchiseManager::UpdateCareerRecords(bool userWon) {
    const PersistentData& pd = *PersistentData::pd;
    SeasonStore store = Store();
    const auto bump = [&](const char* name) { store.SetInt(name, store.GetInt(name) + 1); };
    if (userWon) {
        bump("Wins");
        bump("TotalWins");
    } else {
        bump("Losses");
        bump("TotalLosses");
    }
    // The best season follows the running one; an earlier season's best gives way only to a
    // strictly better record (more wins, or as many with fewer losses).
    const int w = store.GetInt("Wins"), l = store.GetInt("Losses");
    const int bw = store.GetInt("BestWins"), bl = store.GetInt("BestLosses");
    const int season = store.GetInt("SeasonNumber");
    const bool sameSeason = store.GetInt("BestSeason") == season;
    const bool noBest = bw + bl == 0;
    // Against an earlier season's 9-3, both 10-4 and 9-2 take over, while another 9-3 does not.
    // Within the same season the entry is replaced even when it gets worse: 5-0 becomes 5-1 after
    // a loss. With no best yet, a first loss is stored as 0-1.
    if (sameSeason || noBest || w > bw || (w == bw && l < bl)) {
        store.SetInt("BestWins", w);
        store.SetInt("BestLosses", l);
        store.SetInt("BestSeason", season);
    }
    const auto most = [&](const char* name, int v) {
        if (v > store.GetInt(name)) store.SetInt(name, v);
    };
    const auto fewest = [&](const char* name, int v) {
        if (v < store.GetInt(name)) store.SetInt(name, v);
    };
    // After a loss the difference is below zero, so it cannot beat the starting value of 0.
    most("LargestWin", pd.userScore - pd.compScore);
    most("MostPassYards", pd.userPassYards);
    most("MostRushYards", pd.userRushYards);
    most("MostTotalYards", pd.userRushYards + pd.userPassYards);
    // The lowest marks count what the opponent gained. They start from kLowestYardsStart instead
    // of 0, since no yardage above 0 could undercut a zero.
    fewest("LowestPassYards", pd.compPassYards);
    fewest("LowestRushYards", pd.compRushYards);
    fewest("LowestTotalYards", pd.compRushYards + pd.compPassYards);
}

// Turns a simulated home and away result into the user's view of it, with `h` being the home team.
void FranchiseManager::RecordUserSide(int h, const SimulatedGame& g) {
    PersistentData& pd = *PersistentData::pd;
    const bool home = pd.userTeamIndex == h;
    pd.userScore = home ? g.homeScore : g.awayScore;
    pd.compScore = home ? g.awayScore : g.homeScore;
    pd.userPassYards = home ? g.homePass : g.awayPass;
    pd.userRushYards = home ? g.homeRush : g.awayRush;
    pd.compPassYards = home ? g.awayPass : g.homePass;
    pd.compRushYards = home ? g.awayRush : g.homeRush;
    // True when both sides of the comparison agree: a user at home with a home win, or a user away
    // with homeWins false.
    simulatedUserWon_ = home == g.homeWins;
    // Called after the scores and yards above are set, because it reads them back from the record.
    UpdateCareerRecords(simulatedUserWon_);
}

// Draws one game, adds its statistics and returns whether the home side won. The win and loss are
// not booked in the standings here; that is left to the caller. Week scores are kept for regular
// games only, and a game of the user's team also updates the career records.
bool FranchiseManager::SimulateGame(int homeIndex, int awayIndex, bool reguarSeason) {
    const PersistentData& pd = *PersistentData::pd;
    const SimulatedGame g = SimulateGameDraws(RatingsOf(homeIndex), RatingsOf(awayIndex), pd.quarterLength, Draws());
    BookGame(homeIndex, {g.homeScore, g.homePass, g.homeRush, g.homeSacks, g.homeTurnovers}, awayIndex,
             {g.awayScore, g.awayPass, g.awayRush, g.awaySacks, g.awayTurnovers});
    if (reguarSeason) {
        weekScores[static_cast<size_t>(homeIndex)] = g.homeScore;
        weekScores[static_cast<size_t>(awayIndex)] = g.awayScore;
    }
    if (pd.userTeamIndex == homeIndex || pd.userTeamIndex == awayIndex) RecordUserSide(homeIndex, g);
    return g.homeWins;
}

}  // namespace kestrune
