#pragma once
// The window tests' SDL set-up: a fixed-size window with no vsync, no resizing, no screen-mode
// restore and no sound, so frames are captured at the size asked and nothing waits on a device.
#include "platform/core/Engine.h"
#include "platform/core/Result.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SystemLeaks.h"

namespace kestrune::test {

inline plat::Result<plat::SdlPlatform> InstallTestWindow(plat::Engine& engine, int width, int height) {
    plat::SdlPlatformOptions o;
    o.window.width = width;
    o.window.height = height;
    o.window.vsync = false;
    o.window.resizable = false;
    o.restoreScreen = false;
    o.sound = false;
    plat::Result<plat::SdlPlatform> installed = plat::SdlPlatform::Install(engine, o);
    plat::PinLoadedLibraries();
    return installed;
}

}  // namespace kestrune::test
