// The built-in controllers in content/animation: the players' one follows the animator contract
// (states, parameters, layer 1, the six events and running speed), the ball's follows
// "BallState".
#include <set>

#include "AnimationFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace kestrune;
using namespace kestrune::plat;
using test::Hash;
using AnimationTest = test::AnimationTest;

namespace {

// Does to the animator what the player's own event handlers do to it, and records the events.
struct ContractPlayer : Component {
    // Names in the order they fired, kept for the whole life of the player and never cleared.
    std::vector<std::string> events;
    // The hand-off event is recorded with its argument, so "ExecuteHandoff(0)" and
    // "ExecuteHandoff(1)" can be counted apart; for other events the argument is dropped. HandBall
    // is cleared here, in the middle of the clip, because no step of the hand-off case clears it,
    // and that case expects the upper body to be empty again at its end.
    bool OnEvent(const std::string& name, int arg) override {
        events.push_back(name == "ExecuteHandoff" ? name + "(" + std::to_string(arg) + ")" : name);
        if (name == "ExecuteHandoff") GetComponent<Animator>()->SetBool(Hash("HandBall"), false);
        return true;
    }
    // Compares whole strings, so a plain "ExecuteHandoff" counts 0: the argument belongs to the
    // recorded name.
    int Count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events) n += x == e;
        return n;
    }
};

// The kinds of step a case can hold. The first five act on the animator or let time pass, the last
// five only check. Being a scoped enum, it leaves the names Run, Base and the rest free for the
// helper functions below.
enum class Do { Int, Bool, Float, Playback, Run, Base, Upper, Fired, FloatAbove, FloatIs };

// One shape for all kinds, so that a case is a flat list read from left to right. The value is a
// float even for ints, bools and counts, which is exact for the small whole numbers used. The name
// defaults to an empty string and not to null, because the test appends it to the trace text even
// for steps that have no name.
struct Step {
    Do what;
    const char* name = "";
    float value = 0.0f;
};

// These helpers make the table below read like a script. SetI("Stance", 4) becomes {Do::Int,
// "Stance", 4.0f}, and the test turns the value back into an int.
Step SetI(const char* n, int v) { return {Do::Int, n, static_cast<float>(v)}; }
Step SetB(const char* n, bool v) { return {Do::Bool, n, v ? 1.0f : 0.0f}; }
Step SetF(const char* n, float v) { return {Do::Float, n, v}; }
// Sets the animator's own speed, which scales all its clips, and not the "Speed" parameter that
// SetF sets.
Step Playback(float speed) { return {Do::Playback, "", speed}; }
// Takes seconds, not frames; the test does the conversion.
Step Run(float seconds) { return {Do::Run, "", seconds}; }
Step Base(const char* state) { return {Do::Base, state}; }
Step Upper(const char* state) { return {Do::Upper, state}; }
// The count is a total since the start of the case, not since the last such check.
Step Fired(const char* event, int times) { return {Do::Fired, event, static_cast<float>(times)}; }
Step FloatAbove(const char* n, float v) { return {Do::FloatAbove, n, v}; }
Step FloatIs(const char* n, float v) { return {Do::FloatIs, n, v}; }

// A script and the name it is reported under. Each case gets a new fixture, so nothing carries
// over from one to the next.
struct ContractCase {
    const char* name;
    std::vector<Step> steps;
};

// AnimationTest is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second ::testing::Test base.
class PlayersContract : public test::AnimationTest, public ::testing::WithParamInterface<ContractCase> {};

