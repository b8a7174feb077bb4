// The window's device events reaching the input system's devices (no window needed).
#include <gtest/gtest.h>

#include <memory>

#include "platform/input/InputSystem.h"
#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/SdlInputBackend.h"
#include "platform/sdl/SdlWindowSystem.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

using K = DeviceEvent::Kind;

// Fixture that feeds hand-made device events through the real back end into an engine's input
// system. Member order matters: `input` is bound from `t`, so `t` must stay declared before it.
// The constructor takes the raw `backend` pointer before the move, because `b` is empty afterwards
// and the input system owns the object; the pointer is kept so a test can change the back end's
// settings.
class Devices : public ::testing::Test {
protected:
    Devices() : windows(std::make_shared<SdlWindow>()) {
        auto b = std::make_unique<SdlInputBackend>(windows, true);
        backend = b.get();
        input.SetBackend(std::move(b));
    }

    // Hands `events` to the back end as one poll of the window and runs that frame.
    void Frame(std::initializer_list<DeviceEvent> events) {
        // Events are appended in list order to the window system's own queue, so no SDL event is
        // needed. An empty list still runs a frame, which lets per-frame states such as "pressed
        // this frame" expire.
        for (const DeviceEvent& e : events) windows.events().push_back(e);
        t->RunFrame();
    }

    static DeviceEvent Key(K kind, plat::Key key) {
        DeviceEvent e;
        e.kind = kind;
        e.key = key;
        return e;
    }
    // Button 0 is the left button and 1 the right, as the tests below check, so leaving out
    // `button` means a left press.
    static DeviceEvent Mouse(K kind, float x, float y, int button = 0) {
        DeviceEvent e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.button = button;
        return e;
    }
    static DeviceEvent Pad(K kind, int32_t id) {
        DeviceEvent e;
        e.kind = kind;
        e.pad = id;
        return e;
    }
    static DeviceEvent PadButton(K kind, int32_t id, PadControl c) {
        DeviceEvent e = Pad(kind, id);
        e.control = c;
        return e;
    }
    static DeviceEvent PadAxisEvent(int32_t id, PadAxis axis, float value) {
        DeviceEvent e = Pad(K::PadAxisMotion, id);
        e.axis = axis;
        e.value = value;
        return e;
    }

    test::TestEngine t;
    InputSystem& input = t->Use<InputSystem>();
    SdlWindowSystem windows;
    SdlInputBackend* backend = nullptr;
};

TEST_F(Devices, KeysAndTheMouseReachTheirDevices) {
    // The press carries button 1, which must arrive as the right button and leave the touchscreen
    // empty.
    Frame(
        {Key(K::KeyDown, Key::W), Mouse(K::MouseMove, 100, 200), Mouse(K::MouseDown, 100, 200, 1)});
    EXPECT_TRUE(input.keyboard().GetKeyDown(Key::W));
    EXPECT_EQ(input.keyboard().Direction(), (Vector2{0, 1}));
    EXPECT_EQ(input.pointer().position(), (Vector2{100, 200}));
    EXPECT_TRUE(input.pointer().GetButtonDown(PointerButton::Right));
    EXPECT_EQ(input.touchscreen().touchCount(), 0) << "only the left button stands in for a finger";

    // The release, the wheel and the button-up share one frame. Each must be readable in that
    // frame, although the key and the button are no longer held.
    DeviceEvent wheel;
    wheel.kind = K::MouseWheel;
    wheel.wheelY = 2;
    Frame({Key(K::KeyUp, Key::W), wheel, Mouse(K::MouseUp, 100, 200, 1)});
    EXPECT_TRUE(input.keyboard().GetKeyUp(Key::W));
    EXPECT_EQ(input.pointer().scroll(), (Vector2{0, 2}));
    EXPECT_TRUE(input.pointer().GetButtonUp(PointerButton::Right));
}

