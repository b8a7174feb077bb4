// The controller text: what a well-formed one builds, and where a faulty one is faulted.
#include "AnimationFixture.h"
#include "support/HostileFiles.h"

using namespace kestrune;
using namespace kestrune::plat;
using test::Hash;

namespace {

// Parses controller texts and checks both outcomes: the object a correct text builds, and the
// message a faulty one gives. The small controller below goes through ControllerLoader::Parse once
// and is then compared field by field. A table of faulty texts runs through one parameterised test
// that looks for a fragment of the expected error. The last tests go through files instead of
// strings: a missing one, ones that are not plain files or are too large, and the built-in
// controllers.
constexpr const char* kSmall = R"(# a small controller
controller Small
parameter float Speed 0
parameter float Height 1.2
parameter int   Mode  -1
parameter bool  Go    true
parameter trigger Hit
attachment Hand 0.2 1.0 0.1  0 90 0
clip Stand 2.0 loop
clip Run   0.5 loop motion Speed 0:0,0 4:1,3   # lateral 1, forward 3 at Speed 4
clip Throw 0.6 event 0.8 Release(2) event 0.2 Wind velocity 0,-1.5 curve Height 0:1.2 1:2
pose Throw Hand 0.3 1.6 -0.1
layer "Base Layer"
state Idle clip Stand
state Run
state Throw speed 1.5
entry Run
transition any Throw duration 0.05 interrupt when Hit
transition Run Idle duration 0.2 when Speed < 0.1 and Mode != 3 and !Go
transition Throw Idle exit 0.9 duration 0.1 offset 0.25
layer "Upper Body" weight 0.5
state Empty clip Stand
transition any Empty self when Go
)";

