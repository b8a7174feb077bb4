/*
 * Each frame OnFrame settles the phase left by the last touch and, while touches are enabled, runs
 * SwipeUpdate, which either looks for a new finger or passes the followed finger's phase to its
 * handler. The handlers share hasCurrentTouch, currentTouchID and the began and last positions,
 * and post gestures only if a notification centre exists. Separately, TouchDevice picks the device
 * in use and GetAnologInput reads its direction, with the keyboard as fallback.
 */
#include "input/MobileControllerManager.h"

#include <cmath>
#include <string>

#include "input/ControllerNotificationCenter.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Screen.h"

namespace kestrune {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Halves go to the even neighbour; a quotient within a hair of a half counts as the half, so a
// swipe drawn exactly on a boundary gives the same answer on every machine.
double RoundHalfEven(double q) {
    const double fl = std::floor(q);
    const double frac = q - fl;
    // For example 0.5 gives 0, while 1.5 and 2.5 both give 2.
    if (std::fabs(frac - 0.5) < 1e-6) return std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0;
    return std::floor(q + 0.5);
}

ControllerNotificationCenter* Centre() { return ControllerNotificationCenter::instance.get(); }

std::string Num(float v) { return std::to_string(v); }

}  // namespace

plat::InputSystem& MobileControllerManager::Input() const { return engine().Use<plat::InputSystem>(); }

float MobileControllerManager::ScreenWidth() const {
    return static_cast<float>(engine().Use<plat::Screen>().width());
}

float MobileControllerManager::ScreenHeight() const {
    return static_cast<float>(engine().Use<plat::Screen>().height());
}

float MobileControllerManager::SwipeDistance() const {
    // With sensitivity unset, a screen 1000 pixels high gives 30 pixels.
    return sensitivity > 0.0f ? sensitivity : kSwipeScreenShare * ScreenHeight();
}

void MobileControllerManager::Say(bool on, const std::string& text) const {
    if (on) plat::Log(text);
}

void MobileControllerManager::OnCreate() {
    if (!plat::ClaimFirst(instance, this)) return;
    touchScreenPresent = Input().touchScreenPresent();
}

// Starts with both the on-screen controls and gesture tracking off; tracking waits for
// ShowOnScreenControls(true) or one of the enableTouch switches.
void MobileControllerManager::OnStart() { ShowOnScreenControls(false); }

void MobileControllerManager::ShowOnScreenControls(bool show) {
    // The clear comes before the switch below, so it goes to the device that is in use while the
    // controls still have their old state.
    if (!show) TouchDevice().ClearState();
    touchScreenPresent = Input().touchScreenPresent();
    onScreenControlsShown = show;
    Input().onScreenControls().SetEnabled(show && touchScreenPresent);
    // Follows `show` alone, not the touch screen: on a desktop the controls stay hidden but
    // gestures are still tracked.
    enableTouch = show;
}

// More than a getter: a call made while a pad is active also switches the on-screen controls off,
// and GetAnologInput shares that effect. Devices are compared by address, so identity decides.
plat::InputDevice& MobileControllerManager::TouchDevice() {
    plat::InputSystem& input = Input();
    plat::InputDevice& device = input.ActiveDevice();
    // A pad in use hides the on-screen controls.
    if (&device != &input.nullDevice() && &device != &input.onScreenControls().device()) {
        input.onScreenControls().SetEnabled(false);
        onScreenControlsShown = false;
    }
    return device;
}

// With no controller in use the null device stands for the keyboard: arrows and W, A, S, D steer
// player one, and the keyboard never becomes a pad user.
plat::Vector2 MobileControllerManager::GetAnologInput() {
    plat::InputDevice& device = TouchDevice();
    if (&device == &Input().nullDevice()) return Input().keyboard().Direction();
    return device.Direction();
}

plat::Vector2 MobileControllerManager::TapTouchPosition() const {
    // Zero is also a real screen corner, so a caller that must tell the two apart needs
    // hasCurrentTouch or TapDown.
    return hasCurrentTouch ? currentTapPosition : plat::Vector2::zero();
}

