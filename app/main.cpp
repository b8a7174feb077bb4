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

#include "platform/core/Engine.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SystemLeaks.h"
#include "scenes/CommandLine.h"
#include "scenes/GameScene.h"
#include "scenes/HeadlessMatch.h"
#include "scenes/SplashScene.h"
#include "scenes/TitleScene.h"
#include "ui/GUIManager.h"

namespace {

std::unique_ptr<kestrune::plat::Engine> MakeEngine(const kestrune::CommandLineOptions& o, bool windowed) {
    using namespace kestrune;
    plat::EngineOptions eo;
    eo.headless = !windowed;
    eo.dataDir = o.dataDir;
    eo.seed = o.seed;
    eo.persistentSettings = true;
    // The debug log goes to the data folder; the terminal gets errors, or everything when asked.
    eo.logToFile = true;
    eo.logToStderr = o.verbose;
    // The window plays in real time; headless runs keep the virtual clock.
    if (windowed) eo.clock = std::make_unique<plat::WallClock>();
    auto engine = std::make_unique<plat::Engine>(std::move(eo));
    RegisterSplashScene(*engine);
    RegisterTitleScene(*engine);
    RegisterGameScene(*engine);
    return engine;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kestrune;
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (parsed.exitCode >= 0) {
        std::fputs(parsed.out.c_str(), stdout);
        std::fputs(parsed.err.c_str(), stderr);
        return parsed.exitCode;
    }
    const CommandLineOptions& o = parsed.options;
    // With no options: the splash and the title in the window, or a computer match headless
    // where there is no display.
    const LaunchPlan plan = PlanLaunch(o, plat::SdlWindow::DisplayAvailable());
    if (!plan.message.empty()) std::fprintf(stderr, "kestrune: %s\n", plan.message.c_str());
    if (plan.mode == LaunchMode::Exit) return plan.exitCode;
    if (plan.mode == LaunchMode::HeadlessSeason) return RunSeasonCommand(SeasonOptionsFrom(o), stdout, stderr);
    const auto computerMatch = [&] {
        CommandLineOptions computer = o;
        computer.match = MatchKindName(QuickMatchType::AIVsAI);
        return RunMatchCommand(computer, stdout, stderr);
    };
    if (plan.mode == LaunchMode::HeadlessMatches) return computerMatch();

    bool windowed = plan.mode == LaunchMode::Window;
    HeadlessMatchOptions matchOptions;
    if (plan.kind) {
        plat::Result<HeadlessMatchOptions> checked = MatchOptionsFrom(o);
        if (!checked) {
            std::fprintf(stderr, "kestrune: %s\n", checked.error().c_str());
            return 2;
        }
        matchOptions = *checked;
    }

    std::unique_ptr<plat::Engine> engine = MakeEngine(o, windowed);
    std::optional<plat::SdlPlatform> platform;
    if (windowed) {
        plat::SdlPlatformOptions so;
        so.window.maxFramesPerSecond = 120;
        plat::Result<plat::SdlPlatform> installed = plat::SdlPlatform::Install(*engine, so);
        if (installed) {
            platform = *installed;
        } else {
            const std::string& error = installed.error();
            if (!o.screenshot.empty()) {
                std::fprintf(stderr, "kestrune: cannot open the window: %s\n", error.c_str());
                return 1;
            }
            std::fprintf(stderr, "kestrune: cannot open the window: %s; playing a computer-against-computer "
                                 "match headless instead\n", error.c_str());
            engine.reset();  // the new engine must not count the old one as its predecessor
            return computerMatch();
        }
    }

    // The display and sound libraries keep some memory to the end; the leak check (sanitizer
    // builds) leaves theirs out, as it does for the tests.
    if (platform) plat::PinLoadedLibraries();
    // The match: the same record and start as the headless match, on the wall clock. Leaving it
    // goes to the title.
    if (plan.kind) PrepareMatch(*engine, matchOptions, *plan.kind);
    else engine->LoadScene(kSplashScene);
    // A person starts the match from the matchup window; a computer match starts itself.
    bool matchStarted = plan.kind != QuickMatchType::AIVsAI;

    // Windowed without --frames: until the window is closed.
    const long frames = o.frames >= 0 ? o.frames : windowed ? -1 : 600;
    long ran = 0;
    for (; (frames < 0 || ran < frames) && !engine->quitRequested(); ++ran) {
        if (platform && !o.screenshot.empty() && ran == frames - 1)
            platform->renderer->CaptureNextFrame();
        engine->RunFrame();
        if (!matchStarted && GUIManager::self) {
            GUIManager::self->StartAIVsAIGame();  // the matchup window's button
            matchStarted = true;
        }
    }
    // The scene loaded on its own (the lighting scenes come in beside it).
    const std::vector<std::string> scenes = engine->LoadedScenes();
    std::printf("ran %ld frames (%.2f s of game time) in scene \"%s\"\n", ran, engine->time.time(),
                scenes.empty() ? "" : scenes.front().c_str());
    if (!o.screenshot.empty()) {
        if (plat::Status written = platform->renderer->WriteCapture(o.screenshot); !written) {
            std::fprintf(stderr, "kestrune: cannot write the screenshot: %s\n",
                         written.error().c_str());
            return 1;
        }
        std::printf("wrote %s (%dx%d)\n", o.screenshot.c_str(), platform->renderer->captureWidth(),
                    platform->renderer->captureHeight());
    }
    return 0;
}
