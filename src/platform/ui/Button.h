#pragma once
// A push button: a click or submit while shown and interactable runs its on-click listeners.
#include "platform/ui/Selectable.h"
#include "platform/ui/SubmitHandler.h"
#include "platform/ui/UiEvent.h"

namespace kestrune::plat {

class Button : public Selectable, public SubmitHandler {
public:
    UiEvent<> onClick;

    // Runs the listeners when the button can be used; false (and nothing runs) otherwise.
    bool Press();

    void OnPointerClick(const UiEventData& event) override;
    void OnSubmit(const UiEventData& event) override;
};

}  // namespace kestrune::plat
