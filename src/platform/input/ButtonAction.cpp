/*
 * Reduces an action's combined reading to held, went-down and went-up flags by comparing it with
 * the previous update.
 */
#include "platform/input/ButtonAction.h"

#include <algorithm>
#include <utility>

namespace kestrune::plat {

ButtonAction::ButtonAction(std::string name) : name_(std::move(name)) {}

void ButtonAction::AddDefaultBinding(Key key) {
    if (key != Key::None) Add(InputBinding::ForKey(key));
}

void ButtonAction::AddDefaultBinding(PadControl control) {
    if (control < PadControl::Count) Add(InputBinding::ForPad(control));
}

void ButtonAction::Add(InputBinding binding) {
    if (std::find(bindings_.begin(), bindings_.end(), binding) == bindings_.end())
        bindings_.push_back(binding);
}

void ButtonAction::Update(float value, bool anyWentDown) {
    const bool wasHeld = held_;
    value_ = value;
    held_ = value >= kPressPoint;
    // A second binding pressed while the action is held reports nothing new. A tap that already
    // reads 0 gives down and up together, with held false.
    wentDown_ = !wasHeld && (held_ || anyWentDown);
    wentUp_ = !held_ && (wasHeld || anyWentDown);
}

void ButtonAction::Reset() {
    value_ = 0.0f;
    held_ = wentDown_ = wentUp_ = false;
}

}  // namespace kestrune::plat
