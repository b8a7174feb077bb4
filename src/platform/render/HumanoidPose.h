#pragma once
// The pose of the jointed humanoid drawn for players: each joint's rotation relative to its
// parent, and how far the hips sit from their rest height. The pose follows the animator: the
// playing state names what the body does (a run, a stance, a block, a tackle, a fall, a throw,
// a catch, a kick), its normalised time how far it has got.
#include <array>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace kestrune::plat {

class Animator;

enum class HumanoidJoint {
    Hips,
    Spine,
    Head,
    UpperArmL,
    ForearmL,
    UpperArmR,
    ForearmR,
    ThighL,
    ShinL,
    ThighR,
    ShinR,
    Count
};

// Colour slots of the humanoid's mesh: the material colour (jersey and helmet), then fixed
// colours for trousers, skin and boots.
enum class HumanoidSlot { Team, Trousers, Skin, Boots, Count };

// What a body can be seen doing; states are matched to these by name.
enum class HumanoidMotion {
    Run,          // the stride follows the root speed (standing still at speed 0)
    Stand,
    Stance,       // linemen's crouch, a hand on the ground
    Crouch,       // backs, quarterback and kicker set before the snap
    Block,
    Tackle,       // a dive at the ball carrier
    FallBack,     // tackled from the front
    FallForward,  // from behind
    FallLeft,     // from the right: he goes down to his left
    FallRight,
    Throw,
    Handoff,
    CatchLow,
    CatchMid,
    CatchHigh,
    Kick,
    Count
};

struct HumanoidPose {
    static constexpr int kJoints = static_cast<int>(HumanoidJoint::Count);
    std::array<Quaternion, kJoints> rotations{};  // identity: standing straight, arms down
    Vector3 hipsOffset{};                          // from the hips' rest place, in the model

    Quaternion& operator[](HumanoidJoint j) { return rotations[static_cast<int>(j)]; }
    const Quaternion& operator[](HumanoidJoint j) const { return rotations[static_cast<int>(j)]; }
    // A running stride at `phase` (0..1 is one full cycle); `amount` 0 stands, 1 runs flat out.
    static HumanoidPose Run(float phase, float amount = 1.0f);
    // `motion` at `progress` (0..1 through a one-off clip, the cycle of a looping one).
    static HumanoidPose Of(HumanoidMotion motion, float progress, float runAmount = 0.0f);
    // The motion a state of this short name shows; Run for names it does not know.
    static HumanoidMotion MotionOf(int shortNameHash);
    // The pose an animator's playing state gives (see the header's note).
    static HumanoidPose Following(const Animator& animator);
    static constexpr float kFullStrideSpeed = 2.5f;  // units a second
};

}  // namespace kestrune::plat
