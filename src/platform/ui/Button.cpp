/*
 * Clicks and submits both go through Press, so they pass the same check before any listener runs.
 */
#include "platform/ui/Button.h"

namespace kestrune::plat {

bool Button::Press() {
    if (!IsShown() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const UiEventData& /*event*/) { Press(); }

void Button::OnSubmit(const UiEventData& /*event*/) { Press(); }

}  // namespace kestrune::plat
