// kestrune: the game's executable. Opens the window where there is a display, or runs headless.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ContentBootstrap.h"
#include "platform/core/Engine.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SystemLeaks.h"

namespace {

constexpr const char* kUsage =
    "Usage: kestrune [options]\n"
    "\n"
    "  (no options)        open the window where there is a display, else run headless\n"
    "  --headless          run without a window, on the virtual clock\n"
    "  --frames N          run N frames, then exit (headless default: 600; the window\n"
    "                      runs until it is closed)\n"
    "  --screenshot FILE   with --frames N: write the last frame as a PNG (needs the window)\n"
    "  --seed S            seed the random streams (default 0)\n"
    "  --data-dir DIR      folder for settings and save files\n"
    "                      (default: $KESTRUNE_DATA_DIR, else $XDG_DATA_HOME/kestrune)\n"
    "  --help              show this text\n";

struct Options {
    bool headless = false;
    bool help = false;
    long frames = -1;
    uint64_t seed = 0;
    std::string dataDir;
    std::string screenshot;
};

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T v{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

// Returns an error text, or nothing when the command line is good.
std::optional<std::string> Parse(const std::vector<std::string_view>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view a = args[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            auto v = value();
            auto n = v ? ParseNumber<long>(*v) : std::nullopt;
            if (!n || *n < 0) return "--frames needs a whole number of frames";
            o.frames = *n;
        } else if (a == "--seed") {
            auto v = value();
            auto n = v ? ParseNumber<uint64_t>(*v) : std::nullopt;
            if (!n) return "--seed needs a whole number";
            o.seed = *n;
        } else if (a == "--data-dir") {
            auto v = value();
            if (!v || v->empty()) return "--data-dir needs a folder";
            o.dataDir = std::string(*v);
        } else if (a == "--screenshot") {
            auto v = value();
            if (!v || v->empty()) return "--screenshot needs a file name";
            o.screenshot = std::string(*v);
        } else {
            return "unknown option: " + std::string(a);
        }
    }
    if (!o.screenshot.empty() && o.frames < 1)
        return "--screenshot needs --frames N (at least 1): the frame to capture";
    return std::nullopt;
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
    std::vector<std::string_view> args(argv + 1, argv + argc);
    Options o;
    if (auto error = Parse(args, o)) {
        std::fprintf(stderr, "kestrune: %s\n%s", error->c_str(), kUsage);
        return 2;
    }
    if (o.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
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
