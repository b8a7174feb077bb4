/*
 * Turns one season slot into JSON or plain text. Both writers begin with Gather, which copies the
 * slot's keys and the manager's arrays into a Report; they then add team names, and take margins
 * and the over flag straight from the manager. The manager must have run Init first, because the
 * bracket and margins are read from its memory. Gather only reads, so a report leaves the slot's
 * keys as they were.
 */
#include "season/SeasonReport.h"

#include <cstdio>
#include <numeric>

#include <nlohmann/json.hpp>

#include "data/AssetManager.h"
#include "data/PersistentData.h"
#include "data/TeamAssetManager.h"
#include "season/FranchiseManager.h"

namespace kestrune {

using namespace season;

namespace {

// Falls back to a numbered name such as "TEAM 7" when the asset manager or its team list is
// absent, so a report can still be written without the assets.
std::string TeamName(int t) {
    const TeamAssetManager* teams = AssetManager::instance ? AssetManager::instance->teamAssetManager.get() : nullptr;
    return teams ? teams->LoadTeamCity(t) + " " + teams->LoadTeamName(t) : "TEAM " + std::to_string(t);
}

// One bracket pairing: away is the even slot of the pair and home the odd one.
struct Game {
    int away = 0;
    int home = 0;
    int winner = -1;  // -1: not played
};

// records interleaves the teams: wins of team t at 2t, losses at 2t + 1. order maps rank to team.
// rounds[0] to rounds[2] belong to weeks 13 to 15, and an empty vector is a round not reached.
// champion is -1 until decided.
struct Report {
    int slotTeam = 0;
    int season = 0;
    int week = 0;
    std::string state;
    int wins = 0, losses = 0;
    std::array<int16_t, 2 * kTeams> records{};
    std::array<int16_t, kTeams> order{};
    std::array<std::vector<Game>, 3> rounds;
    int champion = -1;
};

Report Gather(FranchiseManager& fm) {
    Report r;
    SeasonStore store = fm.Store();
    r.slotTeam = store.GetInt("TeamIndex");
    r.season = store.GetInt("SeasonNumber");
    r.week = store.GetInt("Week");
    r.state = store.GetText("SeasonState");
    r.wins = store.GetInt("Wins");
    r.losses = store.GetInt("Losses");
    // The standings stop at week 12; the memory copy holds them only before the playoffs.
    if (auto stored = ReadTwoDigitList(store.GetText("TeamRecords"), r.records.size()))
        std::copy(stored->begin(), stored->end(), r.records.begin());
    std::array<int16_t, kTeams> start{};
    std::iota(start.begin(), start.end(), int16_t{0});
    // Records that could not be read are still all zero here, so the order then rests on the
    // margins alone.
    r.order = StandingsOrder(start, r.records, fm.teamPlusMinus);
    const bool over = fm.seasonOver;
    const bool lostFinal = r.state == kLostInPlayoffs && r.week == kFinalWeek;
    // Read only once the final is decided, because a missing key reads as 0 and 0 is a valid team.
    // A final the user lost counts while the week is still 15.
    if (r.week == kSeasonOverWeek || lostFinal) r.champion = store.GetInt("PlayoffR4");
    // No bracket before week 13, except at week 12 when the season is already over: the other
    // teams' playoffs are then shown too.
    if (r.week < kFirstPlayoffWeek && !(r.week == kRegularWeeks && over)) return r;
    // This state returns without any rounds, though a champion set above stays in the report.
    if (r.state == kMissedPlayoffs) return r;
    // Pairs neighbours of teams and takes the winner of game k from next[k]. Teams {5, 9, 3, 7}
    // with next {9, 3} give 5 at 9 won by 9 and 3 at 7 won by 3. next is read only when decided is
    // true, and must then hold one entry per pair.
    const auto round = [&](std::span<const int16_t> teams, std::span<const int16_t> next, bool decided) {
        std::vector<Game> games;
        for (size_t k = 0; 2 * k + 1 < teams.size(); ++k)
            games.push_back({teams[2 * k], teams[2 * k + 1], decided ? next[k] : -1});
        return games;
    };
    // Wrapped as a list of one so that the final can go through the same helper, with the champion
    // as its next round.
    const std::array<int16_t, 1> champion{static_cast<int16_t>(r.champion)};
    // The week alone does not prove that the next round is filled in. Its first two entries are
    // opponents and must differ, so equal ones, such as two zeros, mean that this round has no
    // winners to show yet.
    r.rounds[0] = round(fm.playoffR1, fm.playoffR2, r.week >= kSecondPlayoffWeek && fm.playoffR2[0] != fm.playoffR2[1]);
    if (r.week >= kSecondPlayoffWeek && fm.playoffR2[0] != fm.playoffR2[1])
        r.rounds[1] = round(fm.playoffR2, fm.playoffR3, r.week >= kFinalWeek && fm.playoffR3[0] != fm.playoffR3[1]);
    if (r.week >= kFinalWeek && fm.playoffR3[0] != fm.playoffR3[1]) r.rounds[2] = round(fm.playoffR3, champion, r.champion >= 0);
    // The round the user lost in has its winner, the user's opponent.
    if (r.state == kLostInPlayoffs && r.week >= kFirstPlayoffWeek && r.week <= kFinalWeek)
        for (Game& g : r.rounds[static_cast<size_t>(r.week - kFirstPlayoffWeek)])
            if (g.away == r.slotTeam || g.home == r.slotTeam) g.winner = g.away == r.slotTeam ? g.home : g.away;
    return r;
}

// An undecided winner is written as null, not as -1, so a reader cannot take it for a team index.
nlohmann::json GameJson(const Game& g) {
    return {{"away", g.away}, {"home", g.home}, {"winner", g.winner >= 0 ? nlohmann::json(g.winner) : nlohmann::json()}};
}

}  // namespace

std::array<int16_t, kTeams> StandingsOrder(std::array<int16_t, kTeams> order, const std::array<int16_t, 2 * kTeams>& records,
                                           const std::array<int16_t, kTeams>& margins) {
    const auto wins = [&](int t) { return records[static_cast<size_t>(2 * t)]; };
    const auto margin = [&](int t) { return margins[static_cast<size_t>(t)]; };
    for (int i = 0; i < kTeams - 1; ++i) {
        int best = i;
        for (int j = i + 1; j < kTeams; ++j) {
            const int b = order[static_cast<size_t>(best)];
            const int c = order[static_cast<size_t>(j)];
            // Both comparisons are strict, so of equal teams the one met first stays best. With 9
            // wins each, a margin of 35 beats one of 20.
            if (wins(c) > wins(b) || (wins(c) == wins(b) && margin(c) > margin(b))) best = j;
        }
        // A swap, not a shift, so equal teams can change places: if 0 and 1 are equal and 2 is
        // better, the order 0, 1, 2 becomes 2, 1, 0.
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(best)]);
    }
    return order;
}

