/*
 * Keeps a pad's state twice: live values written by SetControl and SetStick at any time, and the
 * frame's snapshot, which the reading methods use. Commit moves live to snapshot, applies the dead
 * zone, splits the sticks into half-axes and works out which controls went down.
 */
#include "platform/input/Gamepad.h"

#include <algorithm>
#include <utility>

#include "platform/math/Mathf.h"

namespace kestrune::plat {

namespace {

size_t Index(PadControl c) { return static_cast<size_t>(c); }

}  // namespace

Gamepad::Gamepad(std::string name) : InputDevice(DeviceKind::Gamepad, std::move(name)) {}

float Gamepad::GetValue(PadControl control) const {
    return control < PadControl::Count ? value_[Index(control)] : 0.0f;
}

bool Gamepad::IsPressed(PadControl control) const { return GetValue(control) >= kPressPoint; }

bool Gamepad::WasPressed(PadControl control) const {
    return control < PadControl::Count && downEdge_[Index(control)];
}

bool Gamepad::WasReleased(PadControl control) const {
    if (control >= PadControl::Count) return false;
    const size_t i = Index(control);
    // A trigger going from 0.7 to 0.2 between snapshots is a release; 0.7 to 0.6 is not.
    return value_[i] < kPressPoint && prevValue_[i] >= kPressPoint;
}

Vector2 Gamepad::GetStick(Stick stick) const { return stick_[static_cast<size_t>(stick)]; }

Vector2 Gamepad::Direction() const {
    const Vector2 s = GetStick(Stick::Left);
    // Commit has already zeroed sticks inside the dead zone, so any length left is a real
    // deflection.
    if (s.sqrMagnitude() > 0.0f) return s;
    const Vector2 dpad{GetValue(PadControl::DPadRight) - GetValue(PadControl::DPadLeft),
                       GetValue(PadControl::DPadUp) - GetValue(PadControl::DPadDown)};
    // Up and right together give (1, 1), shortened to about (0.71, 0.71) so that diagonals are no
    // longer than straight directions.
    return Vector2::ClampMagnitude(dpad, 1.0f);
}

void Gamepad::SetControl(PadControl control, float value) {
    if (control >= PadControl::Count) return;
    value = Mathf::Clamp(value, 0.0f, 1.0f);
    if (IsStickDirection(control)) {
        // Relies on the enum order: the left stick's directions come before the right's, each
        // running up, down, left, right.
        const bool left = control <= PadControl::LeftStickRight;
        Vector2& s = liveStick_[left ? 0 : 1];
        switch (static_cast<int>(control) - static_cast<int>(left ? PadControl::LeftStickUp
                                                                  : PadControl::RightStickUp)) {
            // Both halves share one axis, so the last write wins: left 1 and then right 0 leaves x
            // at 0.
            case 0: s.y = value; break;
            case 1: s.y = -value; break;
            case 2: s.x = -value; break;
            default: s.x = value; break;
        }
        return;
    }
    const size_t i = Index(control);
    // Latched until the next Commit, so a release that arrives first cannot erase the press.
    if (live_[i] < kPressPoint && value >= kPressPoint) liveDownEdge_[i] = true;
    live_[i] = value;
}

void Gamepad::SetStick(Stick stick, Vector2 value) {
    liveStick_[static_cast<size_t>(stick)] = value;
}

void Gamepad::ClearState() {
    live_ = {};
    liveDownEdge_ = {};
    liveStick_ = {};
    // The previous values go too, so the pad itself reports no release after a clear.
    value_ = {};
    prevValue_ = {};
    downEdge_ = {};
    stick_ = {};
}

bool Gamepad::Commit() {
    prevValue_ = value_;
    value_ = live_;
    for (size_t s = 0; s < 2; ++s) {
        Vector2 v = Vector2::ClampMagnitude(liveStick_[s], 1.0f);
        // Longer readings are not rescaled: with the default dead zone, 0.1 becomes 0 and 0.2
        // stays 0.2.
        if (v.magnitude() < deadZone) v = Vector2::zero();
        stick_[s] = v;
        const size_t up = Index(s == 0 ? PadControl::LeftStickUp : PadControl::RightStickUp);
        // Only the half on the stick's side is non-zero: x at -0.6 gives left 0.6 and right 0.
        value_[up] = std::max(0.0f, v.y);
        value_[up + 1] = std::max(0.0f, -v.y);
        value_[up + 2] = std::max(0.0f, -v.x);
        value_[up + 3] = std::max(0.0f, v.x);
    }
    bool used = false;
    for (size_t i = 0; i < value_.size(); ++i) {
        // A press and release inside one frame is held for this frame and released on the next.
        if (liveDownEdge_[i]) value_[i] = std::max(value_[i], 1.0f);
        // For a tapped button this frame reads 1 and the next reads 0, which WasReleased then sees
        // as a release.
        downEdge_[i] = liveDownEdge_[i] || (value_[i] >= kPressPoint && prevValue_[i] < kPressPoint);
        liveDownEdge_[i] = false;
        used = used || downEdge_[i];
    }
    return used;
}

}  // namespace kestrune::plat
