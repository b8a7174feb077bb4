/*
 * Owns the input devices and runs the input part of a frame. PollInput lets the back end and
 * self-feeding devices write live state, snapshots every device, picks the active controller,
 * updates the registered action sets and finally reports detached devices. That order matters,
 * since each stage reads what the one before it produced. Action sets are not owned here; they add
 * and remove themselves.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/input/ActionSet.h"

namespace kestrune::plat {

InputSystem::InputSystem() : nullDevice_(std::make_unique<NullDevice>()) {
    auto keyboard = std::make_unique<Keyboard>();
    keyboard_ = keyboard.get();
    Adopt(std::move(keyboard));
    auto pointer = std::make_unique<Pointer>();
    pointer_ = pointer.get();
    Adopt(std::move(pointer));
    auto touch = std::make_unique<Touchscreen>();
    touchscreen_ = touch.get();
    Adopt(std::move(touch));
    auto pad = std::make_unique<Gamepad>("On-screen controls");
    onScreenPad_ = pad.get();
    Adopt(std::move(pad));
    // The on-screen controls start switched off.
    onScreenPad_->attached_ = false;
    onScreen_ = std::make_unique<OnScreenControls>(*this, *onScreenPad_);
    sets_.reserve(8);
}

InputSystem::~InputSystem() {
    // Sets hold a weak handle to this system and stop reading once it is gone.
    MarkDead();
}

void InputSystem::Adopt(std::unique_ptr<InputDevice> device) {
    unattended_ = false;
    device->id_ = nextDeviceId_++;
    // devices_ keeps plain pointers in the order of adding, which also decides which controller
    // takes over when several are used at once.
    devices_.push_back(device.get());
    owned_.push_back(std::move(device));
}

Gamepad* InputSystem::AddGamepad(std::string name) {
    auto pad = std::make_unique<Gamepad>(std::move(name));
    Gamepad* raw = pad.get();
    Adopt(std::move(pad));
    return raw;
}

ScriptedDevice* InputSystem::AddScriptedDevice(std::string name) {
    auto pad = std::make_unique<ScriptedDevice>(*this, std::move(name));
    ScriptedDevice* raw = pad.get();
    Adopt(std::move(pad));
    return raw;
}

InputDevice& InputSystem::ActiveDevice() const {
    InputDevice* a = active_.get();
    // Falls back to the null device, so callers get a valid reference even with no controller
    // active.
    return a && a->attached() ? *a : *nullDevice_;
}

void InputSystem::AttachDevice(InputDevice& device) {
    if (device.kind() == DeviceKind::Null) return;
    device.attached_ = true;
}

void InputSystem::DetachDevice(InputDevice& device) {
    if (!device.attached_) return;
    device.attached_ = false;
    // Clearing the state lets action sets see the controls at rest on their next update.
    device.ClearState();
    device.used_ = false;
    if (active_.get() == &device) active_.reset();
    // Handlers are called from PollInput, not here: a detach made by the back end's Poll is
    // reported in that same poll.
    pendingDetached_.emplace_back(&device);
}

int InputSystem::SubscribeDeviceDetached(DeviceHandler handler) {
    handlers_.emplace_back(nextSubscription_, std::move(handler));
    return nextSubscription_++;
}

void InputSystem::UnsubscribeDeviceDetached(int subscription) {
    std::erase_if(handlers_, [&](const auto& h) { return h.first == subscription; });
}

// Without an engine the system's own poll count stands in for the frame number.
uint64_t InputSystem::currentFrame() const { return engine_ ? engine_->time.frameCount() : polls_; }

void InputSystem::Register(ActionSet* set) { sets_.push_back(set); }

void InputSystem::Unregister(ActionSet* set) { std::erase(sets_, set); }

void InputSystem::PollInput() {
    ++polls_;
    if (unattended_ && !backend_) return;
    if (backend_) backend_->Poll(*this);
    const uint64_t frame = currentFrame();
    // All devices are fed before the first snapshot, so what one device writes to another still
    // lands in this frame.
    for (InputDevice* d : devices_) d->Feed(frame);

    for (InputDevice* d : devices_) {
        if (d == onScreenPad_) continue;
        const bool used = d->Commit();
        // Detached devices are committed as well, but never count as used.
        d->used_ = used && d->attached_;
    }
    // The on-screen pad was skipped above because Process needs the touchscreen's new snapshot
    // first; its own snapshot follows.
    onScreen_->Process(*touchscreen_);
    // Commit is protected in Gamepad; going through the base pointer uses this class's friendship
    // with InputDevice.
    InputDevice* onScreenPad = onScreenPad_;
    onScreenPad->used_ = onScreenPad->Commit() && onScreenPad->attached_;

    // The active device: the controller used this frame; the current one keeps it when it is
    // among them, otherwise the first in device order takes it.
    InputDevice* current = active_.get();
    // With pads A and B both used, the active B stays; if only A was used, A takes over. With none
    // used the active device does not change.
    if (!(current && current->attached_ && current->used_)) {
        for (InputDevice* d : devices_)
            if (d->isController() && d->used_) {
                active_ = d;
                break;
            }
    }

    for (size_t i = 0; i < sets_.size(); ++i) sets_[i]->Update();

    // Handlers may detach, subscribe or unsubscribe; what they cause waits for the next poll.
    dispatching_.swap(pendingDetached_);
    pendingDetached_.clear();
    if (!dispatching_.empty()) {
        // Iterates over a copy, because a handler that subscribes or unsubscribes changes
        // handlers_ during the loop.
        auto handlers = handlers_;
        for (const Ref<InputDevice>& d : dispatching_)
            for (auto& [id, handler] : handlers) {
                // The copy may hold a handler that an earlier one has just unsubscribed, so the
                // current list is checked before each call.
                const bool subscribed = std::any_of(handlers_.begin(), handlers_.end(),
                                                    [id = id](const auto& h) { return h.first == id; });
                if (InputDevice* device = d.get(); device && subscribed) handler(*device);
            }
        dispatching_.clear();
    }
}

}  // namespace kestrune::plat
