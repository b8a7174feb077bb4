/*
 * Owns the SDL video subsystem, one window and its GL context, built up in that order by Open and
 * taken down in reverse by Close. Each frame PollEvents drains SDL's queue and Present swaps the
 * buffers and, with a frame limit set, waits. Size changes from the player, SetMode or Open end in
 * RefreshSize, which keeps the cached sizes and the event translator in agreement. The methods
 * share SDL's current GL context, so they belong on the thread that called Open.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/sdl/QuietStderr.h"

namespace kestrune::plat {

SdlWindow::~SdlWindow() { Close(); }

bool SdlWindow::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (w && *w);
}

// Calling it on an open window succeeds at once and ignores the new options. Every failure after
// SDL has started goes through Close, so nothing stays half open and Open can be tried again.
Status SdlWindow::Open(const WindowOptions& options) {
    if (window_) return Ok();
    int started = 0;
    {
        // Lives only for the SDL start; the braces end it before any failure is reported.
        QuietStderr quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (started != 0) {
        return Fail(std::string("no display could be opened: ") + SDL_GetError());
    }
    // Set only after a successful start, so that Close gives back exactly one SDL_InitSubSystem.
    videoStarted_ = true;
    // When the named display cannot be reached SDL may settle for a driver that draws to no
    // screen at all; the game would then run in a window nobody can see.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strncmp(driver, "dummy", 5) == 0) {
        // The message is built before Close, because driver points to SDL's own data and shutting
        // SDL down may invalidate it. The failures below do the same to keep the SDL_GetError
        // text.
        Error failure = Fail(
            std::string("no display could be opened, SDL found only its off-screen driver \"") +
            (driver ? driver : "none") + "\"");
        Close();
        return failure;
    }
    // These must be set before the window is created, since SDL uses them to choose the window's
    // pixel format as well as the context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // A stored size larger than the display (a damaged or hand-edited setting) would ask the
    // driver for a huge drawable: the window never exceeds the display's usable area.
    int width = std::max(1, options.width), height = std::max(1, options.height);
    SDL_Rect usable;
    // Asking for 5000x3000 where 1920x1040 is usable opens 1920x1040. If the query fails, the
    // requested size is used.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        width = std::min(width, usable.w);
        height = std::min(height, usable.h);
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        Error failure = Fail(std::string("cannot open the window: ") + SDL_GetError());
        Close();
        return failure;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Error failure =
            Fail(std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
        Close();
        return failure;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    // epoxy encodes the version as ten times the major plus the minor, so 3.3 is 33 and 3.1 is 31.
    // It asks the current context, hence the MakeCurrent before it.
    if (epoxy_gl_version() < 33) {
        Error failure = Fail("OpenGL 3.3 is not available (the driver offers " +
                             std::to_string(epoxy_gl_version()) + ")");
        Close();
        return failure;
    }
    SetVsync(options.vsync);
    maxFramesPerSecond_ = options.maxFramesPerSecond;
    closeRequested_ = false;
    // The window is created windowed and switched here, so the start takes the same path as a
    // later change of mode. A refused switch does not fail Open; fullscreen() then reports false.
    if (options.fullscreen) SetMode(width, height, true);
    RefreshSize();
    return Ok();
}

// Works from any stage of Open and may be called twice, as each handle is cleared once released.
// The context goes before its window, and both go before the video subsystem they depend on.
void SdlWindow::Close() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted_ = false;
}

void SdlWindow::RefreshSize() {
    if (!window_) return;
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    // Window units and pixels differ on high-density displays: a 1280x720 window at scale 2 has a
    // 2560x1440 drawable. The translator gets both sizes.
    SDL_GL_GetDrawableSize(window_, &pixelWidth_, &pixelHeight_);
    translator_.SetSizes(windowWidth_, windowHeight_, pixelWidth_, pixelHeight_);
}

void SdlWindow::PollEvents(std::vector<DeviceEvent>& out) {
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Quit and close only set a flag, which stays set until the next Open that creates a
        // window; the window itself stays open.
        if (e.type == SDL_QUIT) {
            closeRequested_ = true;
        } else if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESIZED)
                RefreshSize();
        } else if (auto d = translator_.Translate(e)) {
            out.push_back(*d);
        }
    }
}

std::vector<DisplayMode> SdlWindow::DisplayModes() const {
    std::vector<DisplayMode> modes;
    const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    // A negative count, SDL's sign of an error, skips the loop and gives an empty list.
    const int n = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
        DisplayMode d{m.w, m.h, m.refresh_rate};
        // SDL can list one size and rate several times with different pixel formats, which
        // DisplayMode does not hold. SDL's order is kept.
        const bool seen = std::any_of(modes.begin(), modes.end(), [&](const DisplayMode& o) {
            return o.width == d.width && o.height == d.height && o.refreshRate == d.refreshRate;
        });
        if (!seen) modes.push_back(d);
    }
    return modes;
}

DisplayMode SdlWindow::DesktopMode() const {
    const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    SDL_DisplayMode m;
    // All zeros when SDL cannot tell.
    if (SDL_GetDesktopDisplayMode(display, &m) != 0) return {};
    return {m.w, m.h, m.refresh_rate};
}

bool SdlWindow::SetMode(int width, int height, bool fullscreen) {
    if (!window_ || width <= 0 || height <= 0) return false;
    bool ok = true;
    if (fullscreen) {
        // Refresh rate and pixel format stay zero, which leaves their choice to SDL.
        SDL_DisplayMode want{};
        want.w = width;
        want.h = height;
        SDL_DisplayMode closest;
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
        // With no mode close enough, the window keeps the display mode it had before, and full
        // screen is still tried.
        if (SDL_GetClosestDisplayMode(display, &want, &closest))
            SDL_SetWindowDisplayMode(window_, &closest);
        ok = SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0;
    } else {
        // Full screen must end first, because SDL_SetWindowSize is meant for a windowed window.
        ok = SDL_SetWindowFullscreen(window_, 0) == 0;
        SDL_Rect usable;
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
        if (SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            width = std::min(width, usable.w);
            height = std::min(height, usable.h);
        }
        SDL_SetWindowSize(window_, width, height);
    }
    fullscreen_ = fullscreen && ok;
    // Read back rather than assumed, as the display or window manager may give a size other than
    // the one asked for.
    RefreshSize();
    return ok;
}

void SdlWindow::SetVsync(bool on) {
    if (!context_) return;
    // Adaptive vsync first where offered, then plain.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    // Reached when vsync is off or the driver refused the adaptive interval of -1. The result is
    // not checked, so a driver may still ignore the setting.
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void SdlWindow::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

// The limit applies on top of vsync: if the swap already took a whole frame's time, there is no
// further wait.
void SdlWindow::Present() {
    if (!window_) return;
    SDL_GL_SwapWindow(window_);
    if (maxFramesPerSecond_ <= 0) return;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t frame = freq / static_cast<uint64_t>(maxFramesPerSecond_);
    uint64_t now = SDL_GetPerformanceCounter();
    // Zero means no frame was presented yet, so the first never waits. With a limit of 60 and a
    // counter at 1,000,000,000 per second, a frame is 16,666,666 ticks; after 10,000,000 ticks,
    // 6,666,666 remain, which becomes a delay of 6 ms.
    if (lastPresent_ != 0 && now - lastPresent_ < frame) {
        const uint64_t waitMs = (frame - (now - lastPresent_)) * 1000 / freq;
        if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
        // Read again so the next interval starts after the delay, not before it.
        now = SDL_GetPerformanceCounter();
    }
    lastPresent_ = now;
}

}  // namespace kestrune::plat
