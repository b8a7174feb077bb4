// The state machine on small controllers built in code: events, playback speed, damping,
// conditions, exit times, blends, curves, attachment points and the reset on activation.
#include <cmath>

#include "AnimationFixture.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace kestrune;
using namespace kestrune::plat;
using test::Hash;
using AnimationTest = test::AnimationTest;

namespace {

// One state playing one clip with an event "Hit" and a constant root velocity.
std::shared_ptr<const AnimatorController> OneClip(bool loop, float eventTime, Vector3 velocity = {}) {
    // The clip always lasts one second, so an event time reads as both seconds and a fraction of
    // the clip. The name "Only" and the layer name "Base Layer" are not parameters; a test that
    // needs to choose states builds its own controller.
    auto c = std::make_shared<AnimatorController>("One");
    AnimationClip clip{.name = "Clip", .length = 1.0f, .loop = loop};
    clip.events.push_back({eventTime, "Hit", 0});
    // A zero velocity adds no root motion key at all, so the event tests run on a clip without
    // root motion instead of one with a key of value zero.
    if (velocity.sqrMagnitude() > 0.0f) clip.rootMotion.push_back({0.0f, velocity});
    c->AddClip(std::move(clip));
    const int base = c->AddLayer("Base Layer");
    c->AddState(base, "Only", "Clip");
    // EXPECT and not ASSERT: the ASSERT macros return from the function with no value, which does
    // not compile in a function that returns a pointer. A failed Finish is still reported, but the
    // controller is handed out all the same.
    EXPECT_TRUE(c->Finish().ok());
    return c;
}

// ---- events ---------------------------------------------------------------------------------

struct EventCase {
    // Also used as the suffix of the generated test name, so it must be unique within the suite
    // and hold only letters and digits, as googletest demands.
    const char* name;
    bool loop;
    float eventTime;
    std::vector<float> steps;  // seconds of a 1-second clip
    // Expected number of calls over all steps together, not per step.
    int fires;
};

class EventTiming : public test::AnimationTest, public ::testing::WithParamInterface<EventCase> {};

// Evaluates the steps one after another on a single animator and counts the "Hit" calls. The count
// depends on the time range each step covers: a range that skips over the event must still fire
// it, and two ranges that meet at the event must fire it once between them.
TEST_P(EventTiming, FiresOncePerPass) {
    const EventCase& c = GetParam();
    Animator* a = MakeAnimator(OneClip(c.loop, c.eventTime));
    for (float dt : c.steps) a->Evaluate(dt);
    EXPECT_EQ(recorder->Count("Hit"), c.fires);
}

// The parentheses matter: they pick the constructor taking a count and a value. With braces the
// two arguments would be read as a list of elements instead.
std::vector<float> Repeat(float dt, int n) { return std::vector<float>(n, dt); }

INSTANTIATE_TEST_SUITE_P(
    Animator, EventTiming,
    ::testing::Values(
        EventCase{"OneStepJumpsFrom04To06", false, 0.5f, {0.4f, 0.2f}, 1},
        EventCase{"StepLandsExactlyOnTheEvent", false, 0.5f, {0.25f, 0.25f, 0.25f}, 1},
        EventCase{"ManySmallSteps", false, 0.5f, Repeat(0.02f, 60), 1},
        EventCase{"OneStepOverTheWholeClip", false, 0.5f, {1.5f}, 1},
        EventCase{"HeldAfterTheEndOfAClipThatDoesNotLoop", false, 0.5f, Repeat(0.3f, 10), 1},
        EventCase{"BeforeTheEvent", false, 0.5f, {0.2f, 0.2f}, 0},
        EventCase{"TwoLoopsOfALoopingClip", true, 0.5f, Repeat(0.02f, 100), 2},
        EventCase{"OneStepJumpsOverTwoLoops", true, 0.5f, {0.4f, 2.2f}, 3},
        EventCase{"EventAtTheStartFiresOnEntry", false, 0.0f, {0.1f, 0.1f}, 1},
        EventCase{"EventAtTheStartOfEachLoop", true, 0.0f, Repeat(0.05f, 41), 3},
        EventCase{"EventAtTheEnd", false, 1.0f, Repeat(0.1f, 15), 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationTest, EventsReachEveryEnabledComponentWithTheirArgument) {
    auto c = std::make_shared<AnimatorController>("Args");
    AnimationClip clip{.name = "Clip", .length = 1.0f};
    // The later event is added first, so the order expected below can only come from sorting by
    // time, not from the order of insertion.
    clip.events.push_back({0.5f, "ExecuteHandoff", 1});
    clip.events.push_back({0.2f, "Early", 0});
    c->AddClip(std::move(clip));
    c->AddState(c->AddLayer("Base Layer"), "Only", "Clip");
    ASSERT_TRUE(c->Finish().ok());
    Animator* a = MakeAnimator(c);
    // Two more recorders on the same object: one enabled, which must hear exactly what the first
    // hears, and one disabled, which must hear nothing.
    auto* second = a->object()->AddComponent<test::EventRecorder>();
    auto* off = a->object()->AddComponent<test::EventRecorder>();
    off->SetEnabled(false);
    a->Evaluate(1.0f);
    // The recorder writes an event with argument 0 as its bare name and one with another argument
    // as name(argument), which is why only the second entry carries a number.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"Early", "ExecuteHandoff(1)"})) << "in time order";
    EXPECT_EQ(second->events, recorder->events);
    EXPECT_TRUE(off->events.empty());
}

TEST_F(AnimationTest, AnEventNobodyHandlesIsLoggedOnce) {
    Animator* a = MakeAnimator(OneClip(true, 0.5f));
    // The recorder still notes every event but reports it as not handled, so the calls can be
    // counted while the animator sees no taker.
    recorder->handle = false;
    // Each step covers one whole loop and so passes 0.5 once, giving five calls. Only the log line
    // is limited to one; delivery has to go on for every loop.
    for (int i = 0; i < 5; ++i) a->Evaluate(1.0f);
    EXPECT_EQ(recorder->Count("Hit"), 5);
    int lines = 0;
    // The comparison gives 0 or 1, so the sum is the number of matching lines.
    for (const auto& l : t->log.Lines()) lines += l.find("no component handles the event Hit") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// Switches its own object off from inside the event call, while the animator is still in the
// middle of Evaluate. It returns true so that the event counts as handled.
struct Deactivator : Component {
    bool OnEvent(const std::string&, int) override {
        object()->SetActive(false);
        return true;
    }
};

TEST_F(AnimationTest, AHandlerThatDeactivatesTheObjectEndsTheEvaluation) {
    auto c = std::make_shared<AnimatorController>("Stop");
    AnimationClip clip{.name = "Clip", .length = 1.0f};
    clip.events.push_back({0.2f, "First", 0});
    clip.events.push_back({0.4f, "Second", 0});
    c->AddClip(std::move(clip));
    c->AddState(c->AddLayer("Base Layer"), "Only", "Clip");
    ASSERT_TRUE(c->Finish().ok());
    // Built by hand because the order of components matters: the Deactivator stands before the
    // recorder and so hears "First" before it. With the recorder ahead, it would have noted
    // "First" before the object went inactive and the empty list below would not hold.
    Object* o = t->CreateObject("body");
    o->AddComponent<Deactivator>();
    recorder = o->AddComponent<test::EventRecorder>();
    Animator* a = o->AddComponent<Animator>(c);
    // One step passes both 0.2 and 0.4. After the handler for "First" returns, neither the
    // remaining component nor the event "Second" may be served.
    a->Evaluate(1.0f);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_TRUE(recorder->events.empty()) << "the deactivated object's components hear nothing more";
    o->SetActive(true);
    // Activation starts the entry state from 0. A value near 1 here would mean that the
    // interrupted one-second step still wrote its time after the handler had switched the object
    // off.
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0.0f);
}

// ---- playback speed ---------------------------------------------------------------------------

struct SpeedCase {
    const char* name;
    float speed;
    // True puts a Rigidbody on the animated object, so that the root motion has to go through
    // physics; false lets it move the object itself.
    bool body;
};

class PlaybackSpeed : public test::AnimationTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(PlaybackSpeed, ScalesTheTimeToAnEventAndTheRootMotion) {
    const SpeedCase& c = GetParam();
    // Speed 1 as the reference, then the case's speed; both on the same kind of object.
    auto run = [&](float speed, double& eventTime, float& distance) {
        // A root velocity of 2 along z, and a looping clip, so the motion goes on for the whole
        // run at either speed.
        Animator* a = MakeAnimator(OneClip(true, 0.5f, {0.0f, 0.0f, 2.0f}));
        if (c.body) {
            auto* rb = a->object()->AddComponent<Rigidbody>();
            // Gravity would add to the distance, which is measured over all three axes. The high
            // drag stays on: the distance is still expected to be exactly velocity times time, so
            // drag must not eat into root motion.
            rb->useGravity = false;
            rb->drag = 14.0f;
        }
        a->speed = speed;
        const Vector3 start = a->object()->position();
        // The clock runs on from one run to the next, so the event time is taken relative to the
        // start of this run.
        const double t0 = t->time.time();
        t->RunFrames(100);  // two seconds of steps
        // ASSERT leaves only this lambda, not the test. The results then keep their initial 0, and
        // the distance checks below fail as well.
        ASSERT_FALSE(recorder->times.empty());
        eventTime = recorder->times.front() - t0;
        distance = (a->object()->position() - start).magnitude();
        // The object is removed and a frame run before the next run builds its own, so that the
        // two measurements do not share the scene.
        t->Destroy(a->object());
        t->RunFrame();
    };
    double refTime = 0.0, time = 0.0;
    float refDistance = 0.0f, distance = 0.0f;
    run(1.0f, refTime, refDistance);
    run(c.speed, time, distance);
    // Two seconds at velocity 2 give 4. This also guards the checks that follow: if the reference
    // run did not move, comparing the other run with it would mean little.
    EXPECT_NEAR(refDistance, 4.0f, 1e-3f);
    EXPECT_NEAR(distance, 4.0f * c.speed, 1e-3f);
    // The event sits at 0.5 s of the clip: speed 2 should reach it after 0.25 s and speed 0.5
    // after 1 s. Events are seen only at whole steps of 0.02 s, so the tolerance is one step and a
    // little for rounding.
    EXPECT_NEAR(time, refTime / c.speed, 0.021) << "within one step";
}

INSTANTIATE_TEST_SUITE_P(Animator, PlaybackSpeed,
                         ::testing::Values(SpeedCase{"DoubleMovingTheObject", 2.0f, false},
                                           SpeedCase{"DoubleThroughItsRigidbody", 2.0f, true},
                                           SpeedCase{"HalfThroughItsRigidbody", 0.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- damped floats ----------------------------------------------------------------------------

struct DampCase {
    const char* name;
    // dampTime is in seconds, and the step passed along with it is too.
    float from, to, dampTime;
};

class DampedFloat : public test::AnimationTest, public ::testing::WithParamInterface<DampCase> {};

TEST_P(DampedFloat, ApproachesItsTargetWithoutOvershoot) {
    const DampCase& c = GetParam();
    auto ctl = std::make_shared<AnimatorController>("Damp");
    ctl->AddParameter("Speed", AnimatorParameterType::Float);
    ctl->AddClip({.name = "Clip", .length = 1.0f, .loop = true});
    ctl->AddState(ctl->AddLayer("Base Layer"), "Only", "Clip");
    ASSERT_TRUE(ctl->Finish().ok());
    Animator* a = MakeAnimator(ctl);
    const int id = Hash("Speed");
    a->SetFloat(id, c.from);
    // The sign turns both directions into one case: multiplied by dir, movement towards the target
    // is never negative and the remaining way never positive. From 5.5 to 0, dir is -1 and a step
    // from 5.5 to 5 gives +0.5.
    const float dir = c.to > c.from ? 1.0f : -1.0f;
    float last = c.from;
    // 200 steps of 0.02 s make 4 s, eight times the longest damping time in the cases, so each of
    // them has time to settle.
    for (int i = 0; i < 200; ++i) {
        a->SetFloat(id, c.to, c.dampTime, 0.02f);
        const float v = a->GetFloat(id);
        // Greater or equal, since the value may stand still once it has reached the target.
        ASSERT_GE((v - last) * dir, 0.0f) << "step " << i << ": moved away from the target";
        ASSERT_LE((v - c.to) * dir, 0.0f) << "step " << i << ": overshot to " << v;
        last = v;
    }
    // The short form of SetFloat writes the value at once, which puts the parameter back at its
    // start before one damped step is measured. That step is at most a fifth of the damping time,
    // so it must cover less than half of the way: for 0 to 5.5, less than 2.75.
    EXPECT_NEAR(last, c.to, 1e-3f);
    // Halfway after roughly the damping time, not at once.
    a->SetFloat(id, c.from);
    a->SetFloat(id, c.to, c.dampTime, 0.02f);
    EXPECT_LT(std::fabs(a->GetFloat(id) - c.from), std::fabs(c.to - c.from) * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Animator, DampedFloat,
                         ::testing::Values(DampCase{"RunningUp", 0.0f, 5.5f, 0.1f},
                                           DampCase{"Stopping", 5.5f, 0.0f, 0.1f},
                                           DampCase{"SlowDamping", 0.0f, 5.5f, 0.5f},
                                           DampCase{"AcrossZero", 2.0f, -3.0f, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationTest, ADampedSetWithoutElapsedTimeChangesNothing) {
    auto ctl = std::make_shared<AnimatorController>("Damp");
    ctl->AddParameter("Speed", AnimatorParameterType::Float, 1.0f);
    ctl->AddClip({.name = "Clip", .length = 1.0f});
    ctl->AddState(ctl->AddLayer("Base Layer"), "Only", "Clip");
    ASSERT_TRUE(ctl->Finish().ok());
    Animator* a = MakeAnimator(ctl);
    // A step of zero is the edge case for any formula that divides by elapsed time. The parameter
    // must keep its default of 1 and not jump to 5.5 or become NaN.
    a->SetFloat(Hash("Speed"), 5.5f, 0.1f, 0.0f);  // a paused frame
    EXPECT_FLOAT_EQ(a->GetFloat(Hash("Speed")), 1.0f);
    a->SetFloat(Hash("Speed"), 5.5f, 0.1f, 0.02f);
    // A NaN stored by the zero step would carry over into this one, so the next ordinary step is
    // checked for a finite value that has moved towards the target.
    EXPECT_TRUE(std::isfinite(a->GetFloat(Hash("Speed"))));
    EXPECT_GT(a->GetFloat(Hash("Speed")), 1.0f);
}

// ---- conditions -------------------------------------------------------------------------------

struct ConditionCase {
    const char* name;
    const char* parameter;
    ConditionMode mode;
    // Always a float, also for int parameters. The If and IfNot rows pass 0 and do not depend on
    // it.
    float threshold;
    // A plain function pointer, which the lambdas in the table can convert to because they capture
    // nothing. They run before the single evaluation; an empty one leaves the parameter at its
    // default.
    void (*set)(Animator&);
    bool moves;
};

class Conditions : public test::AnimationTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(Conditions, DecideTheTransition) {
    const ConditionCase& c = GetParam();
    auto ctl = std::make_shared<AnimatorController>("Cond");
    // All four parameter types exist in each case, and the case's one condition names the
    // parameter it uses.
    ctl->AddParameter("f", AnimatorParameterType::Float);
    ctl->AddParameter("i", AnimatorParameterType::Int);
    ctl->AddParameter("b", AnimatorParameterType::Bool);
    ctl->AddParameter("go", AnimatorParameterType::Trigger);
    ctl->AddClip({.name = "Clip", .length = 1.0f, .loop = true});
    const int base = ctl->AddLayer("Base Layer");
    const int from = ctl->AddState(base, "A", "Clip");
    const int to = ctl->AddState(base, "B", "Clip");
    // With neither a duration nor an exit time the transition completes within the step that takes
    // it. That is why one short evaluation is enough to read the outcome from the current state.
    ctl->AddTransition(base, {.from = from, .to = to, .conditions = {{c.parameter, c.mode, c.threshold}}});
    ASSERT_TRUE(ctl->Finish().ok());
    Animator* a = MakeAnimator(ctl);
    c.set(*a);
    a->Evaluate(0.02f);
    EXPECT_EQ(test::AnimationTest::StateOf(a), Hash(c.moves ? "Base Layer.B" : "Base Layer.A"));
}

// Greater is strict: 0.1 against a threshold of 0.1 stays in A. Rows that set nothing rely on the
// defaults: int 0 fails NotEqual 0, and an unset bool fails If but passes IfNot. The last row sets
// and resets the trigger before any evaluation, so no transition may see it.
INSTANTIATE_TEST_SUITE_P(
    Animator, Conditions,
    ::testing::Values(
        ConditionCase{"FloatGreater", "f", ConditionMode::Greater, 0.1f, [](Animator& a) { a.SetFloat(Hash("f"), 0.2f); }, true},
        ConditionCase{"FloatNotGreaterAtTheThreshold", "f", ConditionMode::Greater, 0.1f, [](Animator& a) { a.SetFloat(Hash("f"), 0.1f); }, false},
        ConditionCase{"FloatLess", "f", ConditionMode::Less, 0.1f, [](Animator& a) { a.SetFloat(Hash("f"), 0.05f); }, true},
        ConditionCase{"IntLessThanZero", "i", ConditionMode::Less, 0.0f, [](Animator& a) { a.SetInteger(Hash("i"), -1); }, true},
        ConditionCase{"IntEquals", "i", ConditionMode::Equals, 7.0f, [](Animator& a) { a.SetInteger(Hash("i"), 7); }, true},
        ConditionCase{"IntNotEquals", "i", ConditionMode::Equals, 7.0f, [](Animator& a) { a.SetInteger(Hash("i"), 6); }, false},
        ConditionCase{"IntNotEqual", "i", ConditionMode::NotEqual, 0.0f, [](Animator& a) { a.SetInteger(Hash("i"), 3); }, true},
        ConditionCase{"IntNotEqualHeldByEquality", "i", ConditionMode::NotEqual, 0.0f, [](Animator&) {}, false},
        ConditionCase{"BoolIf", "b", ConditionMode::If, 0.0f, [](Animator& a) { a.SetBool(Hash("b"), true); }, true},
        ConditionCase{"BoolIfUnset", "b", ConditionMode::If, 0.0f, [](Animator&) {}, false},
        ConditionCase{"BoolIfNot", "b", ConditionMode::IfNot, 0.0f, [](Animator&) {}, true},
        ConditionCase{"Trigger", "go", ConditionMode::If, 0.0f, [](Animator& a) { a.SetTrigger(Hash("go")); }, true},
        ConditionCase{"TriggerReset", "go", ConditionMode::If, 0.0f,
                      [](Animator& a) {
                          a.SetTrigger(Hash("go"));
                          a.ResetTrigger(Hash("go"));
                      },
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationTest, ATriggerIsConsumedByItsTransitionAndKeptOtherwise) {
    auto ctl = std::make_shared<AnimatorController>("Trig");
    ctl->AddParameter("go", AnimatorParameterType::Trigger);
    ctl->AddParameter("ready", AnimatorParameterType::Bool);
    ctl->AddClip({.name = "Clip", .length = 1.0f, .loop = true});
    const int base = ctl->AddLayer("Base Layer");
    const int a0 = ctl->AddState(base, "A", "Clip");
    const int b0 = ctl->AddState(base, "B", "Clip");
    // Conditions of one transition are joined by "and". The way back from B needs only "go", so a
    // trigger left set after the first transition would show up as a return to A.
    ctl->AddTransition(base, {.from = a0, .to = b0, .conditions = {{"go", ConditionMode::If}, {"ready", ConditionMode::If}}});
    ctl->AddTransition(base, {.from = b0, .to = a0, .conditions = {{"go", ConditionMode::If}}});
    ASSERT_TRUE(ctl->Finish().ok());
    Animator* a = MakeAnimator(ctl);
    // Only one of the two conditions holds now. A trigger is used up when a transition is taken,
    // not when it is merely tested.
    a->SetTrigger(Hash("go"));
    a->Evaluate(0.02f);
    EXPECT_EQ(StateOf(a), Hash("Base Layer.A"));
    EXPECT_TRUE(a->GetBool(Hash("go"))) << "kept while the other condition fails";
    a->SetBool(Hash("ready"), true);
    a->Evaluate(0.02f);
    EXPECT_EQ(StateOf(a), Hash("Base Layer.B"));
    EXPECT_FALSE(a->GetBool(Hash("go"))) << "consumed, so B does not go straight back";
    // A further step gives B the chance to leave; with "go" consumed it must stay.
    a->Evaluate(0.02f);
    EXPECT_EQ(StateOf(a), Hash("Base Layer.B"));
}

// ---- exit times, blends, any state ------------------------------------------------------------

TEST_F(AnimationTest, ExitTimeOfAClipThatDoesNotLoopStaysReachedOnceItPassed) {
    auto ctl = std::make_shared<AnimatorController>("Exit");
    ctl->AddParameter("b", AnimatorParameterType::Bool);
    ctl->AddClip({.name = "Clip", .length = 1.0f});
    const int base = ctl->AddLayer("Base Layer");
    const int a0 = ctl->AddState(base, "A", "Clip");
    const int b0 = ctl->AddState(base, "B", "Clip");
    // Both the exit time and the condition must hold. The three steps end at 0.4, 0.8 and 1.2,
    // with "b" switched off just for the one that crosses 0.5.
    ctl->AddTransition(base, {.from = a0, .to = b0, .hasExitTime = true, .exitTime = 0.5f,
                              .conditions = {{"b", ConditionMode::If}}});
    ASSERT_TRUE(ctl->Finish().ok());
    Animator* a = MakeAnimator(ctl);
    a->SetBool(Hash("b"), true);
    a->Evaluate(0.4f);
    EXPECT_EQ(StateOf(a), Hash("Base Layer.A")) << "before the exit time";
    // Lets the clip pass its exit time without taking the transition. On the last step 0.5 already
    // lies behind, so the animator has to compare the time reached and not look for a crossing
    // within the step.
    a->SetBool(Hash("b"), false);
    a->Evaluate(0.4f);
    EXPECT_EQ(StateOf(a), Hash("Base Layer.A"));
    a->SetBool(Hash("b"), true);
    a->Evaluate(0.4f);  // at 1.2, long past the exit time
    EXPECT_EQ(StateOf(a), Hash("Base Layer.B"));
}

// Unlike a clip that plays once, a looping one offers its exit time only in the step that crosses
// it. With the condition set late, at 0.6, the transition has to wait for the next pass at 1.5.
TEST_F(AnimationTest, ExitTimeOfALoopingClipComesRoundEveryLoop) {
    auto ctl = std::make_shared<AnimatorController>("Loop");
    ctl->AddParameter("b", AnimatorParameterType::Bool);
    ctl->AddClip({.name = "Clip", .length = 1.0f, .loop = true});
    const int base = ctl->AddLayer("Base Layer");
    const int a0 = ctl->AddState(base, "A", "Clip");
    const int b0 = ctl->AddState(base, "B", "Clip");
    ctl->AddTransition(base, {.from = a0, .to = b0, .hasExitTime = true, .exitTime = 0.5f,
                              .conditions = {{"b", ConditionMode::If}}});
    ASSERT_TRUE(ctl->Finish().ok());
    Animator* a = MakeAnimator(ctl);
    a->Evaluate(0.6f);                 // passes 0.5 with b unset
    a->SetBool(Hash("b"), true);
    a->Evaluate(0.3f);                 // 0.9: between two passes of 0.5
    EXPECT_EQ(StateOf(a), Hash("Base Layer.A"));
    a->Evaluate(0.3f);                 // 1.2
    EXPECT_EQ(StateOf(a), Hash("Base Layer.A"));
    a->Evaluate(0.4f);                 // 1.6 passes 1.5
    EXPECT_EQ(StateOf(a), Hash("Base Layer.B"));
}

TEST_F(AnimationTest, ATransitionBlendsRootMotionOverItsDuration) {
    auto ctl = std::make_shared<AnimatorController>("Blend");
    ctl->AddParameter("go", AnimatorParameterType::Bool);
    // A clip without root motion counts as velocity 0 in the blend, so the blended z velocity
    // divided by 4 is directly the weight of B.
    ctl->AddClip({.name = "Still", .length = 1.0f, .loop = true});
    AnimationClip run{.name = "Run", .length = 1.0f, .loop = true};
    run.rootMotion.push_back({0.0f, {0.0f, 0.0f, 4.0f}});
    ctl->AddClip(std::move(run));
    const int base = ctl->AddLayer("Base Layer");
    const int a0 = ctl->AddState(base, "A", "Still");
    const int b0 = ctl->AddState(base, "B", "Run");
    ctl->AddTransition(base, {.from = a0, .to = b0, .duration = 0.2f, .conditions = {{"go", ConditionMode::If}}});
    ASSERT_TRUE(ctl->Finish().ok());
    Animator* a = MakeAnimator(ctl);
    a->SetBool(Hash("go"), true);
    // This step only starts the blend; its 0.02 s do not count towards the duration. The next 0.1
    // s are then exactly half of 0.2 s and give 2.0. Were the first step counted, the weight would
    // be 0.6 and the velocity 2.4.
    a->Evaluate(0.02f);
    EXPECT_TRUE(a->IsInTransition(0));
    // During a blend the state being left remains the current one, and the destination is reported
    // as the next state. The switch comes when the blend ends.
    EXPECT_EQ(StateOf(a), Hash("Base Layer.A"));
    EXPECT_EQ(a->GetNextStateInfo(0).fullPathHash, Hash("Base Layer.B"));
    a->Evaluate(0.1f);
    EXPECT_NEAR(a->rootVelocity().z, 2.0f, 1e-4f) << "halfway through the blend";
    a->Evaluate(0.1f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_EQ(StateOf(a), Hash("Base Layer.B"));
    EXPECT_NEAR(a->rootVelocity().z, 4.0f, 1e-4f);
}

TEST_F(AnimationTest, AnyStateTransitionsDoNotRestartTheirOwnDestination) {
    // The same setup with and without canTransitionToSelf; the condition stays true throughout, so
    // each step offers the transition again.
    for (bool self : {false, true}) {
        auto ctl = std::make_shared<AnimatorController>("Any");
        ctl->AddParameter("i", AnimatorParameterType::Int);
        ctl->AddClip({.name = "Clip", .length = 1.0f, .loop = true});
        const int base = ctl->AddLayer("Base Layer");
        ctl->AddState(base, "A", "Clip");
        const int b0 = ctl->AddState(base, "B", "Clip");
        // Leaving out `from` makes this a transition from any state, B itself included.
        ctl->AddTransition(base, {.to = b0, .canTransitionToSelf = self, .conditions = {{"i", ConditionMode::Equals, 1}}});
        ASSERT_TRUE(ctl->Finish().ok());
        Animator* a = MakeAnimator(ctl);
        a->SetInteger(Hash("i"), 1);
        // The first step enters B at time 0. Without self-transitions the other nine add up to 9 *
        // 0.05 = 0.45; with them B starts over in each step and its time stays near 0.
        for (int k = 0; k < 10; ++k) a->Evaluate(0.05f);
        EXPECT_EQ(StateOf(a), Hash("Base Layer.B"));
        if (self)
            EXPECT_LT(a->GetCurrentStateInfo(0).normalizedTime, 0.01f) << "restarted every step";
        else
            EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.45f, 1e-4f);
    }
}

// A blend from A to B of 0.4 s, and an any-state transition to C (or back to A) on "hit" that
// may interrupt it. The blend starts on the first step; "hit" comes at 0.1 s and lasts 0.1 s.
struct InterruptCase {
    const char* name;
    bool interrupts;
    const char* to;
    const char* after;  // the current state 0.3 s after "hit" went off
    bool enteredOnHit;  // `after` was entered on the first step that saw "hit"
};

class Interrupts : public test::AnimationTest, public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(Interrupts, AShortConditionIsTakenOnlyByAnInterruptingTransition) {
    const InterruptCase& c = GetParam();
    auto ctl = std::make_shared<AnimatorController>("Interrupt");
    ctl->AddParameter("go", AnimatorParameterType::Bool);
    ctl->AddParameter("hit", AnimatorParameterType::Bool);
    AnimationClip clip{.name = "Clip", .length = 1.0f};
    // An event at half of the clip that all three states share, used below to tell whether a
    // dropped state is still playing.
    clip.events.push_back({0.5f, "Half", 0});
    ctl->AddClip(std::move(clip));
    const int base = ctl->AddLayer("Base Layer");
    const int a0 = ctl->AddState(base, "A", "Clip");
    const int b0 = ctl->AddState(base, "B", "Clip");
    ctl->AddState(base, "C", "Clip");
    ctl->AddTransition(base, {.from = a0, .to = b0, .duration = 0.4f, .conditions = {{"go", ConditionMode::If}}});
    // The destination is looked up by name, so the states have to be added before this line.
    ctl->AddTransition(base, {.to = ctl->FindState(base, c.to),
                              .duration = 0.05f,
                              .interrupts = c.interrupts,
                              .conditions = {{"hit", ConditionMode::If}}});
    ASSERT_TRUE(ctl->Finish().ok());
    Animator* a = MakeAnimator(ctl);
    a->SetBool(Hash("go"), true);
    // The first step starts the blend and the other four advance it by 0.08 of 0.4 s, which leaves
    // it well under way when "hit" comes.
    for (int k = 0; k < 5; ++k) a->Evaluate(0.02f);
    ASSERT_TRUE(a->IsInTransition(0));
    // Cleared so that a return to A does not at once start the blend to B again.
    a->SetBool(Hash("go"), false);
    a->SetBool(Hash("hit"), true);
    // "hit" is on for five steps only. The blend needs 20 steps after its start, so a transition
    // that has to wait for its end finds "hit" already off.
    for (int k = 0; k < 5; ++k) a->Evaluate(0.02f);
    a->SetBool(Hash("hit"), false);
    // Brings the total to 24 steps after the start of the blend, or 0.48 s, enough for an
    // uninterrupted blend of 0.4 s to finish in B.
    for (int k = 0; k < 15; ++k) a->Evaluate(0.02f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_EQ(StateOf(a), Hash((std::string("Base Layer.") + c.after).c_str()));
    if (c.enteredOnHit) {
        // Entered at 0 on the first step with "hit", then 4 more steps with it and 15 without: 19
        // * 0.02 = 0.38. For the case that goes back to A this also shows a fresh start, since A
        // had already been playing before the interruption.
        EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.38f, 1e-4f) << "entered when it interrupted";
        // The entered state has only reached 0.38, short of the event at 0.5, so a "Half" could
        // come only from a state that was dropped.
        EXPECT_EQ(recorder->Count("Half"), 0) << "the dropped states raise nothing more";
    }
}

INSTANTIATE_TEST_SUITE_P(Animator, Interrupts,
                         ::testing::Values(InterruptCase{"InterruptingTakesItAtOnce", true, "C", "C", true},
                                           InterruptCase{"BackIntoTheStateBeingLeft", true, "A", "A", true},
                                           InterruptCase{"OrdinaryWaitsAndMissesIt", false, "C", "B", false},
                                           InterruptCase{"NeverIntoTheBlendsOwnDestination", true, "B", "B", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- curves, attachments, layers ---------------------------------------------------------

// A still state and one whose clip drives "ColliderHeight" (1.2 -> 1.6 at half -> 1.2), joined
// both ways by the bool "rush" with blends of `blend` seconds.
std::shared_ptr<const AnimatorController> CurveController(float blend) {
    auto ctl = std::make_shared<AnimatorController>("Curve");
    // 1.2 is the resting value when no clip drives the parameter. The curve starts and ends on the
    // same value, so entering or leaving at its ends causes no jump.
    ctl->AddParameter("ColliderHeight", AnimatorParameterType::Float, 1.2f);
    ctl->AddParameter("rush", AnimatorParameterType::Bool);
    ctl->AddClip({.name = "Still", .length = 1.0f, .loop = true});
    AnimationClip rush{.name = "Rush", .length = 1.0f};
    rush.curves.push_back({.parameter = "ColliderHeight", .keys = {{0.0f, 1.2f}, {0.5f, 1.6f}, {1.0f, 1.2f}}});
    ctl->AddClip(std::move(rush));
    const int base = ctl->AddLayer("Base Layer");
    const int a0 = ctl->AddState(base, "A", "Still");
    const int b0 = ctl->AddState(base, "B", "Rush");
    ctl->AddTransition(base, {.from = a0, .to = b0, .duration = blend, .conditions = {{"rush", ConditionMode::If}}});
    ctl->AddTransition(base, {.from = b0, .to = a0, .duration = blend, .conditions = {{"rush", ConditionMode::IfNot}}});
    EXPECT_TRUE(ctl->Finish().ok());
    return ctl;
}

TEST_F(AnimationTest, ACurveDrivesItsParameterWhileItsClipPlays) {
    Animator* a = MakeAnimator(CurveController(0.0f));
    const int h = Hash("ColliderHeight");
    EXPECT_FLOAT_EQ(a->GetFloat(h), 1.2f);
    a->SetBool(Hash("rush"), true);
    // With a blend of 0 this step switches to B at time 0. The next 0.25 s are half of the way to
    // the key at 0.5, so the curve gives 1.2 + 0.4 / 2 = 1.4.
    a->Evaluate(0.02f);
    a->Evaluate(0.25f);
    EXPECT_NEAR(a->GetFloat(h), 1.4f, 1e-4f);
    a->SetFloat(h, 9.0f);  // code cannot hold a curve parameter
    a->Evaluate(0.25f);
    EXPECT_NEAR(a->GetFloat(h), 1.6f, 1e-4f);
    a->SetBool(Hash("rush"), false);
    // Back in A, whose clip has no curve. The parameter must drop to its default instead of
    // keeping the last sample.
    a->Evaluate(0.02f);
    EXPECT_FLOAT_EQ(a->GetFloat(h), 1.2f) << "the default once no clip writes it";
}

// The curve is sampled through blends into and out of its clip, and a value written by code
// while no clip drives it goes back to the default.
TEST_F(AnimationTest, ACurveIsSampledThroughBlendsAndRestsAtItsDefaultBetween) {
    // One animator goes through all steps in order, so each expected value depends on the steps
    // before it.
    Animator* a = MakeAnimator(CurveController(0.2f));
    const int h = Hash("ColliderHeight");
    struct Step {
        const char* what;
        bool rush;
        float written;  // NaN: nothing written by code
        float dt;
        float expected;
    };
    // NaN compares unequal to everything, itself included, so the loop has to test for it with
    // isnan.
    const float none = std::nanf("");
    // The curve rises by 0.8 per second up to 0.5. At 0.1 it gives 1.28, and half weight between
    // that and the default 1.2 is 1.24. At 0.2 the blend is complete: 1.36. The step that starts
    // the blend out still advances the clip to 0.22 at full weight: 1.2 + 0.22 * 0.8 = 1.376.
    // Another 0.2 s end the blend and leave the default.
    const Step steps[] = {
        {"written while resting", false, 9.0f, 0.02f, 1.2f},
        {"the blend into the curve starts", true, none, 0.02f, 1.2f},
        {"halfway in: half of the curve at 0.1", true, none, 0.1f, 1.24f},
        {"blended in: the curve at 0.2", true, none, 0.1f, 1.36f},
        {"the blend out starts: still the curve", false, none, 0.02f, 1.376f},
        {"blended out: the default", false, none, 0.2f, 1.2f},
        {"written after leaving", false, 9.0f, 0.02f, 1.2f},
    };
    for (const Step& s : steps) {
        a->SetBool(Hash("rush"), s.rush);
        // Written before the evaluation, so the check shows that Evaluate replaces the value from
        // code even while no clip drives the parameter.
        if (!std::isnan(s.written)) a->SetFloat(h, s.written);
        a->Evaluate(s.dt);
        EXPECT_NEAR(a->GetFloat(h), s.expected, 1e-4f) << s.what;
    }
}

TEST_F(AnimationTest, AttachmentPointsTakeThePoseOfThePlayingStates) {
    auto ctl = std::make_shared<AnimatorController>("Hands");
    ctl->AddParameter("i", AnimatorParameterType::Int);
    ctl->AddParameter("carry", AnimatorParameterType::Bool);
    // The default pose of the attachment, used whenever no playing clip has a pose for it. "Plain"
    // below has none and so shows it.
    ctl->AddAttachment("RightHand", {0.2f, 0.8f, 0.0f});
    AnimationClip low{.name = "Low", .length = 1.0f, .loop = true};
    low.poses.push_back({.attachment = "RightHand", .localPosition = {0.2f, 1.0f, 0.2f}});
    AnimationClip high{.name = "High", .length = 1.0f, .loop = true};
    high.poses.push_back({.attachment = "RightHand", .localPosition = {0.2f, 2.0f, 0.2f}});
    AnimationClip tuck{.name = "Tuck", .length = 1.0f, .loop = true};
    tuck.poses.push_back({.attachment = "RightHand", .localPosition = {0.1f, 1.0f, 0.1f}});
    ctl->AddClip(std::move(low));
    ctl->AddClip(std::move(high));
    ctl->AddClip(std::move(tuck));
    ctl->AddClip({.name = "Plain", .length = 1.0f, .loop = true});
    const int base = ctl->AddLayer("Base Layer");
    const int s0 = ctl->AddState(base, "Plain", "Plain");
    const int s1 = ctl->AddState(base, "Low", "Low");
    const int s2 = ctl->AddState(base, "High", "High");
    ctl->AddTransition(base, {.to = s0, .conditions = {{"i", ConditionMode::Equals, 0}}});
    ctl->AddTransition(base, {.to = s1, .conditions = {{"i", ConditionMode::Equals, 1}}});
    // The only one of the three that blends, over 0.2 s; the other two switch within a step.
    ctl->AddTransition(base, {.to = s2, .duration = 0.2f, .conditions = {{"i", ConditionMode::Equals, 2}}});
    // The second layer, index 1, starts with weight 0. Its state machine can move to "Carry" on
    // its own, but its pose counts only once the weight is raised.
    const int arm = ctl->AddLayer("Arm", 0.0f);
    const int e0 = ctl->AddState(arm, "Empty", "Plain");
    const int c0 = ctl->AddState(arm, "Carry", "Tuck");
    ctl->AddTransition(arm, {.from = e0, .to = c0, .conditions = {{"carry", ConditionMode::If}}});
    ASSERT_TRUE(ctl->Finish().ok());

    Animator* a = MakeAnimator(ctl);
    Object* body = a->object();
    // An offset and a quarter turn, so that a mix-up of local and world space would show in the
    // ball's position.
    body->localPosition = {5.0f, 0.0f, 3.0f};
    body->localRotation = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    Object* hand = t->CreateObject("RightHand", body);
    Object* ball = t->CreateObject("ball", hand);
    // Binding succeeds only for a name the controller declares, and it writes the default pose
    // right away, before any evaluation.
    ASSERT_TRUE(a->BindAttachment("RightHand", hand));
    EXPECT_FALSE(a->BindAttachment("Nose", hand));
    EXPECT_EQ(hand->localPosition, Vector3(0.2f, 0.8f, 0.0f)) << "the default pose at once";

    a->SetInteger(Hash("i"), 1);
    a->Evaluate(0.02f);
    EXPECT_EQ(hand->localPosition, Vector3(0.2f, 1.0f, 0.2f));
    // The carried ball follows from the evaluation alone: yaw 90 turns local +z into world +x.
    EXPECT_EQ(ball->position(), Vector3(5.2f, 1.0f, 2.8f));

    a->SetInteger(Hash("i"), 2);
    // Starts the blend from Low to High. After 0.1 of 0.2 s the height is midway between 1.0 and
    // 2.0, and after 0.2 s it is the full 2.0.
    a->Evaluate(0.02f);
    a->Evaluate(0.1f);
    EXPECT_NEAR(hand->localPosition.y, 1.5f, 1e-4f) << "blended halfway";
    a->Evaluate(0.1f);
    EXPECT_NEAR(hand->localPosition.y, 2.0f, 1e-4f);

    a->SetBool(Hash("carry"), true);
    a->Evaluate(0.02f);
    EXPECT_NEAR(hand->localPosition.y, 2.0f, 1e-4f) << "a layer of weight 0 changes nothing";
    a->SetLayerWeight(1, 1.0f);
    // At full weight the Tuck pose replaces the base layer's result instead of adding to it: the
    // height becomes 1.0, not 3.0.
    a->Evaluate(0.02f);
    EXPECT_EQ(hand->localPosition, Vector3(0.1f, 1.0f, 0.1f)) << "the upper layer overrides";

    // Takes away both sources of a pose: the base layer goes to a clip without one and the upper
    // layer loses its weight.
    a->SetInteger(Hash("i"), 0);
    a->SetLayerWeight(1, 0.0f);
    a->Evaluate(0.02f);
    EXPECT_EQ(hand->localPosition, Vector3(0.2f, 0.8f, 0.0f)) << "back to the default pose";
}

// ---- reset on activation ------------------------------------------------------------------

struct ResetCase {
    const char* name;
    // The two ways to switch are given as a pair, and the test runs frames between them. Each case
    // must lead to the same reset.
    void (*off)(Animator&);
    void (*on)(Animator&);
};

class Reactivation : public test::AnimationTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(Reactivation, ReturnsToTheEntryStateWithDefaults) {
    auto ctl = std::make_shared<AnimatorController>("Reset");
    ctl->AddParameter("Speed", AnimatorParameterType::Float, 0.0f);
    // A default other than 0 tells a reset to the declared defaults apart from clearing everything
    // to zero. It is given as a float even for an int parameter. The layer weight of 0.25 below
    // serves the same end.
    ctl->AddParameter("Stance", AnimatorParameterType::Int, -1.0f);
    ctl->AddParameter("HasBall", AnimatorParameterType::Bool, 0.0f);
    ctl->AddClip({.name = "Clip", .length = 1.0f, .loop = true});
    const int base = ctl->AddLayer("Base Layer");
    const int idle = ctl->AddState(base, "Idle", "Clip");
    const int run = ctl->AddState(base, "Run", "Clip");
    ctl->AddTransition(base, {.from = idle, .to = run, .conditions = {{"Speed", ConditionMode::Greater, 0.1f}}});
    ctl->AddState(ctl->AddLayer("Upper", 0.25f), "Empty", "Clip");
    ASSERT_TRUE(ctl->Finish().ok());
    // The parent is there for the case that switches it off: the animator's own object then stays
    // active in itself but not in the hierarchy.
    Object* parent = t->CreateObject("team");
    Object* o = t->CreateObject("player", parent);
    Animator* a = o->AddComponent<Animator>(ctl);
    // Each value is moved away from its default, so that none of the checks after the reset can
    // pass on a value that never changed.
    a->SetFloat(Hash("Speed"), 5.5f);
    a->SetInteger(Hash("Stance"), 3);
    a->SetBool(Hash("HasBall"), true);
    a->SetLayerWeight(1, 1.0f);
    t->RunFrames(10);
    // A precondition: had the animator never left Idle, finding it there later would prove
    // nothing.
    ASSERT_EQ(StateOf(a), Hash("Base Layer.Run"));

    GetParam().off(*a);
    t->RunFrames(3);
    GetParam().on(*a);
    // Checked before another frame runs, so the reset must be complete by the time the animator is
    // switched on again, not at its next evaluation.
    EXPECT_EQ(StateOf(a), Hash("Base Layer.Idle"));
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(a->GetFloat(Hash("Speed")), 0.0f);
    EXPECT_EQ(a->GetInteger(Hash("Stance")), -1);
    EXPECT_FALSE(a->GetBool(Hash("HasBall")));
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.25f);
    // Five frames of 0.02 s give the 0.1 below. Speed is back at 0, which is not above 0.1, so the
    // animator stays in Idle while its time moves on.
    t->RunFrames(5);
    EXPECT_EQ(StateOf(a), Hash("Base Layer.Idle")) << "evaluated again, from the defaults";
    EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.1f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Animator, Reactivation,
    ::testing::Values(
        ResetCase{"ItsObject", [](Animator& a) { a.object()->SetActive(false); },
                  [](Animator& a) { a.object()->SetActive(true); }},
        ResetCase{"ItsParent", [](Animator& a) { a.object()->parent()->SetActive(false); },
                  [](Animator& a) { a.object()->parent()->SetActive(true); }},
        ResetCase{"TheComponent", [](Animator& a) { a.SetEnabled(false); }, [](Animator& a) { a.SetEnabled(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationTest, AnInactiveAnimatorIsNotEvaluated) {
    Animator* a = MakeAnimator(OneClip(true, 0.5f));
    // Takes the clip to 0.1, well before the event, so nothing has been recorded when the object
    // is switched off.
    t->RunFrames(5);
    const float before = a->GetCurrentStateInfo(0).normalizedTime;
    a->object()->SetActive(false);
    t->RunFrames(50);  // the event at 0.5 would have fired
    EXPECT_TRUE(recorder->events.empty());
    // The system must have let go of the animator, beyond merely staying silent about its events.
    EXPECT_EQ(t->GetSystem<AnimationSystem>()->count(), 0u);
    // Shows that the animator did run while active; otherwise the empty event list would prove
    // nothing.
    EXPECT_FLOAT_EQ(before, 0.1f);
}

// ---- faults -------------------------------------------------------------------------------

TEST_F(AnimationTest, UnknownAndMistypedParametersAreIgnoredAndLoggedOnce) {
    auto ctl = std::make_shared<AnimatorController>("Params");
    ctl->AddParameter("Speed", AnimatorParameterType::Float, 2.0f);
    ctl->AddClip({.name = "Clip", .length = 1.0f});
    ctl->AddState(ctl->AddLayer("Base Layer"), "Only", "Clip");
    ASSERT_TRUE(ctl->Finish().ok());
    Animator* a = MakeAnimator(ctl);
    // Two different faults, an unknown name and an int written to a float parameter, each made
    // three times. One report per fault gives 2 in all, and neither write may change a value.
    for (int i = 0; i < 3; ++i) {
        a->SetFloat(Hash("Sped"), 1.0f);
        a->SetInteger(Hash("Speed"), 4);
    }
    EXPECT_FLOAT_EQ(a->GetFloat(Hash("Speed")), 2.0f);
    // Reading an unknown parameter yields 0. It is the same name that was already reported, so
    // this read adds no line to the count below.
    EXPECT_EQ(a->GetInteger(Hash("Sped")), 0);
    EXPECT_FALSE(a->HasParameter(Hash("Sped")));
    // Counts afresh on each call, as it is used both before and after the faults with the layer.
    auto reports = [&] {
        int n = 0;
        for (const auto& l : t->log.Lines()) n += l.find("Animator on body") != std::string::npos;
        return n;
    };
    EXPECT_EQ(reports(), 2);
    EXPECT_TRUE(t->log.Contains("does not exist"));
    EXPECT_TRUE(t->log.Contains("wrong type"));
    // The controller has one layer, so index 2 is out of range. The second identical call must
    // stay silent: one line more, 3 in all.
    a->SetLayerWeight(2, 1.0f);
    a->SetLayerWeight(2, 1.0f);
    EXPECT_EQ(reports(), 3);
    EXPECT_TRUE(t->log.Contains("layer 2 does not exist"));
}

TEST_F(AnimationTest, AnUnfinishedControllerIsRefused) {
    auto ctl = std::make_shared<AnimatorController>("Draft");
    ctl->AddClip({.name = "Clip", .length = 1.0f});
    ctl->AddState(ctl->AddLayer("Base Layer"), "Only", "Clip");
    // Finish is never called here, and the animator must turn the controller down: it holds none
    // and has no layers, yet it remains a component that frames can run over.
    Animator* a = MakeAnimator(ctl);
    EXPECT_EQ(a->controller(), nullptr);
    EXPECT_TRUE(t->log.Contains("\"Draft\" was not finished"));
    t->RunFrames(3);  // evaluates nothing, fails nothing
    EXPECT_EQ(a->layerCount(), 0);
}

}  // namespace
