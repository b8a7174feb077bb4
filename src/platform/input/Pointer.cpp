/*
 * Collects mouse input between frames in live fields and has Commit turn it into the snapshot the
 * getters read. Buttons keep a separate press edge so that a quick click is not lost, wheel
 * movement adds up until the commit, and of several moves only the last position counts.
 */
#include "platform/input/Pointer.h"

#include <utility>

namespace kestrune::plat {

namespace {

size_t Index(PointerButton b) { return static_cast<size_t>(b); }

}  // namespace

Pointer::Pointer(std::string name) : InputDevice(DeviceKind::Pointer, std::move(name)) {}

bool Pointer::GetButton(PointerButton button) const {
    return button < PointerButton::Count && down_[Index(button)];
}

bool Pointer::GetButtonDown(PointerButton button) const {
    return button < PointerButton::Count && downEdge_[Index(button)];
}

bool Pointer::GetButtonUp(PointerButton button) const {
    if (button >= PointerButton::Count) return false;
    const size_t i = Index(button);
    return !down_[i] && prevDown_[i];
}

void Pointer::SetButton(PointerButton button, bool down) {
    if (button >= PointerButton::Count) return;
    const size_t i = Index(button);
    // Repeating a down for a held button makes no second press.
    if (down && !live_[i]) liveDownEdge_[i] = true;
    live_[i] = down;
}

// Clearing prevDown_ too means that a button held until now does not read as released afterwards.
void Pointer::ClearState() {
    live_ = {};
    liveDownEdge_ = {};
    down_ = {};
    prevDown_ = {};
    downEdge_ = {};
    liveScroll_ = scroll_ = delta_ = Vector2::zero();
    // The position stays: the cursor is still where it was.
}

bool Pointer::Commit() {
    // Must run before position_ is overwritten: moving from (100, 50) to (110, 50) gives a delta
    // of (10, 0).
    delta_ = livePosition_ - position_;
    position_ = livePosition_;
    scroll_ = liveScroll_;
    // The sum starts again at zero, so a notch is reported in one frame only.
    liveScroll_ = Vector2::zero();
    prevDown_ = down_;
    down_ = live_;
    bool used = false;
    for (size_t i = 0; i < down_.size(); ++i) {
        // A click inside one frame is held for this frame and released on the next.
        down_[i] = down_[i] || liveDownEdge_[i];
        downEdge_[i] = liveDownEdge_[i] || (down_[i] && !prevDown_[i]);
        liveDownEdge_[i] = false;
        used = used || downEdge_[i];
    }
    // Holding a button still, or just letting it go, does not count as use.
    return used || delta_.sqrMagnitude() > 0.0f || scroll_.sqrMagnitude() > 0.0f;
}

}  // namespace kestrune::plat
