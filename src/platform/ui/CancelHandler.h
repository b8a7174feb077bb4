#pragma once
// A component that answers the cancel action while its object is the selected control.
#include "platform/ui/UiEventData.h"

namespace kestrune::plat {

class CancelHandler {
public:
    virtual ~CancelHandler() = default;
    virtual void OnCancel(const UiEventData& event) = 0;
};

}  // namespace kestrune::plat
