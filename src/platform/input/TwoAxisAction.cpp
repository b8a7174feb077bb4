/*
 * Turns up to four button values, or one stick reading, into a vector no longer than 1 and stores
 * it until the next Update or Reset.
 */
#include "platform/input/TwoAxisAction.h"

#include <utility>

namespace kestrune::plat {

namespace {

float Read(const ButtonAction* a) { return a ? a->Value() : 0.0f; }

}  // namespace

TwoAxisAction::TwoAxisAction(std::string name, ButtonAction* negativeX, ButtonAction* positiveX,
                             ButtonAction* negativeY, ButtonAction* positiveY)
    : name_(std::move(name)), negX_(negativeX), posX_(positiveX), negY_(negativeY), posY_(positiveY) {}

TwoAxisAction::TwoAxisAction(std::string name, Stick stick)
    : name_(std::move(name)), fromStick_(true), stick_(stick) {}

void TwoAxisAction::Update(Vector2 stickValue) {
    if (fromStick_) {
        value_ = Vector2::ClampMagnitude(stickValue, 1.0f);
        return;
    }
    // Opposite buttons cancel out and a null one counts as 0. With posX_ and posY_ both at 1, (1,
    // 1) becomes about (0.707, 0.707).
    const Vector2 keys{Read(posX_) - Read(negX_), Read(posY_) - Read(negY_)};
    value_ = Vector2::ClampMagnitude(keys, 1.0f);
}

}  // namespace kestrune::plat