void MobileControllerManager::OnFrame() {
    // The joyStickDirection fields are refreshed only while this print flag is on; GetAnologInput
    // gives the direction either way.
    if (printJoyStickTouchDebugStatements) {
        const plat::Vector2 d = GetAnologInput();
        if (d.x > 0.0f) plat::Log("joyStickDirection.x: " + Num(d.x));
        if (d.y > 0.0f) plat::Log("joyStickDirection.y: " + Num(d.y));
        if (d.x > 0.0f || d.y > 0.0f) {
            joyStickDirectionX = d.x;
            joyStickDirectionY = d.y;
        } else {
            joyStickDirectionX = 0.0f;
            joyStickDirectionY = 0.0f;
        }
    }
    // This must run before SwipeUpdate. An Ended phase set there then lasts until the next
    // OnFrame, so other components can poll TapUp; clearing it afterwards would wipe it in the
    // same frame.
    if (currentTouchPhase == MyTouchPhase::Ended || currentTouchPhase == MyTouchPhase::Canceled) {
        currentTouchPhase = MyTouchPhase::None;
        hasCurrentTouch = false;
    } else if (currentTouchPhase == MyTouchPhase::None) {
        hasCurrentTouch = false;
    }
    if (enableTouch) SwipeUpdate();
}

void MobileControllerManager::SwipeUpdate() {
    // With no finger followed, the swipe limit is re-armed and a new finger is sought. One picked
    // up here has its later phases handled from the next frame on.
    if (!hasCurrentTouch) {
        swipeMessageSent = false;
        TestFirstTouch();
        TestSecondTouch();
        return;
    }
    const TouchObject t = CurrentTouchObject();
    // A finger that has vanished from the touch list is let go without a tap or an input-up post.
    if (!t.exists) {
        hasCurrentTouch = false;
        return;
    }
    const std::string id = std::to_string(t.touch.fingerId);
    switch (t.touch.phase) {
        // Only logged, because TouchBegan already ran when the finger was picked up.
        case plat::TouchPhase::Began:
            Say(printTouchDebugStatements, id + " TouchPhase.Began");
            break;
        case plat::TouchPhase::Stationary:
            Say(printTouchDebugStatements, id + " TouchPhase.Stationary");
            break;
        case plat::TouchPhase::Moved:
            Say(printTouchDebugStatements, id + " TouchPhase.Moved");
            TouchMoved(t.touch);
            break;
        case plat::TouchPhase::Ended:
            Say(printTouchDebugStatements, id + " TouchPhase.Ended");
            TouchEnded(t.touch);
            break;
        // A cancelled touch is dropped without posting a tap or an input-up.
        case plat::TouchPhase::Canceled:
            Say(printTouchDebugStatements, id + " TouchPhase.Canceled");
            hasCurrentTouch = false;
            break;
    }
}

// Answers for the first stick in the list; an empty result means there is no stick or no finger
// holds it.
std::optional<plat::Touch> MobileControllerManager::JoyStickTouch() const {
    for (const auto& c : Input().onScreenControls().controls())
        if (c.isStick) return c.currentTouch;
    return std::nullopt;
}

bool MobileControllerManager::IsAboveThreshhold(const plat::Touch& touch) const {
    // The threshold is a fraction, not a percentage: 0.25 on an 800 pixel screen accepts touches
    // from y = 200 upwards.
    return touch.position.y >= ScreenHeight() * yThreshholdPercent;
}

void MobileControllerManager::TestFirstTouch() {
    const auto& touches = Input().touchscreen().touches();
    if (touches.empty()) return;
    const plat::Touch& t = touches[0];
    const std::optional<plat::Touch> stick = JoyStickTouch();
    if (stick && stick->fingerId == t.fingerId) return;
    // Only a touch in its Began phase is taken, so a finger already resting on the screen is not
    // adopted midway when tracking becomes free.
    if (t.phase == plat::TouchPhase::Began && IsAboveThreshhold(t)) TouchBegan(t);
}

