/*
 * Drives action sets from scripted pads, plain gamepads, keys and the pointer, and checks what
 * each action reports frame by frame. Input given between frames, or scripted for a frame number,
 * takes effect when RunFrame polls it; only then do the actions change, so each check follows a
 * RunFrame. A set reads the device given to SetDevice, or the active device when none was given,
 * while keyboard bindings read the one keyboard of the input system. Tests that depend on frame
 * numbers start from a fresh engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/DefaultActions.h"
#include "platform/input/InputSystem.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

class ActionSets : public ::testing::Test {
protected:
    // Gives the input system of the fixture's engine. GoogleTest builds a new fixture for each
    // test, so no device or held key carries over from one test to the next.
    InputSystem& input() { return t->Use<InputSystem>(); }
    test::TestEngine t;
};

// Pairs a pad control with the name of the action it must drive. The two can differ: DPadUp drives
// "Up", and LeftStickLeft drives "Left" as if the half-axis were a button.
struct PressCase {
    const char* what;
    PadControl control;
    const char* action;
};

// Presses in frame 2, releases in frame 6.
TEST_F(ActionSets, APressGoesDownOnExactlyOneFrameAndIsHeldUntilReleased) {
    const PressCase cases[] = {
        {"face button", PadControl::Action1, "Action1"},
        {"start", PadControl::Start, "Start"},
        {"bumper", PadControl::RightBumper, "RightBumper"},
        {"trigger", PadControl::LeftTrigger, "LeftTrigger"},
        {"d-pad", PadControl::DPadUp, "Up"},
        {"stick half-axis", PadControl::LeftStickLeft, "Left"},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case restarts the frame count at 1, which the absolute At(2) and
        // At(6) below rely on.
        test::TestEngine e;
        InputSystem& in = e->Use<InputSystem>();
        ScriptedDevice& pad = *in.AddScriptedDevice();
        auto set = DefaultActions::CreateWithJoystickBindings(&in);
        set->SetDevice(&pad);
        const ButtonAction* action = set->FindAction(c.action);
        ASSERT_NE(action, nullptr);
        pad.At(2).Press(c.control);
        pad.At(6).Release(c.control);

        // Each string gets one character per frame, so a position is a frame number. Pressed in
        // frame 2 and released in frame 6, the action is held in frames 2 to 5, and frame 6
        // reports the release while no longer held.
        std::string down, held, up;
        for (int frame = 1; frame <= 8; ++frame) {
            e->RunFrame();
            down += action->WasPressed() ? 'D' : '.';
            held += action->IsPressed() ? 'H' : '.';
            up += action->WasReleased() ? 'U' : '.';
        }
        EXPECT_EQ(down, ".D......");
        EXPECT_EQ(held, ".HHHH...");
        EXPECT_EQ(up, ".....U..");
    }
}

// A tap quicker than a frame is still one press: held for a frame, so code that asks whether
// a button is held sees it, then released.
TEST_F(ActionSets, ATapBetweenTwoFramesIsHeldForOneFrame) {
    Gamepad& pad = *input().AddGamepad("pad");
    auto set = DefaultActions::CreateWithJoystickBindings(&input());
    set->SetDevice(&pad);
    t->RunFrame();
    // Both calls come before the next poll, so the button is already up when the frame runs. The
    // press is reported in that frame, the release waits for the one after, and the last frame is
    // quiet.
    pad.Press(PadControl::Action2);
    pad.Release(PadControl::Action2);
    t->RunFrame();
    EXPECT_TRUE(set->Action2->WasPressed());
    EXPECT_TRUE(set->Action2->IsPressed());
    EXPECT_FALSE(set->Action2->WasReleased());
    t->RunFrame();
    EXPECT_FALSE(set->Action2->WasPressed());
    EXPECT_FALSE(set->Action2->IsPressed());
    EXPECT_TRUE(set->Action2->WasReleased());
    t->RunFrame();
    EXPECT_FALSE(set->Action2->WasReleased());
}

// Wraps one device's tap and its three queries as functions, so the keyboard and the pointer go
// through the same checks.
struct TapCase {
    const char* device;
    std::function<void(InputSystem&)> tap;
    std::function<bool(InputSystem&)> held, down, up;
};

TEST_F(ActionSets, KeysAndMouseButtonsTappedBetweenFramesAreHeldForOneFrame) {
    const TapCase cases[] = {
        {"keyboard",
         [](InputSystem& in) {
             in.keyboard().Press(Key::Digit1);
             in.keyboard().Release(Key::Digit1);
         },
         [](InputSystem& in) { return in.keyboard().GetKey(Key::Digit1); },
         [](InputSystem& in) { return in.keyboard().GetKeyDown(Key::Digit1); },
         [](InputSystem& in) { return in.keyboard().GetKeyUp(Key::Digit1); }},
        {"pointer",
         [](InputSystem& in) {
             in.pointer().SetButton(PointerButton::Left, true);
             in.pointer().SetButton(PointerButton::Left, false);
         },
         [](InputSystem& in) { return in.pointer().GetButton(PointerButton::Left); },
         [](InputSystem& in) { return in.pointer().GetButtonDown(PointerButton::Left); },
         [](InputSystem& in) { return in.pointer().GetButtonUp(PointerButton::Left); }},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.device);
        // The cases share one engine. This frame polls before the tap, so each device starts at
        // rest and the tap falls wholly between two frames.
        t->RunFrame();
        c.tap(input());
        t->RunFrame();
        EXPECT_TRUE(c.held(input()));
        EXPECT_TRUE(c.down(input()));
        EXPECT_FALSE(c.up(input()));
        t->RunFrame();
        EXPECT_FALSE(c.held(input()));
        EXPECT_FALSE(c.down(input()));
        EXPECT_TRUE(c.up(input()));
        t->RunFrame();
        EXPECT_FALSE(c.up(input()));
    }
}

// Keys held together, and the stick position that must read the same as they do.
struct DirectionCase {
    std::vector<Key> keys;
    Vector2 stick;
};

TEST_F(ActionSets, ArrowsAndWasdReadLikeTheStick) {
    // One over the square root of two. Up and right together give (1, 1), of length 1.414, which
    // is scaled back to length 1, so each part becomes 0.7071 and a diagonal is no stronger than a
    // straight push.
    const float d = 0.70710678f;
    // The last rows cover keys that overlap: UpArrow with W is still (0, 1), not (0, 2), and
    // LeftArrow with D cancels to zero.
    const DirectionCase cases[] = {
        {{Key::UpArrow}, {0, 1}},
        {{Key::W}, {0, 1}},
        {{Key::DownArrow}, {0, -1}},
        {{Key::S}, {0, -1}},
        {{Key::LeftArrow}, {-1, 0}},
        {{Key::A}, {-1, 0}},
        {{Key::RightArrow}, {1, 0}},
        {{Key::D}, {1, 0}},
        {{Key::UpArrow, Key::RightArrow}, {d, d}},
        {{Key::W, Key::D}, {d, d}},
        {{Key::S, Key::LeftArrow}, {-d, -d}},
        {{Key::UpArrow, Key::W}, {0, 1}},
        {{Key::LeftArrow, Key::D}, {0, 0}},
        {{}, {0, 0}},
    };
    for (const DirectionCase& c : cases) {
        std::string keys;
        for (Key k : c.keys) keys += std::string(KeyName(k)) + " ";
        SCOPED_TRACE(keys);
        test::TestEngine e;
        InputSystem& in = e->Use<InputSystem>();
        ScriptedDevice& pad = *in.AddScriptedDevice();
        auto keyboardSet = DefaultActions::CreateWithKeyboardBindings(&in);
        auto padSet = DefaultActions::CreateWithJoystickBindings(&in);
        padSet->SetDevice(&pad);
        // Scripted key presses reach the shared keyboard, not the pad's own controls, so this one
        // device can feed both sets: keys for keyboardSet, the stick for padSet.
        for (Key k : c.keys) pad.At(1).PressKey(k);
        pad.At(1).Stick(Stick::Left, c.stick);
        e->RunFrame();
        const Vector2 fromKeys = keyboardSet->RotateLeft->Value();
        const Vector2 fromStick = padSet->RotateLeft->Value();
        // The two sets are compared with each other and then with the table, since they could
        // agree on a wrong value. The keyboard's own Direction must give the same vector too.
        EXPECT_NEAR(fromKeys.x, fromStick.x, 1e-5f);
        EXPECT_NEAR(fromKeys.y, fromStick.y, 1e-5f);
        EXPECT_NEAR(fromKeys.x, c.stick.x, 1e-5f);
        EXPECT_NEAR(fromKeys.y, c.stick.y, 1e-5f);
        EXPECT_NEAR(in.keyboard().Direction().x, c.stick.x, 1e-5f);
        EXPECT_NEAR(in.keyboard().Direction().y, c.stick.y, 1e-5f);
    }
}

TEST_F(ActionSets, TheLeftStickActionTakesTheStickAndTheDpadTogether) {
    ScriptedDevice& pad = *input().AddScriptedDevice();
    auto set = DefaultActions::CreateWithJoystickBindings(&input());
    set->SetDevice(&pad);
    pad.At(1).Stick(Stick::Left, {0.3f, 0.0f});
    pad.At(2).Press(PadControl::DPadLeft);
    // DPadLeft is still held from frame 2, so with the stick centred the sum is (-1, 1), scaled to
    // length 1 as (-0.7071, 0.7071). In frame 2 the sum, -0.7, is shorter than 1 and stays
    // unscaled.
    pad.At(3).Stick(Stick::Left, {0.0f, 0.0f}).Press(PadControl::DPadUp);
    t->RunFrame();
    EXPECT_NEAR(set->RotateLeft->X(), 0.3f, 1e-6f);
    t->RunFrame();
    EXPECT_NEAR(set->RotateLeft->X(), -0.7f, 1e-6f) << "0.3 right, 1 left";
    t->RunFrame();
    EXPECT_NEAR(set->RotateLeft->X(), -0.70710678f, 1e-5f);
    EXPECT_NEAR(set->RotateLeft->Y(), 0.70710678f, 1e-5f);
    EXPECT_EQ(set->RotateRight->Value(), Vector2::zero());
}

TEST_F(ActionSets, ASetBoundToOnePadIgnoresTheOthersAndTheKeyboard) {
    ScriptedDevice& a = *input().AddScriptedDevice("a");
    ScriptedDevice& b = *input().AddScriptedDevice("b");
    auto setA = DefaultActions::CreateWithJoystickBindings(&input());
    auto setB = DefaultActions::CreateWithJoystickBindings(&input());
    auto keys = DefaultActions::CreateWithKeyboardBindings(&input());
    setA->SetDevice(&a);
    setB->SetDevice(&b);
    b.At(1).Press(PadControl::Action1).Stick(Stick::Left, {0, 1});
    t->RunFrame();
    EXPECT_FALSE(setA->Action1->IsPressed());
    EXPECT_TRUE(setB->Action1->IsPressed());
    EXPECT_EQ(setA->RotateLeft->Value(), Vector2::zero());
    EXPECT_EQ(keys->RotateLeft->Value(), Vector2::zero()) << "the keyboard set reads no pad";

    // The key is scripted on pad a, the very pad setA is bound to, and still must not reach setA.
    a.Next().PressKey(Key::UpArrow);
    t->RunFrame();
    EXPECT_FALSE(setA->Up->IsPressed()) << "a pad set has no key bindings";
    EXPECT_TRUE(keys->Up->IsPressed());
}

TEST_F(ActionSets, AnUnboundSetReadsTheActiveDevice) {
    ScriptedDevice& a = *input().AddScriptedDevice("a");
    ScriptedDevice& b = *input().AddScriptedDevice("b");
    auto set = DefaultActions::CreateWithJoystickBindings(&input());
    // Action4 is never released on pad a. It reads as up in frame 2 just because b's press makes b
    // the active device, which the set then follows.
    a.At(1).Press(PadControl::Action4);
    b.At(2).Press(PadControl::Action3);
    t->RunFrame();
    EXPECT_TRUE(set->Action4->WasPressed());
    t->RunFrame();
    EXPECT_TRUE(set->Action3->WasPressed());
    EXPECT_FALSE(set->Action4->IsPressed()) << "pad a is no longer the active device";
}

TEST_F(ActionSets, ADetachedOrDestroyedDeviceReadsNothing) {
    ScriptedDevice& pad = *input().AddScriptedDevice();
    auto set = DefaultActions::CreateWithJoystickBindings(&input());
    set->SetDevice(&pad);
    pad.At(1).Press(PadControl::RightTrigger);
    // The trigger is still down when the pad leaves. No release is scripted, so the one reported
    // in frame 3 comes from the detachment alone.
    pad.At(3).Detach();
    t->RunFrames(2);
    EXPECT_TRUE(set->RightTrigger->IsPressed());
    t->RunFrame();
    EXPECT_TRUE(set->RightTrigger->WasReleased());
    EXPECT_FALSE(set->RightTrigger->IsPressed());
}

TEST_F(ActionSets, ASetOutlivingItsEngineIsHarmless) {
    // Declared outside the engine's scope so that it is read and then destroyed after the engine
    // is gone. Neither step may reach into the old input system.
    std::unique_ptr<DefaultActions> set;
    {
        test::TestEngine e;
        set = DefaultActions::CreateWithKeyboardBindings();
        e->RunFrame();
    }
    EXPECT_FALSE(set->Up->IsPressed());
    set.reset();
}

// The action sets are the contract the game's users are built on: their actions, in order,
// and the bindings of each, in order.
TEST_F(ActionSets, DefaultSetsHoldTheirActionsAndBindingsInOrder) {
    auto names = [](const ActionSet& s) {
        std::string out;
        for (const auto& a : s.actions()) out += a->name() + " ";
        return out;
    };
    auto keys = DefaultActions::CreateWithKeyboardBindings(&input());
    auto pad = DefaultActions::CreateWithJoystickBindings(&input());
    EXPECT_EQ(names(*keys), "Left Right Up Down ScrollWheel ");
    EXPECT_EQ(names(*pad),
              "Action1 Action2 Action3 Action4 Left Right Up Down Start Back LeftBumper "
              "RightBumper LeftTrigger RightTrigger RightStickUp RightStickDown RightStickLeft "
              "RightStickRight ");
    // Actions a set does not create are left as null members, so code that handles both kinds of
    // set must check before using one.
    EXPECT_EQ(keys->Action1, nullptr);
    EXPECT_EQ(keys->RotateRight, nullptr);
    EXPECT_EQ(pad->ScrollWheel, nullptr);
    // ScrollWheel exists in the keyboard set but has no binding; being present does not mean an
    // action is bound to anything.
    EXPECT_TRUE(keys->ScrollWheel->bindings().empty());

    using B = InputBinding;
    // Vector equality compares position by position, so swapping the arrow and the letter key
    // fails as surely as losing one.
    const std::vector<B> up = {B::ForKey(Key::UpArrow), B::ForKey(Key::W)};
    const std::vector<B> left = {B::ForKey(Key::LeftArrow), B::ForKey(Key::A)};
    EXPECT_EQ(keys->Up->bindings(), up);
    EXPECT_EQ(keys->Left->bindings(), left);
    const std::vector<B> padDown = {B::ForPad(PadControl::LeftStickDown), B::ForPad(PadControl::DPadDown)};
    EXPECT_EQ(pad->Down->bindings(), padDown);
    EXPECT_EQ(pad->Action2->bindings(), std::vector<B>{B::ForPad(PadControl::Action2)});
    EXPECT_EQ(pad->RightStickLeft->bindings(), std::vector<B>{B::ForPad(PadControl::RightStickLeft)});

    // The two-axis action is built from four of the set's own actions. Comparing pointers proves
    // that it refers to those same objects, with down and left as the negative sides.
    const TwoAxisAction* r = pad->RotateRight;
    EXPECT_EQ(r->negativeX(), pad->RightStickLeft);
    EXPECT_EQ(r->positiveX(), pad->RightStickRight);
    EXPECT_EQ(r->negativeY(), pad->RightStickDown);
    EXPECT_EQ(r->positiveY(), pad->RightStickUp);
    EXPECT_EQ(keys->RotateLeft->negativeY(), keys->Down);
}

}  // namespace
