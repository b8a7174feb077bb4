// kestrune: the game's executable. Opens the window where there is a display, or runs headless.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "data/ContentBootstrap.h"
#include "platform/core/Engine.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SystemLeaks.h"
#include "scenes/HeadlessMatch.h"

namespace {

struct Options {
    bool headless = false;
    long frames = -1;
    uint64_t seed = 0;
    std::string dataDir;
    std::string screenshot;
    // A headless match.
    std::string match;
    int home = 0;
    int away = 1;
    int quarters = 1;
    int difficulty = 7;
    int matches = 1;
    bool json = false;
    bool hash = false;
    bool heatMap = false;
    std::string log;
};

void AddOptions(CLI::App& app, Options& o) {
    app.description("Kestrune: opens the window where there is a display, else runs headless.");
    app.add_flag("--headless", o.headless, "run without a window, on the virtual clock");
    app.add_option("--frames", o.frames,
                   "run N frames, then exit (headless default: 600; the window runs until it is closed)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", o.screenshot, "with --frames N: write the last frame as a PNG (needs the window)");
    app.add_option("--seed", o.seed, "seed the random streams (default 0); with --matches K, the first of K seeds");
    app.add_option("--data-dir", o.dataDir,
                   "folder for settings and save files (default: $KESTRUNE_DATA_DIR, else $XDG_DATA_HOME/kestrune)");
    app.add_option("--match", o.match, "with --headless: play a whole match; the only kind is aivsai")
        ->check(CLI::IsMember({"aivsai"}));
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
    app.add_flag("--heat-map", o.heatMap, "write the debug heat map to the debug log (large)");
}

// Returns an error text, or nothing when the combination is good.
std::optional<std::string> Check(const CLI::App& app, const Options& o) {
    const bool matchOnly = app.count("--home") || app.count("--away") || app.count("--quarters") ||
                           app.count("--difficulty") || app.count("--matches") || o.json || o.hash ||
                           !o.log.empty() || o.heatMap;
    if (!o.match.empty() && !o.headless) return "--match needs --headless";
    if (o.match.empty() && matchOnly) return "--home, --away, --quarters, --difficulty, --matches, --json, --hash, "
                                             "--log and --heat-map need --headless --match aivsai";
    if (!o.match.empty() && (app.count("--frames") || !o.screenshot.empty()))
        return "--frames and --screenshot do not go with --match";
    if (!o.screenshot.empty() && o.frames < 1)
        return "--screenshot needs --frames N (at least 1): the frame to capture";
    return std::nullopt;
}

int RunMatches(const Options& o) {
    using namespace kestrune;
    HeadlessMatchOptions m;
    m.home = o.home;
    m.away = o.away;
    m.quarters = o.quarters;
    m.difficulty = o.difficulty;
    m.heatMap = o.heatMap;
    if (plat::Status ok = CheckHeadlessOptions(m, HeadlessTeamCount()); !ok) {
        std::fprintf(stderr, "kestrune: %s\n", ok.error().c_str());
        return 2;
    }
    std::FILE* log = nullptr;
    if (!o.log.empty()) {
        log = std::fopen(o.log.c_str(), "w");
        if (!log) {
            std::fprintf(stderr, "kestrune: cannot write the play log %s: %s\n", o.log.c_str(), std::strerror(errno));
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
        if (!o.json) {
            std::fputs(MatchText(r).c_str(), stdout);
            if (o.hash) std::printf("  hash %s\n", HashText(r.hash).c_str());
        }
        r.playLog.clear();
        r.playLog.shrink_to_fit();
        results.push_back(std::move(r));
    }
    if (log && std::fclose(log) != 0) {
        std::fprintf(stderr, "kestrune: cannot write the play log %s\n", o.log.c_str());
        return 1;
    }
    if (o.json) {
        nlohmann::json all = nlohmann::json::array();
        for (const HeadlessMatchResult& r : results) all.push_back(MatchJson(r));
        const nlohmann::json out = {{"matches", all}, {"totals", TotalsJson(results)}};
        std::printf("%s\n", out.dump(2).c_str());
    } else if (o.matches > 1) {
        std::fputs(TotalsText(results).c_str(), stdout);
    }
    for (const HeadlessMatchResult& r : results)
        if (!r.finished) {
            std::fprintf(stderr, "kestrune: the match of seed %llu did not finish: %s\n",
                         static_cast<unsigned long long>(r.seed), r.stopReason.c_str());
            return 1;
        }
    return 0;
}

std::unique_ptr<kestrune::plat::Engine> MakeEngine(const Options& o, bool windowed) {
    using namespace kestrune;
    plat::EngineOptions eo;
    eo.headless = !windowed;
    eo.dataDir = o.dataDir;
    eo.seed = o.seed;
    eo.persistentSettings = true;
    // The window plays in real time; headless runs keep the virtual clock.
    if (windowed) eo.clock = std::make_unique<plat::WallClock>();
    auto engine = std::make_unique<plat::Engine>(std::move(eo));
    // Every scene starts from the built-in content registry.
    engine->RegisterScene("Empty", [](plat::Engine& e) { ContentBootstrap::Ensure(e); });
    engine->LoadScene("Empty");
    return engine;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kestrune;
    CLI::App app;
    Options o;
    AddOptions(app, o);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "kestrune: %s\n(kestrune --help lists the options)\n", e.what());
        return 2;
    }
    if (auto error = Check(app, o)) {
        std::fprintf(stderr, "kestrune: %s\n", error->c_str());
        return 2;
    }
    if (!o.match.empty()) return RunMatches(o);
    bool windowed = !o.headless && plat::SdlWindow::DisplayAvailable();
    if (!o.headless && !windowed) {
        if (!o.screenshot.empty()) {
            std::fprintf(stderr,
                         "kestrune: --screenshot needs a window, and there is no display (DISPLAY "
                         "or WAYLAND_DISPLAY)\n");
            return 2;
        }
        std::fprintf(stderr,
                     "kestrune: no display (DISPLAY or WAYLAND_DISPLAY); running headless\n");
    }
    if (o.headless && !o.screenshot.empty()) {
        std::fprintf(stderr, "kestrune: --screenshot needs the window: leave out --headless\n");
        return 2;
    }