// Reads the parsed controller from the top down: parameters, clips, attachments, then layers with
// their states and transitions. Index checks follow the order of the statements in the text, so
// inserting a state or transition in kSmall shifts the indices used here.
TEST(ControllerLoader, BuildsWhatTheTextSays) {
    auto r = ControllerLoader::Parse(kSmall, "small");
    ASSERT_TRUE(r.ok()) << r.error();
    const AnimatorController& c = *r.value();
    EXPECT_EQ(c.name(), "Small");
    ASSERT_EQ(c.parameters().size(), 5u);
    // Parameters are looked up by the hash of their name, clips further down by the name itself.
    const auto& mode = c.parameters()[c.FindParameter(Hash("Mode"))];
    EXPECT_EQ(mode.type, AnimatorParameterType::Int);
    EXPECT_FLOAT_EQ(mode.defaultValue, -1.0f);
    // Defaults are held as floats whatever the type, so the bool's "true" reads as 1 and the int's
    // -1 as -1.0.
    EXPECT_FLOAT_EQ(c.parameters()[c.FindParameter(Hash("Go"))].defaultValue, 1.0f);
    EXPECT_EQ(c.parameters()[c.FindParameter(Hash("Hit"))].type, AnimatorParameterType::Trigger);

    const AnimationClip& run = c.clips()[c.FindClip("Run")];
    EXPECT_TRUE(run.loop);
    // Speed 2 lies halfway between the keys 0:0,0 and 4:1,3, so both parts are halved: lateral 0.5
    // and forward 1.5. The pair fills x and z; y stays 0.
    EXPECT_EQ(run.RootVelocity(2.0f), Vector3(0.5f, 0.0f, 1.5f));
    const AnimationClip& th = c.clips()[c.FindClip("Throw")];
    ASSERT_EQ(th.events.size(), 2u);
    // The text gives Release at 0.8 before Wind at 0.2, so this order can only come from sorting.
    EXPECT_EQ(th.events[0].function, "Wind") << "events in time order";
    EXPECT_EQ(th.events[1].function, "Release");
    EXPECT_EQ(th.events[1].intParameter, 2);
    // A clip with a fixed velocity needs no parameter; its second number, -1.5, is z.
    EXPECT_EQ(th.RootVelocity(0.0f), Vector3(0.0f, 0.0f, -1.5f));
    ASSERT_EQ(th.curves.size(), 1u);
    // Halfway from 1.2 to 2 is 1.2 + 0.5 * 0.8 = 1.6.
    EXPECT_FLOAT_EQ(th.curves[0].Evaluate(0.5f), 1.6f);
    ASSERT_EQ(th.poses.size(), 1u);
    EXPECT_EQ(th.poses[0].localPosition, Vector3(0.3f, 1.6f, -0.1f));
    // The last three numbers of an attachment are Euler angles in degrees, here 90 about y.
    EXPECT_EQ(c.attachments()[0].localRotation, Quaternion::Euler(0.0f, 90.0f, 0.0f));

    ASSERT_EQ(c.layers().size(), 2u);
    const AnimatorLayer& base = c.layers()[0];
    // Idle is the first state listed, so Run shows that the entry statement decides. Run also
    // names no clip and takes the one that bears its own name.
    EXPECT_EQ(base.states[base.entryState].name, "Run");
    // The hash covers the layer's name, a dot and the state's name, the same form a game uses to
    // compare states.
    EXPECT_EQ(base.states[2].fullPathHash, Hash("Base Layer.Throw"));
    EXPECT_FLOAT_EQ(base.states[2].speed, 1.5f);
    ASSERT_EQ(base.transitions.size(), 3u);
    // Transitions keep the order of the text: 0 is any to Throw, 1 is Run to Idle, 2 is Throw to
    // Idle.
    const AnimatorTransition& toIdle = base.transitions[1];
    EXPECT_FLOAT_EQ(toIdle.duration, 0.2f);
    ASSERT_EQ(toIdle.conditions.size(), 3u);
    EXPECT_EQ(toIdle.conditions[0].mode, ConditionMode::Less);
    EXPECT_EQ(toIdle.conditions[1].mode, ConditionMode::NotEqual);
    EXPECT_FLOAT_EQ(toIdle.conditions[1].threshold, 3.0f);
    // "!Go" becomes a mode of its own, so a negated bool needs no threshold.
    EXPECT_EQ(toIdle.conditions[2].mode, ConditionMode::IfNot);
    const AnimatorTransition& done = base.transitions[2];
    EXPECT_TRUE(done.hasExitTime);
    EXPECT_FLOAT_EQ(done.exitTime, 0.9f);
    EXPECT_FLOAT_EQ(done.offset, 0.25f);
    // The list holds indices into the layer's transitions, not copies; only the first one starts
    // from any state.
    EXPECT_EQ(base.anyStateTransitions, std::vector<int>{0});
    EXPECT_TRUE(base.transitions[0].interrupts);
    EXPECT_FALSE(toIdle.interrupts);
    EXPECT_FLOAT_EQ(c.layers()[1].defaultWeight, 0.5f);
    // Set by the word "self". The transition lacks "interrupt", so the next check shows that the
    // two flags are read apart.
    EXPECT_TRUE(c.layers()[1].transitions[0].canTransitionToSelf);
    EXPECT_FALSE(c.layers()[1].transitions[0].interrupts);
}

// One faulty text and the message it must give. The text is a std::string because one case builds
// a word of a million characters at run time; the other two members point at literals.
struct Fault {
    const char* name;
    std::string text;
    const char* error;  // a fragment of the message, line number included where there is one
};

class ControllerFaults : public ::testing::TestWithParam<Fault> {};

// Looks for a fragment rather than the whole message, so the wording around it may change. A
// fragment that starts with "bad:2:" also pins the source name and the line, while one without a
// number checks the reason alone.
TEST_P(ControllerFaults, AreReportedWithTheirLine) {
    auto r = ControllerLoader::Parse(GetParam().text, "bad");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().find(GetParam().error), std::string::npos) << r.error();
    // Applies to all the cases but matters most for the clip name of 1,048,576 characters, which
    // must not be copied whole into the message.
    EXPECT_LT(r.error().size(), 400u) << "input is quoted short";
}

#define BASE "clip C 1 loop\nlayer L\nstate S clip C\n"

