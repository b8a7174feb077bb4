#pragma once
// The black curtain every scene change passes through: one per scene, over every other widget.
// FadeIn clears it when the scene starts; FadeOut darkens the screen and then loads the next
// scene as the only one. Callers reach the scene's fader through `self`. Fades run on game
// time: with the time scale at 0 they stand still, so callers fade out only while time runs.
//
// The first fader created while `self` is empty claims it (a second in the same scene destroys
// itself). Its object must be active when the scene loads, and it is created before anything
// that fades in at its own creation (the match manager). A fade-out started while a fade-in is
// still running takes over: the fade-in's end no longer hides the fader, so the load happens.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"

namespace kestrune::plat {
class Engine;
}

namespace kestrune {

class ScreenFader : public plat::Component {
public:
    static inline plat::Ref<ScreenFader> self;
    // Above every screen of the title and the match.
    static constexpr int kSortingOrder = 1000;

    plat::Ref<plat::Image> background;  // full-screen black
    plat::Ref<plat::Image> logo;        // shown over the black
    float fadeTime = 1.5f;              // game seconds of every fade and of the wait behind it

    void OnCreate() override;

    void FadeIn();
    void FadeOut(std::string scene, bool showLogo);
    // A fade-out has started: the next scene is on its way.
    bool fadingOut() const { return fadingOut_; }

    // The fader of a scene: its canvas, the black and the logo, active, unregistered until its
    // creation callback runs.
    static ScreenFader* Build(plat::Engine& engine);

private:
    plat::Routine EndFadeIn(float seconds);
    plat::Routine LoadAfterFade(std::string scene, float seconds);

    plat::RoutineHandle fadeInEnd_;
    bool fadingOut_ = false;
};

}  // namespace kestrune
