// The desktop back ends on a machine that is not what it should be: a stored window size far
// beyond the display, a display that does not exist, no sound device. The game goes on (in a
// window that fits, or headless) and says what happened in one line of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "XvfbDisplay.h"
#include "platform/sdl/SdlMixerBackend.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlWindowSystem.h"
#include "platform/sdl/SystemLeaks.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

// Sets environment variables for one scope (null: unset) and puts them back after.
class EnvironmentScope {
public:
    void Set(const char* name, const char* value) {
        const char* was = std::getenv(name);
        saved_.push_back({name, was ? std::optional<std::string>(was) : std::nullopt});
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvironmentScope() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
            else unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// An X display name no server listens on.
std::string AbsentDisplay() {
    for (int n = 240;; ++n) {
        struct stat st;
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        if (::stat(socket.c_str(), &st) != 0) return ":" + std::to_string(n);
    }
}

SdlPlatformOptions Quiet() {
    SdlPlatformOptions o;
    o.window.vsync = false;
    o.sound = false;
    return o;
}

TEST(HostileDisplay, AnAbsentDisplayFallsBackToHeadlessWithTheReason) {
    const struct {
        const char* name;
        const char* videoDriver;  // null: SDL's own choice
    } cases[] = {{"SdlChooses", nullptr}, {"X11Asked", "x11"}, {"OffScreenAsked", "offscreen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnvironmentScope env;
        const std::string display = AbsentDisplay();
        env.Set("DISPLAY", display.c_str());
        env.Set("WAYLAND_DISPLAY", nullptr);
        env.Set("SDL_VIDEODRIVER", c.videoDriver);
        test::TestEngine t;
        Result<SdlPlatform> p = SdlPlatform::Install(*t, Quiet());
        EXPECT_FALSE(p.ok()) << "a window was opened nobody can see";
        EXPECT_NE(p.error().find("no display could be opened"), std::string::npos) << p.error();
        t->RunFrames(3);  // still a working headless engine
        EXPECT_EQ(t->time.frameCount(), 3u);
    }
}

class StoredScreen : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& display = test::XvfbDisplay::Shared();
        if (!display.ok()) GTEST_SKIP() << "no X display: " << display.reason();
    }
    test::TestEngine t;
};

TEST_F(StoredScreen, ASizeBeyondTheDisplayIsClampedToIt) {
    const struct {
        int width, height;
    } cases[] = {{16384, 16384}, {16384, 600}, {800, 16384}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        test::TestEngine e;
        e->settings.SetInt(SdlWindowSystem::kWidthKey, c.width);
        e->settings.SetInt(SdlWindowSystem::kHeightKey, c.height);
        e->settings.SetInt(SdlWindowSystem::kFullscreenKey, 0);
        Result<SdlPlatform> p = SdlPlatform::Install(*e, Quiet());
        ASSERT_TRUE(p) << p.error();
        PinLoadedLibraries();
        const DisplayMode desktop = p->window().DesktopMode();
        ASSERT_GT(desktop.width, 0);
        EXPECT_LE(p->window().width(), desktop.width);
        EXPECT_LE(p->window().height(), desktop.height);
        EXPECT_EQ(p->window().width(), std::min(c.width, desktop.width));
        // Asked for later, as the options screen does: clamped the same way.
        EXPECT_TRUE(p->window().SetMode(20000, 20000, false));
        EXPECT_LE(p->window().width(), desktop.width);
        EXPECT_LE(p->window().height(), desktop.height);
    }
}

TEST_F(StoredScreen, NoSoundDeviceIsOneLineOfOurOwn) {
    // Drivers that need a device or a server this machine may lack; one that opens is skipped.
    for (const char* driver : {"alsa", "pulseaudio", "pipewire", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        test::TestEngine e;
        SdlPlatformOptions o = Quiet();
        o.sound = true;
        o.audioDriver = driver;
        ::testing::internal::CaptureStderr();
        Result<SdlPlatform> p = SdlPlatform::Install(*e, o);
        const std::string noise = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(p) << p.error();
        PinLoadedLibraries();
        if (p->mixer) continue;  // this machine has that sound output
        EXPECT_EQ(noise, "") << "the sound libraries' own messages reach the terminal";
        int lines = 0;
        for (const std::string& line : e->log.Lines()) lines += line.rfind("No sound", 0) == 0;
        EXPECT_EQ(lines, 1);
    }
}

}  // namespace
