#pragma once
// A component that answers the submit action while its object is the selected control.
#include "platform/ui/UiEventData.h"

namespace kestrune::plat {

class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit(const UiEventData& event) = 0;
};

}  // namespace kestrune::plat
