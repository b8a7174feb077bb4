#pragma once
// The command line of the game's executable: the window's options, the match to play (in the
// window, or headless for computer-against-computer matches: `--headless --match aivsai ...`)
// and what to run where there is no display. Parsing, the launch decision and the headless
// match command live here so that tests can run them; the executable opens the window itself.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "data/PersistentData.h"
#include "platform/core/Result.h"
#include "scenes/HeadlessMatch.h"
#include "scenes/HeadlessSeason.h"

namespace kestrune {

struct CommandLineOptions {
    bool headless = false;
    long frames = -1;
    uint64_t seed = 0;
    std::string dataDir;
    std::string screenshot;
    // The debug log to the terminal too (it always goes to the data folder's kestrune.log).
    bool verbose = false;
    // The match: its kind as given ("" when --match was left out) and its set-up, which starts
    // from the match record's defaults.
    std::string match;
    int home = 0;
    int away = 1;
    int quarters = 1;
    int difficulty = 7;
    // Headless matches.
    int matches = 1;
    bool json = false;
    bool hash = false;
    bool heatMap = false;
    std::string log;
    std::string soundLog;
    // The headless season (--season).
    bool season = false;
    int team = 0;
    bool teamGiven = false;
    int slot = 1;
    int weeks = 0;  // 0: to the end of the season
    bool watch = false;
};

struct ParsedCommandLine {
    CommandLineOptions options;
    int exitCode = -1;  // -1: go on; else exit at once with this code, after printing `out`/`err`
    std::string out;
    std::string err;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

// The --match names of the match kinds ("playervsplayer", "playervsai", "coachmode",
// "aivsai"), and back.
const char* MatchKindName(QuickMatchType kind);
std::optional<QuickMatchType> MatchKindFromName(const std::string& name);

// What the executable runs.
enum class LaunchMode {
    Window,           // the splash and the title (or the match asked for) in the window
    HeadlessMatches,  // RunMatchCommand: computer-against-computer matches to the end
    HeadlessFrames,   // the splash and the title for --frames N frames without a window
    HeadlessSeason,   // RunSeasonCommand: a season's weeks decided without a window
    Exit,             // refused: print `message` and exit with `exitCode`
};

struct LaunchPlan {
    LaunchMode mode = LaunchMode::Window;
    // The match's kind (Window and HeadlessMatches); none for the title.
    std::optional<QuickMatchType> kind;
    // Printed to stderr before running (why the run differs from what was asked), or the
    // refusal of Exit.
    std::string message;
    int exitCode = 0;
};

// Decides the run from the options and whether a display can be opened. Without --match the
// window opens on the splash and the title; where there is no display neither the title nor a
// match with a person can be played, so a computer match is played headless.
LaunchPlan PlanLaunch(const CommandLineOptions& options, bool displayAvailable);

// The match set-up the options ask for (teams, quarters, difficulty, seed, heat map), checked
// against the league: a bad team or quarter setting is the failure, with its message.
plat::Result<HeadlessMatchOptions> MatchOptionsFrom(const CommandLineOptions& options);

// The season run the --season options ask for.
HeadlessSeasonOptions SeasonOptionsFrom(const CommandLineOptions& options);

// Plays the matches the options ask for and prints them; 0 when every match ended, 1 when
// one did not, 2 for a bad team or an unwritable log.
int RunMatchCommand(const CommandLineOptions& options, std::FILE* out, std::FILE* err);

}  // namespace kestrune
