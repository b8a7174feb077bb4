#pragma once
// The game as it opens: the splash, the title and the match scenes registered as the
// executable registers them, on the headless engine's virtual clock, with scripted keys and a
// pad, and clicks on named widgets.
#include <gtest/gtest.h>

#include <string>

#include "controls/ControllerManagerTitle.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedDevice.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiTest.h"
#include "scenes/GameScene.h"
#include "scenes/SplashScene.h"
#include "scenes/TitleScene.h"
#include "support/TestEngine.h"
#include "title/TitleScreenScript.h"

namespace kestrune::test {

class TitleRun {
public:
    enum class Start { Splash, Title, Nothing };

    explicit TitleRun(Start start = Start::Title, bool persistentSettings = false) : t(1, persistentSettings) {
        plat::Engine& e = *t;
        RegisterSplashScene(e);
        RegisterTitleScene(e);
        RegisterGameScene(e);
        keys = e.Use<plat::InputSystem>().AddScriptedDevice("keys");
        if (start == Start::Nothing) return;
        e.LoadScene(start == Start::Splash ? kSplashScene : kTitleScene);
        e.RunFrame();
    }

    plat::Engine& engine() { return *t; }
    TitleScreenScript& menu() { return *TitleScreenScript::self; }
    ControllerManagerTitle& map() { return *ControllerManagerTitle::self; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) t->RunFrame();
    }
    void Tap(plat::Key k) {
        keys->Next().PressKey(k);
        t->RunFrame();
        keys->Next().ReleaseKey(k);
        t->RunFrame();
    }
    // A pad that joins as player one's user.
    void JoinPad() {
        pad = t->Use<plat::InputSystem>().AddScriptedDevice("pad");
        Press(plat::PadControl::Action4);
    }
    void Press(plat::PadControl c) {
        pad->Next().Press(c);
        t->RunFrame();
        pad->Next().Release(c);
        t->RunFrame();
    }
    void Click(const std::string& path) {
        const plat::ClickResult r = plat::UiTest::Click(*t, path);
        ASSERT_EQ(r, plat::ClickResult::Clicked) << path << ": " << plat::UiTest::Describe(r);
        t->RunFrame();
    }
    bool Shown(const std::string& path) {
        plat::Object* o = plat::UiTest::Find(*t, path);
        return o && o->activeInHierarchy();
    }
    std::string Status() { return menu().statusText ? menu().statusText->text : ""; }
    plat::Object* Selected() { return t->Use<plat::EventSystem>().selected(); }

    TestEngine t;
    plat::ScriptedDevice* keys = nullptr;
    plat::ScriptedDevice* pad = nullptr;
};

}  // namespace kestrune::test
