#pragma once
// The game's action set: the actions every user answers for, and their default bindings. A pad
// set (joystick true) has every button action, the left-stick action RotateLeft (from Left,
// Right, Down, Up) and the right-stick action RotateRight; a keyboard set only Left, Right, Up,
// Down, ScrollWheel and RotateLeft. Fields of actions a set does not have stay null.
//
// Default bindings. Keyboard: Up the up arrow then W, Down the down arrow then S, Left the left
// arrow then A, Right the right arrow then D; ScrollWheel none. Pad: Action1 to Action4 the face
// buttons, Up/Down/Left/Right the left stick then the d-pad, Start, Back, the bumpers, the
// triggers, and RightStickUp/Down/Left/Right the right stick.
#include <memory>

#include "platform/input/ActionSet.h"

namespace kestrune::plat {

class DefaultActions : public ActionSet {
public:
    ButtonAction* Action1 = nullptr;
    ButtonAction* Action2 = nullptr;
    ButtonAction* Action3 = nullptr;
    ButtonAction* Action4 = nullptr;
    ButtonAction* Left = nullptr;
    ButtonAction* Right = nullptr;
    ButtonAction* Up = nullptr;
    ButtonAction* Down = nullptr;
    ButtonAction* Start = nullptr;
    ButtonAction* Back = nullptr;
    ButtonAction* LeftBumper = nullptr;
    ButtonAction* RightBumper = nullptr;
    ButtonAction* LeftTrigger = nullptr;
    ButtonAction* RightTrigger = nullptr;
    ButtonAction* RightStickUp = nullptr;
    ButtonAction* RightStickDown = nullptr;
    ButtonAction* RightStickLeft = nullptr;
    ButtonAction* RightStickRight = nullptr;
    TwoAxisAction* RotateLeft = nullptr;
    TwoAxisAction* RotateRight = nullptr;
    ButtonAction* ScrollWheel = nullptr;

    // Creates the actions (no bindings yet).
    explicit DefaultActions(bool joystick, InputSystem* input = nullptr);

    bool joystick() const { return joystick_; }

    // Add the default bindings in their fixed order; actions the set lacks are skipped.
    void AddKeyboardBindings();
    void AddJoystickBindings();

    // A keyboard set with its key bindings, bound to no device.
    static std::unique_ptr<DefaultActions> CreateWithKeyboardBindings(InputSystem* input = nullptr);
    // A pad set with its pad bindings, bound to no device until a caller binds one.
    static std::unique_ptr<DefaultActions> CreateWithJoystickBindings(InputSystem* input = nullptr);

private:
    bool joystick_;
};

}  // namespace kestrune::plat
