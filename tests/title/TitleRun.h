#pragma once
// The game as it opens: the splash, the title and the match scenes registered as the
// executable registers them, on the headless engine's virtual clock, driven by scripted keys,
// a pad and clicks on named widgets.
#include <string>

#include "controls/ControllerManagerTitle.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameScene.h"
#include "scenes/SplashScene.h"
#include "scenes/TitleScene.h"
#include "support/ScriptedScreens.h"
#include "title/TitleScreenScript.h"

namespace kestrune::test {

class TitleRun : public ScriptedScreens {
public:
    enum class Start { Splash, Title, Nothing };

    explicit TitleRun(Start start = Start::Title) {
        plat::Engine& e = *t;
        RegisterSplashScene(e);
        RegisterTitleScene(e);
        RegisterGameScene(e);
        AddKeys();
        if (start == Start::Nothing) return;
        e.LoadScene(start == Start::Splash ? kSplashScene : kTitleScene);
        e.RunFrame();
    }

    TitleScreenScript& menu() { return *TitleScreenScript::self; }
    ControllerManagerTitle& map() { return *ControllerManagerTitle::self; }
    std::string Status() { return menu().statusText ? menu().statusText->text : ""; }
    plat::Object* Selected() { return t->Use<plat::EventSystem>().selected(); }
};

}  // namespace kestrune::test
