#pragma once
// The jointed humanoid drawn for players: eleven rigid parts on a joint tree. Every vertex of
// its mesh belongs to one joint; a pose gives each joint's rotation relative to its parent, so
// the drawing follows whatever pose the animation hands it.
#include <array>

#include "platform/math/Quaternion.h"
#include "platform/sdl/GlMatrix.h"
#include "platform/sdl/ProceduralMesh.h"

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

struct HumanoidPose {
    static constexpr int kJoints = static_cast<int>(HumanoidJoint::Count);
    std::array<Quaternion, kJoints> rotations{};  // identity: standing straight, arms down

    Quaternion& operator[](HumanoidJoint j) { return rotations[static_cast<int>(j)]; }
    const Quaternion& operator[](HumanoidJoint j) const { return rotations[static_cast<int>(j)]; }
    // A running stride at `phase` (0..1 is one full cycle); `amount` 0 stands, 1 runs flat out.
    static HumanoidPose Run(float phase, float amount = 1.0f);
    // The pose an animator's playing state gives: its base layer's normalised time is the
    // stride's phase, its root speed how far the limbs swing (full at kFullStrideSpeed).
    static HumanoidPose Following(const Animator& animator);
    static constexpr float kFullStrideSpeed = 2.5f;  // units a second
};

class HumanoidRig {
public:
    static constexpr int kJoints = HumanoidPose::kJoints;
    // About one unit tall, feet at y = 0, facing +z.
    HumanoidRig();

    // The mesh, in each joint's own frame (see Evaluate).
    const ProceduralMesh& mesh() const { return mesh_; }
    // Model-space matrix of each joint for the pose; a vertex of joint j is drawn at
    // out[j] * position.
    void Evaluate(const HumanoidPose& pose, std::array<GlMatrix, kJoints>& out) const;
    // Where a joint sits in its parent's frame at rest.
    Vector3 restOffset(HumanoidJoint j) const { return offsets_[static_cast<int>(j)]; }
    HumanoidJoint parent(HumanoidJoint j) const { return parents_[static_cast<int>(j)]; }

private:
    ProceduralMesh mesh_;
    std::array<Vector3, kJoints> offsets_{};
    std::array<HumanoidJoint, kJoints> parents_{};
};

}  // namespace kestrune::plat
