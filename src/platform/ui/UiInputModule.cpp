/*
 * Turns keyboard, pad, touch and mouse state into calls on the event system, one poll at a time.
 * Directions, submit and cancel come from an action set that the first poll builds; a finger, or
 * the mouse when no finger is tracked, drives the pointer. The held direction, tracked finger and
 * last mouse state carry over between polls, which is how repeats and changes are recognised.
 */
#include "platform/ui/UiInputModule.h"

#include "platform/core/Engine.h"
#include "platform/input/ActionSet.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"

namespace kestrune::plat {

UiInputModule::UiInputModule() = default;
// Defined where ActionSet is a complete type, which deleting the owned set requires.
UiInputModule::~UiInputModule() = default;

void UiInputModule::Setup() {
    actions_ = std::make_unique<ActionSet>(&engine_->Use<InputSystem>());
    auto make = [&](const char* name, Key key, PadControl a, PadControl b) {
        ButtonAction* action = actions_->CreateAction(name);
        action->AddDefaultBinding(key);
        action->AddDefaultBinding(a);
        action->AddDefaultBinding(b);
        return action;
    };
    up_ = make("UI Up", Key::UpArrow, PadControl::DPadUp, PadControl::LeftStickUp);
    down_ = make("UI Down", Key::DownArrow, PadControl::DPadDown, PadControl::LeftStickDown);
    left_ = make("UI Left", Key::LeftArrow, PadControl::DPadLeft, PadControl::LeftStickLeft);
    right_ = make("UI Right", Key::RightArrow, PadControl::DPadRight, PadControl::LeftStickRight);
    submit_ = make("UI Submit", Key::Return, PadControl::Action1, PadControl::Action1);
    submit_->AddDefaultBinding(Key::Space);
    cancel_ = make("UI Cancel", Key::Escape, PadControl::Action2, PadControl::Action2);
}

MoveDirection UiInputModule::HeldDirection() const {
    // One direction at a time; the most recent press wins over one already held.
    struct Pair {
        ButtonAction* action;
        MoveDirection dir;
    };
    for (Pair p : {Pair{up_, MoveDirection::Up}, Pair{down_, MoveDirection::Down},
                   Pair{left_, MoveDirection::Left}, Pair{right_, MoveDirection::Right}})
        if (p.action->WasPressed()) return p.dir;
    // The held direction is checked before the fixed order below: with Right held and Up also down
    // but not newly pressed, Right stays.
    if (held_ != MoveDirection::None) {
        for (Pair p : {Pair{up_, MoveDirection::Up}, Pair{down_, MoveDirection::Down},
                       Pair{left_, MoveDirection::Left}, Pair{right_, MoveDirection::Right}})
            if (p.dir == held_ && p.action->IsPressed()) return held_;
    }
    // Reached when the held direction was let go while another is still down; PollInput then
    // treats that one as new.
    for (Pair p : {Pair{up_, MoveDirection::Up}, Pair{down_, MoveDirection::Down},
                   Pair{left_, MoveDirection::Left}, Pair{right_, MoveDirection::Right}})
        if (p.action->IsPressed()) return p.dir;
    return MoveDirection::None;
}

void UiInputModule::PollInput() {
    if (!actions_) {
        // The action set reads from the next snapshot on.
        Setup();
        return;
    }
    if (!enabled) return;
    InputSystem& input = engine_->Use<InputSystem>();
    EventSystem& events = engine_->Use<EventSystem>();  // made here, at the start, not mid-match
    if (input.unattended()) return;  // no device, no person: nothing to navigate or point with
    const double now = engine_->time.realTime();

    // Move with repeat.
    MoveDirection dir = HeldDirection();
    if (dir == MoveDirection::None) {
        // Forgetting the direction lets the next press of the same one move at once.
        held_ = MoveDirection::None;
    } else if (dir != held_) {
        held_ = dir;
        // The first move is immediate. With a delay of 0.5 and an interval of 0.1, a press at 10.0
        // moves at 10.0, then from 10.5, then every 0.1.
        nextRepeat_ = now + repeatDelay;
        events.Navigate(dir);
    } else if (now >= nextRepeat_) {
        // Counted from now, so a long frame yields one move and not a burst.
        nextRepeat_ = now + repeatInterval;
        events.Navigate(dir);
    }
    if (submit_->WasPressed()) events.Submit();
    if (cancel_->WasPressed()) events.Cancel();

    // The first finger drives the pointer while it is down; otherwise the mouse does.
    const auto& touches = input.touchscreen().touches();
    bool fingerSeen = false;
    for (const Touch& t : touches) {
        if (fingerDown_ && t.fingerId != finger_) continue;
        // Only a touch that has just begun can become the tracked finger; a second finger still
        // resting when the first lifts does not take over.
        if (!fingerDown_ && t.phase != TouchPhase::Began) continue;
        fingerSeen = true;
        switch (t.phase) {
            case TouchPhase::Began:
                fingerDown_ = true;
                finger_ = t.fingerId;
                events.PointerDown(t.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: events.PointerMove(t.position); break;
            case TouchPhase::Ended:
                fingerDown_ = false;
                events.PointerUp(t.position);
                break;
            case TouchPhase::Canceled:
                // A cancelled touch must not click: release it off the screen.
                fingerDown_ = false;
                events.PointerUp({-1.0e6f, -1.0e6f});
                break;
        }
        break;
    }
    // The tracked finger vanished without an end phase. Releasing it here, off the screen, ends
    // the press and gives the pointer back to the mouse.
    if (fingerDown_ && !fingerSeen) {
        fingerDown_ = false;
        events.PointerUp({-1.0e6f, -1.0e6f});
    }

    Pointer& mouse = input.pointer();
    const Vector2 pos = mouse.position();
    const bool pressed = mouse.GetButton(PointerButton::Left);
    const bool wentDown = mouse.GetButtonDown(PointerButton::Left);
    const bool wentUp = mouse.GetButtonUp(PointerButton::Left);
    // fingerSeen also keeps the mouse out on the poll where the finger lifts, when fingerDown_ is
    // already false.
    if (!fingerDown_ && !fingerSeen) {
        if (wentDown && wentUp && !pressed) {
            events.Click(pos);  // pressed and released between two frames
        } else if (wentDown || wentUp || pressed != mouseDown_ || !(pos == lastMouse_)) {
            events.SetPointer(pos, pressed);
        }
    }
    // Updated even while a finger drives the pointer, so mouse movement made meanwhile is not
    // reported afterwards as a change.
    mouseDown_ = pressed;
    lastMouse_ = pos;
    if (mouse.scroll().sqrMagnitude() > 0.0f) events.Scroll(pos, mouse.scroll());
}

}  // namespace kestrune::plat