void MobileControllerManager::TestSecondTouch() {
    const auto& touches = Input().touchscreen().touches();
    if (touches.size() < 2) return;
    const plat::Touch& t = touches[1];
    const std::optional<plat::Touch> stick = JoyStickTouch();
    // The second finger counts only while a different finger holds the stick. Without that, two
    // ordinary fingers leave tracking to the first one.
    if (!stick || stick->fingerId == t.fingerId) return;
    if (t.phase == plat::TouchPhase::Began && IsAboveThreshhold(t)) TouchBegan(t);
}

MobileControllerManager::TouchObject MobileControllerManager::CurrentTouchObject() const {
    TouchObject o;
    if (!hasCurrentTouch) return o;
    if (const plat::Touch* t = Input().touchscreen().FindTouch(currentTouchID)) {
        o.touch = *t;
        o.exists = true;
    }
    return o;
}

void MobileControllerManager::TouchBegan(const plat::Touch& touch) {
    // Keeps the finger already followed when both tests in SwipeUpdate find a candidate in the
    // same frame.
    if (hasCurrentTouch) return;
    hasCurrentTouch = true;
    currentTouchID = touch.fingerId;
    SetCurrentTouchPhase(static_cast<int>(touch.phase));
    beganPosition = touch.position;
    lastPosition = touch.position;
    currentTapPosition = touch.position;
    currentVector = plat::Vector2::zero();
    // The tracking state is complete before these posts, so a handler that asks TapDown or
    // TapTouchPosition already sees this touch. Listeners get the input-down before the cycle
    // command.
    TapDownAction(touch);
    DefenseControls(touch);
}

void MobileControllerManager::TouchMoved(const plat::Touch& touch) {
    if (!Tracks(touch)) return;
    SetCurrentTouchPhase(static_cast<int>(touch.phase));
    currentTouchID = touch.fingerId;
    // lastPosition moves only when a swipe fires, so slow movement adds up. With a 30 pixel
    // distance, three 12 pixel moves to the right measure 12, 24 and 36, and the third fires. If
    // several swipes per touch are allowed, the next one is measured from that point.
    const plat::Vector2 d = touch.position - lastPosition;
    if (d.magnitude() >= SwipeDistance() && CanDoSwipeAction()) {
        lastPosition = touch.position;
        currentVector = d.normalized();
        const SwipeDirection dir = GetSwipeDirectionForVector(currentVector);
        swipeMessageSent = true;
        SwipeAction(dir);
    }
}

void MobileControllerManager::TouchStationary(const plat::Touch& touch) {
    if (Tracks(touch)) SetCurrentTouchPhase(static_cast<int>(touch.phase));
}

void MobileControllerManager::TouchEnded(const plat::Touch& touch) {
    if (!Tracks(touch)) return;
    hasCurrentTouch = false;
    SetCurrentTouchPhase(static_cast<int>(plat::TouchPhase::Ended));
    currentVector = plat::Vector2::zero();
    // Measured from where the finger came down, not from the last swipe. With a 30 pixel distance,
    // a finger lifted 10 pixels from its start is a tap, and one lifted 30 or more pixels away
    // posts no input-up.
    if (plat::Vector2::Distance(touch.position, beganPosition) < SwipeDistance()) {
        TapAction(touch);
        TapUpAction(touch);
    }
}

void MobileControllerManager::TouchCanceled(const plat::Touch& touch) {
    if (Tracks(touch)) SetCurrentTouchPhase(static_cast<int>(touch.phase));
}

void MobileControllerManager::SetCurrentTouchPhase(int platformPhase) {
    // The cast relies on the platform phases being numbered like the first five MyTouchPhase
    // values. Any other number leaves the phase as it was, so None cannot be set through here.
    if (platformPhase < 0 || platformPhase > 4) return;
    currentTouchPhase = static_cast<MyTouchPhase>(platformPhase);
}

plat::Vector2 MobileControllerManager::SnapTo(plat::Vector2 v) { return SnapTo(v, 90.0f); }

