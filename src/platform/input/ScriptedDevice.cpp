/*
 * Plays a script of input steps, sorted by frame. Frame's methods queue steps through Add, Feed
 * applies those that are due, and Apply passes each one to this pad, to the input system or to its
 * shared keyboard and touchscreen. Applied steps stay in the list; next_ marks the first one still
 * waiting.
 */
#include "platform/input/ScriptedDevice.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace kestrune::plat {

ScriptedDevice::ScriptedDevice(InputSystem& input, std::string name)
    : Gamepad(std::move(name)), input_(&input) {}

// The target frame is fixed when this is called: at frame 5, Next(2) addresses frame 7, however
// late the returned Frame is used.
ScriptedDevice::Frame ScriptedDevice::Next(uint64_t ahead) {
    return Frame(*this, input_->currentFrame() + ahead);
}

void ScriptedDevice::Add(Step step) {
    // Keep the unapplied steps ordered by frame; equal frames keep the order given.
    auto at = std::upper_bound(steps_.begin() + static_cast<std::ptrdiff_t>(next_), steps_.end(),
                               step.frame, [](uint64_t f, const Step& s) { return f < s.frame; });
    // The search starts at next_, so a step for a past frame still lands among the waiting ones
    // instead of behind the mark, where Feed would not reach it. With frames 3, 5 and 5 waiting, a
    // step for 4 goes after the 3, and another for 5 goes last.
    steps_.insert(at, step);
}

// Takes overdue steps as well as those of this frame: with steps waiting at 1, 3 and 4, Feed(3)
// applies the first two and leaves the last.
void ScriptedDevice::Feed(uint64_t frame) {
    while (next_ < steps_.size() && steps_[next_].frame <= frame) Apply(steps_[next_++]);
}

void ScriptedDevice::Apply(const Step& s) {
    switch (s.op) {
        case Op::Value: SetControl(s.control, s.value); break;
        case Op::Stick: SetStick(s.stick, s.vector); break;
        // Keys and touches go to the devices the input system shares, so they mix there with input
        // from other sources.
        case Op::KeyDown: input_->keyboard().SetKey(s.key, true); break;
        case Op::KeyUp: input_->keyboard().SetKey(s.key, false); break;
        case Op::TouchBegin: input_->touchscreen().BeginTouch(s.finger, s.vector); break;
        case Op::TouchMove: input_->touchscreen().MoveTouch(s.finger, s.vector); break;
        case Op::TouchEnd: input_->touchscreen().EndTouch(s.finger, s.vector); break;
        case Op::TouchCancel: input_->touchscreen().CancelTouch(s.finger); break;
        case Op::Detach: input_->DetachDevice(*this); break;
        case Op::Attach: input_->AttachDevice(*this); break;
        case Op::TouchScreen: input_->SetTouchScreenPresent(s.value != 0.0f); break;
    }
}

// Fields not named keep the defaults of Step, and Apply reads just those its operation needs.
// Returning the Frame lets calls be chained; chained steps share one frame and apply in the order
// written.
ScriptedDevice::Frame& ScriptedDevice::Frame::Value(PadControl control, float value) {
    device_->Add({.frame = frame_, .op = Op::Value, .control = control, .value = value});
    return *this;
}

// The type is written plat::Stick because inside Frame the plain name means this method.
ScriptedDevice::Frame& ScriptedDevice::Frame::Stick(plat::Stick stick, Vector2 value) {
    device_->Add({.frame = frame_, .op = Op::Stick, .stick = stick, .vector = value});
    return *this;
}

ScriptedDevice::Frame& ScriptedDevice::Frame::PressKey(Key key) {
    device_->Add({.frame = frame_, .op = Op::KeyDown, .key = key});
    return *this;
}

ScriptedDevice::Frame& ScriptedDevice::Frame::ReleaseKey(Key key) {
    device_->Add({.frame = frame_, .op = Op::KeyUp, .key = key});
    return *this;
}

// Later moves and the end or cancel must give the same finger id to reach this touch.
ScriptedDevice::Frame& ScriptedDevice::Frame::TouchBegin(int64_t fingerId, Vector2 position) {
    device_->Add({.frame = frame_, .op = Op::TouchBegin, .finger = fingerId, .vector = position});
    return *this;
}

ScriptedDevice::Frame& ScriptedDevice::Frame::TouchMove(int64_t fingerId, Vector2 position) {
    device_->Add({.frame = frame_, .op = Op::TouchMove, .finger = fingerId, .vector = position});
    return *this;
}

ScriptedDevice::Frame& ScriptedDevice::Frame::TouchEnd(int64_t fingerId, Vector2 position) {
    device_->Add({.frame = frame_, .op = Op::TouchEnd, .finger = fingerId, .vector = position});
    return *this;
}

ScriptedDevice::Frame& ScriptedDevice::Frame::TouchCancel(int64_t fingerId) {
    device_->Add({.frame = frame_, .op = Op::TouchCancel, .finger = fingerId});
    return *this;
}

// Queues the unplugging; the device is detached when Feed reaches the step, not during this call.
ScriptedDevice::Frame& ScriptedDevice::Frame::Detach() {
    device_->Add({.frame = frame_, .op = Op::Detach});
    return *this;
}

// The flag travels in the step's value as 1 or 0, and Apply reads anything but 0 as present.
ScriptedDevice::Frame& ScriptedDevice::Frame::TouchScreen(bool present) {
    device_->Add({.frame = frame_, .op = Op::TouchScreen, .value = present ? 1.0f : 0.0f});
    return *this;
}

ScriptedDevice::Frame& ScriptedDevice::Frame::Attach() {
    device_->Add({.frame = frame_, .op = Op::Attach});
    return *this;
}

}  // namespace kestrune::plat
