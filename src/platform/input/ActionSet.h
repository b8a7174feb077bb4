#pragma once
// A set of named actions read together once per frame by the input system (before any
// component's callbacks run).
//
// Bound to one device, a set reads only that device: its key bindings when it is a keyboard,
// its pad bindings when it is a controller, nothing once it is detached or gone. Bound to no
// device, a set reads its key bindings from every attached keyboard and its pad bindings from
// the active device.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/ButtonAction.h"
#include "platform/input/TwoAxisAction.h"

namespace kestrune::plat {

class InputDevice;
class InputSystem;

class ActionSet {
public:
    // Registers with `input`, or with the input system of the current engine when null. A set
    // made with no engine at all reads nothing.
    explicit ActionSet(InputSystem* input = nullptr);
    virtual ~ActionSet();
    ActionSet(const ActionSet&) = delete;
    ActionSet& operator=(const ActionSet&) = delete;

    ButtonAction* CreateAction(std::string name);
    TwoAxisAction* CreateTwoAxisAction(ButtonAction* negativeX, ButtonAction* positiveX,
                                       ButtonAction* negativeY, ButtonAction* positiveY,
                                       std::string name = {});
    TwoAxisAction* CreateStickAction(Stick stick, std::string name = {});

    // Null binds the set to no device. Rebinding does not report releases of the old device.
    void SetDevice(InputDevice* device);
    // The bound device, or null (bound to none, or the bound device is gone).
    InputDevice* device() const { return device_.get(); }
    bool boundToDevice() const { return bound_; }

    // In creation order.
    const std::vector<std::unique_ptr<ButtonAction>>& actions() const { return actions_; }
    const std::vector<std::unique_ptr<TwoAxisAction>>& twoAxisActions() const { return axes_; }
    ButtonAction* FindAction(std::string_view name) const;

    // Reads this frame's state from the devices; the input system calls it once per frame.
    void Update();

private:
    Ref<InputSystem> input_;
    Ref<InputDevice> device_;
    bool bound_ = false;
    std::vector<std::unique_ptr<ButtonAction>> actions_;
    std::vector<std::unique_ptr<TwoAxisAction>> axes_;
};

}  // namespace kestrune::plat