// Builds one player with the built-in controller and plays the case's steps on it in order.
// Setting a parameter runs no frame, so its effect shows only after the next Run. A check before
// the first Run therefore reads the state the animator holds as soon as it is added, as the first
// case does with Idle.
TEST_P(PlayersContract, Follows) {
    auto controller = test::BuiltIn(t->files, "players.controller");
    ASSERT_TRUE(controller);
    Object* o = t->CreateObject("player");
    // Sits on the same object as the Animator, which is how OnEvent finds the animator through
    // GetComponent.
    auto* player = o->AddComponent<ContractPlayer>();
    auto* a = o->AddComponent<Animator>(controller);
    // The cases check states, events and parameters, not where the body goes, so it is kept from
    // being moved by its clips.
    a->applyRootMotion = false;
    int index = 0;
    for (const Step& s : GetParam().steps) {
        // Lives for one pass of the loop and adds the step's number and name to a failure inside
        // it. The checks are EXPECTs, so a failed step does not stop the later ones; the first
        // failure reported is usually the one to look at.
        SCOPED_TRACE("step " + std::to_string(index++) + " " + s.name);
        switch (s.what) {
            case Do::Int: a->SetInteger(Hash(s.name), static_cast<int>(s.value)); break;
            case Do::Bool: a->SetBool(Hash(s.name), s.value != 0.0f); break;
            case Do::Float: a->SetFloat(Hash(s.name), s.value); break;
            case Do::Playback: a->speed = s.value; break;
            // Turns seconds into frames of 0.02 s, rounding to the nearest. The cast alone cuts
            // off, so a quotient just under 15 would give 14 frames for Run(0.3f); the added 0.5
            // makes it 15. A half goes up: Run(0.15f) is 7.5 and runs 8 frames.
            case Do::Run: t->RunFrames(static_cast<int>(s.value / 0.02f + 0.5f)); break;
            // Compares the hash of the full path, so the step must name the layer too, as in "Base
            // Layer.Idle".
            case Do::Base: EXPECT_EQ(StateOf(a, 0), Hash(s.name)) << "expected " << s.name; break;
            // Layer 1, whose states carry the "Upper Body." prefix.
            case Do::Upper: EXPECT_EQ(StateOf(a, 1), Hash(s.name)) << "expected " << s.name; break;
            case Do::Fired: EXPECT_EQ(player->Count(s.name), static_cast<int>(s.value)); break;
            // Strictly above, for a value on its way along a curve, where the exact height depends
            // on the frame.
            case Do::FloatAbove: EXPECT_GT(a->GetFloat(Hash(s.name)), s.value); break;
            // For a value at rest; the small tolerance absorbs float rounding.
            case Do::FloatIs: EXPECT_NEAR(a->GetFloat(Hash(s.name)), s.value, 1e-4f); break;
        }
    }
}

