#pragma once
// A gamepad with the standard controls (PadControl). Every control reads a value from 0 to 1:
// buttons 0 or 1, triggers their travel, stick half-axes the part of the stick's x or y on their
// side. A control is held from the press point (0.5) on. Sticks have a radial dead zone and
// never read longer than 1.
#include <array>

#include "platform/input/InputDevice.h"
#include "platform/input/PadControl.h"

namespace kestrune::plat {

class Gamepad : public InputDevice {
public:
    static constexpr float kPressPoint = 0.5f;

    explicit Gamepad(std::string name);

    // Stick readings shorter than this read as centred; longer ones keep their length.
    float deadZone = 0.15f;

    // This frame.
    float GetValue(PadControl control) const;
    bool IsPressed(PadControl control) const;
    // Went down this frame; a button pressed and released between two frames counts.
    bool WasPressed(PadControl control) const;
    bool WasReleased(PadControl control) const;
    Vector2 GetStick(Stick stick) const;
    // The left stick, or the d-pad when the stick is centred.
    Vector2 Direction() const override;

    // Back end side: takes effect in the next frame's snapshot. A stick half-axis sets that
    // axis of its stick (LeftStickLeft 1 puts the left stick's x at -1).
    void SetControl(PadControl control, float value);
    void Press(PadControl control) { SetControl(control, 1.0f); }
    void Release(PadControl control) { SetControl(control, 0.0f); }
    void SetStick(Stick stick, Vector2 value);

    void ClearState() override;

protected:
    bool Commit() override;

private:
    using Values = std::array<float, kPadControlCount>;
    using Flags = std::array<bool, kPadControlCount>;

    Values live_{};
    Flags liveDownEdge_{};
    std::array<Vector2, 2> liveStick_{};
    Values value_{};
    Values prevValue_{};
    Flags downEdge_{};
    std::array<Vector2, 2> stick_{};
};

}  // namespace kestrune::plat
