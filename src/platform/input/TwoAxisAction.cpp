#include "platform/input/TwoAxisAction.h"

#include <utility>

namespace kestrune::plat {

namespace {

float Read(const ButtonAction* a) { return a ? a->Value() : 0.0f; }

Vector2 ClampToUnit(Vector2 v) {
    const float m = v.magnitude();
    return m > 1.0f ? v / m : v;
}

}  // namespace

TwoAxisAction::TwoAxisAction(std::string name, ButtonAction* negativeX, ButtonAction* positiveX,
                             ButtonAction* negativeY, ButtonAction* positiveY)
    : name_(std::move(name)), negX_(negativeX), posX_(positiveX), negY_(negativeY), posY_(positiveY) {}

TwoAxisAction::TwoAxisAction(std::string name, Stick stick)
    : name_(std::move(name)), fromStick_(true), stick_(stick) {}

void TwoAxisAction::Update(Vector2 stickValue) {
    if (fromStick_) {
        value_ = ClampToUnit(stickValue);
        return;
    }
    value_ = ClampToUnit({Read(posX_) - Read(negX_), Read(posY_) - Read(negY_)});
}

}  // namespace kestrune::plat
