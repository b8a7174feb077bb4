#pragma once
// The engine's input: its devices, the active device, the device-detached event, the on-screen
// controls and the action sets. Each frame, before any component callback, it polls the back
// end, takes every device's snapshot, follows touches into the on-screen controls, picks the
// active device, updates every action set and then raises the detach events.
//
// Always present: one keyboard, one pointer, one touchscreen and the on-screen controls' pad.
// Gamepads are added by the back end (or by tests) and are kept when unplugged, so a pad that
// is plugged in again is the same device.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/System.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputBackend.h"
#include "platform/input/Keyboard.h"
#include "platform/input/NullDevice.h"
#include "platform/input/OnScreenControls.h"
#include "platform/input/Pointer.h"
#include "platform/input/ScriptedDevice.h"
#include "platform/input/Touchscreen.h"

namespace kestrune::plat {

class ActionSet;

class InputSystem : public System, public Trackable {
public:
    using DeviceHandler = std::function<void(InputDevice&)>;

    InputSystem();
    ~InputSystem() override;

    int Order() const override { return 0; }
    void PollInput() override;

    Keyboard& keyboard() const { return *keyboard_; }
    Pointer& pointer() const { return *pointer_; }
    Touchscreen& touchscreen() const { return *touchscreen_; }
    NullDevice& nullDevice() const { return *nullDevice_; }
    OnScreenControls& onScreenControls() const { return *onScreen_; }

    // Every device but the null device, in the order added.
    const std::vector<InputDevice*>& devices() const { return devices_; }
    Gamepad* AddGamepad(std::string name);
    ScriptedDevice* AddScriptedDevice(std::string name = "Scripted pad");

    // The controller (a gamepad or the on-screen controls' pad) used most recently and still
    // attached; the null device when there is none. Keyboard, pointer and touches are read
    // through their own devices and never become the active device.
    InputDevice& ActiveDevice() const;

    // Attaching takes effect at once. Detaching releases the device at once; the detached event
    // follows in the next poll, once per detachment however often it was asked for.
    void AttachDevice(InputDevice& device);
    void DetachDevice(InputDevice& device);
    int SubscribeDeviceDetached(DeviceHandler handler);
    void UnsubscribeDeviceDetached(int subscription);

    void SetBackend(std::unique_ptr<InputBackend> backend) { backend_ = std::move(backend); }

    // The machine has a touch screen, as the back end (or a test's script) says; false headless.
    // The mouse stands in for a finger anyway, so this only decides what is shown for touch.
    bool touchScreenPresent() const { return touchScreenPresent_; }
    void SetTouchScreenPresent(bool present) { touchScreenPresent_ = present; }

    // No person and no script can give this engine input (a computer match played for its
    // result): the poll then skips the devices and the action sets, which stay idle, as they
    // would be polled with nothing pressed. Adding a device ends it.
    void SetUnattended(bool unattended) { unattended_ = unattended; }
    bool unattended() const { return unattended_; }

    // The engine frame being polled or run (counts polls when not in an engine).
    uint64_t currentFrame() const;

private:
    friend class ActionSet;
    void Register(ActionSet* set);
    void Unregister(ActionSet* set);
    void Adopt(std::unique_ptr<InputDevice> device);

    std::vector<std::unique_ptr<InputDevice>> owned_;
    std::vector<InputDevice*> devices_;
    std::unique_ptr<NullDevice> nullDevice_;
    Keyboard* keyboard_ = nullptr;
    Pointer* pointer_ = nullptr;
    Touchscreen* touchscreen_ = nullptr;
    Gamepad* onScreenPad_ = nullptr;
    std::unique_ptr<OnScreenControls> onScreen_;
    std::unique_ptr<InputBackend> backend_;
    Ref<InputDevice> active_;
    std::vector<ActionSet*> sets_;
    std::vector<Ref<InputDevice>> pendingDetached_;
    std::vector<Ref<InputDevice>> dispatching_;
    std::vector<std::pair<int, DeviceHandler>> handlers_;
    int nextSubscription_ = 1;
    uint32_t nextDeviceId_ = 1;
    uint64_t polls_ = 0;
    bool touchScreenPresent_ = false;
    bool unattended_ = false;
};

}  // namespace kestrune::plat
