#include "title/ScrollingButton.h"

#include <cmath>

#include "controls/ControllerManagerTitle.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"

namespace kestrune {

float ScrollingButton::ScrollValueFor(float y) const {
    return 1.0f - std::fabs(y) / static_cast<float>(scrollHeight);
}

void ScrollingButton::OnSelect(const plat::UiEventData&) {
    const ControllerManagerTitle* map = ControllerManagerTitle::self.get();
    if (!map || !map->usingController || !scrollArea || !parentTrans) return;
    // The title's controller mode is on for the keyboard too: a selection the pointer made
    // (a click, or a press in progress) must not move the list under it.
    const plat::EventSystem& events = engine().Use<plat::EventSystem>();
    if (events.pointerPressed() || events.pressed()) return;
    scrollArea->SetValue(ScrollValueFor(parentTrans->localPosition.y));
}

}  // namespace kestrune
