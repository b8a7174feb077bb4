#pragma once
// The two-stage kicking meter a human kicks with. Its root object `kickMeter` is shown while
// the meter is in use: first the power marker runs up and down its bar until a press, then the
// aim marker sweeps left and right until the second press starts the kick (an onside kick
// has no aim stage). Marker positions are in the meter's layout units; only the power (5 to
// 100) and the aim (-1 to 1) they yield matter to the kick.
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
    // The six limits back to their values.
    void Init();
    void Activate();
    // Off, meter hidden, touch gestures off.
    void Deactivate();
    void SetKickState(int s);
    void SetAimSpeed(int s);
    void SetNormalKickAngle();
    void SetOnsideKickAngle();
    float GetKickPower() const;
    float GetKickAngle() const;
    int GetKickState() const { return kickState; }
    // A press of the kicking human: to the aim stage, or (aim stage, onside kick) released.
    // True when the press releases the kick (the caller then snaps the ball).
    bool Press();
    void OnStep() override;
};

}  // namespace kestrune
