/*
 * Opens the window, then the GL renderer on top of it, and only after both work does it touch the
 * engine, swapping in the window system, renderer, input, browser and sound one by one. An early
 * failure therefore returns with the engine unchanged. The returned struct holds plain pointers to
 * objects the engine now owns, so it must not be used after the engine is gone.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Application.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/sdl/DesktopOpener.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlInputBackend.h"
#include "platform/sdl/SdlMixerBackend.h"
#include "platform/sdl/SdlWindowSystem.h"

namespace kestrune::plat {

// Needs the struct from a successful Install: in a default-made one windowSystem is null.
SdlWindow& SdlPlatform::window() const { return windowSystem->window(); }

Result<SdlPlatform> SdlPlatform::Install(Engine& engine, const SdlPlatformOptions& options) {
    WindowOptions wo = options.window;
    const Settings& s = engine.settings;
    if (options.restoreScreen && s.HasKey(SdlWindowSystem::kWidthKey) &&
        s.HasKey(SdlWindowSystem::kHeightKey)) {
        const int w = s.GetInt(SdlWindowSystem::kWidthKey),
                  h = s.GetInt(SdlWindowSystem::kHeightKey);
        // A damaged or hand-edited value must not give an unusable window.
        if (w >= 320 && h >= 200 && w <= 16384 && h <= 16384) {
            wo.width = w;
            wo.height = h;
        }
        // The stored mode counts even when the stored size was refused: 200x100 keeps the size
        // from the options but still restores full screen. Without this key the mode from the
        // options stands.
        wo.fullscreen = s.GetInt(SdlWindowSystem::kFullscreenKey, wo.fullscreen ? 1 : 0) != 0;
    }
    auto window = std::make_shared<SdlWindow>();
    if (Status opened = window->Open(wo); !opened) return Fail(opened.error());
    // SDL's own pad mappings, plus any a player puts beside the game.
    if (!window->translator().OpenControllers(engine.files.applicationPath() +
                                              "/gamecontrollerdb.txt"))
        Log(std::string("No game controllers: ") + SDL_GetError());
    // Init comes after Open because GL calls need the context that Open makes current.
    auto renderer = std::make_unique<GlRenderer>(window);
    if (Status ready = renderer->Init(); !ready) return Fail(ready.error());

    SdlPlatform p;
    p.windowSystem = engine.AddSystem<SdlWindowSystem>(window);
    p.windowSystem->SyncScreen();
    // The plain pointer is taken before the move below, which empties the unique_ptr. The input
    // and mixer pointers follow the same order.
    p.renderer = renderer.get();
    engine.Use<RenderSystem>().SetRenderer(std::move(renderer));

    // The mouse stands in for a finger where there is no touch screen.
    auto input =
        std::make_unique<SdlInputBackend>(*p.windowSystem, !SdlInputBackend::TouchScreenConnected());
    p.input = input.get();
    engine.Use<InputSystem>().SetBackend(std::move(input));

    // Web pages open in the user's browser (the Application lets only web addresses through).
    engine.Use<Application>().openUrlHandler = [](const std::string& url) { return DesktopOpener::Open(url); };

    if (options.sound) {
        auto mixer = std::make_unique<SdlMixerBackend>();
        // On failure the mixer is destroyed at the end of this block, p.mixer stays null and
        // Install still succeeds.
        if (Status sound = mixer->Open(options.audioDriver); sound) {
            p.mixer = mixer.get();
            engine.Use<AudioSystem>().SetBackend(std::move(mixer));
        } else {
            Log("No sound: " + sound.error());
        }
    }
    return p;
}

}  // namespace kestrune::plat