    std::unique_ptr<plat::Engine> engine = MakeEngine(o, windowed);
    std::optional<plat::SdlPlatform> platform;
    if (windowed) {
        std::string error;
        plat::SdlPlatformOptions so;
        so.window.maxFramesPerSecond = 120;
        platform = plat::SdlPlatform::Install(*engine, so, error);
        if (!platform) {
            if (!o.screenshot.empty()) {
                std::fprintf(stderr, "kestrune: cannot open the window: %s\n", error.c_str());
                return 1;
            }
            std::fprintf(stderr, "kestrune: cannot open the window: %s; running headless\n",
                         error.c_str());
            windowed = false;
            engine.reset();  // the new engine must not count the old one as its predecessor
            engine = MakeEngine(o, false);
        }
    }

    // The display and sound libraries keep some memory to the end; the leak check (sanitizer
    // builds) leaves theirs out, as it does for the tests.
    if (platform) plat::PinLoadedLibraries();

    // Windowed without --frames: until the window is closed.
    const long frames = o.frames >= 0 ? o.frames : windowed ? -1 : 600;
    long ran = 0;
    for (; (frames < 0 || ran < frames) && !engine->quitRequested(); ++ran) {
        if (platform && !o.screenshot.empty() && ran == frames - 1)
            platform->renderer->CaptureNextFrame();
        engine->RunFrame();
    }
    std::printf("ran %ld frames (%.2f s of game time) in scene \"%s\"\n", ran, engine->time.time(),
                engine->activeSceneName().c_str());
    if (!o.screenshot.empty()) {
        std::string error;
        if (!platform->renderer->WriteCapture(o.screenshot, error)) {
            std::fprintf(stderr, "kestrune: cannot write the screenshot: %s\n", error.c_str());
            return 1;
        }
        std::printf("wrote %s (%dx%d)\n", o.screenshot.c_str(), platform->renderer->captureWidth(),
                    platform->renderer->captureHeight());
    }
    return 0;
}
