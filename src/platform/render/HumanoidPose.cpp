#include "platform/render/HumanoidPose.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/math/Mathf.h"

namespace kestrune::plat {

namespace {

using J = HumanoidJoint;
using M = HumanoidMotion;

Quaternion Pitch(float x, float y = 0.0f, float z = 0.0f) { return Quaternion::Euler(x, y, z); }

// Rises from 0 to 1 over a..b.
float Ramp(float t, float a, float b) { return Mathf::Clamp01((t - a) / std::max(1e-4f, b - a)); }

struct Named {
    std::string_view name;
    HumanoidMotion motion;
};

// The players' states are named after what the body does.
constexpr Named kNames[] = {
    {"Idle", M::Stand},
    {"PlayOver", M::Stand},
    {"Empty", M::Stand},
    {"Audible", M::Stand},
    {"QBHasBallIdle", M::Stand},
    {"LinemanBeforePlay", M::Stance},
    {"QBBeforePlay", M::Crouch},
    {"DBBeforePlay", M::Crouch},
    {"KickerBeforePlay", M::Crouch},
    {"Block", M::Block},
    {"Tackle", M::Tackle},
    {"Dive", M::Tackle},
    {"DivingCatch", M::Tackle},
    {"TackledFromFront", M::FallBack},
    {"TackledFromBehind", M::FallForward},
    {"TackledFromRight", M::FallLeft},
    {"TackledFromLeft", M::FallRight},
    {"QBThrow", M::Throw},
    {"QBThrowEnd", M::Throw},
    {"HandOff", M::Handoff},
    {"Pitch", M::Handoff},
    {"LowCatch", M::CatchLow},
    {"MidCatch", M::CatchMid},
    {"RunningCatch", M::CatchMid},
    {"HighCatch", M::CatchHigh},
    {"RunningHighCatch", M::CatchHigh},
    {"Kick", M::Kick},
    {"KickOff", M::Kick},
    {"KickBallEnd", M::Kick},
};

// Knees and hips bent by `k` (0 straight, 1 a deep crouch).
void Bend(HumanoidPose& p, float k) {
    p[J::ThighL] = p[J::ThighR] = Pitch(-70.0f * k);
    p[J::ShinL] = p[J::ShinR] = Pitch(95.0f * k);
    p.hipsOffset.y = -0.14f * k;
}

void Fall(HumanoidPose& p, float progress, Vector3 tilt) {
    // Knocked off his feet in the first half, lying for the rest.
    const float k = Ramp(progress, 0.0f, 0.45f);
    p[J::Hips] = Pitch(tilt.x * k, 0.0f, tilt.z * k);
    p.hipsOffset.y = -0.36f * k;
    p[J::UpperArmL] = Pitch(-60.0f * k, 0.0f, -40.0f * k);
    p[J::UpperArmR] = Pitch(-60.0f * k, 0.0f, 40.0f * k);
    p[J::ThighL] = Pitch(-25.0f * k);
    p[J::ShinL] = Pitch(40.0f * k);
}

}  // namespace

HumanoidPose HumanoidPose::Run(float phase, float amount) {
    HumanoidPose pose;
    const float k = Mathf::Clamp01(amount);
    const float s = std::sin(phase * 2.0f * Mathf::PI) * k;
    // Limbs swing about x: positive pitch tilts a hanging limb backwards (knees bend that way),
    // negative forwards (elbows). Arms swing against the legs.
    pose[J::Spine] = Pitch(8.0f * k);
    pose[J::ThighL] = Pitch(-35.0f * s);
    pose[J::ThighR] = Pitch(35.0f * s);
    pose[J::ShinL] = Pitch(30.0f * k + 30.0f * s);
    pose[J::ShinR] = Pitch(30.0f * k - 30.0f * s);
    // Arms hang a little away from the body even when standing.
    pose[J::UpperArmL] = Pitch(30.0f * s, 0.0f, -8.0f);
    pose[J::UpperArmR] = Pitch(-30.0f * s, 0.0f, 8.0f);
    pose[J::ForearmL] = Pitch(-15.0f - 35.0f * k);
    pose[J::ForearmR] = Pitch(-15.0f - 35.0f * k);
    return pose;
}

HumanoidPose HumanoidPose::Of(HumanoidMotion motion, float t, float runAmount) {
    HumanoidPose p;
    switch (motion) {
        case M::Run:
        case M::Count: return Run(t, runAmount);
        case M::Stand: return Run(0.0f, 0.0f);
        case M::Stance:
            // Three-point stance: back flat, one hand down to the turf.
            Bend(p, 1.0f);
            p[J::Spine] = Pitch(70.0f);
            p[J::UpperArmR] = Pitch(-70.0f);
            p[J::UpperArmL] = Pitch(-20.0f, 0.0f, -15.0f);
            p[J::ForearmL] = Pitch(-60.0f);
            return p;
        case M::Crouch:
            Bend(p, 0.55f);
            p[J::Spine] = Pitch(28.0f);
            p[J::UpperArmL] = Pitch(-35.0f, 0.0f, -10.0f);
            p[J::UpperArmR] = Pitch(-35.0f, 0.0f, 10.0f);
            p[J::ForearmL] = p[J::ForearmR] = Pitch(-50.0f);
            return p;
        case M::Block: {
            // Leaning in, both arms punched forward; the feet keep chopping.
            const float s = std::sin(t * 2.0f * Mathf::PI);
            Bend(p, 0.5f);
            p[J::ThighL] = Pitch(-35.0f - 12.0f * s);
            p[J::ThighR] = Pitch(-35.0f + 12.0f * s);
            p[J::Spine] = Pitch(35.0f);
            p[J::UpperArmL] = Pitch(-85.0f, 0.0f, 10.0f);
            p[J::UpperArmR] = Pitch(-85.0f, 0.0f, -10.0f);
            p[J::ForearmL] = p[J::ForearmR] = Pitch(-15.0f);
            return p;
        }
        case M::Tackle: {
            // Launched forward, arms out to wrap, flat on the ground by the end.
            const float k = Ramp(t, 0.05f, 0.5f);
            p[J::Hips] = Pitch(85.0f * k);
            p.hipsOffset = {0.0f, -0.36f * k, 0.25f * k};
            p[J::UpperArmL] = Pitch(-150.0f * k, 0.0f, -25.0f * k);
            p[J::UpperArmR] = Pitch(-150.0f * k, 0.0f, 25.0f * k);
            p[J::ThighL] = Pitch(-10.0f * k);
            p[J::ThighR] = Pitch(15.0f * k);
            return p;
        }
        case M::FallBack: Fall(p, t, {-85.0f, 0.0f, 0.0f}); return p;
        case M::FallForward: Fall(p, t, {85.0f, 0.0f, 0.0f}); return p;
        case M::FallLeft: Fall(p, t, {0.0f, 0.0f, 82.0f}); return p;
        case M::FallRight: Fall(p, t, {0.0f, 0.0f, -82.0f}); return p;
        case M::Throw: {
            // Arm cocked back behind the head, then whipped over the top and through.
            const float wind = Ramp(t, 0.0f, 0.45f), through = Ramp(t, 0.55f, 0.85f);
            p[J::Spine] = Pitch(10.0f * through, -30.0f * wind + 45.0f * through);
            p[J::UpperArmR] = Pitch(-160.0f * wind + 90.0f * through, 0.0f, 20.0f);
            p[J::ForearmR] = Pitch(-70.0f * wind + 60.0f * through);
            p[J::UpperArmL] = Pitch(-70.0f * wind, 0.0f, -10.0f);
            p[J::ThighL] = Pitch(-25.0f * wind);
            p[J::ShinL] = Pitch(15.0f * wind);
            return p;
        }
        case M::Handoff: {
            const float k = std::sin(Mathf::Clamp01(t) * Mathf::PI);
            p[J::Spine] = Pitch(15.0f * k, 25.0f * k);
            p[J::UpperArmR] = Pitch(-70.0f * k, 0.0f, -20.0f * k);
            p[J::UpperArmL] = Pitch(-50.0f * k);
            Bend(p, 0.25f);
            return p;
        }
        case M::CatchLow:
        case M::CatchMid:
        case M::CatchHigh: {
            // Hands reach to the ball's height, then bring it in.
            const float reach = motion == M::CatchLow ? -45.0f : motion == M::CatchMid ? -90.0f : -170.0f;
            const float k = Ramp(t, 0.0f, 0.3f) * (1.0f - 0.6f * Ramp(t, 0.6f, 1.0f));
            p[J::UpperArmL] = Pitch(reach * k, 0.0f, 10.0f);
            p[J::UpperArmR] = Pitch(reach * k, 0.0f, -10.0f);
            p[J::ForearmL] = p[J::ForearmR] = Pitch(-20.0f * k);
            if (motion == M::CatchLow) Bend(p, 0.45f * k);
            if (motion == M::CatchHigh) p[J::ShinL] = Pitch(40.0f * k);
            return p;
        }
        case M::Kick: {
            // Plant, then the right leg swings through and up; arms out for balance.
            const float back = Ramp(t, 0.0f, 0.45f), through = Ramp(t, 0.45f, 0.65f);
            p[J::ThighR] = Pitch(40.0f * back - 130.0f * through);
            p[J::ShinR] = Pitch(80.0f * back - 80.0f * through);
            p[J::Spine] = Pitch(-12.0f * through);
            p[J::UpperArmL] = Pitch(-20.0f, 0.0f, -70.0f);
            p[J::UpperArmR] = Pitch(-20.0f, 0.0f, 70.0f);
            return p;
        }
    }
    return p;
}

HumanoidMotion HumanoidPose::MotionOf(int shortNameHash) {
    static const auto hashes = [] {
        std::array<int, std::size(kNames)> h{};
        for (size_t i = 0; i < h.size(); ++i) h[i] = Animator::StringToHash(kNames[i].name);
        return h;
    }();
    for (size_t i = 0; i < hashes.size(); ++i)
        if (hashes[i] == shortNameHash) return kNames[i].motion;
    return M::Run;
}

HumanoidPose HumanoidPose::Following(const Animator& a) {
    if (!a.controller() || a.layerCount() == 0) return {};
    const AnimatorStateInfo info = a.GetCurrentStateInfo(0);
    const HumanoidMotion motion = MotionOf(info.shortNameHash);
    const float phase = info.normalizedTime;
    const float speed = a.rootVelocity().magnitude() * std::max(0.0f, a.speed);
    // A one-off clip holds its last pose; a looping one cycles.
    const float t = info.loop ? phase - std::floor(phase) : Mathf::Clamp01(phase);
    return Of(motion, t, speed / kFullStrideSpeed);
}

}  // namespace kestrune::plat
