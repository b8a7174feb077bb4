#pragma once
// A component that answers the pointer. The pointer's events go to the nearest object, from
// the top-most widget under the pointer up through its parents, that carries a PointerHandler;
// that object takes them whether or not it acts on them.
#include "platform/ui/UiEventData.h"

namespace kestrune::plat {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter(const UiEventData& /*event*/) {}
    virtual void OnPointerExit(const UiEventData& /*event*/) {}
    virtual void OnPointerDown(const UiEventData& /*event*/) {}
    virtual void OnPointerUp(const UiEventData& /*event*/) {}
    // Down and up on the same object.
    virtual void OnPointerClick(const UiEventData& /*event*/) {}
    // The pointer moved while held after going down on this object.
    virtual void OnDrag(const UiEventData& /*event*/) {}
};

}  // namespace kestrune::plat
