#pragma once
// The person at the window: keys and mouse clicks go in as SDL events (SDL's queue, the event
// translator, the input back end), and every frame is drawn. Opens the test window on the
// engine it is given.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/TestWindow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiTest.h"
#include "scenes/PlayerMatch.h"
#include "scenes/window/ScreenCompare.h"

namespace kestrune::test {

class WindowPerson {
public:
    WindowPerson(plat::Engine& engine, int width, int height) : e(engine), height_(height) {
        auto installed = InstallTestWindow(e, width, height);
        ok = static_cast<bool>(installed);
        if (!installed) {
            ADD_FAILURE() << installed.error();
            return;
        }
        sdl = *installed;
        windowId = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.RunFrame();
    }

    void Key(SDL_Scancode code, bool down) {
        SDL_Event ev{};
        ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        ev.key.windowID = windowId;
        ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        ev.key.keysym.scancode = code;
        SDL_PushEvent(&ev);
    }
    // Down and up before the next frame reads them: the quickest tap there is.
    void Tap(SDL_Scancode code) {
        Key(code, true);
        Key(code, false);
        Frames(1);
    }
    void ClickAt(plat::Vector2 screen, uint8_t button = SDL_BUTTON_LEFT) {
        // Window coordinates run down from the top; the screen's up from the bottom.
        const int x = static_cast<int>(screen.x), y = height_ - static_cast<int>(screen.y);
        SDL_Event ev{};
        ev.type = SDL_MOUSEMOTION;
        ev.motion.windowID = windowId;
        ev.motion.x = x;
        ev.motion.y = y;
        SDL_PushEvent(&ev);
        Frames(1);
        for (bool down : {true, false}) {
            SDL_Event b{};
            b.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            b.button.windowID = windowId;
            b.button.button = button;
            b.button.state = down ? SDL_PRESSED : SDL_RELEASED;
            b.button.x = x;
            b.button.y = y;
            SDL_PushEvent(&b);
            Frames(1);
        }
    }
    // The screen rectangle (pixels from the bottom-left corner) the named widget is drawn in;
    // false when it is not shown.
    bool ScreenRect(const std::string& path, plat::Vector2& lo, plat::Vector2& hi) {
        plat::Object* o = plat::UiTest::Find(e, path);
        if (!o || !o->activeInHierarchy()) return false;
        plat::Canvas* root = nullptr;
        for (plat::Object* p = o; p; p = p->parent())
            if (auto* c = p->GetComponent<plat::Canvas>()) root = c;
        if (!root) return false;
        e.Use<plat::UISystem>().Layout();
        plat::Vector3 corners[4];
        plat::RectTransform::Of(o)->GetWorldCorners(corners);
        return plat::UISystem::WorldToScreen(root, corners[0], lo) && plat::UISystem::WorldToScreen(root, corners[2], hi);
    }
    // A click in the middle of the named widget, wherever it is drawn; false when it is not shown.
    bool Click(const std::string& path) {
        plat::Vector2 lo, hi;
        if (!ScreenRect(path, lo, hi)) return false;
        ClickAt((lo + hi) * 0.5f);
        return true;
    }
    // Opens the named dropdown by a click and clicks option `index` of its list.
    bool Choose(const std::string& path, int index) {
        auto* list = plat::UiTest::Find<plat::Dropdown>(e, path);
        if (!list || !Click(path) || !list->expanded()) return false;
        plat::Rect row;
        if (!list->ItemScreenRect(index, row)) return false;
        ClickAt(row.center());
        return list->value() == index && !list->expanded();
    }

    // The next frame as drawn, at full size (also written to `path` when one is given).
    std::optional<Picture> Frame(const std::string& path = {}) {
        sdl.renderer->CaptureNextFrame();
        Frames(1);
        if (!sdl.renderer->hasCapture()) return std::nullopt;
        if (!path.empty()) (void)sdl.renderer->WriteCapture(path);
        return Picture{sdl.renderer->captureWidth(), sdl.renderer->captureHeight(), sdl.renderer->capture()};
    }
    // The next frame, shrunk by `shrink`; its full size is written to `fullPath` to look at.
    std::optional<Picture> Shoot(const std::string& fullPath, int shrink) {
        const std::optional<Picture> full = Frame(fullPath);
        if (!full) return std::nullopt;
        return Shrink(full->rgba, full->width, full->height, shrink);
    }

    plat::Engine& e;
    plat::SdlPlatform sdl;
    uint32_t windowId = 0;
    bool ok = false;

private:
    int height_;
};

// The person at a match's window, with the match at hand.
class MatchPerson : public WindowPerson {
public:
    MatchPerson(PlayerMatch& match, int width, int height) : WindowPerson(match.engine(), width, height), m(match) {}
    PlayerMatch& m;
};

}  // namespace kestrune::test
