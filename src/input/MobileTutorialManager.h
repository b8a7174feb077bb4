#pragma once
// The switch of the touch tutorial. The stored setting "disableTutorial" (0 or missing: on, 1:
// off) is written only by showTutorial and read only by toggleTutorial, which makes every
// tutorial toggle of the scene show it. The match calls the hint hooks at its hint moments.
//
// The newest manager becomes `instance`; it belongs to its scene.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

namespace plat {
class Toggle;
}

class MobileTutorialManager : public plat::Component {
public:
    static constexpr const char* kDisableKey = "disableTutorial";

    static inline plat::Ref<MobileTutorialManager> instance;

    std::vector<plat::Ref<plat::Toggle>> tutorialToggles;

    void OnCreate() override;
    void OnStart() override;

    // A tutorial toggle's new state: stores it, then brings every toggle in line.
    void showTutorial(bool show);
    void toggleTutorial();

    // Hint moments of the match; the touch hints themselves show nothing yet.
    void showRunningInstructions() {}
    void showPassingInstructions() {}
    void showDefenceInstructions() {}

    // Makes `toggle` one of the tutorial toggles: it shows the stored state and sets it.
    void AddToggle(plat::Toggle& toggle);
};

}  // namespace kestrune
