#pragma once
// The credits page: the game's credits in a scrolling list with its scroll bar, which the mouse
// wheel, a drag or player one's left stick (through the title button map) moves. No control is
// selected when it opens.
#include "platform/core/Ref.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/ScrollView.h"
#include "title/TitlePanel.h"

namespace kestrune {

class CreditsPanel : public TitlePanel {
public:
    plat::Ref<plat::ScrollView> view;
    plat::Ref<plat::Scrollbar> scrollbar;

    CreditsPanel();
    void Build() override;
    // The list starts at its top each time the page opens.
    void Opened() override;
};

}  // namespace kestrune
