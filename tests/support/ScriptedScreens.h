#pragma once
// A headless engine driven as a person drives the screens: scripted keys and pad presses of
// one frame each, and clicks on named widgets.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedDevice.h"
#include "platform/ui/UiTest.h"
#include "support/TestEngine.h"

namespace kestrune::test {

class ScriptedScreens {
public:
    explicit ScriptedScreens(uint64_t seed = 1, bool persistentSettings = false) : t(seed, persistentSettings) {}

    plat::Engine& engine() { return *t; }

    // The scripted keyboard.
    void AddKeys() { keys = t->Use<plat::InputSystem>().AddScriptedDevice("keys"); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) t->RunFrame();
    }
    // Runs frames until `done` holds, at most `limit`; whether it came.
    bool Until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            t->RunFrame();
        }
        return done();
    }
    // A pad joined as player one's user.
    void JoinPad() {
        pad = t->Use<plat::InputSystem>().AddScriptedDevice("pad");
        Press(plat::PadControl::Action4);
    }
    // A pad button pressed for one frame.
    void Press(plat::PadControl c) {
        pad->Next().Press(c);
        t->RunFrame();
        pad->Next().Release(c);
        t->RunFrame();
    }
    // A key pressed for one frame.
    void Tap(plat::Key k) {
        keys->Next().PressKey(k);
        t->RunFrame();
        keys->Next().ReleaseKey(k);
        t->RunFrame();
    }
    // A click on the named widget, as the pointer gives it.
    void Click(const std::string& path) {
        const plat::ClickResult r = plat::UiTest::Click(*t, path);
        ASSERT_EQ(r, plat::ClickResult::Clicked) << path << ": " << plat::UiTest::Describe(r);
        t->RunFrame();
    }
    bool Shown(const std::string& path) {
        plat::Object* o = plat::UiTest::Find(*t, path);
        return o && o->activeInHierarchy();
    }

    TestEngine t;
    plat::ScriptedDevice* keys = nullptr;
    plat::ScriptedDevice* pad = nullptr;
};

}  // namespace kestrune::test
