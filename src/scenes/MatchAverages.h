#pragma once
// Per-team, per-game averages of a run of headless matches: what a match's two sides did,
// counted from its play log and box scores, and the averages over many matches.
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kestrune {

struct PlayLogEntry;
struct TeamBox;

// Pass depth bands by the landing spot: behind the line, 0-9, 10-19, 20 yards and more.
inline constexpr int kDepthBands = 4;
// Indexed by the match's Interceptor, TurnoverCause and KickMiss values (None left out).
inline constexpr int kInterceptors = 4;
inline constexpr int kTurnoverCauses = 5;
inline constexpr int kKickMisses = 4;
// What one side's runs (tries left out) looked like: the hand-off and the first contact.
struct RunTally {
    int handoffs = 0;
    double handoffSeconds = 0.0;   // summed from the snap
    int engagedAtHandoff = 0;      // defenders held by a block, summed
    int contacts = 0;
    double contactSeconds = 0.0;   // summed from the snap
    double contactYards = 0.0;     // summed past the line (behind it counts below 0)
    int contactsBehindLine = 0;
    int byLine = 0;
    int byLinebacker = 0;
    int byBack = 0;
    void Add(const RunTally& o);
};

// One side's counts over one match.
struct TeamTally {
    int points = 0;
    int offensivePlays = 0;  // runs and passes (sacks included), tries left out
    int yards = 0;           // passing and rushing yards
    int runPlays = 0;
    int passPlays = 0;
    int passAttempts = 0;
    int completions = 0;
    int interceptions = 0;   // thrown
    int sacks = 0;           // made by its defence
    int punts = 0;
    int fieldGoalsMade = 0;
    int fieldGoalsMissed = 0;
    int kickReturns = 0;     // kickoffs and punts it fielded and ran back
    int rushYards = 0;
    int passYards = 0;       // sacks' losses included, as the box score counts them
    int sacked = 0;          // sacks made by the other side's defence
    int turnovers = 0;       // lost on its runs and passes
    // Field goals by the kick's length: under 40 yards, 40 and over.
    int shortFieldGoalsMade = 0;
    int shortFieldGoals = 0;
    int longFieldGoalsMade = 0;
    int longFieldGoals = 0;
    int extraPointsMade = 0;
    int extraPoints = 0;     // kicked tries
    // Passes thrown: the flight and the race to the landing spot as the ball left the hand
    // (sums, in milliseconds and hundredths of a unit), and completions by depth band.
    int passesThrown = 0;
    int flightMs = 0;
    int defenderGapCentiUnits = 0;
    int receiverGapCentiUnits = 0;
    int defenderNearer = 0;  // the nearest defender stood nearer the spot than the target
    std::array<int, kDepthBands> depthThrown{};
    std::array<int, kDepthBands> depthCompleted{};
    std::array<int, kInterceptors> interceptedBy{};    // its passes, by who caught them
    std::array<int, kTurnoverCauses> turnoversBy{};    // lost on its runs and passes, by cause
    int turnoversOnDowns = 0;                          // not in `turnovers`, as the box score
    std::array<int, kKickMisses> shortFieldGoalMisses{};
    std::array<int, kKickMisses> extraPointMisses{};
    RunTally runs;
};

struct MatchTally {
    TeamTally home;
    TeamTally away;
};

// The length of a field goal kicked from `spot` (field units from the kicking side's goal line):
// the yards to the goal line, the end zone and the holder's depth.
int FieldGoalYards(float spot);

// Running sums over the matches so far (each match adds two team games): what the averages are
// worked out from, so a long run keeps no match.
struct TallySums {
    long teamGames = 0;
    TeamTally home;
    TeamTally away;
    void Add(const MatchTally& m);
    // Averages per team and game.
    nlohmann::json Json() const;
    std::string Text() const;
};

MatchTally TallyMatch(const std::vector<PlayLogEntry>& plays, const TeamBox& home, const TeamBox& away);

// Averages per team and game over the tallies (every side of every match counts once).
nlohmann::json AveragesJson(const std::vector<MatchTally>& tallies);
std::string AveragesText(const std::vector<MatchTally>& tallies);

}  // namespace kestrune
