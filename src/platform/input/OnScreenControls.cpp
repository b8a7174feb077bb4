/*
 * Maps fingers on the screen to the sticks and buttons of one pad. Process first updates or frees
 * the controls already held, then hands free ones to new fingers, writing each change to the pad.
 * Each control keeps a copy of its touch, whose finger id finds that finger again in the next
 * call.
 */
#include "platform/input/OnScreenControls.h"

#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Touchscreen.h"

namespace kestrune::plat {

namespace {

// The offset counts in radii and is cut to length 1. With centre (100, 100) and radius 50, a
// finger at (130, 100) gives (0.6, 0), and one at (200, 100) gives (1, 0). A radius of zero or
// less reads as rest, which avoids dividing by zero.
Vector2 StickValue(const OnScreenControls::Control& c, Vector2 position) {
    if (c.radius <= 0.0f) return Vector2::zero();
    Vector2 v = (position - c.centre) / c.radius;
    const float m = v.magnitude();
    return m > 1.0f ? v / m : v;
}

}  // namespace

OnScreenControls::OnScreenControls(InputSystem& input, Gamepad& device)
    : input_(&input), device_(&device) {}

void OnScreenControls::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) {
        input_->AttachDevice(*device_);
    } else {
        // Process returns early while disabled, so fingers still holding controls must be let go
        // here.
        ReleaseAll();
        input_->DetachDevice(*device_);
    }
}

// Controls are only appended, so an index stays valid; where controls overlap, the one added first
// is tried first.
int OnScreenControls::AddStick(Stick stick, Vector2 centre, float radius) {
    Control c;
    c.isStick = true;
    c.stick = stick;
    c.centre = centre;
    c.radius = radius;
    controls_.push_back(c);
    return static_cast<int>(controls_.size()) - 1;
}

int OnScreenControls::AddButton(PadControl control, Vector2 centre, float radius) {
    Control c;
    c.control = control;
    c.centre = centre;
    c.radius = radius;
    controls_.push_back(c);
    return static_cast<int>(controls_.size()) - 1;
}

void OnScreenControls::ReleaseAll() {
    for (Control& c : controls_) c.currentTouch.reset();
    device_->ClearState();
}

void OnScreenControls::Process(const Touchscreen& screen) {
    if (!enabled_) return;
    // Follow the fingers that hold a control; a lifted or vanished finger lets go.
    for (Control& c : controls_) {
        // This pass must come first: a control freed here can be taken by a new finger in the same
        // call.
        if (!c.currentTouch) continue;
        const Touch* t = screen.FindTouch(c.currentTouch->fingerId);
        if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
            c.currentTouch.reset();
            if (c.isStick) device_->SetStick(c.stick, Vector2::zero());
            else device_->Release(c.control);
            continue;
        }
        c.currentTouch = *t;
        if (c.isStick) device_->SetStick(c.stick, StickValue(c, t->position));
    }
    // New fingers take the first free control they land on.
    for (const Touch& t : screen.touches()) {
        // A finger that began elsewhere and slides onto a control does not take it.
        if (t.phase != TouchPhase::Began) continue;
        for (Control& c : controls_) {
            if (c.currentTouch) continue;
            if (Vector2::Distance(t.position, c.centre) > c.radius) continue;
            c.currentTouch = t;
            if (c.isStick) device_->SetStick(c.stick, StickValue(c, t.position));
            else device_->Press(c.control);
            // One finger takes one control, even where several overlap.
            break;
        }
    }
}

}  // namespace kestrune::plat