// Many cases repeat a check after a further Run: the first shows that a state is entered or an
// event fired, the second that it lasts or does not happen again. ExecuteThrow, for instance, must
// still count 1 a second after the throw has ended. Short times are part of what is tested. In
// ATackleBreaksIntoASlowBlend, Run(0.24f) is 12 frames, and at playback 0.525 the clips advance
// only about 0.126 s in them, yet the tackle must already be the current state.
INSTANTIATE_TEST_SUITE_P(
    Content, PlayersContract,
    ::testing::Values(
        ContractCase{"SpeedAbove01LeavesIdleForLocomotionAndBelowReturns",
                     {Base("Base Layer.Idle"), SetF("Speed", 0.2f), Run(0.2f), Base("Base Layer.Locomotion"),
                      SetF("Speed", 0.05f), Run(0.3f), Base("Base Layer.Idle")}},
        ContractCase{"Speed01ExactlyStaysIdle", {SetF("Speed", 0.1f), Run(0.5f), Base("Base Layer.Idle")}},
        ContractCase{"TackleTypeBelowZeroEntersTackleFromARun",
                     {SetF("Speed", 5.5f), Run(0.3f), SetI("TackleType", -2), Run(0.1f), Base("Base Layer.Tackle"),
                      SetI("TackleType", 0), SetF("Speed", 0.0f), Run(2.0f), Fired("AllowRotation", 1),
                      Base("Base Layer.Idle")}},
        ContractCase{"ThrowBallTakesTheQuarterbackThroughQBThrowToQBThrowEnd",
                     {SetI("Stance", 1), SetI("PlayType", 2), Run(0.3f), Base("Base Layer.QBBeforePlay"),
                      SetB("PlayActive", true), Run(0.2f), Base("Base Layer.QBDropBack"), Run(1.0f),
                      Base("Base Layer.QBHasBallIdle"), SetB("ThrowBall", true), Run(0.1f), Base("Base Layer.QBThrow"),
                      Run(0.6f), Base("Base Layer.QBThrowEnd"), Fired("ExecuteThrow", 1), Run(1.0f),
                      Base("Base Layer.QBThrowEnd"), SetB("ThrowBall", false), Run(0.3f), Base("Base Layer.Idle"),
                      Run(1.0f), Fired("ExecuteThrow", 1)}},
        ContractCase{"AScramblingQuarterbackThrowsOnTheRun",
                     {SetF("Speed", 5.5f), Run(0.3f), SetB("ThrowBall", true), Run(0.1f), Base("Base Layer.QBThrow")}},
        ContractCase{"StandingCatchesLastUntilTheCatchTypeIsCleared",
                     {SetI("CatchType", 2), Run(0.2f), Base("Base Layer.MidCatch"), Run(2.0f), Base("Base Layer.MidCatch"),
                      Fired("resetSpeed", 1), Fired("AllowRotation", 1), SetI("CatchType", 0), Run(0.3f),
                      Base("Base Layer.Idle")}},
        ContractCase{"TheEndZoneCatch", {SetI("CatchType", 3), Run(0.2f), Base("Base Layer.HighCatch")}},
        ContractCase{"ALowRunningCatchIsTheUpperBodyOnly",
                     {SetF("Speed", 5.5f), Run(0.3f), SetI("CatchType", 5), Run(0.2f), Base("Base Layer.Locomotion"),
                      Upper("Upper Body.RunningCatch"), SetI("CatchType", 0), Run(0.3f), Upper("Upper Body.Empty")}},
        ContractCase{"AHighRunningCatch",
                     {SetF("Speed", 5.5f), Run(0.3f), SetI("CatchType", 6), Run(0.2f),
                      Base("Base Layer.RunningHighCatch")}},
        ContractCase{"TheKickoffKicksOnce",
                     {SetI("Stance", 4), SetI("PlayType", 5), Run(0.3f), Base("Base Layer.KickerBeforePlay"),
                      SetB("PlayActive", true), Run(0.2f), Base("Base Layer.KickOff"), Run(2.2f),
                      Base("Base Layer.KickBallEnd"), Run(4.0f), Base("Base Layer.Idle"), Fired("ExecuteKick", 1)}},
        ContractCase{"APuntKicksOnce",
                     {SetI("Stance", 4), SetI("PlayType", 4), Run(0.3f), SetB("PlayActive", true), Run(0.2f),
                      Base("Base Layer.Kick"), Run(4.0f), Fired("ExecuteKick", 1)}},
        ContractCase{"HandBallPlaysTheHandOffWhichReleasesOnce",
                     {SetB("PlayActive", true), SetI("PlayType", 1), SetI("HandoffDirection", 2), Run(0.3f),
                      Upper("Upper Body.Empty"), SetB("HandBall", true), Run(0.2f), Upper("Upper Body.HandOff"), Run(2.0f),
                      Fired("ExecuteHandoff(0)", 1), Upper("Upper Body.Empty")}},
        ContractCase{"APitchReleasesOncePerPlay",
                     {SetI("PlayType", 1), SetI("HandoffDirection", -3), SetB("PlayActive", true), Run(3.0f),
                      Fired("ExecuteHandoff(1)", 1), Upper("Upper Body.AfterPitch"), SetB("PlayActive", false), Run(0.3f),
                      Upper("Upper Body.Empty")}},
        ContractCase{"TheDiveWaitsForItsRunnerActionToEnd",
                     {SetF("Speed", 5.5f), Run(0.3f), SetI("RunnerAction", 4), Run(0.2f), Base("Base Layer.Dive"),
                      SetF("Speed", 0.0f), Run(2.5f), Base("Base Layer.Dive"), Fired("ResetDive", 1),
                      SetI("RunnerAction", 0), Run(0.3f), Base("Base Layer.Idle")}},
        ContractCase{"TheRushMoveRaisesColliderHeightAndEndsAt12",
                     {FloatIs("ColliderHeight", 1.2f), SetI("RunnerAction", 9), Run(0.15f), Base("Base Layer.RushMove"),
                      Run(0.25f), FloatAbove("ColliderHeight", 1.3f), Run(1.0f), Base("Base Layer.RushMove"),
                      FloatIs("ColliderHeight", 1.2f), SetI("RunnerAction", 0), Run(0.3f), Base("Base Layer.Idle")}},
        ContractCase{"PlayOverSettlesARunner",
                     {SetF("Speed", 5.5f), Run(0.3f), SetB("PlayOver", true), Run(0.4f), Base("Base Layer.PlayOver"),
                      SetF("Speed", 0.0f), SetB("PlayOver", false), Run(0.3f), Base("Base Layer.Idle")}},
        ContractCase{"ALinemanCrouchesBeforeTheSnapAndFiresOutAtIt",
                     {SetI("Stance", -1), Run(0.3f), Base("Base Layer.Idle"), SetI("Stance", 0), Run(0.3f),
                      Base("Base Layer.LinemanBeforePlay"), SetB("PlayActive", true), Run(0.2f), Base("Base Layer.Idle"),
                      Run(1.0f), Base("Base Layer.Idle")}},
        ContractCase{"ADefensiveBackBackpedalsAfterTheSnapOnce",
                     {SetI("Stance", 5), SetI("DefenseType", 2), Run(0.3f), Base("Base Layer.DBBeforePlay"),
                      SetB("PlayActive", true), Run(0.2f), Base("Base Layer.Backpedal"), Run(1.5f), Base("Base Layer.Idle"),
                      Run(1.0f), Base("Base Layer.Idle")}},
        ContractCase{"ARusherInTheBackpedalStanceDoesNotBackpedal",
                     {SetI("Stance", 5), SetI("DefenseType", 3), Run(0.3f), SetB("PlayActive", true), Run(0.2f),
                      Base("Base Layer.Idle")}},
        // A tackler's "TackleType" lives 0.25 s; at the slowest playback (a tired rusher) the
        // blend into Idle takes longer, and the tackle must not be lost behind it.
        ContractCase{"ATackleBreaksIntoASlowBlend",
                     {Playback(0.525f), SetF("Speed", 5.5f), Run(0.4f), SetF("Speed", 0.0f), Run(0.02f),
                      SetI("TackleType", -3), Run(0.24f), Base("Base Layer.Tackle"), SetI("TackleType", 0),
                      Run(4.0f), Fired("AllowRotation", 1), Base("Base Layer.Idle")}},
        ContractCase{"ATackleAfterAMissedOneStartsTheFallAgain",
                     {SetI("TackleType", -1), Run(0.1f), Base("Base Layer.Tackle"), SetI("TackleType", 0), Run(1.62f),
                      Fired("AllowRotation", 1), SetI("TackleType", -2), Run(0.04f), SetI("TackleType", 0), Run(0.1f),
                      Base("Base Layer.Tackle"), Run(2.0f), Fired("AllowRotation", 2)}},
        // A carrier's move needs "Base Layer.Locomotion", which a stopping runner still reports while
        // he blends into Idle; a dive by key needs no "Speed", and every dive must reach ResetDive.
        ContractCase{"ADiveAsTheRunnerStopsStillEndsWithResetDive",
                     {SetF("Speed", 5.5f), Run(0.3f), SetF("Speed", 0.0f), Run(0.02f), Base("Base Layer.Locomotion"),
                      SetI("RunnerAction", 4), Run(0.4f), Base("Base Layer.Dive"), Run(1.5f), Fired("ResetDive", 1),
                      SetI("RunnerAction", 0), Run(0.5f), Base("Base Layer.Idle"), Fired("ResetDive", 1)}},
        ContractCase{"AHighRunningCatchChosenAsTheRunnerStops",
                     {SetF("Speed", 5.5f), Run(0.3f), SetF("Speed", 0.0f), Run(0.02f), SetI("CatchType", 6), Run(0.4f),
                      Base("Base Layer.RunningHighCatch")}},
        ContractCase{"ALinemanShiftsAndReturnsToHisStance",
                     {SetI("Stance", 0), Run(0.3f), Base("Base Layer.LinemanBeforePlay"), SetI("Shift", 2), Run(0.2f),
                      Base("Base Layer.LinemanShift"), Run(0.3f), Base("Base Layer.LinemanShift"), SetI("Shift", 0),
                      Run(0.3f), Base("Base Layer.LinemanBeforePlay")}},
        ContractCase{"ALinebackerShifts",
                     {SetI("Stance", 3), Run(0.3f), SetI("Shift", 4), Run(0.2f), Base("Base Layer.LinebackerShift"),
                      SetI("Shift", 0), Run(0.3f), Base("Base Layer.Idle")}},
        ContractCase{"ABackShiftingAtTheSnapStillBackpedals",
                     {SetI("Stance", 5), SetI("DefenseType", 1), Run(0.3f), SetI("Shift", 5), Playback(1.65f), Run(0.2f),
                      Base("Base Layer.DBShift"), SetI("Shift", 0), SetB("PlayActive", true), Run(0.1f),
                      Base("Base Layer.Backpedal")}},
        ContractCase{"ABacksShuffleEndsInHisStance",
                     {SetI("Stance", 5), Run(0.3f), SetI("Shift", 6), Run(0.2f), Base("Base Layer.DBShuffle"),
                      SetI("Shift", 0), Run(0.3f), Base("Base Layer.DBBeforePlay")}},
        ContractCase{"NoShiftAfterTheSnap",
                     {SetI("Stance", 0), Run(0.3f), SetB("PlayActive", true), Run(0.2f), SetI("Shift", 1), Run(0.3f),
                      Base("Base Layer.Idle")}},
        ContractCase{"IsBlockingHoldsTheBlock",
                     {SetB("PlayActive", true), SetB("IsBlocking", true), Run(0.2f), Base("Base Layer.Block"), Run(1.0f),
                      Base("Base Layer.Block"), SetB("IsBlocking", false), Run(0.3f), Base("Base Layer.Idle")}}),
    [](const auto& info) { return std::string(info.param.name); });

