// What the drawing computes without a GL context: its projection against the camera model,
// the procedural meshes' winding and normals, and the humanoid's joint chain.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/sdl/GlMatrix.h"
#include "platform/sdl/HumanoidRig.h"
#include "platform/sdl/ProceduralMesh.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

TEST(Projection, DrawsEveryPointWhereTheCameraModelSaysItIs) {
    struct Case {
        Vector3 position, target;
        float fov;
        Rect viewport;
    };
    const Case cases[] = {
        {{0, 2.2f, -8}, {0, 0.6f, 2}, 60, {0, 0, 1, 1}},
        {{5, 12, -20}, {-3, 0, 15}, 35, {0, 0, 1, 1}},
        {{-4, 1, 3}, {10, 1.5f, 3.5f}, 75, {0.5f, 0, 0.5f, 1}},  // the right half, looking along +x
        {{0, 30, 24}, {0, 0, 24.01f}, 50, {0.1f, 0.2f, 0.6f, 0.5f}},  // straight down
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, 0.9f, 2}, {-6, 0, 30}, {3, 2, 10}, {0.2f, 0, 24}};
    test::TestEngine t;
    t->Use<Screen>().SetSize(1280, 720);
    for (const Case& c : cases) {
        Object* o = t->CreateObject("camera");
        auto* cam = o->AddComponent<Camera>();
        cam->fieldOfView = c.fov;
        cam->rect = c.viewport;
        o->localPosition = c.position;
        o->LookAt(c.target);
        const Rect px = cam->pixelRect();
        // The product applies the view first and the projection second. Field of view, aspect and
        // clip planes come from the camera itself, so any disagreement lies in the matrices.
        const GlMatrix vp = GlMatrix::Perspective(cam->fieldOfView, cam->aspect(),
                                                  cam->nearClipPlane, cam->farClipPlane) *
                            GlMatrix::View(o->position(), o->rotation());
        for (const Vector3& p : points) {
            const Vector3 model = cam->WorldToScreenPoint(p);
            if (model.z <= cam->nearClipPlane) continue;  // behind: not drawn
            const Vector3 ndc = vp.TransformPoint(p);
            // Maps -1..1 onto the camera's pixel rectangle. For the right-half viewport px.x = 640
            // and px.width = 640, so ndc.x = 0 lands at 640 + 0.5 * 640 = 960.
            const float x = px.x + (ndc.x + 1.0f) * 0.5f * px.width;
            const float y = px.y + (ndc.y + 1.0f) * 0.5f * px.height;
            EXPECT_NEAR(x, model.x, 0.02f)
                << "fov " << c.fov << " point " << p.x << "," << p.y << "," << p.z;
            EXPECT_NEAR(y, model.y, 0.02f)
                << "fov " << c.fov << " point " << p.x << "," << p.y << "," << p.z;
            // Points past the near plane and short of the far plane must fall strictly inside the
            // depth range, or they would be clipped.
            EXPECT_GT(ndc.z, -1.0f);
            EXPECT_LT(ndc.z, 1.0f);
        }
        // Removed so that one case's camera is not still present in the next.
        t->Destroy(o);
    }
}

