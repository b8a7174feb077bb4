/*
 * Exercises the input system's devices: which pad is active, detachment events, touches, on-screen
 * controls, keyboard and pointer. Scripted steps and direct calls are queued or recorded first and
 * show up after the next RunFrame, apart from a few calls such as ClearState that act at once.
 * Touches from a script pass through the touchscreen to the on-screen controls, which act as one
 * more pad and can become the active device. Much of what is checked is therefore the exact frame
 * in which a change appears.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/DefaultActions.h"
#include "platform/input/InputSystem.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

class Devices : public ::testing::Test {
protected:
    InputSystem& input() { return t->Use<InputSystem>(); }
    test::TestEngine t;
};

TEST_F(Devices, TheActiveDeviceFollowsTheLastControllerUsed) {
    InputSystem& in = input();
    ScriptedDevice& a = *in.AddScriptedDevice("a");
    ScriptedDevice& b = *in.AddScriptedDevice("b");
    a.At(2).Press(PadControl::Action1);
    // A stick counts as use once it passes the press point: 0.9 makes b active here, while a's 0.2
    // in frame 5 leaves b in place.
    b.At(3).Stick(Stick::Right, {0, 0.9f});
    a.At(4).PressKey(Key::Space);         // the keyboard is not a controller
    a.At(5).Stick(Stick::Left, {0.2f, 0});  // short of the press point: not a use
    a.At(6).Release(PadControl::Action1).Press(PadControl::Back);

    // One name per frame. Nothing is used in frame 1, so it reads "None", the name of the null
    // device; a takes over in frame 2, b in frame 3, and a again with Back in frame 6.
    std::vector<std::string> active;
    for (int i = 0; i < 6; ++i) {
        t->RunFrame();
        active.push_back(in.ActiveDevice().name());
    }
    EXPECT_EQ(active, (std::vector<std::string>{"None", "a", "b", "b", "b", "a"}));
    EXPECT_EQ(in.ActiveDevice().kind(), DeviceKind::Gamepad);
    EXPECT_FALSE(in.nullDevice().attached());
}

// A computer match skips the poll; a device added later (a script, a pad plugged in) is read.
TEST_F(Devices, AnUnattendedEngineReadsADeviceAddedLater) {
    InputSystem& in = input();
    in.SetUnattended(true);
    ScriptedDevice& a = *in.AddScriptedDevice("a");
    // Adding the device must itself clear the flag; if the poll were still skipped, the press
    // scripted for frame 1 would go unread.
    EXPECT_FALSE(in.unattended());
    a.At(1).Press(PadControl::Action1);
    t->RunFrames(2);
    EXPECT_EQ(in.ActiveDevice().name(), "a");
}

TEST_F(Devices, ADetachRaisesTheEventOnceAndTheActiveDeviceFallsBack) {
    InputSystem& in = input();
    ScriptedDevice& pad = *in.AddScriptedDevice("pad");
    ScriptedDevice& other = *in.AddScriptedDevice("other");
    std::vector<std::string> events;
    const int sub = in.SubscribeDeviceDetached([&](InputDevice& d) { events.push_back(d.name()); });

    pad.At(1).Press(PadControl::Action1);
    // Two frames run before the direct DetachDevice call below, so this step falls in the same
    // third frame as that call and the two requests must merge into one event.
    pad.At(3).Detach();
    t->RunFrames(2);
    ASSERT_EQ(&in.ActiveDevice(), &pad);
    EXPECT_TRUE(events.empty());

    in.DetachDevice(pad);  // asked twice in the same frame: still one detachment
    t->RunFrame();
    EXPECT_EQ(events, std::vector<std::string>{"pad"});
    EXPECT_FALSE(pad.attached());
    EXPECT_EQ(&in.ActiveDevice(), &in.nullDevice());
    t->RunFrames(3);
    EXPECT_EQ(events.size(), 1u);

    // Plugged in again, the same device is used again and can leave again.
    pad.Next().Attach().Press(PadControl::Start);
    t->RunFrame();
    EXPECT_EQ(&in.ActiveDevice(), &pad);
    // This pad leaves in the coming frame, but the handler is removed before that frame runs.
    // Since other is not the active device, pad stays active.
    other.Next().Detach();
    in.UnsubscribeDeviceDetached(sub);
    t->RunFrame();
    EXPECT_EQ(events.size(), 1u) << "an unsubscribed handler hears nothing";
    EXPECT_EQ(&in.ActiveDevice(), &pad);
}

TEST_F(Devices, AHandlerThatUnsubscribesAnotherStopsItAtOnce) {
    InputSystem& in = input();
    Gamepad& pad = *in.AddGamepad("pad");
    int first = 0, second = 0;
    int secondId = 0;
    in.SubscribeDeviceDetached([&](InputDevice&) {
        ++first;
        in.UnsubscribeDeviceDetached(secondId);
    });
    // The first handler captures secondId by reference, so it sees the id assigned here although
    // it was subscribed earlier. Handlers run in the order they subscribed, and one removed during
    // the event must be skipped in that same round.
    secondId = in.SubscribeDeviceDetached([&](InputDevice&) { ++second; });
    in.DetachDevice(pad);
    t->RunFrame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

struct TouchCase {
    const char* what;
    bool withMove;
};

TEST_F(Devices, ATouchThatBeginsAndEndsInOneFrameIsSeen) {
    // The id needs more than 32 bits: cut down to 32 it would become 7, and the fingerId check
    // below would fail.
    const int64_t finger = (int64_t{1} << 40) + 7;  // ids are 64-bit
    for (const TouchCase c : {TouchCase{"tap", false}, TouchCase{"flick", true}}) {
        SCOPED_TRACE(c.what);
        test::TestEngine e;
        InputSystem& in = e->Use<InputSystem>();
        ScriptedDevice& script = *in.AddScriptedDevice();
        // This handle adds all its steps to frame 2, so begin, optional move and end reach the
        // touchscreen in a single poll.
        auto frame = script.At(2);
        frame.TouchBegin(finger, {100, 50});
        if (c.withMove) frame.TouchMove(finger, {160, 50});
        frame.TouchEnd(finger, {170, 50});

        std::vector<std::vector<Touch>> seen;
        for (int i = 0; i < 4; ++i) {
            e->RunFrame();
            seen.push_back(in.touchscreen().touches());
        }
        // Frame 2 shows the touch where it began and holds the end back to frame 3, so both phases
        // can be seen. The end carries the whole way from 100 to 170, a delta of 70, with or
        // without the move to 160 between.
        EXPECT_TRUE(seen[0].empty());
        ASSERT_EQ(seen[1].size(), 1u);
        EXPECT_EQ(seen[1][0].fingerId, finger);
        EXPECT_EQ(seen[1][0].phase, TouchPhase::Began);
        EXPECT_EQ(seen[1][0].position, Vector2(100, 50));
        ASSERT_EQ(seen[2].size(), 1u);
        EXPECT_EQ(seen[2][0].phase, TouchPhase::Ended);
        EXPECT_EQ(seen[2][0].position, Vector2(170, 50));
        EXPECT_EQ(seen[2][0].deltaPosition, Vector2(70, 0));
        EXPECT_TRUE(seen[3].empty());
    }
}

TEST_F(Devices, TouchesReportEveryPhaseInTheOrderTheFingersCameDown) {
    InputSystem& in = input();
    ScriptedDevice& s = *in.AddScriptedDevice();
    // Finger 5 lands before finger 3, so a list sorted by id would give the wrong order.
    s.At(1).TouchBegin(5, {10, 10}).TouchBegin(3, {20, 20});
    s.At(2).TouchMove(5, {15, 10});
    s.At(3).TouchCancel(3);
    s.At(4).TouchEnd(5, {15, 12});
    std::vector<std::string> frames;
    for (int i = 0; i < 5; ++i) {
        t->RunFrame();
        // Each touch is written as id:phase number. In frame 2, "5:1 3:2" means that finger 5
        // moved while finger 3 stayed still; 0 is a begin, 3 an end and 4 a cancel. The last frame
        // is empty, as both fingers have gone.
        std::string f;
        for (const Touch& touch : in.touchscreen().touches())
            f += std::to_string(touch.fingerId) + ":" + std::to_string(static_cast<int>(touch.phase)) + " ";
        frames.push_back(f);
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"5:0 3:0 ", "5:1 3:2 ", "5:2 3:4 ", "5:3 ", ""}));
}

TEST_F(Devices, AFingerDownAgainUnderTheSameIdWaitsForItsEarlierEnd) {
    Touchscreen& screen = input().touchscreen();
    t->RunFrame();
    screen.BeginTouch(1, {0, 0});
    t->RunFrame();
    // The end and the new begin arrive before the same poll. A finger id has one entry per frame,
    // so the end is shown first and the new touch, at its own position, one frame later.
    screen.EndTouch(1, {1, 0});
    screen.BeginTouch(1, {50, 50});
    t->RunFrame();
    ASSERT_EQ(screen.touchCount(), 1);
    EXPECT_EQ(screen.touches()[0].phase, TouchPhase::Ended);
    t->RunFrame();
    ASSERT_EQ(screen.touchCount(), 1);
    EXPECT_EQ(screen.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(screen.touches()[0].position, Vector2(50, 50));
}

TEST_F(Devices, TheOnScreenStickReportsTheFingerHoldingIt) {
    InputSystem& in = input();
    OnScreenControls& controls = in.onScreenControls();
    // The stick is centred at (100, 100) with radius 50, the button at (400, 100) with radius 30.
    // The finger positions below are chosen against these circles.
    controls.AddStick(Stick::Left, {100, 100}, 50);
    controls.AddButton(PadControl::Action1, {400, 100}, 30);
    ScriptedDevice& s = *in.AddScriptedDevice();
    auto set = DefaultActions::CreateWithJoystickBindings(&in);  // unbound: the active device

    EXPECT_FALSE(controls.enabled());
    EXPECT_FALSE(controls.device().attached());
    s.At(1).TouchBegin(9, {130, 100});  // switched off: nothing holds it
    t->RunFrame();
    EXPECT_FALSE(controls.controls()[0].currentTouch);
    // Finger 9 is lifted before the controls are switched on, so the stick is free for the finger
    // that follows.
    s.Next().TouchEnd(9, {130, 100});
    t->RunFrame();

    controls.SetEnabled(true);
    // Finger 11 touches neither control. Finger 12 is (30, -40) from the stick's centre; divided
    // by the radius 50, that gives (0.6, -0.8).
    s.Next().TouchBegin(11, {300, 300}).TouchBegin(12, {130, 60});
    t->RunFrame();
    ASSERT_TRUE(controls.controls()[0].currentTouch);
    EXPECT_EQ(controls.controls()[0].currentTouch->fingerId, 12);
    EXPECT_EQ(&in.ActiveDevice(), &controls.device());
    EXPECT_NEAR(set->RotateLeft->X(), 0.6f, 1e-5f);
    EXPECT_NEAR(set->RotateLeft->Y(), -0.8f, 1e-5f);
    EXPECT_NEAR(controls.device().Direction().x, 0.6f, 1e-5f);

    // The stick keeps finger 12 although it is now 200 to the right, four times the radius, and
    // the tilt is limited to 1. Finger 13 is 10 from the button's centre, within its 30.
    s.Next().TouchMove(12, {300, 100}).TouchBegin(13, {400, 110});
    t->RunFrame();
    EXPECT_EQ(set->RotateLeft->Value(), Vector2(1, 0)) << "held beyond its rim: full tilt";
    EXPECT_TRUE(set->Action1->WasPressed());
    EXPECT_EQ(controls.controls()[1].currentTouch->fingerId, 13);

    // The stick loses its finger in this frame, and its value is read as zero after one more.
    // Finger 13 stays down, so letting go of one control must not release the other.
    s.Next().TouchEnd(12, {300, 100});
    t->RunFrame();
    EXPECT_FALSE(controls.controls()[0].currentTouch);
    t->RunFrame();
    EXPECT_EQ(set->RotateLeft->Value(), Vector2::zero());
    EXPECT_TRUE(set->Action1->IsPressed());

    // Switching off lets go of every finger, leaves the pad at rest and detaches it.
    int detached = 0;
    // Counts just the on-screen pad's detachments: the comparison adds 1 for that device and 0 for
    // another.
    in.SubscribeDeviceDetached([&](InputDevice& d) { detached += &d == &controls.device(); });
    controls.device().ClearState();
    controls.SetEnabled(false);
    // Checked before a frame runs: switching off frees the fingers and drops the active device at
    // once, whereas the action's release and the event are checked after the next poll.
    EXPECT_FALSE(controls.controls()[1].currentTouch);
    EXPECT_EQ(&in.ActiveDevice(), &in.nullDevice());
    t->RunFrame();
    EXPECT_FALSE(set->Action1->IsPressed());
    EXPECT_EQ(detached, 1);
    s.Next().TouchBegin(14, {400, 100});
    t->RunFrame();
    EXPECT_FALSE(controls.controls()[1].currentTouch) << "switched off, the controls take no finger";
}

TEST_F(Devices, ClearingAPadLeavesItAtRestAndTheActionsReportTheRelease) {
    ScriptedDevice& pad = *input().AddScriptedDevice();
    auto set = DefaultActions::CreateWithJoystickBindings(&input());
    set->SetDevice(&pad);
    pad.At(1).Press(PadControl::Action1).Stick(Stick::Left, {0, 1});
    t->RunFrame();
    // The pad itself reads as at rest straight away. The actions catch up at the next poll, where
    // the push of the stick to (0, 1), which had also pressed Up, ends in a release.
    pad.ClearState();
    EXPECT_EQ(pad.Direction(), Vector2::zero());
    EXPECT_FALSE(pad.IsPressed(PadControl::Action1));
    t->RunFrame();
    EXPECT_TRUE(set->Action1->WasReleased());
    EXPECT_TRUE(set->Up->WasReleased());
    EXPECT_EQ(set->RotateLeft->Value(), Vector2::zero());
}

TEST_F(Devices, KeysAreReadByName) {
    Keyboard& keys = input().keyboard();
    keys.Press(Key::Space);
    keys.Press(Key::Escape);
    keys.Press(Key::Digit7);
    t->RunFrame();
    EXPECT_TRUE(keys.GetKeyDown("space"));
    EXPECT_TRUE(keys.GetKey("Escape"));
    EXPECT_TRUE(keys.GetKey("7"));
    EXPECT_FALSE(keys.GetKey("q"));
    EXPECT_EQ(KeyFromName("up"), Key::UpArrow);
    EXPECT_EQ(KeyFromName("enter"), Key::Return);
    // A name given by KeyName must lead back to the same key, whereas "enter" above is an extra
    // name for Return.
    for (Key k : {Key::A, Key::F12, Key::LeftShift, Key::Backslash})
        EXPECT_EQ(KeyFromName(KeyName(k)), k) << KeyName(k);

    EXPECT_FALSE(keys.GetKey("spacebar"));
    EXPECT_FALSE(keys.GetKeyDown("spacebar"));
    EXPECT_TRUE(t->log.Contains("no key is called \"spacebar\""));
    // Two different queries used the unknown name, yet there is one line. As the whole log is
    // counted, the valid lookups before it must have logged nothing.
    EXPECT_EQ(t->log.Lines().size(), 1u) << "an unknown name is reported once";

    keys.Release(Key::Space);
    t->RunFrame();
    EXPECT_TRUE(keys.GetKeyUp("space"));
    EXPECT_FALSE(keys.GetKeyDown("space"));
    t->RunFrame();
    EXPECT_FALSE(keys.GetKeyUp("space"));
}

TEST_F(Devices, ThePointerReportsPositionButtonsAndWheelPerFrame) {
    Pointer& p = input().pointer();
    p.MoveTo({200, 100});
    p.SetButton(PointerButton::Left, true);
    // Scroll steps given between two frames add up: -1 and -2 read as -3.
    p.AddScroll({0, -1});
    p.AddScroll({0, -2});
    t->RunFrame();
    EXPECT_EQ(p.position(), Vector2(200, 100));
    EXPECT_TRUE(p.GetButtonDown(PointerButton::Left));
    EXPECT_EQ(p.scroll(), Vector2(0, -3));
    // The delta is the new position minus that of the frame before: 210 - 200 = 10 and 90 - 100 =
    // -10.
    p.MoveTo({210, 90});
    t->RunFrame();
    EXPECT_EQ(p.delta(), Vector2(10, -10));
    EXPECT_EQ(p.scroll(), Vector2::zero()) << "the wheel counts one frame";
    EXPECT_TRUE(p.GetButton(PointerButton::Left));
    EXPECT_FALSE(p.GetButtonDown(PointerButton::Left));
    p.SetButton(PointerButton::Left, false);
    t->RunFrame();
    EXPECT_TRUE(p.GetButtonUp(PointerButton::Left));
    EXPECT_EQ(&input().ActiveDevice(), &input().nullDevice()) << "the pointer is no controller";
}

TEST_F(Devices, ScriptStepsForAFramePastApplyAtTheNextPoll) {
    ScriptedDevice& pad = *input().AddScriptedDevice();
    t->RunFrames(5);
    // Five frames have run, so frame 2 is long past. The step is kept as pending, which is why
    // finished is false, and is applied in the sixth frame instead of being dropped.
    pad.At(2).Press(PadControl::Action1);
    EXPECT_FALSE(pad.finished());
    t->RunFrame();
    EXPECT_TRUE(pad.WasPressed(PadControl::Action1));
    EXPECT_TRUE(pad.finished());
}

}  // namespace
