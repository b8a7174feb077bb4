#pragma once
#include "platform/sdl/BackEndOnly.h"
// One keyboard, mouse, touch or game-controller event from the window, in plain terms:
// our key and pad-control names, positions in pixels from the bottom-left corner.
#include <cstdint>

#include "platform/input/Key.h"
#include "platform/input/PadControl.h"

namespace kestrune::plat {

enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

struct DeviceEvent {
    enum class Kind : uint8_t {
        None,
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        MouseWheel,
        FingerDown,
        FingerMove,
        FingerUp,
        PadAdded,
        PadRemoved,
        PadButtonDown,
        PadButtonUp,
        PadAxisMotion,
    };
    Kind kind = Kind::None;
    Key key = Key::None;
    int button = 0;            // mouse: 0 left, 1 right, 2 middle, 3 and 4 the side buttons
    float x = 0.0f, y = 0.0f;  // pixels, bottom-left origin (mouse and fingers)
    float wheelX = 0.0f, wheelY = 0.0f;  // wheel steps, y positive away from the user
    int64_t finger = 0;
    int32_t pad = -1;  // the controller's instance id, stable while it stays plugged in
    PadControl control = PadControl::Action1;
    PadAxis axis = PadAxis::LeftX;
    float value = 0.0f;  // sticks -1..1 with y up, triggers 0..1
};

}  // namespace kestrune::plat
