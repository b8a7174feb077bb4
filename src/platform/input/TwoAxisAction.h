#pragma once
// A two-dimensional action of an action set, x and y each from -1 to 1 and the whole never
// longer than 1 (so the keys of a diagonal read like a stick pushed the same way). Built either
// from four button actions (negative x, positive x, negative y, positive y), or from a stick of
// the set's pad.
#include <string>

#include "platform/input/ButtonAction.h"
#include "platform/input/PadControl.h"
#include "platform/math/Vector2.h"

namespace kestrune::plat {

class TwoAxisAction {
public:
    TwoAxisAction(std::string name, ButtonAction* negativeX, ButtonAction* positiveX,
                  ButtonAction* negativeY, ButtonAction* positiveY);
    TwoAxisAction(std::string name, Stick stick);
    TwoAxisAction(const TwoAxisAction&) = delete;
    TwoAxisAction& operator=(const TwoAxisAction&) = delete;

    const std::string& name() const { return name_; }
    bool fromStick() const { return fromStick_; }
    Stick stick() const { return stick_; }
    ButtonAction* negativeX() const { return negX_; }
    ButtonAction* positiveX() const { return posX_; }
    ButtonAction* negativeY() const { return negY_; }
    ButtonAction* positiveY() const { return posY_; }

    // This frame.
    float X() const { return value_.x; }
    float Y() const { return value_.y; }
    Vector2 Value() const { return value_; }

    // Called by the action set after its button actions; `stickValue` is the set's pad stick
    // (used only when built from a stick).
    void Update(Vector2 stickValue);
    void Reset() { value_ = Vector2::zero(); }

private:
    std::string name_;
    ButtonAction* negX_ = nullptr;
    ButtonAction* posX_ = nullptr;
    ButtonAction* negY_ = nullptr;
    ButtonAction* posY_ = nullptr;
    bool fromStick_ = false;
    Stick stick_ = Stick::Left;
    Vector2 value_;
};

}  // namespace kestrune::plat
