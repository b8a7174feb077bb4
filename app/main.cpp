// kestrune: the game's executable. Opens the window where there is a display, or runs headless.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"

namespace {

constexpr const char* kUsage =
    "Usage: kestrune [options]\n"
    "\n"
    "  --headless          run without a window, on the virtual clock\n"
    "  --frames N          run N frames, then exit (headless default: 600)\n"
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
        } else {
            return "unknown option: " + std::string(a);
        }
    }
    return std::nullopt;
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
    if (!o.headless) {
        // The window back end is not in this build yet: play headless.
        std::fprintf(stderr, "kestrune: no window back end in this build; running headless\n");
        o.headless = true;
    }

    plat::EngineOptions eo;
    eo.headless = o.headless;
    eo.dataDir = o.dataDir;
    eo.seed = o.seed;
    eo.persistentSettings = true;
    plat::Engine engine(std::move(eo));
    engine.RegisterScene("Empty", [](plat::Engine&) {});
    engine.LoadScene("Empty");
    const long frames = o.frames >= 0 ? o.frames : 600;
    for (long i = 0; i < frames && !engine.quitRequested(); ++i) engine.RunFrame();
    std::printf("ran %ld frames (%.2f s of game time) in scene \"%s\"\n", frames, engine.time.time(),
                engine.activeSceneName().c_str());
    return 0;
}
