/*
 * Samples a clip's keyed data and looks up its curves and poses by id. Both samplers walk
 * ascending keys, blend linearly between neighbours and hold the end values outside them, so
 * unsorted keys would give wrong segments. The lookups return pointers into the clip's own
 * vectors, which changing those vectors can invalidate.
 */
#include "platform/animation/AnimationClip.h"

namespace kestrune::plat {

float FloatCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const CurveKey& a = keys[i - 1];
        const CurveKey& b = keys[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            // Keys (0.2, 1) and (0.6, 3) at t = 0.3 give 1 + 2 * 0.25 = 1.5. The span test keeps a
            // zero span out of the division.
            return span > 0.0f ? a.value + (b.value - a.value) * ((t - a.time) / span) : b.value;
        }
    }
    return keys.back().value;
}

Vector3 AnimationClip::RootVelocity(float blend) const {
    if (rootMotion.empty()) return Vector3::zero();
    if (blend <= rootMotion.front().blend) return rootMotion.front().velocity;
    for (size_t i = 1; i < rootMotion.size(); ++i) {
        const RootMotionKey& a = rootMotion[i - 1];
        const RootMotionKey& b = rootMotion[i];
        if (blend <= b.blend) {
            const float span = b.blend - a.blend;
            return span > 0.0f ? Vector3::LerpUnclamped(a.velocity, b.velocity, (blend - a.blend) / span)
                               : b.velocity;
        }
    }
    return rootMotion.back().velocity;
}

// A linear search: the first curve with the id wins, and null means the clip does not drive that
// parameter.
const FloatCurve* AnimationClip::FindCurve(int parameterId) const {
    for (const FloatCurve& c : curves)
        if (c.parameterId == parameterId) return &c;
    return nullptr;
}

const AttachmentPose* AnimationClip::FindPose(int attachmentId) const {
    for (const AttachmentPose& p : poses)
        if (p.attachmentId == attachmentId) return &p;
    return nullptr;
}

}  // namespace kestrune::plat