// Each text holds one fault in otherwise plain statements, so the first error met is the one
// meant. The numeric cases include nan, which fails every ordinary comparison, so a range check
// has to be written to refuse it and not just to catch values that are too small or too large.
// TooManyEvents lists 65 events, one above the limit of 64. The lambda at the end turns the case
// name into the test name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ControllerLoader, ControllerFaults,
    ::testing::Values(
        Fault{"UnknownKeyword", "clip C 1\nlayr L\n", "bad:2: unknown keyword \"layr\""},
        Fault{"ParameterTwice", "parameter float Speed\nparameter int Speed\n", "bad:2: parameter \"Speed\" is declared twice"},
        Fault{"UnknownType", "parameter double Speed\n", "bad:1: unknown parameter type"},
        Fault{"BadDefault", "parameter int Stance one\n", "bad:1: the default of \"Stance\" is not a whole number"},
        Fault{"ClipWithoutLength", "clip C 0\n", "bad:1: the length of clip \"C\" must be above 0"},
        Fault{"UnknownClipItem", "clip C 1 looping\n", "bad:1: unknown clip item \"looping\""},
        Fault{"BadMotionKey", "parameter float Speed\nclip C 1 motion Speed 5.5-3.5\n", "bad:2: \"5.5-3.5\" is not a key"},
        Fault{"BadEventArgument", "clip C 1 event 0.5 Go(x)\n", "bad:1: \"Go(x)\" is not OPERATION(INT)"},
        Fault{"EventOutsideThePass", "clip C 1 event 1.5 Go\nlayer L\nstate S clip C\n", "outside normalised time"},
        Fault{"CurveOfAnInt", "parameter int H\nclip C 1 curve H 0:1\nlayer L\nstate S clip C\n", "must be a float"},
        Fault{"PoseOfUnknownPoint", "clip C 1\npose C Hand 0 1 0\nlayer L\nstate S clip C\n", "unknown attachment point \"Hand\""},
        Fault{"StateBeforeLayer", "clip C 1\nstate S clip C\n", "bad:2: a state must follow a layer"},
        Fault{"StateOfUnknownClip", "layer L\nstate S\n", "bad:2: unknown clip \"S\""},
        Fault{"TransitionToUnknownState", BASE "transition S T when x\n", "bad:4: unknown state \"T\""},
        Fault{"ConditionOfUnknownParameter", BASE "transition S S when Sped > 0.1\n", "bad:4: unknown parameter \"Sped\""},
        Fault{"ConditionsNotJoinedByAnd", "parameter bool a\nparameter bool b\n" BASE "transition S S when a or b\n",
              "bad:6: conditions are joined by \"and\""},
        Fault{"ComparingABool", "parameter bool b\n" BASE "transition S S when b > 1\n", "cannot be compared"},
        Fault{"EqualityOfAFloat", "parameter float f\n" BASE "transition S S when f == 1\n", "only ints compare equal"},
        Fault{"IfOnAnInt", "parameter int i\n" BASE "transition S S when i\n", "not bool or trigger"},
        Fault{"NeitherConditionNorExitTime", BASE "transition S S duration 0.1\n", "neither a condition nor an exit time"},
        Fault{"ExitTimeFromAnyState", "parameter bool b\n" BASE "transition any S exit 0.5 when b\n", "take no exit time"},
        Fault{"InterruptFromAState", "parameter bool b\n" BASE "transition S S interrupt when b\n",
              "only transitions from any state interrupt"},
        Fault{"UnclosedQuote", "layer \"Base Layer\nstate S\n", "bad:1: a quote is not closed"},
        Fault{"ControllerNotFirst", "clip C 1\ncontroller X\n", "bad:2: controller must be the first statement"},
        Fault{"NoLayer", "clip C 1\n", "bad: the controller has no layer"},
        // Values that would make a step do unbounded work, or carry no number at all.
        Fault{"ClipFarShorterThanAStep", "clip C 1e-9 loop\n", "bad:1: the length of clip \"C\" lies in 0.02..600"},
        Fault{"ClipOfNaNLength", "clip C nan loop\n", "bad:1: the length of clip \"C\" must be above 0"},
        Fault{"EndlessClip", "clip C inf\n", "bad:1: the length of clip \"C\" must be above 0"},
        Fault{"HugeStateSpeed", "clip C 1 loop\nlayer L\nstate S clip C speed 1e30\n", "bad:3: a state speed lies in 0..10"},
        Fault{"NaNStateSpeed", "clip C 1 loop\nlayer L\nstate S clip C speed nan\n", "bad:3: a state speed lies in 0..10"},
        Fault{"NaNEventTime", "clip C 1 event nan Go\n", "bad:1: \"nan\" is not an event time"},
        Fault{"TooManyEvents", "clip C 1 event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a"
                               " event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a"
                               " event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a"
                               " event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a"
                               " event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a"
                               " event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a"
                               " event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a"
                               " event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a event 0 a"
                               " event 0 a\n", "more than 64 events"},
        Fault{"InfiniteVelocity", "clip C 1 velocity 0,inf\n", "bad:1: \"0,inf\" is not a velocity X,Z"},
        Fault{"HugeVelocity", "clip C 1 velocity 0,1e20\n", "bad:1: a root-motion velocity lies within 100"},
        Fault{"HugeTransitionDuration", "parameter bool b\n" BASE "transition S S duration 1e9 when b\n",
              "bad:5: a transition duration lies in 0..60"},
        Fault{"NegativeExitTime", BASE "transition S S exit -1\n", "bad:4: an exit time lies in 0..100"},
        Fault{"OffsetOutsideThePass", "parameter bool b\n" BASE "transition S S offset 7 when b\n", "bad:5: a transition offset lies in 0..1"},
        Fault{"FarAwayPose", "attachment Hand 0 1e12 0\n", "bad:1: a pose lies within 100 units"},
        Fault{"HugeWordQuotedShort", "clip " + std::string(1u << 20, 'x') + " 1\n", "bad:1: \"xxxxxxxxx"}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole message is compared, path included, so that the reader of a log can tell which file
// was looked for.
TEST(ControllerLoader, AMissingFileSaysSo) {
    test::TestEngine t;
    auto r = ControllerLoader::Load(t->files, t.dir.path + "/nothing.controller");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error(), "File not found: " + t.dir.path + "/nothing.controller");
}

