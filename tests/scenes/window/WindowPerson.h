#pragma once
// The person at the window: everything he does arrives as the window's own events (through
// SDL's queue, the event translator and the input back end), and the window draws every frame.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/TestWindow.h"
#include "platform/ui/UISystem.h"
#include "scenes/PlayerMatch.h"
#include "scenes/window/ScreenCompare.h"

namespace kestrune::test {

class WindowPerson {
public:
    WindowPerson(PlayerMatch& match, int width, int height) : m(match), height(height) {
        auto installed = InstallTestWindow(m.engine(), width, height);
        ok = static_cast<bool>(installed);
        if (!installed) {
            ADD_FAILURE() << installed.error();
            return;
        }
        sdl = *installed;
        windowId = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    }

    void Key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = windowId;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    }
    // Down and up before the next frame reads them: the quickest tap there is.
    void Tap(SDL_Scancode code) {
        Key(code, true);
        Key(code, false);
        m.Frames(1);
    }
    void ClickAt(plat::Vector2 screen, uint8_t button = SDL_BUTTON_LEFT) {
        // Window coordinates run down from the top; the screen's up from the bottom.
        const int x = static_cast<int>(screen.x), y = height - static_cast<int>(screen.y);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = windowId;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
        m.Frames(1);
        for (bool down : {true, false}) {
            SDL_Event b{};
            b.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            b.button.windowID = windowId;
            b.button.button = button;
            b.button.state = down ? SDL_PRESSED : SDL_RELEASED;
            b.button.x = x;
            b.button.y = y;
            SDL_PushEvent(&b);
            m.Frames(1);
        }
    }
    // The screen rectangle (pixels from the bottom-left corner) the named widget is drawn in.
    bool ScreenRect(const std::string& path, plat::Vector2& lo, plat::Vector2& hi) {
        plat::Object* o = plat::UiTest::Find(m.engine(), path);
        if (!o || !o->activeInHierarchy()) return false;
        plat::Canvas* root = nullptr;
        for (plat::Object* p = o; p; p = p->parent())
            if (auto* c = p->GetComponent<plat::Canvas>()) root = c;
        if (!root) return false;
        m.engine().Use<plat::UISystem>().Layout();
        plat::Vector3 corners[4];
        plat::RectTransform::Of(o)->GetWorldCorners(corners);
        if (!plat::UISystem::WorldToScreen(root, corners[0], lo) || !plat::UISystem::WorldToScreen(root, corners[2], hi))
            return false;
        return true;
    }
    // A click in the middle of the named widget, wherever it is drawn.
    bool Click(const std::string& path) {
        plat::Vector2 lo, hi;
        if (!ScreenRect(path, lo, hi)) return false;
        ClickAt((lo + hi) * 0.5f);
        return true;
    }

    // The next frame as drawn, at full size (also written to `name`'s file when one is given).
    std::optional<Picture> Frame(const std::string& path = {}) {
        sdl.renderer->CaptureNextFrame();
        m.Frames(1);
        if (!sdl.renderer->hasCapture()) return std::nullopt;
        if (!path.empty()) (void)sdl.renderer->WriteCapture(path);
        return Picture{sdl.renderer->captureWidth(), sdl.renderer->captureHeight(), sdl.renderer->capture()};
    }

    PlayerMatch& m;
    plat::SdlPlatform sdl;
    uint32_t windowId = 0;
    int height = 0;
    bool ok = false;
};

}  // namespace kestrune::test