plat::Vector2 MobileControllerManager::SnapTo(plat::Vector2 v, float snapAngle) {
    const double x = v.x, y = v.y;
    const double len = std::sqrt(x * x + y * y);
    if (len == 0.0) return plat::Vector2::zero();
    const double a = std::atan2(std::fabs(x), y) * 180.0 / kPi;  // 0..180 from up
    const double half = snapAngle / 2.0;
    // The two vertical cases return an exact zero for x, with no rounding residue from the sine.
    if (a < half) return {0.0f, static_cast<float>(len)};
    if (a > 180.0 - half) return {0.0f, static_cast<float>(-len)};
    // Exact diagonals reach this line and go vertical at 90 degrees: 45 / 90 = 0.5 rounds to 0,
    // which is up, and 135 / 90 = 1.5 rounds to 2, which is down.
    const double k = RoundHalfEven(a / snapAngle);
    const double snapped = k * snapAngle * kPi / 180.0;  // from up, on v's own side
    // The angle was taken from |x|, which folds left onto right; the sign puts the result back on
    // v's side.
    const double side = x > 0.0 ? 1.0 : -1.0;
    return {static_cast<float>(side * std::sin(snapped) * len), static_cast<float>(std::cos(snapped) * len)};
}

MobileControllerManager::SwipeDirection MobileControllerManager::GetSwipeDirectionForVector(plat::Vector2 v) {
    // Expects a unit vector. Snapping keeps the length, so (0, 2) would match no direction and
    // give None, as zero does. The small tolerance absorbs sine and cosine rounding.
    const plat::Vector2 s = SnapTo(v, 90.0f);
    auto near = [&](plat::Vector2 d) { return (s - d).magnitude() <= 0.00001f; };
    if (near({0.0f, 1.0f})) return SwipeDirection::Up;
    if (near({1.0f, 0.0f})) return SwipeDirection::Right;
    if (near({0.0f, -1.0f})) return SwipeDirection::Down;
    if (near({-1.0f, 0.0f})) return SwipeDirection::Left;
    return SwipeDirection::None;
}

void MobileControllerManager::SwipeAction(SwipeDirection direction) {
    // The centre may be null; the debug text is still logged then, and only the post is left out.
    ControllerNotificationCenter* c = Centre();
    switch (direction) {
        case SwipeDirection::Up:
            Say(printSwipeTouchDebugStatements, "Swipe Up");
            if (c) c->PostSwipeUpNoification();
            break;
        case SwipeDirection::Down:
            Say(printSwipeTouchDebugStatements, "Swipe Down");
            if (c) c->PostSwipeDownNoification();
            break;
        case SwipeDirection::Right:
            Say(printSwipeTouchDebugStatements, "Swipe Right");
            if (c) c->PostSwipeRightNoification();
            break;
        case SwipeDirection::Left:
            Say(printSwipeTouchDebugStatements, "Swipe Left");
            if (c) c->PostSwipeLeftNoification();
            break;
        case SwipeDirection::None: break;
    }
}

void MobileControllerManager::TapDownAction(const plat::Touch& touch) {
    if (ControllerNotificationCenter* c = Centre()) c->PostInputDownNoification(touch.position);
}

void MobileControllerManager::DefenseControls(const plat::Touch& touch) {
    ControllerNotificationCenter* c = Centre();
    if (!c) return;
    // The exact middle counts as left: on a screen 1000 pixels wide, x = 500 cycles left and 501
    // cycles right.
    if (touch.position.x > ScreenWidth() * 0.5f) c->PostCycleDefensivePlayerRightNoification();
    else c->PostCycleDefensivePlayerLeftNoification();
}

// Only logs the position; the tap reaches listeners through TapUpAction, which TouchEnded calls
// next.
void MobileControllerManager::TapAction(const plat::Touch& touch) {
    if (touch.position.x > 0.0f) Say(printSwipeTouchDebugStatements, "tapPosition.x: " + Num(touch.position.x));
    if (touch.position.y > 0.0f) Say(printSwipeTouchDebugStatements, "tapPosition.y: " + Num(touch.position.y));
}

void MobileControllerManager::TapUpAction(const plat::Touch& touch) {
    if (ControllerNotificationCenter* c = Centre()) c->PostInputUpNoification(touch.position);
}

}  // namespace kestrune
