#pragma once
// One clip of an animator controller: its length, whether it loops, the root motion it gives the
// body, the events it raises, the float curves it drives and the poses of the attachment points
// (the bones that carry things, such as the hand holding the ball).
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace kestrune::plat {

// A named operation called on the object's components when the clip passes `time`.
struct AnimationEvent {
    float time = 0.0f;        // normalised, 0..1 of one pass
    std::string function{};
    int intParameter = 0;
};

struct CurveKey {
    float time = 0.0f;        // normalised
    float value = 0.0f;
};

// A float parameter written by the clip while it plays, linear between keys.
struct FloatCurve {
    std::string parameter{};
    int parameterId = 0;
    std::vector<CurveKey> keys{};  // ascending time

    float Evaluate(float normalizedTime) const;
};

// Body-frame velocity (x lateral, z forward, units per second at playback speed 1) at one value
// of the clip's blend parameter.
struct RootMotionKey {
    float blend = 0.0f;
    Vector3 velocity{};
};

// Local pose of an attachment point (relative to the animated object) while the clip plays.
struct AttachmentPose {
    std::string attachment{};
    int attachmentId = 0;
    Vector3 localPosition{};
    Quaternion localRotation{};
};

class AnimationClip {
public:
    std::string name{};
    float length = 1.0f;      // seconds at playback speed 1
    bool loop = false;
    // Root motion: velocity as a function of `blendParameter` (empty: the first key's velocity
    // whatever the parameters), linear between keys and held beyond the ends. No keys: none.
    std::string blendParameter{};
    int blendParameterId = 0;
    std::vector<RootMotionKey> rootMotion{};
    std::vector<AnimationEvent> events{};
    std::vector<FloatCurve> curves{};
    std::vector<AttachmentPose> poses{};

    bool hasBlendParameter() const { return !blendParameter.empty(); }
    Vector3 RootVelocity(float blend) const;
    const FloatCurve* FindCurve(int parameterId) const;
    const AttachmentPose* FindPose(int attachmentId) const;
};

}  // namespace kestrune::plat
