#include "scenes/CommandLine.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "scenes/HeadlessMatch.h"

namespace kestrune {

namespace {

constexpr struct {
    QuickMatchType kind;
    const char* name;
} kKinds[] = {
    {QuickMatchType::PlayerVsPlayer, "playervsplayer"},
    {QuickMatchType::PlayerVsAI, "playervsai"},
    {QuickMatchType::CoachMode, "coachmode"},
    {QuickMatchType::AIVsAI, "aivsai"},
};

void AddOptions(CLI::App& app, CommandLineOptions& o) {
    app.description("Kestrune: opens the window where there is a display, else runs headless.");
    app.add_flag("--headless", o.headless, "run without a window, on the virtual clock");
    app.add_option("--frames", o.frames,
                   "run N frames, then exit (headless default: 600; the window runs until it is closed)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", o.screenshot, "with --frames N: write the last frame as a PNG (needs the window)");
    app.add_option("--seed", o.seed, "seed the random streams (default 0); with --matches K, the first of K seeds");
    app.add_option("--data-dir", o.dataDir,
                   "folder for settings and save files (default: $KESTRUNE_DATA_DIR, else $XDG_DATA_HOME/kestrune)");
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
    app.add_option("--matches", o.matches, "play K matches on seeds S, S+1, ... and print the totals")
        ->check(CLI::Range(1, 1000000));
    app.add_flag("--json", o.json, "print the matches and their totals as JSON");
    app.add_flag("--hash", o.hash, "print each match's hash (final state and play log)");
    app.add_option("--log", o.log, "write one line per play to FILE");
    app.add_option("--sound-log", o.soundLog,
                   "write one line per sound clip started to FILE: play (line of --log), game time, source, clip");
    app.add_flag("--heat-map", o.heatMap, "write the debug heat map to the debug log (large)");
}

// Returns an error text, or nothing when the combination is good.
std::optional<std::string> Check(const CLI::App& app, const CommandLineOptions& o) {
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
    if (!o.screenshot.empty() && o.frames < 1)
        return "--screenshot needs --frames N (at least 1): the frame to capture";
    return std::nullopt;
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine p;
    // The match's set-up starts from the match record's defaults.
    const PersistentData record;
    p.options.home = record.userTeamIndex;
    p.options.away = record.compTeamIndex;
    p.options.quarters = record.quarterLength;
    p.options.difficulty = record.difficulty;
    CLI::App app;
    AddOptions(app, p.options);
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
    if (auto error = Check(app, p.options)) {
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

std::optional<QuickMatchType> MatchKindFromName(const std::string& name) {
    for (const auto& k : kKinds)
        if (name == k.name) return k.kind;
    return std::nullopt;
}

LaunchPlan PlanLaunch(const CommandLineOptions& o, bool displayAvailable) {
    LaunchPlan plan;
    const std::optional<QuickMatchType> given = MatchKindFromName(o.match);
    if (o.headless) {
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
    if (displayAvailable) return {LaunchMode::Window, given, "", 0};
    if (!o.screenshot.empty())
        return {LaunchMode::Exit, std::nullopt,
                "--screenshot needs a window, and there is no display (DISPLAY or WAYLAND_DISPLAY)", 2};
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
    if (plat::Status ok = CheckHeadlessOptions(m, HeadlessTeamCount()); !ok) return plat::Fail(ok.error());
    return m;
}

int RunMatchCommand(const CommandLineOptions& o, std::FILE* out, std::FILE* err) {
    plat::Result<HeadlessMatchOptions> checked = MatchOptionsFrom(o);
    if (!checked) {
        std::fprintf(err, "kestrune: %s\n", checked.error().c_str());
        return 2;
    }
    HeadlessMatchOptions m = *checked;
    std::FILE* log = nullptr;
    if (!o.log.empty()) {
        log = std::fopen(o.log.c_str(), "w");
        if (!log) {
            std::fprintf(err, "kestrune: cannot write the play log %s: %s\n", o.log.c_str(), std::strerror(errno));
            return 2;
        }
    }
    std::FILE* soundLog = nullptr;
    if (!o.soundLog.empty()) {
        soundLog = std::fopen(o.soundLog.c_str(), "w");
        if (!soundLog) {
            std::fprintf(err, "kestrune: cannot write the sound log %s: %s\n", o.soundLog.c_str(),
                         std::strerror(errno));
            if (log) std::fclose(log);
            return 2;
        }
    }
    std::vector<HeadlessMatchResult> results;
    results.reserve(static_cast<size_t>(o.matches));
    for (int k = 0; k < o.matches; ++k) {
        m.seed = o.seed + static_cast<uint64_t>(k);
        HeadlessMatchResult r = PlayHeadlessMatch(m);
        if (log) {
            if (o.matches > 1) std::fprintf(log, "# seed %llu\n", static_cast<unsigned long long>(r.seed));
            for (const std::string& line : r.playLog) std::fprintf(log, "%s\n", line.c_str());
        }
        if (soundLog) {
            if (o.matches > 1) std::fprintf(soundLog, "# seed %llu\n", static_cast<unsigned long long>(r.seed));
            for (const HeadlessClip& c : r.clips) std::fprintf(soundLog, "%s\n", ClipLine(c).c_str());
        }
        if (!o.json) {
            std::fputs(MatchText(r).c_str(), out);
            if (o.hash) std::fprintf(out, "  hash %s\n", HashText(r.hash).c_str());
        }
        r.playLog.clear();
        r.playLog.shrink_to_fit();
        r.playEntries.clear();
        r.playEntries.shrink_to_fit();
        r.clips.clear();
        r.clips.shrink_to_fit();
        results.push_back(std::move(r));
    }
    if (log && std::fclose(log) != 0) {
        std::fprintf(err, "kestrune: cannot write the play log %s\n", o.log.c_str());
        if (soundLog) std::fclose(soundLog);
        return 1;
    }
    if (soundLog && std::fclose(soundLog) != 0) {
        std::fprintf(err, "kestrune: cannot write the sound log %s\n", o.soundLog.c_str());
        return 1;
    }
    if (o.json) {
        nlohmann::json all = nlohmann::json::array();
        for (const HeadlessMatchResult& r : results) all.push_back(MatchJson(r));
        const nlohmann::json doc = {{"matches", all}, {"totals", TotalsJson(results)}};
        std::fprintf(out, "%s\n", doc.dump(2).c_str());
    } else if (o.matches > 1) {
        std::fputs(TotalsText(results).c_str(), out);
    }
    for (const HeadlessMatchResult& r : results)
        if (!r.finished) {
            std::fprintf(err, "kestrune: the match of seed %llu did not finish: %s\n",
                         static_cast<unsigned long long>(r.seed), r.stopReason.c_str());
            return 1;
        }
    return 0;
}


}  // namespace kestrune
