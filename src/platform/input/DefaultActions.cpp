/*
 * Creates the actions of a pad or keyboard set and attaches their default bindings in a second
 * step. The constructor fills only the fields its kind of set has; the binding methods go through
 * Bind, which skips null fields, so either can run on either kind of set. The two factories pair
 * each kind with its matching bindings.
 */
#include "platform/input/DefaultActions.h"

namespace kestrune::plat {

namespace {

// The null check is what lets one binding list serve sets that lack some of the actions.
void Bind(ButtonAction* action, Key key) {
    if (action) action->AddDefaultBinding(key);
}

void Bind(ButtonAction* action, PadControl control) {
    if (action) action->AddDefaultBinding(control);
}

}  // namespace

// The base constructor registers the set with the input system before any action exists, and the
// actions are then added to the registered set.
DefaultActions::DefaultActions(bool joystick, InputSystem* input)
    : ActionSet(input), joystick_(joystick) {
    if (joystick) {
        Action1 = CreateAction("Action1");
        Action2 = CreateAction("Action2");
        Action3 = CreateAction("Action3");
        Action4 = CreateAction("Action4");
        Left = CreateAction("Left");
        Right = CreateAction("Right");
        Up = CreateAction("Up");
        Down = CreateAction("Down");
        Start = CreateAction("Start");
        Back = CreateAction("Back");
        LeftBumper = CreateAction("LeftBumper");
        RightBumper = CreateAction("RightBumper");
        LeftTrigger = CreateAction("LeftTrigger");
        RightTrigger = CreateAction("RightTrigger");
        // The arguments run negative X, positive X, negative Y, positive Y, so Down comes before
        // Up. The four buttons must already be created, since their pointers are handed over here.
        RotateLeft = CreateTwoAxisAction(Left, Right, Down, Up);
        RightStickUp = CreateAction("RightStickUp");
        RightStickDown = CreateAction("RightStickDown");
        RightStickLeft = CreateAction("RightStickLeft");
        RightStickRight = CreateAction("RightStickRight");
        RotateRight = CreateTwoAxisAction(RightStickLeft, RightStickRight, RightStickDown, RightStickUp);
    } else {
        Left = CreateAction("Left");
        Right = CreateAction("Right");
        Up = CreateAction("Up");
        Down = CreateAction("Down");
        ScrollWheel = CreateAction("ScrollWheel");
        RotateLeft = CreateTwoAxisAction(Left, Right, Down, Up);
    }
}

// Each direction gets two keys on one action; the action takes the larger value, so holding both
// still reads 1. A repeated call changes nothing because duplicate bindings are dropped.
void DefaultActions::AddKeyboardBindings() {
    Bind(Up, Key::UpArrow);
    Bind(Down, Key::DownArrow);
    Bind(Left, Key::LeftArrow);
    Bind(Right, Key::RightArrow);
    Bind(Left, Key::A);
    Bind(Down, Key::S);
    Bind(Right, Key::D);
    Bind(Up, Key::W);
}

// On a keyboard set only the eight direction bindings take effect; the others meet null fields.
void DefaultActions::AddJoystickBindings() {
    Bind(Action1, PadControl::Action1);
    Bind(Action2, PadControl::Action2);
    Bind(Action3, PadControl::Action3);
    Bind(Action4, PadControl::Action4);
    Bind(Up, PadControl::LeftStickUp);
    Bind(Down, PadControl::LeftStickDown);
    Bind(Left, PadControl::LeftStickLeft);
    Bind(Right, PadControl::LeftStickRight);
    Bind(Up, PadControl::DPadUp);
    Bind(Down, PadControl::DPadDown);
    Bind(Left, PadControl::DPadLeft);
    Bind(Right, PadControl::DPadRight);
    Bind(Start, PadControl::Start);
    Bind(Back, PadControl::Back);
    Bind(LeftBumper, PadControl::LeftBumper);
    Bind(RightBumper, PadControl::RightBumper);
    Bind(LeftTrigger, PadControl::LeftTrigger);
    Bind(RightTrigger, PadControl::RightTrigger);
    Bind(RightStickUp, PadControl::RightStickUp);
    Bind(RightStickDown, PadControl::RightStickDown);
    Bind(RightStickLeft, PadControl::RightStickLeft);
    Bind(RightStickRight, PadControl::RightStickRight);
}

std::unique_ptr<DefaultActions> DefaultActions::CreateWithKeyboardBindings(InputSystem* input) {
    auto set = std::make_unique<DefaultActions>(false, input);
    set->AddKeyboardBindings();
    return set;
}

// SetDevice is not called here, so until a caller binds a device the set follows whichever
// controller is active.
std::unique_ptr<DefaultActions> DefaultActions::CreateWithJoystickBindings(InputSystem* input) {
    auto set = std::make_unique<DefaultActions>(true, input);
    set->AddJoystickBindings();
    return set;
}

}  // namespace kestrune::plat
