/*
 * Flips a stored on/off state on click or submit and shows it as the graphic's alpha, 1 or 0.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace kestrune::plat {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // State and graphic change before the listeners run, so one that reads isOn gets the new
    // value.
    isOn_ = on;
    ShowGraphic();
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(const UiEventData& /*event*/) {
    if (IsShown() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit(const UiEventData& /*event*/) {
    if (IsShown() && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace kestrune::plat