// Walks a table from TackleType to the base-layer state it must lead to. Several numbers share a
// state, and the two negative ones lead to Tackle, the others to one of the TackledFrom states.
TEST_F(AnimationTest, EveryCarrierTackleTypeHasItsFall) {
    auto controller = test::BuiltIn(t->files, "players.controller");
    ASSERT_TRUE(controller);
    const std::vector<std::pair<int, const char*>> falls = {
        {1, "TackledFromLeft"},   {5, "TackledFromLeft"},  {11, "TackledFromLeft"},   {3, "TackledFromRight"},
        {6, "TackledFromRight"},  {12, "TackledFromRight"}, {7, "TackledFromBehind"}, {9, "TackledFromFront"},
        {10, "TackledFromFront"}, {-1, "Tackle"},           {-4, "Tackle"}};
    for (const auto& [type, state] : falls) {
        // A fresh animator for each row, as the last one is still in its fall and would not start
        // from a run.
        Animator* a = MakeAnimator(controller);
        // 15 frames at Speed 5.5 are 0.3 s, the time the cases above allow for reaching
        // Locomotion, so the fall starts from a run and not from Idle.
        a->SetFloat(Hash("Speed"), 5.5f);
        t->RunFrames(15);
        a->SetInteger(Hash("TackleType"), type);
        // 0.1 s; the state must have changed by then, though its clip need not be over.
        t->RunFrames(5);
        EXPECT_EQ(StateOf(a), Hash((std::string("Base Layer.") + state).c_str())) << "TackleType " << type;
        t->Destroy(a->object());
    }
}

