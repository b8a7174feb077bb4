/*
 * Joins, numbers and drops the input users and answers input queries through them. Each frame the
 * active device is checked, and an attached pad without a user gets one; its detach event removes
 * that user again. A query runs from player index through GetUser and SetOf to one field of an
 * action set, and a gap on that path gives false or 0. The keyboard set lives from OnEnable to
 * OnDisable while the keyboard user only borrows it, so the two are linked again on enable and
 * parted before the set is freed.
 */
#include "input/UserManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Singleton.h"
#include "platform/input/InputSystem.h"

namespace kestrune {

UserManager::UserManager() { users.reserve(maxUsers); }

UserManager::~UserManager() = default;

plat::InputSystem& UserManager::Input() const { return engine().Use<plat::InputSystem>(); }

void UserManager::OnCreate() {
    if (!plat::ClaimFirst(instance, this)) return;
    object()->KeepAcrossLoads();
}

void UserManager::OnEnable() {
    // A copy that lost the claim must not subscribe or build sets, or each unplugged pad would be
    // handled twice.
    if (instance.get() != this) return;
    detachSubscription_ =
        Input().SubscribeDeviceDetached([this](plat::InputDevice& d) { OnDeviceDetached(d); });
    keyboardListener = UserActions::CreateWithKeyboardBindings(&Input());
    joystickListener = UserActions::CreateWithJoystickBindings(&Input());
    // A keyboard user kept from before reads the new keyboard set.
    if (keyboardUser) keyboardUser->SetSharedActions(keyboardListener.get());
}

void UserManager::OnDisable() {
    // Zero means not subscribed, so a manager that never subscribed skips this.
    if (detachSubscription_ != 0) {
        // The input system can be missing by now, hence the null test in place of Input().
        if (auto* input = engine().GetSystem<plat::InputSystem>())
            input->UnsubscribeDeviceDetached(detachSubscription_);
        detachSubscription_ = 0;
    }
    joystickListener.reset();
    // The keyboard user shares this set: it lets go first, so nothing reads a freed set.
    if (keyboardUser) keyboardUser->SetSharedActions(nullptr);
    keyboardListener.reset();
}

void UserManager::OnFrame() {
    if (instance.get() != this) return;
    plat::InputSystem& input = Input();
    plat::InputDevice& device = input.ActiveDevice();
    // The on-screen controls' pad is touch play, never a pad user.
    const bool onScreen = &device == &input.onScreenControls().device();
    // Only the active device is looked at, so a second pad joins on a frame in which it is the
    // active one.
    if (device.attached() && !onScreen && ThereIsNoUserUsingJoystick(&device)) CreateUser(&device);
    if (!keyboardUser) keyboardUser = CreateUser(nullptr);
}

User* UserManager::CreateUser(plat::InputDevice* device) {
    // The limit counts pad users only; the keyboard user comes in with a null device and takes no
    // place.
    if (device && static_cast<int>(users.size()) >= maxUsers) {
        // A third pad stays refused while it is the active device: say so once, not every frame.
        if (refused_.insert(device->id()).second)
            plat::Log("CreateUser: no room for another pad (" + device->name() + ")");
        return nullptr;
    }
    plat::Log("CreateUser");
    plat::Object* parent = nullptr;
    plat::Object* go = userTemplate ? engine().Instantiate(userTemplate, parent)
                                    : engine().CreateObject("User");
    if (!go) return nullptr;
    go->SetPosition(_transform ? _transform->position() : plat::Vector3::zero());
    User* user = go->GetComponent<User>();
    if (!user) user = go->AddComponent<User>();
    if (device) {
        auto set = UserActions::CreateWithJoystickBindings(&Input());
        set->SetDevice(device);
        user->SetOwnedActions(std::move(set));
        // The index is chosen before the user joins the list. Listed first, a lone user would find
        // itself at the front with index 0 and give itself 1.
        SetRealIndex(user);
        users.emplace_back(user);
    } else {
        user->SetSharedActions(keyboardListener.get());
    }
    return user;
}

// Gives the new user the index the listed one does not hold. If pads 0 and 1 are joined and pad 0
// leaves, the front user holds 1 and the next pad gets 0, so the remaining player keeps his side.
// With nobody listed the user keeps its default 0.
void UserManager::SetRealIndex(User* user) {
    std::erase_if(users, [](const plat::Ref<User>& u) { return !u; });
    if (users.empty()) return;
    user->realUserIndex = users.front()->realUserIndex == 0 ? 1 : 0;
}

void UserManager::RemoveUser(User* user) {
    // Null is normal here: OnDeviceDetached passes on the search result even when the pad had no
    // user.
    if (!user) return;
    // The pad's set is freed here: it is bound to a device that has gone.
    std::unique_ptr<UserActions> set = user->ReleaseActions();
    set.reset();
    engine().Destroy(user->object());
    // The pointer is only compared after Destroy, not followed. Entries whose user has gone are
    // swept out in the same pass.
    std::erase_if(users, [user](const plat::Ref<User>& u) { return !u || u.get() == user; });
}

User* UserManager::FindUserUsingJoystick(const plat::InputDevice* device) const {
    for (const plat::Ref<User>& u : users)
        if (u && u->Actions() && u->Actions()->boundToDevice() && u->Actions()->device() == device)
            return u.get();
    return nullptr;
}

bool UserManager::ThereIsNoUserUsingJoystick(const plat::InputDevice* device) const {
    return FindUserUsingJoystick(device) == nullptr;
}

void UserManager::OnDeviceDetached(plat::InputDevice& device) {
    // Forgetting the id lets a refused pad be logged again after it is plugged back in.
    refused_.erase(device.id());
    RemoveUser(FindUserUsingJoystick(&device));
}

// One live pad user is enough to silence the keyboard user. If the only pad holds index 1, asking
// for index 0 gives null, not the keyboard.
User* UserManager::GetUser(int userIndex) const {
    bool anyPad = false;
    for (const plat::Ref<User>& u : users) {
        if (!u) continue;
        anyPad = true;
        if (u->realUserIndex == userIndex && u->Actions() != keyboardListener.get()) return u.get();
    }
    if (anyPad) return nullptr;
    return userIndex == 0 ? keyboardUser.get() : nullptr;
}

bool UserManager::UserIsAttached(int userIndex) const {
    const User* u = GetUser(userIndex);
    // A user whose set is not bound to a device counts as not attached, even though its queries
    // may still answer.
    if (!u || !u->Actions() || !u->Actions()->boundToDevice()) return false;
    const plat::InputDevice* d = u->Actions()->device();
    return d && d->attached();
}

const UserActions* UserManager::SetOf(int userIndex) const {
    const User* u = GetUser(userIndex);
    return u ? u->Actions() : nullptr;
}

// The member pointer picks the button, so all button queries share this lookup. Null stands for a
// missing user, a missing set or a button the set lacks.
plat::ButtonAction* UserManager::Button(int userIndex, plat::ButtonAction* UserActions::*field) const {
    const UserActions* set = SetOf(userIndex);
    return set ? set->*field : nullptr;
}

namespace {
using A = UserActions;
// These three turn a null button into false, which is why the queries below need no checks of
// their own.
bool Was(const plat::ButtonAction* a) { return a && a->WasPressed(); }
bool Is(const plat::ButtonAction* a) { return a && a->IsPressed(); }
bool Up(const plat::ButtonAction* a) { return a && a->WasReleased(); }
}  // namespace

bool UserManager::Action1WasPressed(int i) const { return Was(Button(i, &A::Action1)); }
bool UserManager::Action1IsPressed(int i) const { return Is(Button(i, &A::Action1)); }
bool UserManager::Action2WasPressed(int i) const { return Was(Button(i, &A::Action2)); }
bool UserManager::Action2IsPressed(int i) const { return Is(Button(i, &A::Action2)); }
bool UserManager::Action3WasPressed(int i) const { return Was(Button(i, &A::Action3)); }
bool UserManager::Action3IsPressed(int i) const { return Is(Button(i, &A::Action3)); }
bool UserManager::Action4WasPressed(int i) const { return Was(Button(i, &A::Action4)); }
bool UserManager::Action4IsPressed(int i) const { return Is(Button(i, &A::Action4)); }
bool UserManager::StartWasPressed(int i) const { return Was(Button(i, &A::Start)); }
bool UserManager::BackWasPressed(int i) const { return Was(Button(i, &A::Back)); }
bool UserManager::RightBumperWasPressed(int i) const { return Was(Button(i, &A::RightBumper)); }
bool UserManager::RightBumperIsPressed(int i) const { return Is(Button(i, &A::RightBumper)); }
bool UserManager::LeftBumperWasPressed(int i) const { return Was(Button(i, &A::LeftBumper)); }
bool UserManager::LeftBumperIsPressed(int i) const { return Is(Button(i, &A::LeftBumper)); }
bool UserManager::RightTriggerWasPressed(int i) const { return Was(Button(i, &A::RightTrigger)); }
bool UserManager::RightTriggerIsPressed(int i) const { return Is(Button(i, &A::RightTrigger)); }
bool UserManager::RightTriggerWasReleased(int i) const { return Up(Button(i, &A::RightTrigger)); }
bool UserManager::LeftTriggerWasPressed(int i) const { return Was(Button(i, &A::LeftTrigger)); }
bool UserManager::LeftTriggerIsPressed(int i) const { return Is(Button(i, &A::LeftTrigger)); }
bool UserManager::LeftTriggerWasReleased(int i) const { return Up(Button(i, &A::LeftTrigger)); }

float UserManager::RightStickX(int i) const {
    const UserActions* s = SetOf(i);
    // The stick is tested as well as the set, because the keyboard set has no sticks.
    return s && s->RotateRight ? s->RotateRight->X() : 0.0f;
}
float UserManager::RightStickY(int i) const {
    const UserActions* s = SetOf(i);
    return s && s->RotateRight ? s->RotateRight->Y() : 0.0f;
}
float UserManager::LeftStickX(int i) const {
    const UserActions* s = SetOf(i);
    return s && s->RotateLeft ? s->RotateLeft->X() : 0.0f;
}
float UserManager::LeftStickY(int i) const {
    const UserActions* s = SetOf(i);
    return s && s->RotateLeft ? s->RotateLeft->Y() : 0.0f;
}
float UserManager::ScrollWheel(int i) const {
    const UserActions* s = SetOf(i);
    return s && s->ScrollWheel ? s->ScrollWheel->Value() : 0.0f;
}

}  // namespace kestrune
