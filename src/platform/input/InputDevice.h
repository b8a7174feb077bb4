#pragma once
// One input device: what it is, whether it is attached, and its state for the current frame.
// Back ends (the window's event loop, the scripted device) write a device's live state at any
// time; the input system takes a snapshot of it once per frame, and every reading during the
// frame answers from that snapshot.
#include <cstdint>
#include <string>

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace kestrune::plat {

class InputSystem;

enum class DeviceKind : uint8_t { Null, Keyboard, Pointer, Touchscreen, Gamepad };

class InputDevice : public Trackable {
public:
    InputDevice(DeviceKind kind, std::string name);
    ~InputDevice() override = default;

    DeviceKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // Unique within its input system; 0 until the device is added to one.
    uint32_t id() const { return id_; }
    bool attached() const { return attached_; }
    // Only controllers (gamepads, the on-screen controls) become the active device and can
    // carry a pad set of their own.
    bool isController() const { return kind_ == DeviceKind::Gamepad; }
    // Used in the frame just taken: a control went down, a stick passed the press point, a
    // touch began.
    bool usedThisFrame() const { return used_; }

    // Everything released and centred, at once and in the next snapshot. Action sets report
    // the releases on their next update.
    virtual void ClearState() = 0;
    // The device's two-dimensional direction (x across, y forward), length at most 1: a pad's
    // left stick or d-pad, the keyboard's arrows and W, A, S, D. Zero for other devices.
    virtual Vector2 Direction() const { return Vector2::zero(); }

protected:
    friend class InputSystem;
    // Devices that feed themselves (the scripted device) do it here, before any snapshot of
    // frame `frame` is taken.
    virtual void Feed(uint64_t /*frame*/) {}
    // Takes the frame's snapshot from the live state; returns whether the device was used.
    virtual bool Commit() = 0;

private:
    DeviceKind kind_;
    std::string name_;
    uint32_t id_ = 0;
    bool attached_ = true;
    bool used_ = false;
};

}  // namespace kestrune::plat
