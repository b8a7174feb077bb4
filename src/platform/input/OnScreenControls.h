#pragma once
// The on-screen controls: sticks and buttons drawn over the game for touch play, feeding a pad
// of their own ("the touch device"). A finger that comes down on a control holds it until it
// lifts; a stick reads the finger's offset from its centre over its radius. Switched off, the
// controls hold no fingers, their pad is at rest and detached; switched on, it is attached
// again. Controls are laid out in pixels from the bottom-left corner, as touches are.
#include <optional>
#include <vector>

#include "platform/input/PadControl.h"
#include "platform/input/Touch.h"

namespace kestrune::plat {

class Gamepad;
class InputSystem;
class Touchscreen;

class OnScreenControls {
public:
    struct Control {
        bool isStick = false;
        Stick stick = Stick::Left;               // sticks
        PadControl control = PadControl::Action1;  // buttons
        Vector2 centre;
        float radius = 0.0f;
        // The finger holding the control this frame, or none.
        std::optional<Touch> currentTouch;
    };

    OnScreenControls(InputSystem& input, Gamepad& device);
    OnScreenControls(const OnScreenControls&) = delete;
    OnScreenControls& operator=(const OnScreenControls&) = delete;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // The pad the controls feed.
    Gamepad& device() const { return *device_; }

    // Return the control's index in controls().
    int AddStick(Stick stick, Vector2 centre, float radius);
    int AddButton(PadControl control, Vector2 centre, float radius);
    const std::vector<Control>& controls() const { return controls_; }

    // The input system's per-frame step: follows this frame's touches into the controls' pad.
    void Process(const Touchscreen& screen);

private:
    void ReleaseAll();

    InputSystem* input_;
    Gamepad* device_;
    bool enabled_ = false;
    std::vector<Control> controls_;
};

}  // namespace kestrune::plat