// Checks the controller as data, without an Animator: the states, layers, parameters, events and
// speeds that other code asks for by name. A renamed state or parameter fails here by its own
// name, where a played case would only show that nothing moved.
TEST(PlayersController, OffersTheWholeContract) {
    test::TestEngine t;
    auto c = test::BuiltIn(t->files, "players.controller");
    ASSERT_TRUE(c);
    // The base-layer states the game compares or names.
    for (const char* s :
         {"LinemanBeforePlay", "Locomotion", "QBBeforePlay", "QBDropBack", "QBHasBallIdle", "QBThrow", "QBThrowEnd",
          "Idle", "DivingCatch", "RunningHighCatch", "LowCatch", "MidCatch", "HighCatch", "Tackle", "TackledFromLeft",
          "TackledFromRight", "TackledFromBehind", "KickBallEnd", "Backpedal"}) {
        // The lookup gives a layer and a state index. Layer 0 is asked for as well, since the name
        // being found somewhere is not enough.
        const auto [layer, state] = c->FindStateByHash(Hash((std::string("Base Layer.") + s).c_str()));
        EXPECT_EQ(layer, 0) << s;
        EXPECT_GE(state, 0) << s;
    }
    // The number matters as well as the name: the checks above use layer 0 for the base layer.
    EXPECT_EQ(c->FindLayer("Base Layer"), 0);
    EXPECT_TRUE(c->hasRootMotion());
    // A lower bound, so further layers may be added. The two checks differ in their message, which
    // tells which layer is lacking.
    EXPECT_GE(c->layers().size(), 2u) << "layer 1 exists";
    EXPECT_GE(c->layers().size(), 3u) << "the carrier's layer 2 exists";

    using T = AnimatorParameterType;
    // Name and type both count: an int declared as a float would still be found by its hash, and
    // only the type check would show it.
    const std::vector<std::pair<const char*, T>> params = {
        {"Speed", T::Float},         {"ColliderHeight", T::Float},    {"RunnerAction", T::Int},
        {"TackleType", T::Int},      {"CatchType", T::Int},           {"Stance", T::Int},
        {"PlayType", T::Int},        {"Shift", T::Int},               {"BlockType", T::Int},
        {"DefenseType", T::Int},     {"IndexInFormation", T::Int},    {"HandoffDirection", T::Int},
        {"Audible", T::Int},         {"OnOffense", T::Bool},          {"LeftSideOfBall", T::Bool},
        {"LeftSideOfBlocker", T::Bool}, {"IsBlocking", T::Bool},      {"PlayActive", T::Bool},
        {"PlayOver", T::Bool},       {"HasBall", T::Bool},            {"ThrowBall", T::Bool},
        {"HandBall", T::Bool},       {"TakeHandoff", T::Bool},        {"ControlledByUser", T::Bool}};
    for (const auto& [name, type] : params) {
        const int i = c->FindParameter(Hash(name));
        // An ASSERT, because i is used as an index on the next line and a negative one would read
        // outside the vector.
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(c->parameters()[i].type, type) << name;
    }

    // Gathered from all the clips; a set, as the same event may sit in many of them. The hand-off
    // takes its argument into the name, as ContractPlayer does.
    std::set<std::string> events;
    for (const AnimationClip& clip : c->clips())
        for (const AnimationEvent& e : clip.events)
            events.insert(e.function == "ExecuteHandoff" ? e.function + "(" + std::to_string(e.intParameter) + ")"
                                                         : e.function);
    // Equality works both ways, so a missing event fails and so does an extra or misspelt one.
    // There are seven entries for six event names, since the hand-off appears with 0 and with 1.
    // Case counts too: resetSpeed starts with a small letter, ResetDive with a capital.
    EXPECT_EQ(events, (std::set<std::string>{"AllowRotation", "ExecuteHandoff(0)", "ExecuteHandoff(1)", "ExecuteKick",
                                             "ExecuteThrow", "ResetDive", "resetSpeed"}));

    // This looks up the clip, not the state of the same name, because root velocity belongs to the
    // clip.
    const int loco = c->FindClip("Locomotion");
    ASSERT_GE(loco, 0);
    // The tolerance accepts 3.45 to 3.55.
    EXPECT_NEAR(c->clips()[loco].RootVelocity(5.5f).z, 3.5f, 0.05f) << "3.5 units a second at Speed 5.5";
    // At Speed 0 the clip must add no forward motion, or a standing player would creep.
    EXPECT_FLOAT_EQ(c->clips()[loco].RootVelocity(0.0f).z, 0.0f);
    // Root motion names the body's frame: running is straight ahead.
    EXPECT_FLOAT_EQ(c->clips()[loco].RootVelocity(5.5f).x, 0.0f);
}

