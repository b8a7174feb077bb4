#pragma once
#include "platform/sdl/BackEndOnly.h"
// The game's window with its OpenGL 3.3 core context (SDL2 and libepoxy): size, full screen,
// display modes, vsync, the close button, and the event pump that hands input on as
// DeviceEvents.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/sdl/DeviceEvent.h"
#include "platform/sdl/SdlEventTranslator.h"

struct SDL_Window;

namespace kestrune::plat {

struct WindowOptions {
    std::string title = "Kestrune";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool resizable = true;
    // Without vsync (or where the driver ignores it) frames are spaced at least this far apart,
    // so the game does not burn a core drawing frames nobody sees. 0: no limit.
    int maxFramesPerSecond = 0;
};

struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // Hz, 0 when unknown
};

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // True when the environment names a display (DISPLAY or WAYLAND_DISPLAY).
    static bool DisplayAvailable();

    // Opens the window and makes its GL context current; fails with the reason otherwise.
    Status Open(const WindowOptions& options);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    // Drains SDL's queue: window events are handled here, input events are translated and
    // appended to `out`.
    void PollEvents(std::vector<DeviceEvent>& out);
    bool closeRequested() const { return closeRequested_; }
    void RequestClose() { closeRequested_ = true; }
    SdlEventTranslator& translator() { return translator_; }

    // The drawable in pixels.
    int width() const { return pixelWidth_; }
    int height() const { return pixelHeight_; }
    bool fullscreen() const { return fullscreen_; }
    // Modes of the window's display, largest first, without repeats of the same size and rate.
    std::vector<DisplayMode> DisplayModes() const;
    DisplayMode DesktopMode() const;
    // Windowed: resizes the window. Full screen: switches the display to the closest mode.
    bool SetMode(int width, int height, bool fullscreen);
    void SetVsync(bool on);
    void SetCursorVisible(bool visible);
    void Present();

private:
    void RefreshSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
    int maxFramesPerSecond_ = 0;
    uint64_t lastPresent_ = 0;
    bool closeRequested_ = false;
    bool fullscreen_ = false;
    int windowWidth_ = 0, windowHeight_ = 0, pixelWidth_ = 0, pixelHeight_ = 0;
    SdlEventTranslator translator_;
};

}  // namespace kestrune::plat