// Covers paths where a plain read might block or never end: opening a pipe that has no writer
// waits, and an endless device has no end of file. The loader has to refuse by kind or size, with
// a reason that tells the cases apart.
TEST(ControllerLoader, AHostileFileIsRefusedAtOnceWithTheReason) {
    test::TestEngine t;
    const struct {
        test::Hostile kind;
        const char* says;
    } cases[] = {{test::Hostile::Fifo, "not a regular file"},
                 {test::Hostile::EndlessDevice, "not a regular file"},
                 {test::Hostile::Folder, "a folder, not a file"},
                 {test::Hostile::Huge, "too large"}};
    for (const auto& c : cases) {
        // All the kinds take the same path in turn, so MakeHostile must succeed before the load,
        // or the result would say nothing about this kind.
        const std::string path = t.dir.path + "/players.controller";
        ASSERT_TRUE(test::MakeHostile(c.kind, path));
        // Declared inside the loop, so each load gets a guard of its own that ends with the
        // iteration.
        test::HangGuard guard;
        auto r = ControllerLoader::Load(t->files, path);
        ASSERT_FALSE(r.ok()) << test::HostileName(c.kind);
        EXPECT_NE(r.error().find(c.says), std::string::npos) << r.error();
    }
}

// Catches an edit to the shipped texts that the parser refuses, before the tests of their
// behaviour come into play.
TEST(ControllerLoader, TheBuiltInControllersLoad) {
    test::TestEngine t;
    for (const char* f : {"players.controller", "ball.controller"}) EXPECT_TRUE(test::BuiltIn(t->files, f)) << f;
}

}  // namespace
