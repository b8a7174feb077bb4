#pragma once
#include "platform/sdl/BackEndOnly.h"
// The jointed humanoid drawn for players: eleven rigid parts on a joint tree. Every vertex of
// its mesh belongs to one joint; a pose gives each joint's rotation relative to its parent, so
// the drawing follows whatever pose the animation hands it.
#include <array>

#include "platform/render/HumanoidPose.h"
#include "platform/sdl/GlMatrix.h"
#include "platform/sdl/ProceduralMesh.h"

namespace kestrune::plat {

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
    void MapUniformUvs();

    ProceduralMesh mesh_;
    std::array<Vector3, kJoints> offsets_{};
    std::array<HumanoidJoint, kJoints> parents_{};
};

}  // namespace kestrune::plat