TEST_F(Devices, TheMouseStandsInForOneFingerWhenAsked) {
    // The press and the move arrive in one frame, and the phase must still read Began; a reader
    // that looks once a frame would otherwise miss the start of the touch.
    Frame({Mouse(K::MouseDown, 50, 60), Mouse(K::MouseMove, 80, 60)});
    const Touch* touch = input.touchscreen().FindTouch(SdlInputBackend::kMouseFinger);
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->phase, TouchPhase::Began);
    // A released touch stays findable for the frame of its release. Its position comes from the
    // release itself: no move to x = 90 was sent.
    Frame({Mouse(K::MouseUp, 90, 60)});
    touch = input.touchscreen().FindTouch(SdlInputBackend::kMouseFinger);
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->phase, TouchPhase::Ended);
    EXPECT_EQ(touch->position, (Vector2{90, 60}));

    // With the setting off, the press reaches the pointer only. The empty frame lets the touch
    // that ended earlier leave the list, and the left button still reads as held because no
    // release was sent.
    backend->mouseAsTouch = false;
    Frame({Mouse(K::MouseDown, 50, 60)});
    Frame({});
    EXPECT_EQ(input.touchscreen().touchCount(), 0);
    EXPECT_TRUE(input.pointer().GetButton(PointerButton::Left));

    // Real fingers do not depend on the mouse setting, and they keep the id from their event.
    DeviceEvent finger = Mouse(K::FingerDown, 300, 20);
    finger.finger = 77;
    Frame({finger});
    ASSERT_TRUE(input.touchscreen().FindTouch(77));
    EXPECT_EQ(input.touchscreen().FindTouch(77)->position, (Vector2{300, 20}));
}

TEST_F(Devices, PadsJoinLeaveAndComeBackAsTheSameDevice) {
    int detached = 0;
    input.SubscribeDeviceDetached([&](InputDevice&) { ++detached; });
    // Counted relative to the devices already there, so the test does not depend on how many the
    // input system starts with.
    const size_t before = input.devices().size();
    Frame({Pad(K::PadAdded, 7)});
    ASSERT_EQ(input.devices().size(), before + 1);
    // A new pad is expected at the end of the device list. The pointer is used for the rest of the
    // test, even after the removal, so a detached pad must stay alive and in place.
    auto* pad = dynamic_cast<Gamepad*>(input.devices().back());
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->attached());

    // The two stick axes come as separate events and combine into one vector, (0, 1). The trigger
    // is an axis too, yet at 0.8 it must also read as a pressed control.
    Frame({PadButton(K::PadButtonDown, 7, PadControl::Action1),
           PadAxisEvent(7, PadAxis::LeftY, 1.0f), PadAxisEvent(7, PadAxis::LeftX, 0.0f),
           PadAxisEvent(7, PadAxis::RightTrigger, 0.8f)});
    EXPECT_TRUE(pad->WasPressed(PadControl::Action1));
    EXPECT_EQ(pad->GetStick(Stick::Left), (Vector2{0, 1}));
    EXPECT_TRUE(pad->IsPressed(PadControl::RightTrigger));
    EXPECT_EQ(&input.ActiveDevice(), pad);

    Frame({Pad(K::PadRemoved, 7)});
    Frame({});
    EXPECT_FALSE(pad->attached());
    EXPECT_EQ(detached, 1);
    Frame({PadButton(K::PadButtonDown, 7, PadControl::Action2)});  // a late event of the gone pad
    EXPECT_FALSE(pad->IsPressed(PadControl::Action2));

    // Plugged in again (SDL gives it a new id): the same device, attached again.
    Frame({Pad(K::PadAdded, 9), PadButton(K::PadButtonDown, 9, PadControl::Start)});
    // Id 9 must revive the old device and not add a second one; `pad` still points at it.
    EXPECT_EQ(input.devices().size(), before + 1);
    EXPECT_TRUE(pad->attached());
    // Start was pressed a frame ago and not released, so IsPressed still holds after an empty
    // frame. The detach count stays at 1, since coming back is not a detach.
    Frame({});
    EXPECT_TRUE(pad->IsPressed(PadControl::Start));
    EXPECT_EQ(detached, 1);
}

TEST(KeyNames, ScancodesMapToTheGamesKeys) {
    // SDL scancodes are the USB usage ids.
    struct Case {
        int scancode;
        Key key;
    };
    // Letters run in order from A = 4, so Z is 4 + 25 = 29. Digits start at 1 = 30, which puts 0
    // after 9, at 39. The main Enter (40) and the keypad's (88) share one key, and a code with no
    // key of its own gives Key::None.
    const Case cases[] = {
        {4, Key::A},           {29, Key::Z},         {30, Key::Digit1},     {38, Key::Digit9},
        {39, Key::Digit0},     {40, Key::Return},    {88, Key::Return},     {41, Key::Escape},
        {44, Key::Space},      {58, Key::F1},        {69, Key::F12},        {82, Key::UpArrow},
        {81, Key::DownArrow},  {80, Key::LeftArrow}, {79, Key::RightArrow}, {225, Key::LeftShift},
        {228, Key::RightCtrl}, {53, Key::Backquote}, {100, Key::None},      {0, Key::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlEventTranslator::KeyForScancode(c.scancode), c.key)
            << "scancode " << c.scancode << " should be \"" << KeyName(c.key) << "\"";
}

}  // namespace
