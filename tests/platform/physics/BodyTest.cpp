/*
 * Steps small physics scenes and compares positions, velocities and logged contacts with values
 * worked out by hand for a step of 0.02 s. Each test builds its own PhysicsScene, sets up the
 * bodies, advances time with Steps and then reads the bodies back. VelocityWriter stands in for a
 * driving animation by setting velocity from OnStep, and Carrier holds balls by parenting them to
 * a hand. The parameterised tests take their expected numbers from the case tables beside them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"

using namespace kestrune;
using namespace kestrune::plat;
using test::PhysicsScene;

namespace {

// Writes the body's horizontal velocity for a number of steps, as root motion does.
struct VelocityWriter : Component {
    Vector3 v;
    int steps;
    VelocityWriter(Vector3 velocity, int count) : v(velocity), steps(count) {}
    // Leaves y alone so that vertical motion stays with the simulation. Once the count has run out
    // it writes nothing more, and the body is left to its drag. It expects a Rigidbody on the same
    // object.
    void OnStep() override {
        if (steps <= 0) return;
        --steps;
        auto* b = GetComponent<Rigidbody>();
        b->velocity.x = v.x;
        b->velocity.z = v.z;
    }
};

// The two distances split the motion into the driven part, where drag must not matter, and the
// coast that follows. At speed 5 one written step covers 0.1, and drag 14 then adds 0.1 x 0.72 /
// 0.28, about 0.257.
struct DragCase {
    const char* name;
    float drag;
    float speed;
    int writtenSteps;
    float distanceWhileWritten;  // speed × 0.02 × writtenSteps
    float finalDistance;         // plus what drag lets it coast
};

class Drag : public ::testing::TestWithParam<DragCase> {};

TEST_P(Drag, WrittenVelocityMovesExactlyAndDragOnlyShapesTheCoast) {
    const DragCase& c = GetParam();
    PhysicsScene s;
    Rigidbody* b = s.Player("p", {0, 0, 0});
    b->drag = c.drag;
    b->object()->AddComponent<VelocityWriter>(Vector3{c.speed, 0, 0}, c.writtenSteps);
    s.Steps(c.writtenSteps);
    EXPECT_NEAR(b->object()->position().x, c.distanceWhileWritten, 1e-4f);
    // The share of velocity that survives one step: 0.72 for drag 14. Drag 500 would give -9, so
    // the clamp to 0 is needed to stop the body dead instead of reversing it.
    const float keep = std::max(0.0f, 1.0f - c.drag * 0.02f);
    EXPECT_NEAR(b->velocity.x, c.speed * keep, 1e-4f) << "drag is applied after the move";
    // Nothing writes velocity any more. After 200 steps at 0.72 each the rest is far below the
    // tolerance, so the sum of the endless series can serve as the final distance.
    s.Steps(200);
    EXPECT_NEAR(b->object()->position().x, c.finalDistance, 1e-3f);
    EXPECT_NEAR(b->velocity.x, 0.0f, 1e-6f);
}

// Coasting after the last write: speed × dt × k / (1 − k) with k = 1 − drag × dt.
INSTANTIATE_TEST_SUITE_P(Bodies, Drag,
                         ::testing::Values(DragCase{"OffTheGroundCoastsAFewCentimetres", 14.0f,
                                                    5.0f, 1, 0.1f, 0.1f + 0.1f * 0.72f / 0.28f},
                                           DragCase{"FrozenOnTheGroundStopsDead", 500.0f, 5.0f, 1,
                                                    0.1f, 0.1f},
                                           DragCase{"RootMotionAtDrag14CoversItsDistance", 14.0f,
                                                    3.5f, 50, 3.5f, 3.5f + 0.07f * 0.72f / 0.28f},
                                           DragCase{"RootMotionAtDrag500CoversItsDistance", 500.0f,
                                                    3.5f, 50, 3.5f, 3.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PushCase {
    const char* name;
    float massA, massB;
    bool kinematicB;
    float moveA, moveB;  // along x after one step, from an overlap of 0.1
};

class PushApart : public ::testing::TestWithParam<PushCase> {};

// Two capsules of radius 0.2 start 0.3 apart, so they overlap by 0.4 - 0.3 = 0.1, and one step
// must remove all of it. No velocity is set, so any movement along x comes from the separation.
TEST_P(PushApart, OverlapIsSharedInInverseProportionToMass) {
    const PushCase& c = GetParam();
    PhysicsScene s;
    Rigidbody* a = s.Player("a", {0, 0, 0}, 0.2f, c.massA);
    Rigidbody* b = s.Player("b", {0.3f, 0, 0}, 0.2f, c.massB);
    b->isKinematic = c.kinematicB;
    s.Steps(1);
    EXPECT_NEAR(a->object()->position().x, -c.moveA, 1e-5f);
    EXPECT_NEAR(b->object()->position().x, 0.3f + c.moveB, 1e-5f);
    if (c.kinematicB) {
        // Compared exactly, since even a tiny correction would mean that the kinematic body had
        // been moved.
        EXPECT_EQ(b->object()->position().x, 0.3f);
    }
    // The push must have no vertical part at all, hence no tolerance.
    EXPECT_EQ(a->object()->position().y, 0.0f);
}

// Each body moves by the other's share of the total mass: with 1 and 3, the lighter takes 3/4 of
// 0.1 and the heavier 1/4. Against a kinematic body the free one takes the whole 0.1.
INSTANTIATE_TEST_SUITE_P(Bodies, PushApart,
                         ::testing::Values(PushCase{"EqualMasses", 1, 1, false, 0.05f, 0.05f},
                                           PushCase{"ThreeTimesHeavierMovesAThird", 1, 3, false,
                                                    0.075f, 0.025f},
                                           PushCase{"KinematicNeverMoves", 1, 1, true, 0.1f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Kinematic, ACapsuleRunIntoItIsNotPushedAndTheRunnerStopsAtItsSurface) {
    PhysicsScene s;
    Rigidbody* runner = s.Player("runner", {-2, 0, 0}, 0.2f, 100.0f);
    runner->drag = 14;
    // At 4 x 0.02 = 0.08 a step the runner needs 20 steps for the 1.6 to the surface. The 200
    // writes outlast the 150 steps, so it is still pushing when the positions are checked, and it
    // must rest at two radii, -0.4.
    runner->object()->AddComponent<VelocityWriter>(Vector3{4, 0, 0}, 200);
    Rigidbody* wall = s.Player("frozen", {0, 0, 0}, 0.2f);
    wall->isKinematic = true;
    wall->drag = 500;
    wall->constraints = Rigidbody::FreezeAll;
    const Vector3 start = wall->object()->position();
    s.Steps(150);
    EXPECT_TRUE(wall->object()->position().Equals(start));
    EXPECT_NEAR(runner->object()->position().x, -0.4f, 1e-4f);
}

TEST(PushApartDriven, AHeavierRunnerDrivesALighterOneBack) {
    PhysicsScene s;
    Rigidbody* heavy = s.Player("heavy", {-0.5f, 0, 0}, 0.2f, 3.0f);
    Rigidbody* light = s.Player("light", {0.5f, 0, 0}, 0.2f, 1.0f);
    heavy->object()->AddComponent<VelocityWriter>(Vector3{2, 0, 0}, 100);
    light->object()->AddComponent<VelocityWriter>(Vector3{-2, 0, 0}, 100);
    // The gap of 0.6 closes at 0.08 a step, so they meet after about 7.5 steps. From then on each
    // step makes an overlap of 0.08, of which the heavy one gives back 0.02 and the light one
    // 0.06; both end up moving +0.02. Over the remaining 92.5 steps that is about 1.85, which the
    // bounds below enclose.
    s.Steps(100);
    const float hx = heavy->object()->position().x, lx = light->object()->position().x;
    EXPECT_NEAR(lx - hx, 0.4f, 0.01f) << "they stay pressed together";
    // Each step both close 0.04; the heavier keeps three quarters of the overlap's worth.
    EXPECT_GT(0.5f * (hx + lx), 1.5f);
    EXPECT_LT(0.5f * (hx + lx), 2.1f);
}

struct FreezeCase {
    const char* name;
    unsigned constraints;
};

class Frozen : public ::testing::TestWithParam<FreezeCase> {};

TEST_P(Frozen, FrozenAxesStayPutWhateverPushesThem) {
    const unsigned k = GetParam().constraints;
    PhysicsScene s;
    Rigidbody* b = s.Ball("body", {0, 3, 0}, 0.3f);
    b->constraints = k;
    // Linear velocity, spin, an impulse and a heavier ball overlapping on all three axes give each
    // axis a cause to move, so one that stays put does so because of its constraint.
    b->velocity = {1, 2, 3};
    b->angularVelocity = {30, 40, 50};
    b->AddForce({5, 5, 5}, ForceMode::Impulse);
    Rigidbody* pusher = s.Ball("pusher", {0.3f, 3.1f, 0.2f}, 0.3f);
    pusher->mass = 10;
    const Vector3 p0 = b->object()->position();
    const Quaternion q0 = b->object()->rotation();
    s.Steps(30);
    const Vector3 p = b->object()->position();
    const bool fx = k & Rigidbody::FreezePositionX, fy = k & Rigidbody::FreezePositionY,
               fz = k & Rigidbody::FreezePositionZ;
    // Comparing the two booleans tests both directions: a frozen coordinate must be bit for bit
    // the same, and a free one must have changed.
    EXPECT_EQ(fx, p.x == p0.x);
    EXPECT_EQ(fy, p.y == p0.y);
    EXPECT_EQ(fz, p.z == p0.z);
    // A frozen axis must also lose its velocity, or the stored speed would act as soon as the
    // constraint was lifted. Free axes are not checked here.
    EXPECT_TRUE(!fx || b->velocity.x == 0.0f);
    EXPECT_TRUE(!fy || b->velocity.y == 0.0f);
    EXPECT_TRUE(!fz || b->velocity.z == 0.0f);
    const Quaternion q = b->object()->rotation();
    const bool same = q.x == q0.x && q.y == q0.y && q.z == q0.z && q.w == q0.w;
    // The whole rotation mask has to be set for the rotation to count as frozen; a partial one
    // would be expected to turn.
    EXPECT_EQ((k & Rigidbody::FreezeRotation) == Rigidbody::FreezeRotation, same);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, Frozen,
    ::testing::Values(
        FreezeCase{"Nothing", Rigidbody::None}, FreezeCase{"Height", Rigidbody::FreezePositionY},
        FreezeCase{"Ground", Rigidbody::FreezePositionX | Rigidbody::FreezePositionZ},
        FreezeCase{"AnimatedPlayer", Rigidbody::FreezePositionY | Rigidbody::FreezeRotation},
        FreezeCase{"Rotation", Rigidbody::FreezeRotation}, FreezeCase{"All", Rigidbody::FreezeAll}),
    [](const auto& info) { return std::string(info.param.name); });

struct ForceCase {
    const char* name;
    ForceMode mode;
    Vector3 force;
    float mass;
    bool kinematic;
    // Expected velocity after one step, from rest.
    Vector3 dv;
};

class AddForce : public ::testing::TestWithParam<ForceCase> {};

TEST_P(AddForce, ActsOnTheNextStepOnly) {
    const ForceCase& c = GetParam();
    PhysicsScene s;
    Rigidbody* b = s.Ball("ball", {0, 5, 0});
    // Without gravity the velocity comes from the force alone and can be compared directly.
    b->useGravity = false;
    b->mass = c.mass;
    b->isKinematic = c.kinematic;
    b->AddForce(c.force, c.mode);
    s.Steps(1);
    // Made dynamic again so that the steps below would reveal a force that had been stored while
    // kinematic instead of dropped.
    b->isKinematic = false;
    EXPECT_NEAR((b->velocity - c.dv).magnitude(), 0.0f, 1e-5f);
    s.Steps(3);
    EXPECT_NEAR((b->velocity - c.dv).magnitude(), 0.0f, 1e-5f) << "the force lasts one step";
}

// A Force acts over the step and is divided by mass, 400 x 0.02 / 0.5 = 16. An Impulse is just
// divided by mass, 4 / 0.5 = 8, and a VelocityChange ignores mass.
INSTANTIATE_TEST_SUITE_P(
    Bodies, AddForce,
    ::testing::Values(
        // The snap: 400 backwards as a continuous force for one step.
        ForceCase{"ForceOverOneStep", ForceMode::Force, {0, 0, -400}, 0.5f, false, {0, 0, -16}},
        ForceCase{"Impulse", ForceMode::Impulse, {0, 4, 0}, 0.5f, false, {0, 8, 0}},
        ForceCase{"VelocityChange", ForceMode::VelocityChange, {3, 0, 0}, 0.5f, false, {3, 0, 0}},
        ForceCase{"KinematicDropsIt", ForceMode::Impulse, {0, 4, 0}, 0.5f, true, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A player whose hand carries balls; it logs the contacts it sees.
struct Carrier {
    // The recorder is given the address of this object's own log, so a Carrier has to stay where
    // it was built for as long as the scene runs.
    explicit Carrier(PhysicsScene& s) : body(s.Player("carrier", {0, 0, 0})) {
        body->object()->AddComponent<test::ContactRecorder>(&log);
        hand = s.t->CreateObject("hand", body->object());
        hand->localPosition = {0, 1, 0};
    }
    // Zeroing the local position afterwards puts the ball exactly at the hand, wherever it was
    // before.
    void Take(Rigidbody* ball) {
        ball->object()->SetParent(hand, false);
        ball->object()->localPosition = Vector3::zero();
    }
    // A carried ball keeps its old velocity, so it is cleared here; otherwise the ball would shoot
    // off with it when the simulation takes over.
    void Release(Rigidbody* ball) {
        ball->object()->SetParent(nullptr);
        ball->velocity = Vector3::zero();
    }
    test::ContactLog log;
    Rigidbody* body;
    Object* hand = nullptr;
};

TEST(Parented, ACarriedBallTakesNoPartUntilReleased) {
    PhysicsScene s;
    Carrier carrier(s);
    test::ContactLog& log = carrier.log;
    Rigidbody* ball = s.Ball("ball", {0, 1, 0});
    carrier.Take(ball);
    // If the carried ball were integrated, ten steps at this speed would take it 1.4 away from the
    // hand.
    ball->velocity = {0, 0, 7};
    s.Steps(10);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(ball->object()->localPosition.Equals(Vector3::zero()));
    EXPECT_TRUE(ball->velocity.Equals(Vector3{0, 0, 7})) << "not integrated while carried";
    RaycastHit hit;
    EXPECT_TRUE(s.world.Raycast({0, 1, -3}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider, test::ColliderOf<CapsuleCollider>(carrier.body))
        << "rays pass the carried ball";

    // The ball is let go inside the carrier's capsule, so the very next step must report the
    // contact that was held back until now.
    carrier.Release(ball);
    s.Steps(1);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].second, "ball");
    EXPECT_LT(ball->object()->position().y, 1.0f) << "falls once free";
}

// One ball picked up as another is let go: as many colliders take part as before, but not the
// same ones.
TEST(Parented, ABallReleasedAsAnotherIsCaughtMeetsTheCarrier) {
    PhysicsScene s;
    Carrier carrier(s);
    test::ContactLog& log = carrier.log;
    Rigidbody* held = s.Ball("held", {0, 1, 0});
    carrier.Take(held);
    Rigidbody* loose = s.Ball("loose", {5, 1, 0});
    loose->useGravity = false;
    s.Steps(3);
    ASSERT_TRUE(log.entries.empty());

    // Both changes fall between two steps, so the world never runs with a different number of free
    // bodies and has to notice that their identities changed.
    carrier.Take(loose);
    carrier.Release(held);
    held->useGravity = false;
    s.Steps(1);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].second, "held");
}

TEST(DetectCollisions, OffMeansNoContactsAndNoGround) {
    PhysicsScene s;
    test::ContactLog log;
    Rigidbody* p = s.Player("p", {0, 0, 0});
    p->object()->AddComponent<test::ContactRecorder>(&log);
    Rigidbody* ball = s.Ball("ball", {0, 1.5f, 0});
    ball->detectCollisions = false;
    // At a gravity of about 9.81, 40 steps drop the ball by roughly 3.1 from its height of 1.5,
    // through the player and past y = 0.
    s.Steps(40);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_LT(ball->object()->position().y, 0.0f);
    ball->detectCollisions = true;
    // The ball has fallen away, so it is put back inside the capsule and its falling speed is
    // cleared before the one step that must bring a contact.
    ball->SetPosition({0, 1, 0});
    ball->velocity = Vector3::zero();
    s.Steps(1);
    EXPECT_EQ(log.entries.size(), 1u);
}

}  // namespace
