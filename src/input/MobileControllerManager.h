#pragma once
// The match scene's touch service as the referee uses it: whether gestures are recognised and
// whether the on-screen controls are shown. Hiding the controls also turns touch input off.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class MobileControllerManager : public plat::Component {
public:
    static inline plat::Ref<MobileControllerManager> instance;

    bool enableTouch = false;
    bool onScreenControlsShown = false;

    void OnCreate() override;
    void EnableTouches(bool enable) { enableTouch = enable; }
    void ShowOnScreenControls(bool show);
};

}  // namespace kestrune
