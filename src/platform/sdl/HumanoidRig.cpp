#include "platform/sdl/HumanoidRig.h"

#include <cmath>

#include "platform/math/Mathf.h"


namespace kestrune::plat {

namespace {

constexpr int Index(HumanoidJoint j) { return static_cast<int>(j); }
constexpr int Slot(HumanoidSlot s) { return static_cast<int>(s); }

struct JointPart {
    HumanoidJoint joint;
    HumanoidJoint parent;
    Vector3 offset;  // joint position in the parent's frame
    HumanoidSlot slot;
};

// Parents come before their children, so one pass evaluates the tree.
constexpr JointPart kParts[] = {
    {HumanoidJoint::Hips, HumanoidJoint::Hips, {0.0f, 0.50f, 0.0f}, HumanoidSlot::Trousers},
    {HumanoidJoint::Spine, HumanoidJoint::Hips, {0.0f, 0.06f, 0.0f}, HumanoidSlot::Team},
    {HumanoidJoint::Head, HumanoidJoint::Spine, {0.0f, 0.33f, 0.0f}, HumanoidSlot::Team},
    {HumanoidJoint::UpperArmL, HumanoidJoint::Spine, {-0.17f, 0.28f, 0.0f}, HumanoidSlot::Team},
    {HumanoidJoint::ForearmL, HumanoidJoint::UpperArmL, {0.0f, -0.22f, 0.0f}, HumanoidSlot::Skin},
    {HumanoidJoint::UpperArmR, HumanoidJoint::Spine, {0.17f, 0.28f, 0.0f}, HumanoidSlot::Team},
    {HumanoidJoint::ForearmR, HumanoidJoint::UpperArmR, {0.0f, -0.22f, 0.0f}, HumanoidSlot::Skin},
    {HumanoidJoint::ThighL, HumanoidJoint::Hips, {-0.08f, -0.02f, 0.0f}, HumanoidSlot::Trousers},
    {HumanoidJoint::ShinL, HumanoidJoint::ThighL, {0.0f, -0.23f, 0.0f}, HumanoidSlot::Trousers},
    {HumanoidJoint::ThighR, HumanoidJoint::Hips, {0.08f, -0.02f, 0.0f}, HumanoidSlot::Trousers},
    {HumanoidJoint::ShinR, HumanoidJoint::ThighR, {0.0f, -0.23f, 0.0f}, HumanoidSlot::Trousers},
};
static_assert(std::size(kParts) == static_cast<size_t>(HumanoidJoint::Count));

// A capsule hanging from its joint (extending along -y by `length`), or standing on it.
void AddLimb(ProceduralMesh& mesh, HumanoidJoint j, HumanoidSlot slot, float radius, float length,
             float direction, Vector3 squash = {1, 1, 1}) {
    ProceduralMesh limb = ProceduralMesh::Capsule(radius, length + 2.0f * radius * 0.6f, 12, 4);
    GlMatrix m =
        GlMatrix::TRS({0.0f, direction * length * 0.5f, 0.0f}, Quaternion::identity(), squash);
    mesh.Append(limb, m, Index(j), Slot(slot));
}

}  // namespace

HumanoidRig::HumanoidRig() {
    for (const JointPart& p : kParts) {
        offsets_[Index(p.joint)] = p.offset;
        parents_[Index(p.joint)] = p.parent;
    }
    // Pelvis, chest (broad at the shoulders), helmet with a dark face guard.
    AddLimb(mesh_, HumanoidJoint::Hips, HumanoidSlot::Trousers, 0.10f, 0.02f, 1.0f,
            {1.3f, 1.0f, 0.9f});
    AddLimb(mesh_, HumanoidJoint::Spine, HumanoidSlot::Team, 0.12f, 0.20f, 1.0f,
            {1.45f, 1.0f, 0.85f});
    mesh_.Append(ProceduralMesh::Sphere(0.095f, 16, 10), GlMatrix::Translation({0.0f, 0.10f, 0.0f}),
                 Index(HumanoidJoint::Head), Slot(HumanoidSlot::Team));
    mesh_.Append(ProceduralMesh::Box({0.12f, 0.05f, 0.03f}),
                 GlMatrix::Translation({0.0f, 0.075f, 0.095f}), Index(HumanoidJoint::Head),
                 Slot(HumanoidSlot::Boots));
    for (HumanoidJoint upper : {HumanoidJoint::UpperArmL, HumanoidJoint::UpperArmR})
        AddLimb(mesh_, upper, HumanoidSlot::Team, 0.05f, 0.20f, -1.0f);
    for (HumanoidJoint fore : {HumanoidJoint::ForearmL, HumanoidJoint::ForearmR})
        AddLimb(mesh_, fore, HumanoidSlot::Skin, 0.04f, 0.21f, -1.0f);
    for (HumanoidJoint thigh : {HumanoidJoint::ThighL, HumanoidJoint::ThighR})
        AddLimb(mesh_, thigh, HumanoidSlot::Trousers, 0.065f, 0.21f, -1.0f);
    for (HumanoidJoint shin : {HumanoidJoint::ShinL, HumanoidJoint::ShinR}) {
        AddLimb(mesh_, shin, HumanoidSlot::Trousers, 0.05f, 0.20f, -1.0f);
        mesh_.Append(ProceduralMesh::Box({0.09f, 0.05f, 0.17f}),
                     GlMatrix::Translation({0.0f, -0.225f, 0.03f}), Index(shin),
                     Slot(HumanoidSlot::Boots));
    }
    MapUniformUvs();
}

void HumanoidRig::MapUniformUvs() {
    // A uniform picture has the jersey above three fifths of its height (collar at the top,
    // sleeve bands at the sides) and the trousers below it: jersey parts sample the clear middle
    // of the shirt, trouser parts the trousers beside their stripe.
    for (MeshVertex& v : mesh_.vertices) {
        const float u = v.uv.x - std::floor(v.uv.x), w = Mathf::Clamp01(v.uv.y);
        if (static_cast<int>(v.slot + 0.5f) == Slot(HumanoidSlot::Team))
            v.uv = {0.3f + 0.4f * u, 0.5f + 0.3f * w};
        else if (static_cast<int>(v.slot + 0.5f) == Slot(HumanoidSlot::Trousers))
            v.uv = {0.1f + 0.25f * u, 0.08f + 0.22f * w};
    }
}

void HumanoidRig::Evaluate(const HumanoidPose& pose, std::array<GlMatrix, kJoints>& out) const {
    for (const JointPart& p : kParts) {
        const int j = Index(p.joint);
        const Vector3 at = p.joint == p.parent ? offsets_[j] + pose.hipsOffset : offsets_[j];
        GlMatrix local = GlMatrix::TRS(at, pose.rotations[j], Vector3::one());
        out[j] = p.joint == p.parent ? local : out[Index(p.parent)] * local;
    }
}

}  // namespace kestrune::plat
