/*
 * Checks how balls bounce and slide on the ground, what ray casts hit, and how a collider finds
 * its owner. Balls are stepped and compared with limits or with friction formulas, while rays are
 * cast with varying length, mask and direction and compared with distances worked out from the
 * shapes. A hit on the ground shows as a null collider. Rays have to see the scene as it stands at
 * the call, so some tests change a transform or a shape and cast again with no step in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PhysicsScene.h"

using namespace kestrune;
using namespace kestrune::plat;
using test::PhysicsScene;

namespace {

struct BounceCase {
    const char* name;
    float bounciness;
    size_t minBounces;
};

class DroppedBall : public ::testing::TestWithParam<BounceCase> {};

// An apex is the last height before a rise turns into a fall: 1.0, 1.2, 1.1 records 1.2. The
// starting height of 3 is not recorded, since the ball has not risen yet, and the Dead case may
// pass with no apex at all.
TEST_P(DroppedBall, BouncesLowerEachTimeAndComesToRest) {
    const BounceCase& c = GetParam();
    PhysicsScene s;
    Rigidbody* ball = s.Ball("ball", {0, 3, 0}, 0.1f);
    test::ColliderOf<SphereCollider>(ball)->bounciness = c.bounciness;
    std::vector<float> apexes;
    float previousY = 3.0f;
    bool rising = false;
    for (int i = 0; i < 600; ++i) {
        s.Steps(1);
        const float y = ball->object()->position().y;
        ASSERT_GE(y, 0.1f - 1e-5f) << "never sinks into the ground";
        if (y > previousY) rising = true;
        if (rising && y < previousY) {
            apexes.push_back(previousY);
            rising = false;
        }
        previousY = y;
    }
    ASSERT_GE(apexes.size(), c.minBounces);
    for (size_t i = 0; i < apexes.size(); ++i)
        EXPECT_LT(apexes[i], i == 0 ? 3.0f : apexes[i - 1]) << "bounce " << i;
    // The centre of a ball lying on the ground is one radius, 0.1, above it.
    EXPECT_NEAR(ball->object()->position().y, 0.1f, 1e-5f);
    EXPECT_TRUE(ball->velocity.Equals(Vector3::zero()));
    const Vector3 rest = ball->object()->position();
    s.Steps(100);
    EXPECT_TRUE(ball->object()->position().Equals(rest)) << "at rest it stays put";
}

INSTANTIATE_TEST_SUITE_P(Ground, DroppedBall,
                         ::testing::Values(BounceCase{"Lively", 0.8f, 5},
                                           BounceCase{"Football", 0.5f, 2},
                                           BounceCase{"Dead", 0.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FrictionCase {
    const char* name;
    float friction;
    float speedAfterOneSecond;
    // Turf has stopped by then, after 4 / 4.905 or about 0.82 seconds, so its value is the full
    // stopping distance of about 1.63. Slick is still sliding, so its value is v t - a t² / 2,
    // that is 8 - 1.962 = 6.038.
    float distanceAfterTwoSeconds;
};

class GroundFriction : public ::testing::TestWithParam<FrictionCase> {};

TEST_P(GroundFriction, SlowsABallSlidingOnTheGround) {
    const FrictionCase& c = GetParam();
    PhysicsScene s;
    Rigidbody* ball = s.Ball("ball", {0, 0.1f, 0}, 0.1f);
    test::ColliderOf<SphereCollider>(ball)->friction = c.friction;
    ball->velocity = {4, 0, 0};
    // Fifty steps of 0.02 make one second.
    s.Steps(50);
    EXPECT_NEAR(ball->velocity.x, c.speedAfterOneSecond, 0.05f);
    s.Steps(50);
    EXPECT_NEAR(ball->object()->position().x, c.distanceAfterTwoSeconds, 0.06f);
}

// Sliding stops after v / (μ g) seconds, having gone v² / (2 μ g).
INSTANTIATE_TEST_SUITE_P(
    Ground, GroundFriction,
    ::testing::Values(FrictionCase{"Frictionless", 0.0f, 4.0f, 8.0f},
                      FrictionCase{"Turf", 0.5f, 0.0f, 16.0f / (2 * 0.5f * 9.81f)},
                      FrictionCase{"Slick", 0.1f, 4.0f - 0.981f, 4.0f * 2 - 0.5f * 0.981f * 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The ground on layer 8; "near" on layer 3, "far" on layer 5; a carried collider on layer 5.
class Rays : public ::testing::Test {
protected:
    void SetUp() override {
        s.world.groundLayer = 8;
        Rigidbody* near = s.Player("near", {0, 0, 2});
        near->object()->layer = 3;
        Object* far = s.t->CreateObject("far");
        far->localPosition = {0, 0.6f, 4};
        far->layer = 5;
        far->AddComponent<SphereCollider>()->radius = 0.3f;
        // Its front would lie at z 2.5, nearer than far's at 3.7, yet no case in kRays expects it:
        // rays are to pass a collider carried below a body's object, even when the mask allows
        // every layer.
        Object* carried = s.t->CreateObject("carried", near->object());
        carried->localPosition = {0, 0.6f, 1};
        carried->layer = 5;
        carried->AddComponent<SphereCollider>()->radius = 0.5f;
    }
    PhysicsScene s;
};

struct RayCase {
    const char* name;
    Vector3 origin, direction;
    float length;
    int mask;
    const char* expected;  // object name, "ground", or "" for no hit
    // A negative value means the distance is not compared; without a hit it is not read.
    float distance;
};

constexpr int kAllBut3 = ~LayerMask::Of(3);
constexpr int kAllBut3And5 = ~(LayerMask::Of(3) | LayerMask::Of(5));
const Vector3 kCamera{0, 10, -10};
const Vector3 kToSpot{0, -10, 13};  // from the camera to (0, 0, 3)

// The mask -10 equals ~9, every bit but 0 and 3 (1 + 8). kToSpot is not of unit length, but
// distances are: from height 10 its ray meets the ground after sqrt(100 + 169), about 16.4. In
// BesideTheCapsule, x 0.25 clears the capsule's 0.2 and meets the sphere about 0.166 before its
// middle.
const RayCase kRays[] = {
    {"AllLayersHitTheNearest",
     {0, 0.6f, -5},
     Vector3::forward(),
     100,
     LayerMask::All,
     "near",
     6.8f},
    {"MaskSkipsLayer3", {0, 0.6f, -5}, Vector3::forward(), 100, kAllBut3, "far", 8.7f},
    {"MaskSkipsBoth", {0, 0.6f, -5}, Vector3::forward(), 100, kAllBut3And5, "", 0},
    {"TooShort", {0, 0.6f, -5}, Vector3::forward(), 6.5f, LayerMask::All, "", 0},
    {"LengthJustReaches", {0, 0.6f, -5}, Vector3::forward(), 6.801f, LayerMask::All, "near", 6.8f},
    {"BesideTheCapsule",
     {0.25f, 0.6f, -5},
     Vector3::forward(),
     100,
     LayerMask::All,
     "far",
     9.0f - std::sqrt(0.09f - 0.0625f)},
    {"FromInsideSkipsThatShape",
     {0, 0.6f, 2},
     Vector3::forward(),
     100,
     LayerMask::All,
     "far",
     1.7f},
    {"CameraRayStopsAtAPlayer", kCamera, kToSpot, 1000, LayerMask::All, "near", -1},
    // The pass circle's ray: every layer but 0 and 3 reaches the field.
    {"PassCircleRayReachesTheField", kCamera, kToSpot, 1000, -10, "ground",
     std::sqrt(100.0f + 169.0f)},
    {"GroundLayerExcluded", kCamera, kToSpot, 1000, ~(LayerMask::Of(8) | LayerMask::Of(3)), "", 0},
    {"GroundOnlyFromAbove", {0, 2, -5}, Vector3::up(), 100, LayerMask::All, "", 0},
    {"ZeroDirection", {0, 0.6f, -5}, Vector3::zero(), 100, LayerMask::All, "", 0},
};

TEST_F(Rays, NearestHitWithinLengthAndMask) {
    for (const RayCase& c : kRays) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = s.world.Raycast(c.origin, c.direction, hit, c.length, c.mask);
        const std::string expected = c.expected;
        ASSERT_EQ(found, !expected.empty());
        if (!found) continue;
        EXPECT_EQ(hit.collider ? hit.collider->object()->name : "ground", expected);
        if (c.distance >= 0) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        }
        // Normalised because hit.distance is a length in the world, whatever the length of the
        // direction in the table.
        const Vector3 dir = c.direction.normalized();
        EXPECT_NEAR((hit.point - (c.origin + dir * hit.distance)).magnitude(), 0.0f, 1e-4f);
        EXPECT_LT(Vector3::Dot(hit.normal, dir), 0.0f) << "the normal faces the ray";
    }
}

// Out of the box (no ground layer set by the scene): a ray that skips layers 0 and 3 passes a
// player on the default layer and reaches the field.
TEST(DefaultGround, ThePassCircleMaskReachesTheFieldThroughAPlayer) {
    // The mask leaves out layer 0, where the player is, so the ground can be hit only if its
    // default layer is neither 0 nor 3. The second cast, along the same ray, proves that the
    // player really stands in the way.
    PhysicsScene s;
    s.Player("inTheWay", {0, 0, 2});
    RaycastHit hit;
    ASSERT_TRUE(s.world.Raycast(kCamera, kToSpot, hit, 1000, -10));
    EXPECT_EQ(hit.collider, nullptr) << "the ground, not the player";
    EXPECT_NEAR(hit.point.z, 3.0f, 1e-4f);
    ASSERT_TRUE(s.world.Raycast(kCamera, kToSpot, hit, 1000, LayerMask::All));
    EXPECT_NE(hit.collider, nullptr) << "an unmasked ray stops at the player";
}

// No step is run here: moving near from z 2 to 3 must lengthen the hit from 6.8 to 7.8 at once,
// and switching it off must let the ray through to far.
TEST_F(Rays, FollowTheTransformsAsTheyAreNow) {
    RaycastHit hit;
    s.t->Find("near")->localPosition = {0, 0, 3};
    ASSERT_TRUE(s.world.Raycast({0, 0.6f, -5}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 7.8f, 1e-4f);
    s.t->Find("near")->SetActive(false);
    ASSERT_TRUE(s.world.Raycast({0, 0.6f, -5}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->object()->name, "far");
}

// Ray casts reuse the shapes the last step left; whatever changed since (the pose, the size, the
// offset) must be seen by the next ray.
TEST(RayShapes, ChangesAfterAStepAreSeenByTheNextRay) {
    struct Case {
        const char* name;
        void (*change)(Object*, CapsuleCollider*);
        float distance;  // along +z from (0, 0.6, -5) to the changed capsule
    };
    const Case cases[] = {
        {"Unchanged", [](Object*, CapsuleCollider*) {}, 4.8f},
        {"Moved", [](Object* o, CapsuleCollider*) { o->localPosition.z = 2.0f; }, 6.8f},
        {"Wider", [](Object*, CapsuleCollider* c) { c->radius = 0.5f; }, 4.5f},
        {"Scaled", [](Object* o, CapsuleCollider*) { o->localScale = {2, 1, 2}; }, 4.6f},
        {"OffsetCentre", [](Object*, CapsuleCollider* c) { c->center = {0, 0.6f, 1.0f}; }, 5.8f},
        {"TurnedWithAnOffset",
         [](Object* o, CapsuleCollider* c) {
             // Half a turn about y carries the offset centre from z 1 to z -1, so the front lies
             // at -1.2, which is 3.8 from the ray's origin at -5.
             c->center = {0, 0.6f, 1.0f};
             o->localRotation = Quaternion::Euler(0, 180, 0);
         },
         3.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PhysicsScene s;
        Rigidbody* b = s.Player("p", {0, 0, 0});
        // The step has to come before the change, or there would be no shapes from a last step
        // that could have gone out of date.
        s.Steps(1);
        c.change(b->object(), test::ColliderOf<CapsuleCollider>(b));
        RaycastHit hit;
        ASSERT_TRUE(s.world.Raycast({0, 0.6f, -5}, Vector3::forward(), hit));
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // A grazing ray just inside the side is still a hit; just outside, none.
        const float r = test::ColliderOf<CapsuleCollider>(b)->radius * b->object()->localScale.x;
        const Vector3 centre = test::ColliderOf<CapsuleCollider>(b)->WorldCenter();
        // The ray is shifted along x, so the radius is scaled by x. These two casts test the width
        // of the shape, which the distance to its front does not show.
        EXPECT_TRUE(s.world.Raycast({centre.x + r * 0.9999f, 0.6f, -5}, Vector3::forward(), hit));
        EXPECT_FALSE(s.world.Raycast({centre.x + r * 1.0001f, 0.6f, -5}, Vector3::forward(), hit));
    }
}

struct Brain : Component {};

// The owner field wins while it holds a living component of the type asked for. Otherwise the
// collider's own object is searched, and the answer is null if it has no such component.
TEST(ColliderOwner, AContactReachesTheOwnerWithoutASearch) {
    test::PhysicsScene s;
    Rigidbody* a = s.Player("a", {0, 0, 0});
    Rigidbody* b = s.Player("b", {5, 0, 0});
    auto* brain = b->object()->AddComponent<Brain>();
    auto* capsule = test::ColliderOf<CapsuleCollider>(b);
    // Unset: the object's own component is found.
    EXPECT_EQ(capsule->Owner<Brain>(), brain);
    // Set to a component elsewhere (a parent's brain, say): that one answers.
    Object* elsewhere = s.t->CreateObject("elsewhere");
    auto* remote = elsewhere->AddComponent<Brain>();
    capsule->owner = remote;
    EXPECT_EQ(capsule->Owner<Brain>(), remote);
    // An owner of another type, or one destroyed, falls back to the object's own.
    capsule->owner = b;
    EXPECT_EQ(capsule->Owner<Brain>(), brain);
    capsule->owner = remote;
    // The test leaves the field alone here, and its type did match before, so the fallback depends
    // on noticing that the component is gone.
    s.t->Destroy(elsewhere);
    EXPECT_EQ(capsule->Owner<Brain>(), brain);
    EXPECT_EQ(test::ColliderOf<CapsuleCollider>(a)->Owner<Brain>(), nullptr);
}

}  // namespace
