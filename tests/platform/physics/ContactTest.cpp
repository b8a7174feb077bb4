/*
 * Checks when a contact begin is reported, to whom and in which order, by stepping small scenes of
 * capsules and balls and comparing a log with what each scene must produce. Recorders attached to
 * the objects append pairs of names, the receiver first and the other object second, so the log
 * keeps both the parties and the order of delivery. The begins arrive during a step, so each test
 * sets up or changes the scene first, steps, and then reads the entries that were added.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsScene.h"

using namespace kestrune;
using namespace kestrune::plat;
using test::ContactLog;
using test::ContactRecorder;
using test::PhysicsScene;

namespace {

// One step of a script: where the moving capsule stands, and what happens to the pair's ignore
// flag before the step.
enum class Flag { Keep, Ignore, Clear, IgnoreThenClear };
struct Move {
    float x;
    Flag flag = Flag::Keep;
};

constexpr float kFar = 2.0f;
constexpr float kNear = 0.39f;  // radii 0.2 + 0.2: overlapping

struct ContactCase {
    const char* name;
    std::vector<Move> script;
    std::vector<int> beginsAt;  // the steps (from 0) after which a begin was reported
};

class ContactBegin : public ::testing::TestWithParam<ContactCase> {};

// Runs the script step by step and notes the index of each step that added to the log. In Approach
// the distances are 2, 1, 0.6 and 0.39 against a radius sum of 0.4, so only step 3 overlaps.
// ApproachAgain gives {0, 2, 5}: a contact that has ended may begin anew, but step 3, still
// overlapping, stays silent.
TEST_P(ContactBegin, FiresOncePerTouchingStart) {
    const ContactCase& c = GetParam();
    PhysicsScene s;
    ContactLog log;
    // The still one: dynamic but fully frozen, so the script alone sets the distance.
    Rigidbody* still = s.Player("still", {0, 0, 0});
    still->constraints = Rigidbody::FreezeAll;
    // Two recorders on one object, told apart by their suffix, show that the callback reaches each
    // of them and not just the first one found.
    still->object()->AddComponent<ContactRecorder>(&log, ".1");
    still->object()->AddComponent<ContactRecorder>(&log, ".2");
    Rigidbody* mover = s.Player("mover", {kFar, 0, 0});
    mover->isKinematic = true;
    mover->object()->AddComponent<ContactRecorder>(&log);
    auto* a = test::ColliderOf<CapsuleCollider>(still);
    auto* b = test::ColliderOf<CapsuleCollider>(mover);

    std::vector<int> begins;
    for (size_t i = 0; i < c.script.size(); ++i) {
        const Move& m = c.script[i];
        // With no step in between, the flag ends where it began, yet the contact has to restart:
        // the case expects begins at 0 and 1. Merely comparing the flag from one step to the next
        // would miss this.
        if (m.flag == Flag::IgnoreThenClear) {
            s.world.IgnoreCollision(a, b, true);
            s.world.IgnoreCollision(a, b, false);
        } else if (m.flag != Flag::Keep) {
            s.world.IgnoreCollision(a, b, m.flag == Flag::Ignore);
        }
        mover->SetPosition({m.x, 0, 0});
        const size_t before = log.entries.size();
        s.Steps(1);
        const size_t added = log.entries.size() - before;
        if (added == 0) continue;
        // Every component of both objects, the lower body id first.
        ASSERT_EQ(added, 3u) << "step " << i;
        EXPECT_EQ(log.entries[before].first, "still.1");
        EXPECT_EQ(log.entries[before + 1].first, "still.2");
        EXPECT_EQ(log.entries[before + 1].second, "mover");
        EXPECT_EQ(log.entries[before + 2].first, "mover");
        EXPECT_EQ(log.entries[before + 2].second, "still");
        begins.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(begins, c.beginsAt);
}

// In IgnoredWhileTouchingThenUnignored the capsules never part, yet a begin is due at step 3,
// because ignoring the pair ended its first contact. The case names become test names, so they
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Contacts, ContactBegin,
    ::testing::Values(
        ContactCase{"Approach", {{kFar}, {1.0f}, {0.6f}, {kNear}}, {3}},
        ContactCase{"Stay", {{kFar}, {kNear}, {kNear}, {kNear}, {kNear}, {0.38f}, {0.3f}}, {1}},
        ContactCase{"Separate", {{kNear}, {kNear}, {1.0f}, {kFar}}, {0}},
        ContactCase{
            "ApproachAgain", {{kNear}, {1.0f}, {kNear}, {kNear}, {kFar}, {kNear}}, {0, 2, 5}},
        ContactCase{"IgnoredPair", {{kFar, Flag::Ignore}, {kNear}, {kNear}, {0.1f}, {kNear}}, {}},
        ContactCase{"UnignoredWhileOverlapping",
                    {{kFar, Flag::Ignore}, {kNear}, {kNear}, {kNear, Flag::Clear}, {kNear}},
                    {3}},
        ContactCase{"IgnoredWhileTouchingThenUnignored",
                    {{kNear}, {kNear, Flag::Ignore}, {kNear}, {kNear, Flag::Clear}, {kNear}},
                    {0, 3}},
        ContactCase{"IgnoredAndClearedBetweenTwoSteps",
                    {{kNear}, {kNear, Flag::IgnoreThenClear}, {kNear}},
                    {0, 1}},
        // Resetting every pair's flag (as after a play) must not restart contacts that never
        // were ignored.
        ContactCase{"ClearingANeverIgnoredPairKeepsItsContact",
                    {{kNear}, {kNear, Flag::Clear}, {kNear, Flag::Clear}, {kNear}},
                    {0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Within a pair the lower body is told first, and both are told before the next pair starts. x and
// y are about 0.18 apart, as are y and z. x and z, about 0.36 apart, also overlap with radii of
// 0.2, but they are missing from the list because both are kinematic.
TEST(ContactOrder, PairsArriveByLowerBodyIdThenHigher) {
    PhysicsScene s;
    ContactLog log;
    // Colliders made z, y, x but bodies added x, y, z: the body ids, not the creation order,
    // decide.
    std::vector<Object*> objects;
    for (const char* name : {"z", "y", "x"}) {
        Object* o = s.t->CreateObject(name);
        o->AddComponent<CapsuleCollider>()->radius = 0.2f;
        o->AddComponent<ContactRecorder>(&log);
        objects.push_back(o);
    }
    for (int i = 2; i >= 0; --i) {
        auto* b = objects[i]->AddComponent<Rigidbody>();
        b->useGravity = false;
        b->isKinematic = i != 1;  // "y" alone is dynamic; "x" and "z" cannot touch each other
        b->constraints = Rigidbody::FreezeAll;
    }
    objects[2]->localPosition = {-0.1f, 0, 0};
    objects[1]->localPosition = {0, 0, 0.15f};
    objects[0]->localPosition = {0.1f, 0, 0.3f};
    s.Steps(1);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"x", "y"}, {"y", "x"}, {"y", "z"}, {"z", "y"}};
    EXPECT_EQ(log.entries, expected);
}

// A callback that picks the ball up, as a catch does.
struct Catcher : Component {
    Object* hand = nullptr;
    void OnContactBegin(const Collision& c) override {
        if (c.other->name == "ball") c.other->SetParent(hand, false);
    }
};

// The ball overlaps both players, and the pair with first is served before the pair with second.
// The catch happens in that first pair, whose other half, the ball's own begin, is still
// delivered. The later pair is dropped for both sides, so the log holds one entry instead of
// three.
TEST(ContactOrder, ABeginMadeMootByAnEarlierCallbackIsNotSent) {
    PhysicsScene s;
    ContactLog log;
    Rigidbody* first = s.Player("first", {-0.15f, 0, 0});
    Rigidbody* second = s.Player("second", {0.15f, 0, 0});
    // Two kinematic bodies start no contact with each other, so second logs nothing about first
    // although they overlap.
    first->isKinematic = second->isKinematic = true;
    auto* catcher = first->object()->AddComponent<Catcher>();
    catcher->hand = s.t->CreateObject("hand", first->object());
    second->object()->AddComponent<ContactRecorder>(&log);
    Rigidbody* ball = s.Ball("ball", {0, 1, 0}, 0.1f);
    ball->constraints = Rigidbody::FreezeAll;  // held between the two, not squeezed out
    ball->object()->AddComponent<ContactRecorder>(&log);
    s.Steps(1);
    ASSERT_EQ(ball->object()->parent(), catcher->hand);
    // The ball saw the catch; the second player's begin came after it and is dropped.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0], (std::pair<std::string, std::string>{"ball", "first"}));
}

enum class Grow { CapsuleRadius, CapsuleHeight, SphereRadius, ObjectScale, CapsuleCentre };
struct GrowCase {
    const char* name;
    Grow what;
    Vector3 ballAt;
};

class RunTimeSize : public ::testing::TestWithParam<GrowCase> {};

TEST_P(RunTimeSize, ChangingAShapeStartsAContactAtTheNextStep) {
    const GrowCase& c = GetParam();
    PhysicsScene s;
    ContactLog log;
    Rigidbody* p = s.Player("p", {0, 0, 0}, 0.1f);
    p->isKinematic = true;
    Rigidbody* ball = s.Ball("ball", c.ballAt, 0.1f);
    ball->constraints = Rigidbody::FreezeAll;
    ball->object()->AddComponent<ContactRecorder>(&log);
    // The shapes have been through several steps before the change, and the empty log proves that
    // the later begin comes from the change alone.
    s.Steps(3);
    ASSERT_TRUE(log.entries.empty());
    switch (c.what) {
        case Grow::CapsuleRadius: test::ColliderOf<CapsuleCollider>(p)->radius = 0.4f; break;
        case Grow::CapsuleHeight: test::ColliderOf<CapsuleCollider>(p)->height = 2.0f; break;
        case Grow::SphereRadius: test::ColliderOf<SphereCollider>(ball)->radius = 0.3f; break;
        case Grow::ObjectScale: p->object()->localScale = {4, 1, 4}; break;
        case Grow::CapsuleCentre: test::ColliderOf<CapsuleCollider>(p)->center = {0.2f, 0.6f, 0}; break;
    }
    s.Steps(1);
    EXPECT_EQ(log.entries.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, RunTimeSize,
    ::testing::Values(GrowCase{"CatchRadius", Grow::CapsuleRadius, {0.35f, 0.6f, 0}},
                      GrowCase{"RushMoveHeight", Grow::CapsuleHeight, {0, 1.45f, 0}},
                      GrowCase{"PitchRadius", Grow::SphereRadius, {0.35f, 0.6f, 0}},
                      GrowCase{"WiderObject", Grow::ObjectScale, {0.35f, 0.6f, 0}},
                      GrowCase{"CentreMoved", Grow::CapsuleCentre, {0.35f, 0.6f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FastBallCase {
    const char* name;
    float speed;
    float ballRadius;
    float capsuleRadius;
    // Sideways shift of the capsule from the ball's line: with radii of 0.1 each, 0.19 still
    // grazes and 0.23 misses.
    float offsetX;
    float capsuleSpeed;  // towards the ball
    size_t contacts;
    bool staysInFront;  // head on: the ball is stopped, not merely deflected
};

class FastBall : public ::testing::TestWithParam<FastBallCase> {};

// At speed 30 a step of 0.02 covers 0.6, so the ball stands at z -0.3 after four steps and would
// stand at 0.3 after five, both outside the radius sum of 0.2. At 60 it would jump from -0.3 to
// 0.9.
TEST_P(FastBall, HitsAThinCapsuleInsteadOfPassingThrough) {
    const FastBallCase& c = GetParam();
    PhysicsScene s;
    ContactLog log;
    Rigidbody* p = s.Player("receiver", {c.offsetX, 0, 0}, c.capsuleRadius, 90.0f);
    p->drag = 14;
    p->velocity = {0, 0, -c.capsuleSpeed};
    p->object()->AddComponent<ContactRecorder>(&log);
    // Chosen so that no step ends with the two overlapping: only the sweep can see the hit.
    Rigidbody* ball = s.Ball("ball", {0, 1.0f, -2.7f}, c.ballRadius);
    ball->useGravity = false;
    ball->velocity = {0, 0, c.speed};
    s.Steps(20);
    ASSERT_EQ(log.entries.size(), c.contacts);
    if (c.contacts > 0) {
        EXPECT_EQ(log.entries[0].second, "ball");
    }
    if (c.staysInFront) {
        EXPECT_LT(ball->object()->position().z, p->object()->position().z);
        EXPECT_LT(ball->velocity.z, 1.0f);
    } else {
        EXPECT_GT(ball->object()->position().z, 3.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, FastBall,
    ::testing::Values(FastBallCase{"PassAt30", 30, 0.1f, 0.1f, 0, 0, 1, true},
                      FastBallCase{"DeadBallRadiusAt60", 60, 0.04f, 0.1f, 0, 0, 1, true},
                      FastBallCase{"ReceiverRunningAtIt", 30, 0.1f, 0.1f, 0, 8, 1, true},
                      FastBallCase{"GlancingEdgeDeflects", 30, 0.1f, 0.1f, 0.19f, 0, 1, false},
                      FastBallCase{"PassesBeside", 30, 0.1f, 0.1f, 0.23f, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
