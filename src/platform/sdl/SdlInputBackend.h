#pragma once
#include "platform/sdl/BackEndOnly.h"
// Feeds the input system's devices from the window's events: the keyboard, the mouse (which
// can also stand in for one finger), touches and game controllers, added as they are plugged
// in and detached as they are pulled out. A pad plugged in again is the same device. It also
// tells the input system whether the machine has a touch screen.
#include <cstdint>
#include <map>
#include <string>

#include "platform/core/Ref.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputBackend.h"
#include "platform/math/Vector2.h"
#include "platform/sdl/DeviceEvent.h"

namespace kestrune::plat {

class SdlWindowSystem;

class SdlInputBackend : public InputBackend {
public:
    // The finger id the mouse uses while it stands in for touch.
    static constexpr int64_t kMouseFinger = int64_t{1} << 40;

    // `mouseAsTouch` is the default of the setting below: on where there is no touch screen.
    SdlInputBackend(SdlWindowSystem& window, bool mouseAsTouch);

    // The left mouse button and the mouse's movement also act as one finger on the touchscreen.
    bool mouseAsTouch;

    // A touch screen is connected now (a touchpad is not one).
    static bool TouchScreenConnected();

    void Poll(InputSystem& input) override;
    // Applies one event (Poll does this for the window's events; tests call it directly).
    void Apply(InputSystem& input, const DeviceEvent& e);

private:
    struct Pad {
        Ref<InputDevice> device;
        Gamepad* pad = nullptr;
        Vector2 sticks[2];
    };
    Gamepad* PadFor(InputSystem& input, int32_t id);

    SdlWindowSystem* window_;
    std::map<int32_t, Pad> pads_;  // by SDL instance id, while plugged in
    std::multimap<std::string, Ref<InputDevice>> unplugged_;  // by model, to reuse on replug
    bool mouseFingerDown_ = false;
    bool cursorShown_ = true;
};

}  // namespace kestrune::plat
