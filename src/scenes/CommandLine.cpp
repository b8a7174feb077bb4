/*
 * Turns the program's arguments into checked options, decides what to run from them, and runs
 * headless matches with their text, JSON and log output. ParseCommandLine fills the options and
 * refuses bad combinations; PlanLaunch then weighs them against the presence of a display.
 * RunMatchCommand checks the set-up again against the league, opens the logs, plays one match per
 * seed and writes each result before the next begins. The JSON document is built in pieces, so the
 * first match, the later matches and the totals must be written in that order.
 */
#include "scenes/CommandLine.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "scenes/HeadlessMatch.h"

namespace kestrune {

namespace {

// Read in both directions by MatchKindName and MatchKindFromName. The --match check in AddOptions
// repeats these names: one accepted there but absent here would parse and then count as no match
// at all.
constexpr struct {
    QuickMatchType kind;
    const char* name;
} kKinds[] = {
    {QuickMatchType::PlayerVsPlayer, "playervsplayer"},
    {QuickMatchType::PlayerVsAI, "playervsai"},
    {QuickMatchType::CoachMode, "coachmode"},
    {QuickMatchType::AIVsAI, "aivsai"},
};

// Each option is bound to a field of `o`, so a field keeps the value it held before parsing when
// its option is left out, and `o` must stay in place until the parse is over.
void AddOptions(CLI::App& app, CommandLineOptions& o) {
    app.description("Kestrune: opens the window where there is a display, else runs headless.");
    app.add_flag("--headless", o.headless, "run without a window, on the virtual clock");
    // Negative numbers are refused, so the field's default of -1 can only mean that --frames was
    // not given.
    app.add_option("--frames", o.frames,
                   "run N frames, then exit (headless default: 600; the window runs until it is closed)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", o.screenshot, "with --frames N: write the last frame as a PNG (needs the window)");
    app.add_option("--seed", o.seed, "seed the random streams (default 0); with --matches K, the first of K seeds");
    app.add_option("--data-dir", o.dataDir,
                   "folder for settings and save files (default: $KESTRUNE_DATA_DIR, else $XDG_DATA_HOME/kestrune)");
    app.add_flag("--verbose", o.verbose,
                 "also write the debug log to the terminal (it always goes to kestrune.log in the data folder; "
                 "errors always reach the terminal)");
    app.add_option("--match", o.match,
                   "open this match in the window instead of the title: playervsai (you against the "
                   "computer), playervsplayer (two gamepads), coachmode (you call the plays) or aivsai "
                   "(watch); --headless plays aivsai only")
        ->check(CLI::IsMember({"playervsplayer", "playervsai", "coachmode", "aivsai"}));
    app.add_option("--home", o.home, "home team index (default 0)");
    app.add_option("--away", o.away, "away team index (default 1)");
    app.add_option("--quarters", o.quarters, "quarter length: 0 for 3-minute quarters, Q for Q x 5 minutes (default 1)")
        ->check(CLI::Range(0, 3));
    app.add_option("--difficulty", o.difficulty, "1 (hardest) to 10 (easiest), default 7")->check(CLI::Range(1, 10));
    // At least one match is played, which the JSON output relies on: the first match writes the
    // opening of the document.
    app.add_option("--matches", o.matches, "play K matches on seeds S, S+1, ... and print the totals")
        ->check(CLI::Range(1, 1000000));
    app.add_flag("--json", o.json, "print the matches and their totals as JSON");
    app.add_flag("--hash", o.hash, "print each match's hash (final state and play log)");
    app.add_option("--log", o.log, "write one line per play to FILE");
    app.add_option("--sound-log", o.soundLog,
                   "write one line per sound clip started to FILE: play (line of --log), game time, source, clip");
    app.add_flag("--heat-map", o.heatMap, "write the debug heat map to the debug log (large)");
}

// A whole number in [lo, hi]; anything else is refused with the range in words.
CLI::Validator WholeNumberFrom(int lo, int hi, const std::string& what) {
    // CLI11 takes an empty string as acceptance and other text as the error to show.
    return CLI::Validator(
        [lo, hi, what](std::string& text) -> std::string {
            int v = 0;
            const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
            // The end pointer must reach the end of the text, or trailing characters would slip
            // through: for 0 to 31, "7x" reads as 7 but stops at the x and is refused. Empty text
            // and numbers too large for an int set the error code instead.
            if (r.ec == std::errc() && r.ptr == text.data() + text.size() && v >= lo && v <= hi) return "";
            return what + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                   ", not \"" + text + "\"";
        },
        std::to_string(lo) + " to " + std::to_string(hi));
}

void AddSeasonOptions(CLI::App& app, CommandLineOptions& o) {
    app.add_flag("--season", o.season,
                 "with --headless: decide a season's weeks in save slot K, saved as the game saves; a later run "
                 "continues the same season (--team, --slot, --weeks, --watch, --seed, --json, --data-dir)");
    app.add_option("--team", o.team, "with --season: the team of a new franchise, 0 to 31 (default 0)")
        ->check(WholeNumberFrom(0, kSeasonTeamCount - 1, "the team"));
    app.add_option("--slot", o.slot, "with --season: the save slot, 1 to 99 (default 1)")
        ->check(WholeNumberFrom(1, kMaxSeasonSlot, "the save slot"));
    // A typed 0 is refused, so 0 in the field is left to mean that no number of weeks was given.
    app.add_option("--weeks", o.weeks, "with --season: decide W weeks, 1 to 15 (default: to the end of the season)")
        ->check(WholeNumberFrom(1, kMaxSeasonWeeks, "the number of weeks"));
    app.add_flag("--watch", o.watch,
                 "with --season: play the user's game of each week as a computer match instead of simulating it");
}

// The season's options: an error text, or nothing when the combination is good.
std::optional<std::string> CheckSeason(const CLI::App& app, CommandLineOptions& o) {
    // Asked of the parser because the value can't tell: `--team 0` and no --team both leave 0 in
    // the field. Set before the first return, so it holds for runs without --season too.
    o.teamGiven = app.count("--team") > 0;
    const bool seasonOnly = o.teamGiven || app.count("--slot") || app.count("--weeks") || o.watch;
    if (!o.season) {
        if (seasonOnly) return "--team, --slot, --weeks and --watch need --headless --season";
        return std::nullopt;
    }
    if (!o.headless) return "--season runs without a window: add --headless";
    // Options whose defaults are also valid values are looked up by count, so even `--home 0` is
    // refused here; flags and texts show their use by their value.
    if (!o.match.empty() || app.count("--matches") || app.count("--home") || app.count("--away") ||
        app.count("--quarters") || app.count("--difficulty") || o.hash || !o.log.empty() || !o.soundLog.empty() ||
        o.heatMap || app.count("--frames") || !o.screenshot.empty())
        return "--season takes only --team, --slot, --seed, --weeks, --watch, --json and --data-dir";
    return std::nullopt;
}

// Returns an error text, or nothing when the combination is good.
std::optional<std::string> Check(const CLI::App& app, const CommandLineOptions& o) {
    // Counted rather than compared with the defaults: `--quarters 1` without --match is refused
    // although it changes nothing.
    const bool matchOnly = app.count("--home") || app.count("--away") || app.count("--quarters") ||
                           app.count("--difficulty");
    const bool headlessMatchOnly =
        app.count("--matches") || o.json || o.hash || !o.log.empty() || !o.soundLog.empty() || o.heatMap;
    // Without --match there is no match to set up: the game opens on the title.
    if (o.match.empty() && matchOnly)
        return o.headless ? "--home, --away, --quarters and --difficulty with --headless need --match aivsai"
                          : "--home, --away, --quarters and --difficulty need --match";
    if (o.match.empty() && headlessMatchOnly)
        return "--matches, --json, --hash, --log, --sound-log and --heat-map need --headless --match aivsai";
    if (!o.match.empty() && !o.headless && headlessMatchOnly)
        return "--matches, --json, --hash, --log, --sound-log and --heat-map need --headless";
    if (!o.match.empty() && o.headless && (app.count("--frames") || !o.screenshot.empty()))
        return "--frames and --screenshot do not go with --headless --match (it plays to the end)";
    // Covers both a missing --frames, which leaves -1, and `--frames 0`, which has no last frame
    // to capture.
    if (!o.screenshot.empty() && o.frames < 1)
        return "--screenshot needs --frames N (at least 1): the frame to capture";
    return std::nullopt;
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine p;
    // The match's set-up starts from the match record's defaults.
    const PersistentData record;
    // Must come before the parse, which overwrites just the fields whose options were given.
    p.options.home = record.userTeamIndex;
    p.options.away = record.compTeamIndex;
    p.options.quarters = record.quarterLength;
    p.options.difficulty = record.difficulty;
    CLI::App app;
    AddOptions(app, p.options);
    AddSeasonOptions(app, p.options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        p.out = app.help();
        p.exitCode = 0;
        return p;
    } catch (const CLI::ParseError& e) {
        p.err = std::string("kestrune: ") + e.what() + "\n(kestrune --help lists the options)\n";
        p.exitCode = 2;
        return p;
    }
    std::optional<std::string> error = CheckSeason(app, p.options);
    // Skipped for a season, since Check refuses --json without --match while a season accepts it.
    // On success the exit code stays -1, which tells the caller to go on.
    if (!error && !p.options.season) error = Check(app, p.options);
    if (error) {
        p.err = "kestrune: " + *error + "\n";
        p.exitCode = 2;
    }
    return p;
}

const char* MatchKindName(QuickMatchType kind) {
    for (const auto& k : kKinds)
        if (k.kind == kind) return k.name;
    return "";
}

// The match is exact, case included. The empty name of a left-out --match finds nothing, which
// PlanLaunch reads as a request for the title.
std::optional<QuickMatchType> MatchKindFromName(const std::string& name) {
    for (const auto& k : kKinds)
        if (name == k.name) return k.kind;
    return std::nullopt;
}

LaunchPlan PlanLaunch(const CommandLineOptions& o, bool displayAvailable) {
    LaunchPlan plan;
    // Decided first, because a season needs neither a display nor a match kind.
    if (o.season) return {LaunchMode::HeadlessSeason, std::nullopt, "", 0};
    const std::optional<QuickMatchType> given = MatchKindFromName(o.match);
    if (o.headless) {
        // Check lets `--headless --frames 10 --screenshot a.png` through, as it has a frame to
        // capture; the clash with --headless is refused here.
        if (!o.screenshot.empty())
            return {LaunchMode::Exit, std::nullopt, "--screenshot needs the window: leave out --headless", 2};
        if (!given) return {LaunchMode::HeadlessFrames, std::nullopt, "", 0};
        if (*given != QuickMatchType::AIVsAI)
            return {LaunchMode::Exit, std::nullopt,
                    std::string("--headless plays only computer matches (--match aivsai): --match ") + o.match +
                        " needs a person at the window",
                    2};
        return {LaunchMode::HeadlessMatches, QuickMatchType::AIVsAI, "", 0};
    }
    // `given` may be empty, and the window then opens on the title.
    if (displayAvailable) return {LaunchMode::Window, given, "", 0};
    if (!o.screenshot.empty())
        return {LaunchMode::Exit, std::nullopt,
                "--screenshot needs a window, and there is no display (DISPLAY or WAYLAND_DISPLAY)", 2};
    // Whatever kind was asked for, the plan becomes a computer match; the message says how that
    // differs from the request, and the exit code stays 0.
    plan.mode = LaunchMode::HeadlessMatches;
    plan.kind = QuickMatchType::AIVsAI;
    plan.message = !given ? "no display (DISPLAY or WAYLAND_DISPLAY): the title menu needs the window; "
                            "playing a computer-against-computer match headless instead"
                   : *given == QuickMatchType::AIVsAI
                       ? "no display (DISPLAY or WAYLAND_DISPLAY): playing the match headless"
                       : "no display (DISPLAY or WAYLAND_DISPLAY): a match with a person needs the window; "
                         "playing a computer-against-computer match headless instead";
    return plan;
}

plat::Result<HeadlessMatchOptions> MatchOptionsFrom(const CommandLineOptions& o) {
    HeadlessMatchOptions m;
    m.home = o.home;
    m.away = o.away;
    m.quarters = o.quarters;
    m.difficulty = o.difficulty;
    m.seed = o.seed;
    m.heatMap = o.heatMap;
    // Teams have no range check in the parser, so an index outside the league is caught here.
    if (plat::Status ok = CheckHeadlessOptions(m, HeadlessTeamCount()); !ok) return plat::Fail(ok.error());
    return m;
}

namespace {

// The files a run of matches writes besides its output: open for the whole run.
struct MatchLogs {
    std::FILE* log = nullptr;
    std::FILE* soundLog = nullptr;
};

// False (and the reason on `err`) when a file cannot be opened for writing.
bool OpenLogs(const CommandLineOptions& o, MatchLogs& logs, std::FILE* err) {
    // The file is opened inside the condition, so nothing is created when no name was given. Mode
    // "w" empties an existing file.
    if (!o.log.empty() && !(logs.log = std::fopen(o.log.c_str(), "w"))) {
        std::fprintf(err, "kestrune: cannot write the play log %s: %s\n", o.log.c_str(), std::strerror(errno));
        return false;
    }
    if (!o.soundLog.empty() && !(logs.soundLog = std::fopen(o.soundLog.c_str(), "w"))) {
        std::fprintf(err, "kestrune: cannot write the sound log %s: %s\n", o.soundLog.c_str(),
                     std::strerror(errno));
        // The caller returns at once on failure and never reaches CloseLogs, so the play log
        // already opened is closed here.
        if (logs.log) std::fclose(logs.log);
        return false;
    }
    return true;
}

// False (and the reason on `err`) when what was written could not be put out.
bool CloseLogs(const CommandLineOptions& o, MatchLogs& logs, std::FILE* err) {
    bool ok = true;
    // Closing flushes what is still buffered, so a full disk may show up only now.
    if (logs.log && std::fclose(logs.log) != 0) {
        std::fprintf(err, "kestrune: cannot write the play log %s\n", o.log.c_str());
        ok = false;
    }
    // The close stands before the test of `ok`, so this file is closed even when the play log
    // failed; just the second message is dropped.
    if (logs.soundLog && std::fclose(logs.soundLog) != 0 && ok) {
        std::fprintf(err, "kestrune: cannot write the sound log %s\n", o.soundLog.c_str());
        ok = false;
    }
    logs = {};
    return ok;
}

void WriteLogs(const CommandLineOptions& o, const MatchLogs& logs, const HeadlessMatchResult& r) {
    if (logs.log) {
        // The seed line separates the matches of a longer run; a single match's log holds plays
        // alone.
        if (o.matches > 1) std::fprintf(logs.log, "# seed %llu\n", static_cast<unsigned long long>(r.seed));
        for (const std::string& line : r.playLog) std::fprintf(logs.log, "%s\n", line.c_str());
    }
    if (logs.soundLog) {
        if (o.matches > 1) std::fprintf(logs.soundLog, "# seed %llu\n", static_cast<unsigned long long>(r.seed));
        for (const HeadlessClip& c : r.clips) std::fprintf(logs.soundLog, "%s\n", ClipLine(c).c_str());
    }
}

// `text` as it stands nested `spaces` deep in an indented document.
std::string Nested(const std::string& text, int spaces) {
    std::string s;
    s.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        s += c;
        // The first line gets no indent because the caller has already written up to its column.
        // JSON escapes line breaks inside strings, so only layout breaks are indented.
        if (c == '\n') s.append(static_cast<size_t>(spaces), ' ');
    }
    return s;
}

// {"matches": [...], "totals": {...}} written a match at a time, as dump(2) of the whole would be.
void WriteJsonMatch(std::FILE* out, const HeadlessMatchResult& r, bool first) {
    // No line break follows a match, so either the next comma or the closing bracket of the totals
    // can attach to it.
    std::fputs(first ? "{\n  \"matches\": [\n    " : ",\n    ", out);
    std::fputs(Nested(MatchJson(r).dump(2), 4).c_str(), out);
}

void WriteJsonTotals(std::FILE* out, const MatchTotals& totals) {
    std::fprintf(out, "\n  ],\n  \"totals\": %s\n}\n", Nested(totals.Json().dump(2), 2).c_str());
}

void WriteMatch(const CommandLineOptions& o, const HeadlessMatchResult& r, bool first, std::FILE* out) {
    if (o.json) {
        WriteJsonMatch(out, r, first);
        return;
    }
    std::fputs(MatchText(r).c_str(), out);
    if (o.hash) std::fprintf(out, "  hash %s\n", HashText(r.hash).c_str());
}

}  // namespace

HeadlessSeasonOptions SeasonOptionsFrom(const CommandLineOptions& o) {
    HeadlessSeasonOptions s;
    s.team = o.team;
    s.teamGiven = o.teamGiven;
    s.slot = o.slot;
    s.seed = o.seed;
    s.weeks = o.weeks;
    s.watch = o.watch;
    s.json = o.json;
    s.dataDir = o.dataDir;
    return s;
}

int RunMatchCommand(const CommandLineOptions& o, std::FILE* out, std::FILE* err) {
    // Checked before the logs are opened, so a bad team doesn't empty an existing log file.
    plat::Result<HeadlessMatchOptions> checked = MatchOptionsFrom(o);
    if (!checked) {
        std::fprintf(err, "kestrune: %s\n", checked.error().c_str());
        return 2;
    }
    HeadlessMatchOptions m = *checked;
    m.recordSounds = !o.soundLog.empty();
    MatchLogs logs;
    if (!OpenLogs(o, logs, err)) return 2;
    // Each match is written as it ends; only the totals stay.
    MatchTotals totals;
    for (int k = 0; k < o.matches; ++k) {
        // With `--seed 5 --matches 3` the seeds are 5, 6 and 7, so any one match can be replayed
        // alone by its own seed.
        m.seed = o.seed + static_cast<uint64_t>(k);
        const HeadlessMatchResult r = PlayHeadlessMatch(m);
        WriteLogs(o, logs, r);
        WriteMatch(o, r, k == 0, out);
        totals.Add(r);
    }
    const bool logsWritten = CloseLogs(o, logs, err);
    if (o.json) WriteJsonTotals(out, totals);  // the document is whole even when a log failed
    else if (o.matches > 1) std::fputs(totals.Text().c_str(), out);
    // A log that fails on closing gives 1, while one that can't be opened gave 2 above. It also
    // returns before an unfinished match is reported.
    if (!logsWritten) return 1;
    if (totals.anyUnfinished) {
        std::fprintf(err, "kestrune: the match of seed %llu did not finish: %s\n",
                     static_cast<unsigned long long>(totals.unfinishedSeed), totals.unfinishedReason.c_str());
        return 1;
    }
    return 0;
}

}  // namespace kestrune
