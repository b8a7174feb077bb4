#pragma once
// A button of a scrolling list that brings itself into view when the pad or the keys move the
// selection onto it: the list's scroll bar is set from the button's height in the list. A
// mouse click selects it too, but leaves the list where the player put it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/SelectHandler.h"

namespace kestrune {

class ScrollingButton : public plat::Component, public plat::SelectHandler {
public:
    plat::Ref<plat::Object> parentTrans;  // the object whose height in the list is measured
    int scrollHeight = 1100;
    plat::Ref<plat::Scrollbar> scrollArea;

    void OnSelect(const plat::UiEventData& event) override;
    // The scroll value that shows a button at local height `y`: 1 - |y| / scrollHeight.
    float ScrollValueFor(float y) const;
};

}  // namespace kestrune
