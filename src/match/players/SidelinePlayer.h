#pragma once
// A player standing, or sitting on the bench, along the field. At start a seated one sets his
// animator's "Sitting" and is left as the scene placed him; a standing one turns towards the
// field at a random angle, shifts a little, stands on the ground and plays his idle at a
// random speed. Nothing changes after that. The players manager dresses him through uniManager.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class UniformManager;

class SidelinePlayer : public plat::Component {
public:
    static constexpr int kSittingId = plat::Animator::StringToHash("Sitting");
    // A standing player faces the field within this arc of yaw, beyond the first 60 degrees.
    static constexpr float kTurnRange = 60.0f;
    static constexpr float kMaxShiftX = 0.4f;
    static constexpr float kMaxShiftZ = 0.25f;
    static constexpr float kMinSpeed = 0.2f;
    static constexpr float kSpeedRange = 1.25f;

    bool sitting = false;
    plat::Ref<plat::Animator> anim;
    plat::Ref<UniformManager> uniManager;

    void OnStart() override;
};

}  // namespace kestrune
