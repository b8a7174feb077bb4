// Deciding the weeks: the user's game, the launch of a match, the simulated games, the standings
// and the bracket.
#include "data/AssetManager.h"
#include "data/PersistentData.h"
#include "data/SceneNames.h"
#include "data/TeamAssetManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "season/FranchiseManager.h"
#include "season/SeasonReport.h"

namespace kestrune {

using namespace season;

namespace {

// PlayWeek indexes this table with matchType, so the order of the entries gives the stored
// "MatchType" value its meaning; the simulate choice is handled before the lookup.
constexpr QuickMatchType kMatchKinds[] = {QuickMatchType::PlayerVsAI, QuickMatchType::CoachMode,
                                          QuickMatchType::AIVsAI};

// Null without an asset manager; the two team-info setters then leave the match data as it was.
const TeamAssetManager* Teams() {
    return AssetManager::instance ? AssetManager::instance->teamAssetManager.get() : nullptr;
}

// DecideRegularWeek writes under this key and GameDecided reads it, so both must build it here:
// week 3 gives "ScoresWeek3".
std::string ScoresKey(int week) { return "ScoresWeek" + std::to_string(week); }

// The round array of a playoff week, or an empty span.
std::span<int16_t> RoundOf(FranchiseManager& fm, int week) {
    // The span refers to the manager's own array, so AdvanceBracket fills the next round by
    // writing through it.
    switch (week) {
        case kFirstPlayoffWeek: return fm.playoffR1;
        case kSecondPlayoffWeek: return fm.playoffR2;
        case kFinalWeek: return fm.playoffR3;
        default: return {};
    }
}

}  // namespace

SeasonDraws& FranchiseManager::Draws() {
    // A source set in draws takes precedence; otherwise one wrapper around the engine's gameplay
    // stream is made on first use and kept.
    if (draws) return *draws;
    if (!gameplayDraws_) gameplayDraws_.emplace(engine().Gameplay());
    return *gameplayDraws_;
}

TeamRatings FranchiseManager::RatingsOf(int team) const { return teamRatings[static_cast<size_t>(team)]; }

// Returns the user's slot in the week's row, or -1 without a game. Slots 2k and 2k + 1 play each
// other, so slot 5 is in game 2 against slot 4.
int FranchiseManager::FindUserInWeek(int week) const {
    SeasonStore store(const_cast<FranchiseManager*>(this)->engine().settings, PersistentData::pd->saveSlot);
    // A team that missed the playoffs has no game in any week, whatever the rows still hold.
    if (store.GetText("SeasonState") == kMissedPlayoffs) return -1;
    const int user = PersistentData::pd->userTeamIndex;
    std::span<const int16_t> row;
    if (week >= 1 && week <= kRegularWeeks) row = schedule[static_cast<size_t>(week - 1)];
    else row = RoundOf(const_cast<FranchiseManager&>(*this), week);
    for (size_t i = 0; i < row.size(); ++i)
        if (row[i] == user) return static_cast<int>(i);
    return -1;
}

void FranchiseManager::SetHomeTeamInfo(int t) {
    PersistentData& pd = *PersistentData::pd;
    if (const TeamAssetManager* teams = Teams()) {
        pd.homeTeamCity = teams->LoadTeamCity(t);
        pd.homeTeamName = teams->LoadTeamName(t);
        pd.homeIcon = teams->LoadScoreclockIcon(t);
        pd.homeTile = teams->LoadLogoGraphics(t);
        // The right-hand helmet is preferred for the home side; the general one stands in when
        // there is none.
        const ArtRef right = teams->LoadHelmetGraphicR(t);
        pd.homeHelmet = right ? right : teams->LoadHelmetGraphic(t);
        pd.homeTeamAbbrev = teams->LoadTeamAbbrev(t);
        pd.midfieldGraphic = teams->LoadMidfieldGraphic(t);
        pd.endzoneGraphic = teams->LoadEndzoneGraphic(t);
        pd.crowdGraphic = teams->LoadCrowdGraphic(t);
        pd.cheerleaderGraphic = teams->LoadCheerleaderUniforms(t);
    }
}

void FranchiseManager::SetAwayTeamInfo(int t) {
    PersistentData& pd = *PersistentData::pd;
    if (const TeamAssetManager* teams = Teams()) {
        pd.awayTeamCity = teams->LoadTeamCity(t);
        pd.awayTeamName = teams->LoadTeamName(t);
        pd.awayIcon = teams->LoadScoreclockIcon(t);
        pd.awayTile = teams->LoadLogoGraphics(t);
        pd.awayHelmet = teams->LoadHelmetGraphic(t);
        pd.awayTeamAbbrev = teams->LoadTeamAbbrev(t);
    }
}

void FranchiseManager::SortTeams() {
    sortedTeams = StandingsOrder(sortedTeams, teamRecords, teamPlusMinus);
    if (view) view->ShowStandings(sortedTeams);
}

// Sets opponent, sides and team art for the user's game. A regular week must be at least 1,
// because the schedule is indexed with week - 1.
void FranchiseManager::SetUserGame(int week) {
    PersistentData& pd = *PersistentData::pd;
    const int i = FindUserInWeek(week);
    const bool regular = week <= kRegularWeeks;
    std::span<const int16_t> row = regular ? std::span<const int16_t>(schedule[static_cast<size_t>(week - 1)])
                                           : RoundOf(*this, week);
    // Without a game the previous matchup stays in place, and the view is not called.
    if (i < 0 || row.empty()) return;
    const bool odd = i % 2 == 1;
    pd.compTeamIndex = row[static_cast<size_t>(odd ? i - 1 : i + 1)];
    // A regular week shows slot 2k at home, the playoffs slot 2k + 1.
    pd.userIsHome = regular ? !odd : odd;
    const int home = pd.userIsHome ? pd.userTeamIndex : pd.compTeamIndex;
    const int away = pd.userIsHome ? pd.compTeamIndex : pd.userTeamIndex;
    SetAwayTeamInfo(away);
    SetHomeTeamInfo(home);
    if (view) {
        static constexpr const char* kRounds[] = {"PLAYOFF ROUND 1", "PLAYOFF ROUND 2", "VORN BOWL"};
        // The round index stays in range because any week outside the three rounds has an empty
        // row and has already returned.
        view->ShowMatchup(home, away, regular ? "WEEK " + std::to_string(week) : kRounds[week - kFirstPlayoffWeek]);
    }
}

void FranchiseManager::EndSeason(SeasonEnd how) {
    // A missed-playoffs end during the regular weeks keeps seasonWeek; every other case moves it
    // to the season-over week.
    if (how != SeasonEnd::MissedPlayoffs || PersistentData::pd->seasonWeek > kRegularWeeks)
        PersistentData::pd->seasonWeek = kSeasonOverWeek;
    seasonOver = true;
    if (view) view->ShowSeasonOver(how);
}

// Rebuilds the home screen from the week and the stored state, so it also works when a finished
// season is shown again.
void FranchiseManager::SetText() {
    PersistentData& pd = *PersistentData::pd;
    const int week = pd.seasonWeek;
    const std::string state = SeasonState();
    if (week >= kFirstPlayoffWeek && state != kMissedPlayoffs) {
        showPlayoffs = true;
        int rounds = 1;
        // A round counts as reached only when its first two slots hold different teams; equal
        // values, such as zeros, mean no pairing yet.
        if (week >= kSecondPlayoffWeek && playoffR2[0] != playoffR2[1]) rounds = 2;
        if (week >= kFinalWeek && playoffR3[0] != playoffR3[1]) rounds = 3;
        if (view) view->ShowBracket(rounds, week == kSeasonOverWeek ? vornBowlWinner : -1);
        // The loss must be tested before the week: EndSeason also moves a lost season to
        // kSeasonOverWeek, which the next branch would report as a won final.
        if (state == kLostInPlayoffs) EndSeason(SeasonEnd::LostInPlayoffs);
        else if (week == kSeasonOverWeek) EndSeason(SeasonEnd::WonFinal);
        else SetUserGame(kFirstPlayoffWeek + rounds - 1);
        return;
    }
    if (state == kMissedPlayoffs) EndSeason(SeasonEnd::MissedPlayoffs);
    else SetUserGame(week);
    SortTeams();
}

// Past weeks are decided by their number alone, the others by a nonzero stored score of either
// team.
bool FranchiseManager::GameDecided(int week, int k) const {
    if (week < 1 || week > kRegularWeeks || k < 0 || k >= kGamesPerWeek) return false;
    if (seasonOver || week < PersistentData::pd->seasonWeek) return true;
    SeasonStore store(const_cast<FranchiseManager*>(this)->engine().settings, PersistentData::pd->saveSlot);
    auto scores = ReadStarList(store.GetText(ScoresKey(week)));
    // An unreadable score list counts as decided, so WatchMatch refuses the game.
    if (!scores) return true;
    const WeekRow& row = schedule[static_cast<size_t>(week - 1)];
    return (*scores)[static_cast<size_t>(row[static_cast<size_t>(2 * k)])] != 0 ||
           (*scores)[static_cast<size_t>(row[static_cast<size_t>(2 * k + 1)])] != 0;
}

void FranchiseManager::ChooseOpponentUniform() {
    PersistentData& pd = *PersistentData::pd;
    // The upper bound is exclusive, so b is 0 or 1. A home game takes one draw and keeps the
    // stadium; an away game takes a second draw for the stadium.
    const int b = Draws().Range(0, 2);
    if (pd.userIsHome) {
        pd.awayUniIndex = b;
    } else {
        pd.homeUniIndex = b == 1 ? 2 : 0;
        pd.stadiumIndex = Draws().Range(0, StadiumCount());
    }
}

void FranchiseManager::PlayWeek() {
    PersistentData& pd = *PersistentData::pd;
    // Neither a damaged slot nor a finished season may start or simulate a week.
    if (!damage.empty() || seasonOver) return;
    pd.watchingNonUserMatch = false;
    Store().SetInt("MatchType", matchType);
    if (matchType == kSimulateChoice) {
        SimulateWeek(true);
        pd.simulateWeek = false;
        SetText();
        return;
    }
    // Keeps a value outside the known choices from indexing kMatchKinds.
    if (matchType < 0 || matchType > kSimulateChoice) return;
    pd.simulateWeek = true;
    pd.quickMatchType = kMatchKinds[matchType];
    ChooseOpponentUniform();
    if (!view || !view->FadeToGame()) engine().LoadScene(kGameScene);
}

// All refusals come before the first write, so a false result leaves the match data untouched.
bool FranchiseManager::WatchMatch(int h, int a) {
    PersistentData& pd = *PersistentData::pd;
    const int week = pd.seasonWeek;
    // The user's team comes from the store because a watched match puts its home team into
    // pd.userTeamIndex below.
    const int user = Store().GetInt("TeamIndex");
    if (!damage.empty() || seasonOver || week > kRegularWeeks || h == user || a == user) return false;
    const WeekRow& row = schedule[static_cast<size_t>(week - 1)];
    // The pair must match in order, h in slot 2k and a in slot 2k + 1; a swapped pair is refused.
    int game = -1;
    for (int k = 0; k < kGamesPerWeek; ++k)
        if (row[static_cast<size_t>(2 * k)] == h && row[static_cast<size_t>(2 * k + 1)] == a) game = k;
    if (game < 0 || GameDecided(week, game)) return false;
    pd.quickMatchType = QuickMatchType::AIVsAI;
    pd.watchingNonUserMatch = true;
    SetHomeTeamInfo(h);
    SetAwayTeamInfo(a);
    pd.userIsHome = true;
    pd.userTeamIndex = h;
    pd.compTeamIndex = a;
    pd.awayUniIndex = 1;
    pd.homeUniIndex = 2;
    pd.stadiumIndex = Draws().Range(0, StadiumCount());
    pd.simulateWeek = false;
    if (!view || !view->FadeToGame()) engine().LoadScene(kGameScene);
    return true;
}

void FranchiseManager::BookResult(int winner, int loser) {
    // Each team has two neighbouring entries, wins then losses: if team 5 beats team 3, entries 10
    // and 7 go up.
    ++teamRecords[static_cast<size_t>(2 * winner)];
    ++teamRecords[static_cast<size_t>(2 * loser + 1)];
}

void FranchiseManager::DecideRegularWeek(int week, bool simUserGame) {
    PersistentData& pd = *PersistentData::pd;
    SeasonStore store = Store();
    // Stored scores are loaded first so that games already decided this week keep their results;
    // an unreadable list leaves the zeros set by SimulateWeek.
    if (auto stored = ReadStarList(store.GetText(ScoresKey(week)))) weekScores = *stored;
    if (!simUserGame) {
        weekScores[static_cast<size_t>(pd.userTeamIndex)] = pd.userScore;
        weekScores[static_cast<size_t>(pd.compTeamIndex)] = pd.compScore;
    }
    const WeekRow& row = schedule[static_cast<size_t>(week - 1)];
    for (int k = 0; k < kGamesPerWeek; ++k) {
        const int away = row[static_cast<size_t>(2 * k)];
        const int home = row[static_cast<size_t>(2 * k + 1)];
        // The played game needs its own test, since a 0-0 result would pass the score check below
        // and be simulated. Checking slot 2k is enough, as one of the two teams always sits there.
        if (!simUserGame && (away == pd.userTeamIndex || away == pd.compTeamIndex)) continue;
        if (weekScores[static_cast<size_t>(away)] != 0 || weekScores[static_cast<size_t>(home)] != 0) continue;
        const bool homeWon = SimulateGame(home, away, true);
        BookResult(homeWon ? home : away, homeWon ? away : home);
    }
    store.SetText(ScoresKey(week), WriteStarList(weekScores));
    if (week != kRegularWeeks) return;
    store.SetText("TeamRecords", WriteTwoDigitList(teamRecords));
    // Seeding below reads sortedTeams, so the final records must be sorted first.
    SortTeams();
    bool inPlayoffs = false;
    for (int s = 0; s < kPlayoffTeams; ++s) inPlayoffs |= sortedTeams[static_cast<size_t>(s)] == pd.userTeamIndex;
    if (inPlayoffs) {
        // Zero-based ranks in slot order: fifth meets fourth, then sixth third, seventh second and
        // eighth first. The better rank sits in the odd slot, which is at home in the playoffs.
        static constexpr int kSeeds[] = {4, 3, 5, 2, 6, 1, 7, 0};
        for (size_t i = 0; i < playoffR1.size(); ++i) playoffR1[i] = sortedTeams[static_cast<size_t>(kSeeds[i])];
        store.SetInt("ReachedPlayoffs", store.GetInt("ReachedPlayoffs") + 1);
    } else {
        store.SetText("SeasonState", kMissedPlayoffs);
        // Set directly because EndSeason would leave the week unchanged for a missed-playoffs end
        // in the last regular week.
        pd.seasonWeek = kSeasonOverWeek;
        seasonOver = true;
        if (view) view->ShowSeasonOver(SeasonEnd::MissedPlayoffs);
    }
}

bool FranchiseManager::SimulateUserPlayoffGame(int week) {
    std::span<int16_t> round = RoundOf(*this, week);
    // The user must be in this round: -1 / 2 is 0 and would select the first game.
    const int p = FindUserInWeek(week) / 2;
    SimulateGame(round[static_cast<size_t>(2 * p + 1)], round[static_cast<size_t>(2 * p)], false);
    // SimulateGame returns whether the home team won, but the user may be on either side.
    return simulatedUserWon_;
}

// The other games of the round the user has just won.
void FranchiseManager::AdvanceBracket(int week) {
    const int user = PersistentData::pd->userTeamIndex;
    const int i = FindUserInWeek(week);
    std::span<int16_t> from = RoundOf(*this, week);
    // Valid only before the final, since a later week has an empty span and the writes below need
    // slots.
    std::span<int16_t> to = RoundOf(*this, week + 1);
    std::fill(to.begin(), to.end(), int16_t{0});
    // The winner of pair p moves to slot p: a user in slot 5 goes to slot 2 and next meets slot 3.
    to[static_cast<size_t>(i / 2)] = static_cast<int16_t>(user);
    for (size_t p = 0; p < to.size(); ++p) {
        if (static_cast<int>(p) == i / 2) continue;
        const int away = from[2 * p];
        const int home = from[2 * p + 1];
        to[p] = static_cast<int16_t>(SimulateGame(home, away, false) ? home : away);
    }
}

void FranchiseManager::DecidePlayoffWeek(int week, bool simUserGame) {
    PersistentData& pd = *PersistentData::pd;
    // One result everywhere: a simulated game's winner is the simulation's, tie included.
    const bool userWon = simUserGame ? SimulateUserPlayoffGame(week) : pd.userScore > pd.compScore;
    SeasonStore store = Store();
    // A played tie, such as 21-21, counts as a loss here.
    if (!userWon) {
        store.SetText("SeasonState", kLostInPlayoffs);
        if (week == kFinalWeek) {
            const int i = FindUserInWeek(week);
            // i ^ 1 swaps slots 0 and 1, giving the opponent who won the final.
            vornBowlWinner = playoffR3[static_cast<size_t>(i ^ 1)];
            store.SetInt("PlayoffR4", vornBowlWinner);
        }
        EndSeason(SeasonEnd::LostInPlayoffs);
        return;
    }
    // The remaining games of a round are simulated only after a user win; a loss ends the season
    // with the bracket as it stands.
    if (week < kFinalWeek) {
        AdvanceBracket(week);
        return;
    }
    vornBowlWinner = static_cast<int16_t>(pd.userTeamIndex);
    store.SetInt("PlayoffR4", vornBowlWinner);
    const int titles = store.GetInt("Championships") + 1;
    store.SetInt("Championships", titles);
    // Due from the third title on.
    titleAchievementDue_ = titles > 2;
}

// Decides the current week, then advances and saves it. With simUserGame false, the scores in pd
// must already be those of the user's finished game.
void FranchiseManager::SimulateWeek(bool simUserGame) {
    PersistentData& pd = *PersistentData::pd;
    const int week = pd.seasonWeek;
    if (!damage.empty() || week < 1 || week > kFinalWeek) {
        plat::Log("Season: week " + std::to_string(week) + " cannot be decided");
        return;
    }
    weekScores.fill(0);
    if (!simUserGame) {
        SetGameStats();
        UpdateCareerRecords(pd.userScore > pd.compScore);
    }
    if (week <= kRegularWeeks) DecideRegularWeek(week, simUserGame);
    else DecidePlayoffWeek(week, simUserGame);
    // The week is read again because deciding it may have ended the season and moved it.
    if (pd.seasonWeek <= kFinalWeek) {
        ++pd.seasonWeek;
        Store().SetInt("Week", pd.seasonWeek);
    }
    SaveTeamInfo();
}

}  // namespace kestrune