nlohmann::json SeasonJson(FranchiseManager& fm) {
    const Report r = Gather(fm);
    nlohmann::json standings = nlohmann::json::array();
    for (int rank = 0; rank < kTeams; ++rank) {
        const int t = r.order[static_cast<size_t>(rank)];
        standings.push_back({{"rank", rank + 1},
                             {"team", t},
                             {"name", TeamName(t)},
                             {"wins", r.records[static_cast<size_t>(2 * t)]},
                             {"losses", r.records[static_cast<size_t>(2 * t + 1)]},
                             {"margin", fm.teamPlusMinus[static_cast<size_t>(t)]}});
    }
    nlohmann::json bracket = nlohmann::json::object();
    // Indexed in step with Report::rounds. A round not reached still gets its key, with an empty
    // array.
    static constexpr const char* kRoundNames[] = {"round1", "round2", "final"};
    for (size_t i = 0; i < r.rounds.size(); ++i) {
        nlohmann::json games = nlohmann::json::array();
        for (const Game& g : r.rounds[i]) games.push_back(GameJson(g));
        bracket[kRoundNames[i]] = games;
    }
    return {{"slot", fm.Store().slot()},
            {"team", r.slotTeam},
            {"teamName", TeamName(r.slotTeam)},
            {"season", r.season},
            {"week", r.week},
            {"state", r.state},
            {"over", fm.seasonOver},
            {"record", {{"wins", r.wins}, {"losses", r.losses}}},
            {"standings", standings},
            {"bracket", bracket},
            {"champion", r.champion >= 0 ? nlohmann::json(r.champion) : nlohmann::json()}};
}

std::string SeasonText(FranchiseManager& fm) {
    const Report r = Gather(fm);
    std::string s;
    // Reused for each formatted line; snprintf cuts a line at 255 characters instead of writing
    // past the end.
    char buf[256];
    std::snprintf(buf, sizeof buf, "Season %d, slot %s: %s (team %d), %s, week %d%s; record %d-%d\n", r.season,
                  fm.Store().slot().c_str(), TeamName(r.slotTeam).c_str(), r.slotTeam, r.state.c_str(), r.week,
                  fm.seasonOver ? " (season over)" : "", r.wins, r.losses);
    s += buf;
    s += "Standings\n";
    for (int rank = 0; rank < kTeams; ++rank) {
        const int t = r.order[static_cast<size_t>(rank)];
        // Wins are right-aligned and losses left-aligned so that the dashes line up. The margin
        // carries its sign: 35 prints as +35.
        std::snprintf(buf, sizeof buf, "  %2d  %-28s %2d-%-2d %+5d\n", rank + 1, TeamName(t).c_str(),
                      r.records[static_cast<size_t>(2 * t)], r.records[static_cast<size_t>(2 * t + 1)],
                      fm.teamPlusMinus[static_cast<size_t>(t)]);
        s += buf;
    }
    static constexpr const char* kRoundNames[] = {"Playoff round 1", "Playoff round 2", "Final"};
    s += "Bracket\n";
    // Gather fills round 1 before any later round, so an empty first round means an empty bracket.
    if (r.rounds[0].empty()) s += "  not played\n";
    for (size_t i = 0; i < r.rounds.size(); ++i) {
        if (r.rounds[i].empty()) continue;
        s += std::string("  ") + kRoundNames[i] + "\n";
        for (const Game& g : r.rounds[i]) {
            s += "    " + TeamName(g.away) + " at " + TeamName(g.home);
            s += g.winner >= 0 ? ": " + TeamName(g.winner) + " won\n" : ": not played\n";
        }
    }
    s += r.champion >= 0 ? "Champion: " + TeamName(r.champion) + " (team " + std::to_string(r.champion) + ")\n"
                         : std::string("Champion: not decided\n");
    return s;
}

}  // namespace kestrune
