/*
 * Builds a set's actions and turns each frame's device snapshots into their values. Update first
 * settles where to read from: the bound device, or every attached keyboard plus the active
 * controller. It then folds an action's bindings into one value and one went-down flag, and feeds
 * the axis actions last. The set holds a weak handle to the input system while the system holds a
 * plain pointer back, so construction registers the set and destruction removes it.
 */
#include "platform/input/ActionSet.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"

namespace kestrune::plat {

ActionSet::ActionSet(InputSystem* input) {
    if (!input)
        if (Engine* e = Engine::Current()) input = &e->Use<InputSystem>();
    input_ = input;
    if (input) input->Register(this);
}

// If the system died first the handle reads empty and there is no list left to leave.
ActionSet::~ActionSet() {
    if (InputSystem* input = input_.get()) input->Unregister(this);
}

ButtonAction* ActionSet::CreateAction(std::string name) {
    // Held by unique_ptr, so the returned pointer survives growth of the vector and stays valid
    // until the set is destroyed.
    actions_.push_back(std::make_unique<ButtonAction>(std::move(name)));
    return actions_.back().get();
}

TwoAxisAction* ActionSet::CreateTwoAxisAction(ButtonAction* negativeX, ButtonAction* positiveX,
                                              ButtonAction* negativeY, ButtonAction* positiveY,
                                              std::string name) {
    axes_.push_back(std::make_unique<TwoAxisAction>(std::move(name), negativeX, positiveX,
                                                    negativeY, positiveY));
    return axes_.back().get();
}

TwoAxisAction* ActionSet::CreateStickAction(Stick stick, std::string name) {
    axes_.push_back(std::make_unique<TwoAxisAction>(std::move(name), stick));
    return axes_.back().get();
}

void ActionSet::SetDevice(InputDevice* device) {
    device_ = device;
    // Kept apart from device_, which also reads empty once a bound device has died; without the
    // flag such a set would start reading every keyboard.
    bound_ = device != nullptr;
}

ButtonAction* ActionSet::FindAction(std::string_view name) const {
    // With duplicate names the action created first is found.
    for (const auto& a : actions_)
        if (a->name() == name) return a.get();
    return nullptr;
}

void ActionSet::Update() {
    InputSystem* input = input_.get();
    // Where the bindings read from this frame.
    const Gamepad* pad = nullptr;
    const Keyboard* boundKeyboard = nullptr;
    bool allKeyboards = false;
    if (bound_) {
        InputDevice* d = device_.get();
        if (d && d->attached()) {
            if (d->kind() == DeviceKind::Gamepad) pad = static_cast<const Gamepad*>(d);
            if (d->kind() == DeviceKind::Keyboard) boundKeyboard = static_cast<const Keyboard*>(d);
        }
    } else if (input) {
        InputDevice& active = input->ActiveDevice();
        // The kind is checked before the cast because ActiveDevice answers with a placeholder
        // device when no controller is active.
        if (active.attached() && active.kind() == DeviceKind::Gamepad)
            pad = static_cast<const Gamepad*>(&active);
        allKeyboards = true;
    }

    auto readKey = [&](Key key, float& value, bool& wentDown) {
        auto one = [&](const Keyboard& k) {
            // The value is only ever raised, so a key held on one keyboard is not undone by
            // another where it is up.
            if (k.GetKey(key)) value = 1.0f;
            wentDown = wentDown || k.GetKeyDown(key);
        };
        if (boundKeyboard) one(*boundKeyboard);
        if (allKeyboards)
            for (InputDevice* d : input->devices())
                if (d->kind() == DeviceKind::Keyboard && d->attached())
                    one(*static_cast<const Keyboard*>(d));
    };

    for (const auto& action : actions_) {
        float value = 0.0f;
        bool wentDown = false;
        for (const InputBinding& b : action->bindings()) {
            if (b.source == InputBinding::Source::Key) {
                readKey(b.key, value, wentDown);
            } else if (pad) {
                // The strongest binding wins: a stick half-axis at 0.3 and a d-pad button at 1
                // give 1.
                value = std::max(value, pad->GetValue(b.control));
                wentDown = wentDown || pad->WasPressed(b.control);
            }
        }
        action->Update(value, wentDown);
    }
    for (const auto& axis : axes_)
        axis->Update(pad && axis->fromStick() ? pad->GetStick(axis->stick()) : Vector2::zero());
}

}  // namespace kestrune::plat
