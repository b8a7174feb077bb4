// Resolved parameter and state handles, transition tests that skip what cannot have changed,
// event firing bounded per evaluation, and hand poses kept between state changes.
#include <string>

#include "AnimationFixture.h"

using namespace kestrune;
using namespace kestrune::plat;
using test::Hash;
using AnimationTest = test::AnimationTest;

namespace {

// A -> B when "go" holds (optionally after an exit time), B -> A when "back" is set; an
// any-state transition to C on "level" == 2.
std::shared_ptr<const AnimatorController> ThreeStates(bool exitTime, int padding = 0) {
    auto c = std::make_shared<AnimatorController>("Three");
    // Floats declared first move the others' value bits up (past 64 with enough padding).
    for (int i = 0; i < padding; ++i) c->AddParameter("pad" + std::to_string(i), AnimatorParameterType::Float);
    c->AddParameter("speed", AnimatorParameterType::Float);
    c->AddParameter("go", AnimatorParameterType::Bool);
    c->AddParameter("back", AnimatorParameterType::Trigger);
    c->AddParameter("level", AnimatorParameterType::Int);
    c->AddClip({.name = "Clip", .length = 1.0f, .loop = true});
    const int base = c->AddLayer("Base Layer");
    const int a = c->AddState(base, "A", "Clip");
    const int b = c->AddState(base, "B", "Clip");
    const int cc = c->AddState(base, "C", "Clip");
    c->AddTransition(base, {.from = a, .to = b, .hasExitTime = exitTime, .exitTime = 0.5f,
                            .conditions = {{"go", ConditionMode::If}}});
    c->AddTransition(base, {.from = b, .to = a, .conditions = {{"back", ConditionMode::If}}});
    c->AddTransition(base, {.to = cc, .conditions = {{"level", ConditionMode::Equals, 2}}});
    EXPECT_TRUE(c->Finish().ok());
    return c;
}

TEST_F(AnimationTest, ParameterHandlesReachTheSameValuesAsIds) {
    Animator* a = MakeAnimator(ThreeStates(false));
    const AnimatorParameterHandle speed = a->Parameter("speed");
    const AnimatorParameterHandle go = a->Parameter(Hash("go"));
    const AnimatorParameterHandle level = a->Parameter("level");
    ASSERT_TRUE(speed.valid() && go.valid() && level.valid());
    a->SetFloat(speed, 2.5f);
    EXPECT_EQ(a->GetFloat(Hash("speed")), 2.5f);
    a->SetInteger(Hash("level"), 7);
    EXPECT_EQ(a->GetInteger(level), 7);
    a->SetBool(go, true);
    EXPECT_TRUE(a->GetBool(Hash("go")));
    a->SetFloat(speed, 5.0f, 0.1f, 0.02f);
    EXPECT_GT(a->GetFloat(speed), 2.5f);
    EXPECT_LT(a->GetFloat(speed), 5.0f);
    EXPECT_TRUE(t->log.Lines().empty());
}

TEST_F(AnimationTest, HandlesThatDoNotFitWarnOnceLikeIds) {
    struct Case {
        const char* name;
        void (*use)(Animator*, const AnimatorParameterHandle&);
        const char* handle;
        const char* logged;
    };
    const Case cases[] = {
        {"absent", [](Animator* a, const AnimatorParameterHandle& h) { a->SetFloat(h, 1.0f); }, "nope",
         "does not exist"},
        {"float used as int", [](Animator* a, const AnimatorParameterHandle& h) { a->SetInteger(h, 1); },
         "speed", "wrong type"},
        {"bool used as trigger", [](Animator* a, const AnimatorParameterHandle& h) { a->SetTrigger(h); },
         "go", "wrong type"},
    };
    for (const Case& c : cases) {
        t->log.Clear();
        Animator* a = MakeAnimator(ThreeStates(false), c.name);
        const AnimatorParameterHandle h = a->Parameter(c.handle);
        c.use(a, h);
        c.use(a, h);
        EXPECT_EQ(t->log.Lines().size(), 1u) << c.name;
        EXPECT_TRUE(t->log.Contains(c.logged)) << c.name;
        EXPECT_EQ(a->GetFloat(Hash("speed")), 0.0f) << c.name;
        EXPECT_EQ(a->GetInteger(Hash("level")), 0) << c.name;
    }
}

TEST_F(AnimationTest, AHandleFromAnotherControllerFindsItsParameterByName) {
    // Same names, other slots: a handle resolved on the padded controller must not write the
    // padded slot numbers into this one.
    Animator* padded = MakeAnimator(ThreeStates(false, 3), "padded");
    Animator* plain = MakeAnimator(ThreeStates(false), "plain");
    const AnimatorParameterHandle speed = padded->Parameter("speed");
    const AnimatorStateHandle c = padded->State("Base Layer.C");
    plain->SetFloat(speed, 4.0f);
    EXPECT_EQ(plain->GetFloat(Hash("speed")), 4.0f);
    plain->SetInteger(Hash("level"), 2);
    plain->Evaluate(0.02f);
    EXPECT_TRUE(plain->IsInState(c));
    // And after SetController the animator's own old handles still name the right values.
    const AnimatorParameterHandle level = plain->Parameter("level");
    plain->SetController(ThreeStates(false, 5));
    plain->SetInteger(level, 3);
    EXPECT_EQ(plain->GetInteger(Hash("level")), 3);
    EXPECT_TRUE(t->log.Lines().empty());
}

TEST_F(AnimationTest, StateHandlesFollowTheCurrentAndTheNextState) {
    auto ctl = std::make_shared<AnimatorController>("Blend");
    ctl->AddParameter("go", AnimatorParameterType::Bool);
    ctl->AddClip({.name = "Clip", .length = 1.0f, .loop = true});
    const int base = ctl->AddLayer("Base Layer");
    const int a0 = ctl->AddState(base, "A", "Clip");
    const int b0 = ctl->AddState(base, "B", "Clip");
    ctl->AddTransition(base, {.from = a0, .to = b0, .duration = 0.1f, .conditions = {{"go", ConditionMode::If}}});
    ASSERT_TRUE(ctl->Finish().ok());
    Animator* a = MakeAnimator(ctl);
    const AnimatorStateHandle sa = a->State("Base Layer.A");
    const AnimatorStateHandle sb = a->State(Hash("Base Layer.B"));
    EXPECT_FALSE(a->State("Base Layer.Z").valid());
    EXPECT_FALSE(a->IsInState(a->State("Base Layer.Z")));
    EXPECT_TRUE(a->IsInState(sa));
    a->SetBool(Hash("go"), true);
    a->Evaluate(0.02f);
    EXPECT_TRUE(a->IsInState(sa));
    EXPECT_TRUE(a->IsEnteringState(sb));
    a->Evaluate(0.1f);
    EXPECT_TRUE(a->IsInState(sb));
    EXPECT_FALSE(a->IsEnteringState(sb));
}

// The transition test skips transitions whose values did not change since it last found
// nothing; each case is a way a skipped transition could be missed.
struct SkipCase {
    const char* name;
    bool exitTime;
    int padding;
    void (*drive)(Animator*);
    const char* expected;
};

class TransitionSkipping : public AnimationTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(TransitionSkipping, NoTransitionIsMissed) {
    const SkipCase& c = GetParam();
    Animator* a = MakeAnimator(ThreeStates(c.exitTime, c.padding));
    c.drive(a);
    EXPECT_EQ(StateOf(a), Hash(c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Animator, TransitionSkipping,
    ::testing::Values(
        // The condition holds early and nothing changes again: the exit time alone starts it.
        SkipCase{"ConditionFirstThenExitTime", true, 0,
                 [](Animator* a) {
                     a->SetBool(Hash("go"), true);
                     for (int i = 0; i < 30; ++i) a->Evaluate(0.02f);
                 },
                 "Base Layer.B"},
        // The exit time passes first; the condition set later still starts it on its next pass.
        SkipCase{"ExitTimeFirstThenCondition", true, 0,
                 [](Animator* a) {
                     for (int i = 0; i < 30; ++i) a->Evaluate(0.02f);
                     a->SetBool(Hash("go"), true);
                     for (int i = 0; i < 50; ++i) a->Evaluate(0.02f);
                 },
                 "Base Layer.B"},
        // Set and cleared between two evaluations: no change, no transition.
        SkipCase{"SetAndClearedBetweenSteps", false, 0,
                 [](Animator* a) {
                     a->Evaluate(0.02f);
                     a->SetBool(Hash("go"), true);
                     a->SetBool(Hash("go"), false);
                     a->Evaluate(0.02f);
                 },
                 "Base Layer.A"},
        // A value unrelated to the transition keeps changing; the related one changes once.
        SkipCase{"OtherValuesChangingEveryStep", false, 0,
                 [](Animator* a) {
                     for (int i = 0; i < 10; ++i) {
                         a->SetFloat(Hash("speed"), static_cast<float>(i));
                         a->Evaluate(0.02f);
                     }
                     a->SetInteger(Hash("level"), 2);
                     a->Evaluate(0.02f);
                 },
                 "Base Layer.C"},
        // Values past the 64th share the tables' bits and must still be seen.
        SkipCase{"ValuesPastTheSixtyFourth", false, 70,
                 [](Animator* a) {
                     a->Evaluate(0.02f);
                     a->SetInteger(Hash("level"), 2);
                     a->Evaluate(0.02f);
                 },
                 "Base Layer.C"},
        // A trigger set while in A only counts in B; after going there it takes the way back.
        SkipCase{"TriggerWaitsForItsState", false, 0,
                 [](Animator* a) {
                     a->SetTrigger(Hash("back"));
                     a->Evaluate(0.02f);
                     a->SetBool(Hash("go"), true);
                     a->Evaluate(0.02f);  // A -> B
                     a->SetBool(Hash("go"), false);
                     a->Evaluate(0.02f);  // B -> A on the waiting trigger
                 },
                 "Base Layer.A"}),
    [](const auto& info) { return std::string(info.param.name); });

// A clip's data can ask for any number of passes per step (a tiny length, a huge speed) or more
// events than a step should raise; the evaluation stays bounded and says so once.
TEST_F(AnimationTest, EventFiringIsBoundedWhateverTheClipSays) {
    struct Case {
        const char* name;
        float length;
        int events;
        float speed;
    };
    const Case cases[] = {
        {"TinyLoopingClip", 1e-7f, 1, 1.0f},
        {"HugePlaybackSpeed", 1.0f, 1, 1e30f},
        {"ManyEventsPerPass", 1.0f, 200, 1.0f},
    };
    for (const Case& c : cases) {
        auto ctl = std::make_shared<AnimatorController>(c.name);
        AnimationClip clip{.name = "Clip", .length = c.length, .loop = true};
        for (int k = 0; k < c.events; ++k)
            clip.events.push_back({static_cast<float>(k) / static_cast<float>(c.events), "Tick", 0});
        ctl->AddClip(std::move(clip));
        const int base = ctl->AddLayer("Base Layer");
        ctl->AddState(base, "Only", "Clip", c.speed);
        ASSERT_TRUE(ctl->Finish().ok()) << c.name;
        t->log.Clear();
        Animator* a = MakeAnimator(ctl, c.name);
        for (int i = 0; i < 3; ++i) a->Evaluate(1.0f);
        EXPECT_GT(recorder->Count("Tick"), 0) << c.name;
        EXPECT_LE(recorder->Count("Tick"), 3 * Animator::kMaxEventsPerEvaluation) << c.name;
        int cut = 0;
        for (const std::string& line : t->log.Lines()) cut += line.find("cut short") != std::string::npos;
        EXPECT_EQ(cut, 1) << c.name;
    }
}

TEST_F(AnimationTest, HandPosesHoldBetweenChangesAndOverrideAHandMove) {
    auto ctl = std::make_shared<AnimatorController>("Hands");
    ctl->AddParameter("go", AnimatorParameterType::Bool);
    ctl->AddAttachment("RightHand", {0.2f, 0.8f, 0.0f});
    AnimationClip idle{.name = "Idle", .length = 1.0f, .loop = true};
    AnimationClip carry{.name = "Carry", .length = 1.0f, .loop = true};
    carry.poses.push_back({.attachment = "RightHand", .localPosition = {0.1f, 1.0f, 0.3f}});
    ctl->AddClip(std::move(idle));
    ctl->AddClip(std::move(carry));
    const int base = ctl->AddLayer("Base Layer");
    const int a0 = ctl->AddState(base, "Idle", "Idle");
    ctl->AddState(base, "Carry", "Carry");
    const int arms = ctl->AddLayer("Arms", 0.0f);
    ctl->AddState(arms, "Carry", "Carry");
    (void)a0;
    ASSERT_TRUE(ctl->Finish().ok());
    Animator* a = MakeAnimator(ctl);
    Object* hand = t->CreateObject("hand", a->object());
    ASSERT_TRUE(a->BindAttachment("RightHand", hand));
    EXPECT_EQ(hand->localPosition, (Vector3{0.2f, 0.8f, 0.0f}));
    hand->localPosition = {5.0f, 5.0f, 5.0f};  // moved by hand: the animator puts it back
    a->Evaluate(0.02f);
    EXPECT_EQ(hand->localPosition, (Vector3{0.2f, 0.8f, 0.0f}));
    // A layer weight change moves it without any state change.
    a->SetLayerWeight(1, 0.5f);
    a->Evaluate(0.02f);
    EXPECT_NEAR(hand->localPosition.y, 0.9f, 1e-5f);
    EXPECT_NEAR(hand->localPosition.z, 0.15f, 1e-5f);
    a->SetLayerWeight(1, 0.0f);
    a->Evaluate(0.02f);
    EXPECT_EQ(hand->localPosition, (Vector3{0.2f, 0.8f, 0.0f}));
}

}  // namespace
