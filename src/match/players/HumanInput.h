#pragma once
// What the human-control code of the players reads: the users' pad and movement queries by
// player index, the keyboard keys and mouse wheel the match reads directly, and the pointer
// facade. Each answers false or 0 when its source is missing (no user manager, no input).
#include "input/InputController.h"
#include "input/UserManager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace kestrune::human {

inline const UserManager* Users() { return UserManager::instance.get(); }

#define KESTRUNE_HUMAN_QUERY(Name)                                   \
    inline bool Name(int user) {                                     \
        const UserManager* u = Users();                              \
        return u && u->Name(user);                                   \
    }
KESTRUNE_HUMAN_QUERY(Action1WasPressed)
KESTRUNE_HUMAN_QUERY(Action1IsPressed)
KESTRUNE_HUMAN_QUERY(Action2WasPressed)
KESTRUNE_HUMAN_QUERY(Action2IsPressed)
KESTRUNE_HUMAN_QUERY(Action3WasPressed)
KESTRUNE_HUMAN_QUERY(Action3IsPressed)
KESTRUNE_HUMAN_QUERY(Action4WasPressed)
KESTRUNE_HUMAN_QUERY(Action4IsPressed)
KESTRUNE_HUMAN_QUERY(LeftBumperWasPressed)
KESTRUNE_HUMAN_QUERY(RightBumperWasPressed)
KESTRUNE_HUMAN_QUERY(RightBumperIsPressed)
KESTRUNE_HUMAN_QUERY(LeftTriggerWasPressed)
KESTRUNE_HUMAN_QUERY(RightTriggerWasPressed)
KESTRUNE_HUMAN_QUERY(RightTriggerIsPressed)
KESTRUNE_HUMAN_QUERY(RightTriggerWasReleased)
#undef KESTRUNE_HUMAN_QUERY

inline float LeftStickX(int user) { return Users() ? Users()->LeftStickX(user) : 0.0f; }
inline float LeftStickY(int user) { return Users() ? Users()->LeftStickY(user) : 0.0f; }

inline const plat::InputSystem* Input(const plat::Engine& e) { return e.GetSystem<plat::InputSystem>(); }
inline bool KeyDown(const plat::Engine& e, plat::Key k) {
    const plat::InputSystem* in = Input(e);
    return in && in->keyboard().GetKeyDown(k);
}
inline bool KeyHeld(const plat::Engine& e, plat::Key k) {
    const plat::InputSystem* in = Input(e);
    return in && in->keyboard().GetKey(k);
}
// The wheel this frame: above 0 away from the user.
inline float ScrollWheel(const plat::Engine& e) {
    const plat::InputSystem* in = Input(e);
    return in ? in->pointer().scroll().y : 0.0f;
}
// The pointer's screen position (pixels from the bottom-left corner).
inline plat::Vector2 PointerPosition(const plat::Engine& e) {
    const plat::InputSystem* in = Input(e);
    return in ? in->pointer().position() : plat::Vector2::zero();
}

inline bool PointerDown(int button) {
    const InputController* c = InputController::instance.get();
    return c && c->GetInputDown(button);
}
inline bool PointerUp(int button) {
    const InputController* c = InputController::instance.get();
    return c && c->GetInputUp(button);
}

}  // namespace kestrune::human
