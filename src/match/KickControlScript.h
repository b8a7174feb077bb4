#pragma once
// The two-stage kicking meter. Its root object `kickMeter` is shown while the meter is in use.
// The power and aim stages arrive with the kicks themselves; here are the meter's record, its
// kick angles and putting it away.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace kestrune {

class KickControlScript : public plat::Component {
public:
    plat::Ref<plat::Object> kickMeter;
    plat::Ref<plat::Object> aimBar;
    plat::Ref<plat::Object> powerBar;
    float aimSpeed = 0.0f;
    float powerSpeed = 6.0f;
    int kickState = 0;  // 0 off, 1 power, 2 aim, 3 released
    int dir = 1;
    int powerMax = 270;
    int powerMin = 60;
    int aimMax = 55;
    int aimMin = -55;
    int aimBarY = 365;
    float normalizedPower = 0.0f;

    bool shown() const { return kickMeter && kickMeter->activeInHierarchy(); }
    void SetNormalKickAngle();
    void SetOnsideKickAngle();
    // Off, meter hidden, touch gestures off.
    void Deactivate();
};

}  // namespace kestrune
