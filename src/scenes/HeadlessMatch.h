#pragma once
// A whole computer-against-computer match without a window, as fast as the CPU allows: the
// Game scene on the virtual clock, started as the matchup window's button starts it, run
// until the end-of-game window. Used by the command line, the tests and the benchmarks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/PersistentData.h"
#include "match/PlayLog.h"
#include "platform/core/Result.h"
#include "scenes/MatchAverages.h"

namespace kestrune {

namespace plat {
class Engine;
}
class BallScript;
class PlayersManager;

struct HeadlessMatchOptions {
    int home = 0;        // team index of the home side (the user side)
    int away = 1;
    int quarters = 1;    // quarter-length setting 0..3
    int difficulty = 7;  // 1..10
    uint64_t seed = 0;
    bool heatMap = false;
    // Keep the clips started (HeadlessMatchResult::clips); the match is the same either way.
    bool recordSounds = true;
    // Ends the run when no play has been snapped for this much game time (a match that cannot
    // go on: its play set-up or snap is missing).
    double stallSeconds = 600.0;
};

struct PlayerBoxLine {
    int row = 0;
    int number = 0;
    std::string name;
    std::string position;
    int rushes = 0, rushYards = 0, receptions = 0, recYards = 0, tds = 0, drops = 0, tackles = 0,
        sacks = 0, knockDowns = 0, ints = 0, fumRec = 0, qbComp = 0, qbAtt = 0, qbPassYards = 0,
        qbTds = 0, qbInts = 0;
};

struct TeamBox {
    int index = 0;
    std::string name;  // city and nickname
    std::string abbrev;
    int score = 0;
    int passYards = 0;
    int rushYards = 0;
    int sacks = 0;
    int turnovers = 0;
    std::vector<PlayerBoxLine> players;  // rows with any counter above 0
};

// A sound clip started in the match (the null back end's record). `play` is the line of the
// play log (from 0) of the play being played, or of the next one between plays; the clean-up
// that ends a play also calls the next one, so what it says (a safety, a failed fourth down,
// the next down and distance) carries the next play's line.
struct HeadlessClip {
    int play = 0;
    double time = 0.0;   // game time, seconds
    std::string source;  // the source's object ("Announcer", "QBAudio", a player)
    std::string clip;
};

struct HeadlessMatchResult {
    uint64_t seed = 0;
    bool finished = false;   // the end-of-game window was reached
    std::string stopReason;  // why an unfinished match stopped
    bool contentFault = false;  // content the match needs is unusable (stopReason names it)
    bool interrupted = false;   // stopped by StopSignals
    TeamBox home;
    TeamBox away;
    int quarter = 1;
    int plays = 0;
    int hungPlays = 0;
    int levelExtensions = 0;
    bool endedBySafetyNet = false;
    int nanFrames = 0;       // frames with a non-finite player or ball position
    long frames = 0;
    long steps = 0;
    double gameSeconds = 0.0;
    std::vector<std::string> playLog;
    std::vector<PlayLogEntry> playEntries;  // what the lines were made from
    std::vector<HeadlessClip> clips;
    uint64_t hash = 0;
    // What each side did, for the averages of a run of matches.
    MatchTally tally;
};

// While one lives, SIGINT and SIGTERM only ask the running matches to stop: the match being
// played ends at its next frame (not finished, `interrupted`) and the command stops after the
// lines it is writing. A second signal has its usual effect. The old handling comes back at
// the end.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    static bool Requested();
    // The exit code of a run stopped by a signal.
    static constexpr int kExitCode = 130;
};

// The number of built-in teams (valid team indices are 0 up to it).
int HeadlessTeamCount();
// The options with the team numbers (places in the team list) turned into loaded teams; the
// reason when a team asked for could not be loaded or another option is out of range.
plat::Result<HeadlessMatchOptions> ResolveHeadlessOptions(const HeadlessMatchOptions& options);
// Checks the options; the reason when one is out of range.
plat::Status CheckHeadlessOptions(const HeadlessMatchOptions& options, int teamCount);
// One match, frame by frame: built and kicked off by the constructor, played by RunFrame, read
// by Finish. PlayHeadlessMatch plays it through.
class HeadlessMatch {
public:
    explicit HeadlessMatch(const HeadlessMatchOptions& options);
    ~HeadlessMatch();
    HeadlessMatch(const HeadlessMatch&) = delete;
    HeadlessMatch& operator=(const HeadlessMatch&) = delete;

    // One frame; false once the match is over or has stopped (also when it never started).
    bool RunFrame();
    // The result so far; the match runs no further.
    HeadlessMatchResult Finish();
    plat::Engine& engine();

private:
    struct State;
    std::unique_ptr<State> s_;
};

HeadlessMatchResult PlayHeadlessMatch(const HeadlessMatchOptions& options);
// A local position or rotation up the chain of a player on the field or of the ball is NaN or
// infinite: the frame counts in HeadlessMatchResult::nanFrames.
bool AnyPoseNotFinite(const PlayersManager& players, const BallScript* ball);
// The set-up of a match of `kind` with these options, written to the match record and handed to
// the Game scene's load (it applies at the next frame). Shared by the headless run and the window.
void PrepareMatch(plat::Engine& engine, const HeadlessMatchOptions& options, QuickMatchType kind);
void PrepareComputerMatch(plat::Engine& engine, const HeadlessMatchOptions& options);

// Final score and box score as text.
std::string MatchText(const HeadlessMatchResult& r);
nlohmann::json MatchJson(const HeadlessMatchResult& r);
// Running totals of a run of matches, added to as each ends, so the run keeps no match.
struct MatchTotals {
    long matches = 0, finished = 0, homeWins = 0, awayWins = 0, ties = 0, homePoints = 0, awayPoints = 0,
         plays = 0, hungPlays = 0, nanFrames = 0;
    TallySums tallies;
    // The first match that did not finish: its seed and why.
    bool anyUnfinished = false;
    uint64_t unfinishedSeed = 0;
    std::string unfinishedReason;

    void Add(const HeadlessMatchResult& r);
    // Sums of the matches: games, finished, wins, points, yards, hung plays.
    nlohmann::json Json() const;
    std::string Text() const;
};
nlohmann::json TotalsJson(const std::vector<HeadlessMatchResult>& results);
std::string TotalsText(const std::vector<HeadlessMatchResult>& results);
// "play 12 | 812.34 s | Announcer | normalTackle_2".
std::string ClipLine(const HeadlessClip& c);
// "%016x" of the hash.
std::string HashText(uint64_t h);

}  // namespace kestrune
