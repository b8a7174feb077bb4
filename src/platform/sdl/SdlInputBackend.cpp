/*
 * Carries the window's queued DeviceEvents into the InputSystem, in the order they came, each time
 * Poll runs. Apply handles one event and keeps the state that single events lack: whether the
 * mouse is now acting as a finger and, for each plugged-in pad, its device and the last position
 * of both sticks. Pad buttons and axes reach a device only once a PadAdded event has made an entry
 * for their id; before that they are ignored. After the events, Poll brings the mouse cursor into
 * line with the pointer's state.
 */
#include "platform/sdl/SdlInputBackend.h"

#include <SDL.h>

#include "platform/input/InputSystem.h"
#include "platform/sdl/SdlWindowSystem.h"

namespace kestrune::plat {

// Asked every frame, since a touch screen can be connected while the game runs. Only a screen
// counts: a touchpad also reports as a touch device, with coordinates of its own.
bool SdlInputBackend::TouchScreenConnected() {
    const int n = SDL_GetNumTouchDevices();
    for (int i = 0; i < n; ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    return false;
}

// Only the window's address is kept, so the window must outlive this object.
SdlInputBackend::SdlInputBackend(SdlWindowSystem& window, bool mouseAsTouchDefault)
    : mouseAsTouch(mouseAsTouchDefault), window_(&window) {}

void SdlInputBackend::Poll(InputSystem& input) {
    input.SetTouchScreenPresent(TouchScreenConnected());
    for (const DeviceEvent& e : window_->events()) Apply(input, e);
    // The queue is emptied here, or the next Poll would apply the same events again.
    window_->events().clear();
    const bool show = input.pointer().cursorVisible;
    // The window is told only when the wish changes. cursorShown_ starts as true, so a first Poll
    // that wants the cursor visible makes no call.
    if (show != cursorShown_) {
        cursorShown_ = show;
        window_->window().SetCursorVisible(show);
    }
}

// Gives null for an id that has no entry in pads_, and callers then drop the event.
Gamepad* SdlInputBackend::PadFor(InputSystem&, int32_t id) {
    auto it = pads_.find(id);
    if (it == pads_.end() || !it->second.device) return nullptr;
    return it->second.pad;
}

void SdlInputBackend::Apply(InputSystem& input, const DeviceEvent& e) {
    using K = DeviceEvent::Kind;
    auto pointerButton = [](int b) {
        return b == 1 ? PointerButton::Right : b == 2 ? PointerButton::Middle : PointerButton::Left;
    };
    switch (e.kind) {
        case K::KeyDown:
        case K::KeyUp: input.keyboard().SetKey(e.key, e.kind == K::KeyDown); break;
        case K::MouseMove:
            input.pointer().MoveTo({e.x, e.y});
            // The finger moves only while the left button holds it down; a touch has no hovering.
            if (mouseAsTouch && mouseFingerDown_)
                input.touchscreen().MoveTouch(kMouseFinger, {e.x, e.y});
            break;
        case K::MouseDown:
        case K::MouseUp: {
            const bool down = e.kind == K::MouseDown;
            input.pointer().MoveTo({e.x, e.y});
            // Buttons 3 and 4, the extra ones, still move the pointer but press nothing. Without
            // this test pointerButton would turn them into the left button.
            if (e.button <= 2) input.pointer().SetButton(pointerButton(e.button), down);
            if (mouseAsTouch && e.button == 0) {
                // Begin and end are paired through mouseFingerDown_: a second press does not begin
                // another touch, and a release without a press, such as one begun before
                // mouseAsTouch was turned on, ends none.
                if (down && !mouseFingerDown_)
                    input.touchscreen().BeginTouch(kMouseFinger, {e.x, e.y});
                if (!down && mouseFingerDown_)
                    input.touchscreen().EndTouch(kMouseFinger, {e.x, e.y});
                mouseFingerDown_ = down;
            }
            break;
        }
        case K::MouseWheel: input.pointer().AddScroll({e.wheelX, e.wheelY}); break;
        case K::FingerDown: input.touchscreen().BeginTouch(e.finger, {e.x, e.y}); break;
        case K::FingerMove: input.touchscreen().MoveTouch(e.finger, {e.x, e.y}); break;
        case K::FingerUp: input.touchscreen().EndTouch(e.finger, {e.x, e.y}); break;
        case K::PadAdded: {
            // An id that already has an entry keeps its device, so a repeated event adds no second
            // pad.
            if (pads_.count(e.pad)) break;
            const std::string model = window_->window().translator().ControllerModel(e.pad);
            Gamepad* pad = nullptr;
            // The same model unplugged before: that device again, so the game sees it return.
            for (auto it = unplugged_.lower_bound(model);
                 it != unplugged_.end() && it->first == model; ++it) {
                if (auto* g = dynamic_cast<Gamepad*>(it->second.get())) {
                    pad = g;
                    unplugged_.erase(it);
                    break;
                }
            }
            if (pad) {
                input.AttachDevice(*pad);
            } else {
                // The translator gives an empty name for an id it has not opened, which can happen
                // when Apply is called directly with an event of the caller's own.
                std::string name = window_->window().translator().ControllerName(e.pad);
                pad = input.AddGamepad(name.empty() ? "Gamepad" : name);
            }
            // The entry holds the device twice: a reference, and the same object as a Gamepad so
            // that PadFor needs no cast.
            Pad& p = pads_[e.pad];
            p.device = Ref<InputDevice>(pad);
            p.pad = pad;
            break;
        }
        case K::PadRemoved: {
            auto it = pads_.find(e.pad);
            if (it == pads_.end()) break;
            if (it->second.device) {
                const std::string model = window_->window().translator().ControllerModel(e.pad);
                input.DetachDevice(*it->second.pad);
                unplugged_.emplace(model, it->second.device);
            }
            pads_.erase(it);
            break;
        }
        case K::PadButtonDown:
        case K::PadButtonUp:
            if (Gamepad* pad = PadFor(input, e.pad))
                pad->SetControl(e.control, e.kind == K::PadButtonDown ? 1.0f : 0.0f);
            break;
        case K::PadAxisMotion: {
            Gamepad* pad = PadFor(input, e.pad);
            if (!pad) break;
            // PadFor has just found this id, so the lookup cannot insert an empty entry.
            Pad& p = pads_[e.pad];
            switch (e.axis) {
                // An axis event brings one coordinate, but SetStick takes both, so the other comes
                // from the last event. LeftX 0.5 followed by LeftY -0.25 sends (0.5, -0.25) the
                // second time.
                case PadAxis::LeftX:
                    p.sticks[0].x = e.value;
                    pad->SetStick(Stick::Left, p.sticks[0]);
                    break;
                case PadAxis::LeftY:
                    p.sticks[0].y = e.value;
                    pad->SetStick(Stick::Left, p.sticks[0]);
                    break;
                case PadAxis::RightX:
                    p.sticks[1].x = e.value;
                    pad->SetStick(Stick::Right, p.sticks[1]);
                    break;
                case PadAxis::RightY:
                    p.sticks[1].y = e.value;
                    pad->SetStick(Stick::Right, p.sticks[1]);
                    break;
                case PadAxis::LeftTrigger: pad->SetControl(PadControl::LeftTrigger, e.value); break;
                case PadAxis::RightTrigger:
                    pad->SetControl(PadControl::RightTrigger, e.value);
                    break;
            }
            break;
        }
        case K::None: break;
    }
}

}  // namespace kestrune::plat
