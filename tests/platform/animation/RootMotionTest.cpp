// A player's capsule moved by the locomotion root motion of the players' controller, through
// its rigid body, in the physics step.
#include <cmath>

#include "AnimationFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace kestrune;
using namespace kestrune::plat;
using test::Hash;

namespace {

// One case of the parameterized test: a yaw in degrees and the unit direction the player must then
// travel. Yaw 0 looks along +Z and yaw 90 along +X.
struct Facing {
    const char* name;
    float yaw;
    Vector3 direction;
};

// Shared by the parameterized test and the plain ones. Only the TEST_P body may call GetParam,
// since the TEST_F bodies run without a parameter.
class LocomotionRootMotion : public test::AnimationTest, public ::testing::WithParamInterface<Facing> {
protected:
    // A player as the match builds one: capsule, animated body (drag 14, no vertical motion, no
    // turning by physics) and the players' animator.
    Animator* MakePlayer(Vector3 at, float yaw) {
        Object* o = t->CreateObject("player");
        o->localPosition = at;
        o->localRotation = Quaternion::Euler(0.0f, yaw, 0.0f);
        auto* capsule = o->AddComponent<CapsuleCollider>();
        capsule->radius = 0.35f;
        capsule->height = 1.2f;
        // The centre lies at half the height, 0.6 of 1.2, so the object's origin is at the
        // capsule's foot.
        capsule->center = {0.0f, 0.6f, 0.0f};
        body = o->AddComponent<Rigidbody>();
        body->mass = 100.0f;
        body->drag = 14.0f;
        body->constraints = Rigidbody::FreezePositionY | Rigidbody::FreezeRotation;
        return o->AddComponent<Animator>(test::BuiltIn(t->files, "players.controller"));
    }
    // Set by MakePlayer, null until then; kept so that a test can read or change the body after
    // the player is built.
    Rigidbody* body = nullptr;
};

TEST_P(LocomotionRootMotion, CoversTenUnitsInTheTableTimeAndStopsWithSpeed) {
    const Facing& f = GetParam();
    Animator* a = MakePlayer({1.0f, 0.0f, 2.0f}, f.yaw);
    const AnimatorController& c = *a->controller();
    // What the table says: the run's speed at "Speed" 5.5, reached over the Idle -> Locomotion blend.
    const AnimationClip& run = c.clips()[c.FindClip("Locomotion")];
    const float v = run.RootVelocity(5.5f).z;
    const int base = 0;
    const AnimatorLayer& layer = c.layers()[base];
    const int idle = c.FindState(base, "Idle");
    float blend = -1.0f;
    // A blend left at -1 means Idle has no transition to Locomotion, and the assertion below ends
    // the test before the value is used.
    for (int ti : layer.states[idle].transitions)
        if (layer.states[layer.transitions[ti].to].name == "Locomotion") blend = layer.transitions[ti].duration;
    ASSERT_GE(blend, 0.0f);
    // Speed rising evenly from 0 to v over the blend covers half the distance of full speed, which
    // costs half the blend time. With v = 5 and a blend of 0.2 that gives 2.0 + 0.1 = 2.1 seconds.
    const double expected = 10.0 / v + blend / 2.0;

    t->RunFrame();  // settle on the ground
    const Vector3 start = a->object()->position();
    a->SetFloat(Hash("Speed"), 5.5f);
    int steps = 0;
    // The cap of 1000 steps, 20 seconds, ends the loop for a player that never moves; the time
    // check then fails instead of the test hanging.
    while ((a->object()->position() - start).magnitude() < 10.0f && steps < 1000) {
        t->RunFrame();
        ++steps;
    }
    // The loop counts whole steps of 0.02, so it can overshoot by up to one; 0.03 leaves room for
    // that.
    EXPECT_NEAR(steps * 0.02, expected, 0.03) << "10 units at " << v << " units a second";
    const Vector3 moved = a->object()->position() - start;
    // Both vectors have length 1, so the dot product is the cosine of the angle between them; 1e-4
    // allows about 0.8 degrees.
    EXPECT_NEAR(Vector3::Dot(moved.normalized(), f.direction), 1.0f, 1e-4f) << "along the facing";
    EXPECT_FLOAT_EQ(a->object()->position().y, 0.0f);

    a->SetFloat(Hash("Speed"), 0.0f);
    t->RunFrames(15);
    EXPECT_EQ(StateOf(a), Hash("Base Layer.Idle"));
    const Vector3 stopped = a->object()->position();
    EXPECT_LT(body->velocity.magnitude(), 1e-4f);
    t->RunFrames(25);
    EXPECT_LT((a->object()->position() - stopped).magnitude(), 1e-4f) << "it stays where it stopped";
}

INSTANTIATE_TEST_SUITE_P(Animation, LocomotionRootMotion,
                         ::testing::Values(Facing{"FacingForward", 0.0f, {0, 0, 1}},
                                           Facing{"FacingRight", 90.0f, {1, 0, 0}},
                                           Facing{"FacingBack", 180.0f, {0, 0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocomotionRootMotion, RootMotionOffLeavesTheBodyToPhysics) {
    Animator* a = MakePlayer({0.0f, 0.0f, 0.0f}, 0.0f);
    t->RunFrame();
    a->applyRootMotion = false;
    a->SetFloat(Hash("Speed"), 5.5f);
    // Sideways on purpose: at yaw 0 root motion would show on z, so x can only come from the
    // body's velocity.
    body->velocity = {1.0f, 0.0f, 0.0f};
    t->RunFrames(10);
    EXPECT_EQ(StateOf(a), Hash("Base Layer.Locomotion"));
    EXPECT_NEAR(a->object()->position().z, 0.0f, 1e-5f) << "no root motion";
    EXPECT_GT(a->object()->position().x, 0.0f) << "the body keeps its own velocity";
}

TEST_F(LocomotionRootMotion, AKinematicBodyIsMovedThroughItsTransform) {
    Animator* a = MakePlayer({0.0f, 0.0f, 0.0f}, 0.0f);
    body->isKinematic = true;
    t->RunFrame();
    a->SetFloat(Hash("Speed"), 5.5f);
    t->RunFrames(50);
    // Fifty steps are one second; the bound is loose and proves movement, not an exact speed.
    EXPECT_GT(a->object()->position().z, 2.5f);
}

}  // namespace
