#pragma once
// A component that answers its object becoming (or ceasing to be) the selected control. Derive
// from it beside Component.
#include "platform/ui/UiEventData.h"

namespace kestrune::plat {

class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect(const UiEventData& /*event*/) {}
    virtual void OnDeselect(const UiEventData& /*event*/) {}
};

}  // namespace kestrune::plat
