#pragma once
// A component that answers the scroll wheel over it (delta in wheel steps, +y away from the
// user). Kept apart from PointerHandler so a button inside a list passes the wheel to the list.
#include "platform/ui/UiEventData.h"

namespace kestrune::plat {

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const UiEventData& event) = 0;
};

}  // namespace kestrune::plat