// The ball's animator runs on its dynamic body with root motion left on, as any animator: a
// controller without root motion must not stop a pass in the air.
TEST_F(AnimationTest, TheBallsAnimatorLeavesItsFlightAlone) {
    // The pass starts at x and z of 0, so the positions read below are also the distances flown.
    Object* o = t->CreateObject("ball");
    o->localPosition = {0.0f, 2.0f, 0.0f};
    o->AddComponent<SphereCollider>()->radius = 0.1f;
    auto* body = o->AddComponent<Rigidbody>();
    body->mass = 0.4f;
    // Sideways, up and forward all at once, so that a controller which zeroes or replaces the
    // velocity shows in more than one part.
    body->velocity = {1.0f, 3.0f, 20.0f};
    auto* a = o->AddComponent<Animator>(test::BuiltIn(t->files, "ball.controller"));
    // A precondition: with root motion off by default, the test would pass without showing
    // anything about it.
    ASSERT_TRUE(a->applyRootMotion);
    a->SetInteger(Hash("BallState"), 2);
    // 10 frames of 0.02 s are 0.2 s, so the ball covers 20 * 0.2 = 4 forward and 1 * 0.2 = 0.2
    // sideways. The height is left out, as it does not follow from the starting speed alone once
    // gravity acts.
    t->RunFrames(10);
    // Confirms that the animator really changed state during the flight and was not merely idle
    // beside the body.
    EXPECT_EQ(StateOf(a), Hash("Base Layer.PassFlight"));
    EXPECT_NEAR(o->position().z, 4.0f, 1e-3f);
    EXPECT_NEAR(o->position().x, 0.2f, 1e-4f);
    EXPECT_NEAR(body->velocity.z, 20.0f, 1e-4f);
}