TEST(Projection, NearerPointsGetSmallerDepth) {
    const GlMatrix p = GlMatrix::Perspective(60, 16.0f / 9.0f, 0.3f, 1000.0f);
    // In front of the camera is +z here. The near plane maps to -1 and the far plane to 1, the
    // ends of OpenGL's default clip range.
    EXPECT_NEAR(p.TransformPoint({0, 0, 0.3f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.TransformPoint({0, 0, 1000.0f}).z, 1.0f, 1e-4f);
    EXPECT_LT(p.TransformPoint({0, 0, 5}).z, p.TransformPoint({0, 0, 6}).z);
}

TEST(Mesh, ClosedShapesWindOutwardsWithUnitNormals) {
    struct Case {
        const char* name;
        ProceduralMesh mesh;
        Vector3 half;  // half extents
    };
    // The capsule's second argument is its full height, caps included, so 2.0 gives a half height
    // of 1. In the last case 0.5 is less than twice the radius, and the shape grows to a ball with
    // half extents of 0.4.
    const Case cases[] = {
        {"box", ProceduralMesh::Box({2, 1, 0.5f}), {1, 0.5f, 0.25f}},
        {"sphere", ProceduralMesh::Sphere(0.5f), {0.5f, 0.5f, 0.5f}},
        {"capsule", ProceduralMesh::Capsule(0.5f, 2.0f), {0.5f, 1.0f, 0.5f}},
        {"short capsule", ProceduralMesh::Capsule(0.4f, 0.5f), {0.4f, 0.4f, 0.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& v = c.mesh.vertices;
        ASSERT_FALSE(c.mesh.indices.empty());
        ASSERT_EQ(c.mesh.indices.size() % 3, 0u);
        for (const MeshVertex& m : v) {
            EXPECT_NEAR(m.normal.magnitude(), 1.0f, 1e-3f);
            // The shapes are convex and centred on the origin, so an outward normal always has a
            // positive dot product with its vertex position.
            EXPECT_GT(Vector3::Dot(m.normal, m.position), 0.0f) << "normals point out";
            EXPECT_LE(std::fabs(m.position.x), c.half.x + 1e-4f);
            EXPECT_LE(std::fabs(m.position.y), c.half.y + 1e-4f);
            EXPECT_LE(std::fabs(m.position.z), c.half.z + 1e-4f);
        }
        int inward = 0;
        for (size_t i = 0; i < c.mesh.indices.size(); i += 3) {
            const uint32_t a = c.mesh.indices[i], b = c.mesh.indices[i + 1],
                           d = c.mesh.indices[i + 2];
            // Asserted before the indices are used, since the lines below read the vertices
            // without a bounds check.
            ASSERT_LT(std::max({a, b, d}), v.size());
            // The cross product's direction follows the order of the three corners, so it shows
            // which way the triangle winds.
            const Vector3 face =
                Vector3::Cross(v[b].position - v[a].position, v[d].position - v[a].position);
            const Vector3 centroid = (v[a].position + v[b].position + v[d].position) / 3.0f;
            // Comparing with zero inclusively also counts triangles without area, whose cross
            // product is zero.
            inward += Vector3::Dot(face, centroid) <= 0.0f ? 1 : 0;
        }
        EXPECT_EQ(inward, 0) << "triangles that would be culled from outside";
    }
}

TEST(Mesh, PlaneFacesUpAndTilesItsTexture) {
    const ProceduralMesh plane = ProceduralMesh::Plane(4, 10, {2, 5});
    ASSERT_EQ(plane.indices.size(), 6u);
    for (size_t i = 0; i < 6; i += 3) {
        const auto& v = plane.vertices;
        // Swapping two corners would flip this vector's y, so a positive value proves that the
        // triangle is seen from above.
        const Vector3 face =
            Vector3::Cross(v[plane.indices[i + 1]].position - v[plane.indices[i]].position,
                           v[plane.indices[i + 2]].position - v[plane.indices[i]].position);
        EXPECT_GT(face.y, 0.0f);
    }
    float maxU = 0, maxV = 0, maxX = 0, maxZ = 0;
    for (const MeshVertex& m : plane.vertices) {
        EXPECT_EQ(m.normal, Vector3::up());
        maxU = std::max(maxU, m.uv.x);
        maxV = std::max(maxV, m.uv.y);
        maxX = std::max(maxX, m.position.x);
        maxZ = std::max(maxZ, m.position.z);
    }
    // The last argument is the number of texture repeats, so the coordinates reach 2 and 5. The 4
    // x 10 plane is centred, so its positions also reach 2 and 5, being half its sides.
    EXPECT_FLOAT_EQ(maxU, 2);
    EXPECT_FLOAT_EQ(maxV, 5);
    EXPECT_FLOAT_EQ(maxX, 2);
    EXPECT_FLOAT_EQ(maxZ, 5);
}

TEST(Mesh, NormalsStayPerpendicularUnderNonUniformScale) {
    ProceduralMesh stretched;
    // The last two arguments are the joint and the slot that Append stamps on every vertex it
    // adds.
    stretched.Append(ProceduralMesh::Sphere(1.0f, 16, 8), GlMatrix::Scaling({3, 1, 0.5f}), 2, 1);
    for (const MeshVertex& m : stretched.vertices) {
        EXPECT_EQ(m.joint, 2.0f);
        EXPECT_EQ(m.slot, 1.0f);
        // On the ellipsoid x²/9 + y² + z²/0.25 = 1 the normal is along the gradient.
        const Vector3 gradient =
            Vector3{m.position.x / 9.0f, m.position.y, m.position.z / 0.25f}.normalized();
        EXPECT_GT(Vector3::Dot(gradient, m.normal), 0.999f);
    }
}

// Model-space bounds of the humanoid's vertices in a pose.
struct Bounds {
    // Starts inside out so that the first vertex sets both corners. If no vertex passes the
    // filters, min stays above max.
    Vector3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
};

// Poses the rig's vertices on the CPU and returns the box around them. A slot or joint of -1 means
// no filter, and when both are given a vertex must match both.
Bounds Posed(const HumanoidRig& rig, const HumanoidPose& pose, int slot = -1, int joint = -1) {
    std::array<GlMatrix, HumanoidRig::kJoints> joints;
    rig.Evaluate(pose, joints);
    Bounds b;
    for (const MeshVertex& v : rig.mesh().vertices) {
        if (slot >= 0 && static_cast<int>(v.slot) != slot) continue;
        if (joint >= 0 && static_cast<int>(v.joint) != joint) continue;
        // Each vertex follows exactly one joint. The index is stored as a float in the vertex and
        // cast back here.
        const Vector3 p = joints[static_cast<size_t>(v.joint)].TransformPoint(v.position);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
    }
    return b;
}

TEST(Humanoid, StandsOnTheGroundAboutOneUnitTallFacingForward) {
    const HumanoidRig rig;
    const Bounds all = Posed(rig, HumanoidPose{});
    EXPECT_NEAR(all.min.y, 0.0f, 0.03f);
    EXPECT_GT(all.max.y, 0.95f);
    EXPECT_LT(all.max.y, 1.15f);
    EXPECT_NEAR(all.min.x, -all.max.x, 1e-3f) << "left and right alike";
    // The face guard (boot colour, on the head) is at the front.
    const Bounds guard = Posed(rig, HumanoidPose{}, static_cast<int>(HumanoidSlot::Boots),
                               static_cast<int>(HumanoidJoint::Head));
    // The smallest z is tested, so the whole guard lies ahead of the body's centre and not just
    // its front edge.
    EXPECT_GT(guard.min.z, 0.05f);
}

TEST(Humanoid, ChildJointsFollowTheirParents) {
    const HumanoidRig rig;
    const int shinL = static_cast<int>(HumanoidJoint::ShinL),
              shinR = static_cast<int>(HumanoidJoint::ShinR);
    HumanoidPose pose;
    // Only the thigh is turned. The shin's own rotation is left alone, so any movement of its
    // vertices must come through its parent.
    pose[HumanoidJoint::ThighL] = Quaternion::Euler(40.0f, 0.0f, 0.0f);
    const Bounds restL = Posed(rig, HumanoidPose{}, -1, shinL),
                 movedL = Posed(rig, pose, -1, shinL);
    const Bounds restR = Posed(rig, HumanoidPose{}, -1, shinR),
                 movedR = Posed(rig, pose, -1, shinR);
    EXPECT_LT(movedL.min.z, restL.min.z - 0.1f) << "the left shin swings back with its thigh";
    EXPECT_GT(movedL.min.y, restL.min.y + 0.02f) << "and lifts";
    EXPECT_NEAR(movedR.min.z, restR.min.z, 1e-5f) << "the right leg stays";

    // A stride: the legs trade places half a cycle later.
    const Bounds a = Posed(rig, HumanoidPose::Run(0.25f), -1, shinL),
                 b = Posed(rig, HumanoidPose::Run(0.75f), -1, shinL);
    const Bounds c = Posed(rig, HumanoidPose::Run(0.25f), -1, shinR);
    EXPECT_GT(std::fabs(a.max.z - b.max.z), 0.1f);
    // The left leg at 0.75 matches the right leg at 0.25. The check above it rules out a pose that
    // never moves, which would pass this one too.
    EXPECT_NEAR(b.max.z, c.max.z, 1e-3f);
    // The second argument scales the stride: at 0 the lowest point is back at the rest pose's
    // height, even at a phase where the legs would be apart.
    const Bounds still = Posed(rig, HumanoidPose::Run(0.25f, 0.0f));
    EXPECT_NEAR(still.min.y, Posed(rig, HumanoidPose{}).min.y, 0.02f) << "no speed, no stride";
}

TEST(Humanoid, StridesWithTheAnimatorsRootSpeedAndTime) {
    auto controller = std::make_shared<AnimatorController>("runner");
    controller->AddParameter("Speed", AnimatorParameterType::Float);
    AnimationClip idle{.name = "Idle", .length = 2.0f, .loop = true};
    idle.rootMotion = {{0.0f, {0, 0, 0}}};
    AnimationClip run{.name = "Run", .length = 0.6f, .loop = true};
    // A single key gives a constant root velocity of 4 along z, which is what rootVelocity is
    // compared with further down.
    run.rootMotion = {{0.0f, {0, 0, 4.0f}}};
    controller->AddClip(idle);
    controller->AddClip(run);
    const int base = controller->AddLayer("Base Layer");
    const int idleState = controller->AddState(base, "Idle", "Idle");
    const int runState = controller->AddState(base, "Run", "Run");
    // Idle gives way to Run once Speed exceeds 0.5, so the 1.0 set below triggers it. There is no
    // transition back.
    controller->AddTransition(base, {.from = idleState,
                                     .to = runState,
                                     .conditions = {{"Speed", ConditionMode::Greater, 0.5f}}});
    ASSERT_TRUE(controller->Finish().ok());

    test::TestEngine t;
    Object* o = t->CreateObject("player");
    auto* animator = o->AddComponent<Animator>(controller);
    // The object stays where it is, yet the animator still reports its root velocity, and the pose
    // is built from that.
    animator->applyRootMotion = false;
    t->RunFrames(5);
    const HumanoidRig rig;
    const int shinL = static_cast<int>(HumanoidJoint::ShinL);
    const Bounds rest = Posed(rig, HumanoidPose{}, -1, shinL);
    const Bounds idling = Posed(rig, HumanoidPose::Following(*animator), -1, shinL);
    EXPECT_NEAR(idling.min.z, rest.min.z, 1e-3f) << "standing still: legs straight";

    animator->SetFloat(Animator::StringToHash("Speed"), 1.0f);
    t->RunFrames(10);
    // Requires most of the run clip's 4 units per second, so the poses below are taken while
    // running and not early in the change from idle.
    ASSERT_GT(animator->rootVelocity().magnitude(), 3.0f);
    const Bounds running = Posed(rig, HumanoidPose::Following(*animator), -1, shinL);
    t->RunFrames(9);  // about half a stride (0.6 s clip, 1/60 s frames, 0.02 s steps)
    const Bounds later = Posed(rig, HumanoidPose::Following(*animator), -1, shinL);
    // The two distances are added because one sample may happen to fall where the shin passes its
    // rest position.
    EXPECT_GT(std::fabs(running.min.z - rest.min.z) + std::fabs(later.min.z - rest.min.z), 0.1f);
    // Compares the two running samples with each other, so a leg held in a fixed bent pose would
    // fail.
    EXPECT_GT(std::fabs(running.max.z - later.max.z), 0.05f) << "the leg moves through the stride";
}

}  // namespace
