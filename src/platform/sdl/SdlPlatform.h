#pragma once
#include "platform/sdl/BackEndOnly.h"
// Puts an engine on the desktop: opens the window (at the stored screen size and mode, when
// there are stored keys) and installs the GL renderer, the SDL2_mixer sound, the SDL input
// devices (game controllers with SDL's mapping database and a gamecontrollerdb.txt beside the
// game) and the browser for web pages in place of the headless back ends. Everything installed
// belongs to the engine and goes with it; game code does not change.
#include <optional>
#include <string>

#include "platform/core/Result.h"
#include "platform/sdl/SdlWindow.h"

namespace kestrune::plat {

class Engine;
class GlRenderer;
class SdlInputBackend;
class SdlMixerBackend;
class SdlWindowSystem;

struct SdlPlatformOptions {
    WindowOptions window;
    // Window size and mode from the stored screen keys, when they are there.
    bool restoreScreen = true;
    bool sound = true;
    const char* audioDriver = nullptr;  // null: SDL's choice ("dummy" plays to nothing)
};

struct SdlPlatform {
    SdlWindowSystem* windowSystem = nullptr;
    GlRenderer* renderer = nullptr;
    SdlInputBackend* input = nullptr;
    SdlMixerBackend* mixer = nullptr;  // null when there is no sound output

    SdlWindow& window() const;

    // Fails with the reason when the window or its drawing cannot be set up; the engine is then
    // left headless as it was. No sound output is not an error (the run is silent, and logged).
    static Result<SdlPlatform> Install(Engine& engine, const SdlPlatformOptions& options);
};

}  // namespace kestrune::plat
