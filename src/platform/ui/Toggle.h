#pragma once
// An on/off control. A click or submit flips it and tells the listeners; code can set it with
// or without telling them. The checkmark graphic shows while it is on.
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SubmitHandler.h"
#include "platform/ui/UiEvent.h"

namespace kestrune::plat {

class Toggle : public Selectable, public SubmitHandler {
public:
    Ref<Graphic> graphic;  // the checkmark
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Listeners run when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override;
    void OnPointerClick(const UiEventData& event) override;
    void OnSubmit(const UiEventData& event) override;

private:
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace kestrune::plat
