#pragma once
// The splash that opens the game: two logos fade in over a black curtain, then the title scene
// is loaded while the curtain darkens again over it, and the splash goes. On game time: the
// curtain clears over the first second, the top logo comes in from 0.5 s, the bottom logo from
// 1.5 s, "Title Screen" is asked for at 4.5 s and the splash is gone at 5.5 s. Its object
// survives the load of the title scene.
#include "data/SceneNames.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"

namespace kestrune {

class SplashScript : public plat::Component {
public:
    static constexpr const char* kNextScene = kTitleScene;

    // Each image's own render alpha is what fades.
    plat::Ref<plat::Image> topLogo;
    plat::Ref<plat::Image> bottomLogo;
    plat::Ref<plat::Image> curtain;
    plat::Ref<plat::Object> container;

    void OnStart() override;

private:
    plat::Routine Sequence();
    void ShowCurtainAndClear();
    void LoadTitleUnderCurtain();
};

}  // namespace kestrune
