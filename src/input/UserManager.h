#pragma once
// The input users and the per-player queries. Every gamepad button, stick or movement key the
// game reads is asked here by player index (0 player one, 1 player two). One user per attached
// pad (at most two, joined when the pad is first used, dropped when it is unplugged) and one
// keyboard user, which answers player one only while no pad user exists. An index without a
// user answers false or 0.
//
// Lifetime: the first manager becomes `instance` and survives scene loads (later copies destroy
// themselves). It owns the keyboard set; each pad user owns its own set. Its frame callback
// joins pads; the input system's detach event drops them.
#include <memory>
#include <unordered_set>
#include <vector>

#include "input/User.h"
#include "input/UserActions.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace kestrune {

namespace plat {
class InputDevice;
class InputSystem;
}  // namespace plat

class UserManager : public plat::Component {
public:
    static constexpr int maxUsers = 2;
    static inline plat::Ref<UserManager> instance;

    // Pad users in join order; the keyboard user is never listed.
    std::vector<plat::Ref<User>> users;
    plat::Ref<User> keyboardUser;
    std::unique_ptr<UserActions> keyboardListener;
    std::unique_ptr<UserActions> joystickListener;  // built while enabled; no query reads it
    // Builds a user's object; must carry a User. Empty: a plain object with a User.
    plat::Engine::Template userTemplate;
    // Where user objects are made (the origin when empty).
    plat::Ref<plat::Object> _transform;

    UserManager();
    ~UserManager() override;

    User* GetUser(int userIndex) const;
    bool UserIsAttached(int userIndex) const;

    User* CreateUser(plat::InputDevice* device);
    void SetRealIndex(User* user);
    void RemoveUser(User* user);
    User* FindUserUsingJoystick(const plat::InputDevice* device) const;
    bool ThereIsNoUserUsingJoystick(const plat::InputDevice* device) const;
    void OnDeviceDetached(plat::InputDevice& device);

    bool Action1WasPressed(int userIndex) const;
    bool Action1IsPressed(int userIndex) const;
    bool Action2WasPressed(int userIndex) const;
    bool Action2IsPressed(int userIndex) const;
    bool Action3WasPressed(int userIndex) const;
    bool Action3IsPressed(int userIndex) const;
    bool Action4WasPressed(int userIndex) const;
    bool Action4IsPressed(int userIndex) const;
    bool StartWasPressed(int userIndex) const;
    bool BackWasPressed(int userIndex) const;
    bool RightBumperWasPressed(int userIndex) const;
    bool RightBumperIsPressed(int userIndex) const;
    bool LeftBumperWasPressed(int userIndex) const;
    bool LeftBumperIsPressed(int userIndex) const;
    bool RightTriggerWasPressed(int userIndex) const;
    bool RightTriggerIsPressed(int userIndex) const;
    bool RightTriggerWasReleased(int userIndex) const;
    bool LeftTriggerWasPressed(int userIndex) const;
    bool LeftTriggerIsPressed(int userIndex) const;
    bool LeftTriggerWasReleased(int userIndex) const;
    float RightStickX(int userIndex) const;
    float RightStickY(int userIndex) const;
    float LeftStickX(int userIndex) const;
    float LeftStickY(int userIndex) const;
    float ScrollWheel(int userIndex) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    plat::InputSystem& Input() const;
    const UserActions* SetOf(int userIndex) const;
    plat::ButtonAction* Button(int userIndex, plat::ButtonAction* UserActions::*field) const;

    int detachSubscription_ = 0;
    // Pads refused for want of room, so each refusal is logged once.
    std::unordered_set<uint32_t> refused_;
};

}  // namespace kestrune