// Steps through the values of BallState and collects the states they lead to. The loop checks only
// that the states differ; the lines after it pin two of them by name.
TEST_F(AnimationTest, TheBallFollowsBallState) {
    auto controller = test::BuiltIn(t->files, "ball.controller");
    ASSERT_TRUE(controller);
    Animator* a = MakeAnimator(controller, "ball");
    a->applyRootMotion = false;
    std::set<int> seen;
    // 0 comes last, so its state has to be entered from another one and is not just the state the
    // animator began in.
    for (int state : {1, 2, 3, 6, 4, 5, 0}) {
        a->SetInteger(Hash("BallState"), state);
        // Two frames, or 0.04 s, must be enough for each change.
        t->RunFrames(2);
        seen.insert(StateOf(a));
    }
    // Seven values were set, so two values that share a state, or a change that did not happen in
    // time, would leave fewer entries.
    EXPECT_EQ(seen.size(), 7u) << "one state per value";
    a->SetInteger(Hash("BallState"), 2);
    t->RunFrames(2);
    EXPECT_EQ(StateOf(a), Hash("Base Layer.PassFlight"));
    a->SetInteger(Hash("BallState"), 6);
    // A single frame here: a pass that comes loose must show it on the very next step. The loop
    // reaches 6 from 3, so this is also the only check of the way from 2 to 6.
    t->RunFrames(1);
    EXPECT_EQ(StateOf(a), Hash("Base Layer.Loose"));
}

}  // namespace
