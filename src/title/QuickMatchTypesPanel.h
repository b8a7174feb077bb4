#pragma once
// The quick match's first page: who steers which side. Each of the four buttons writes the match
// kind and the column labels ("P1", "P2", "CPU") and goes on to the team select; two players
// need a second user (a second pad), else the status line asks for one and nothing changes.
#include <string>

#include "data/PersistentData.h"
#include "platform/ui/Button.h"
#include "title/TitlePanel.h"

namespace kestrune {

class TeamSelectPanel;

class QuickMatchTypesPanel : public TitlePanel {
public:
    static constexpr const char* kNeedSecondPad = "PLUG IN A SECOND CONTROLLER FIRST";

    plat::Ref<plat::Button> pvpButton, pvaiButton, coachButton, aivaiButton;
    plat::Ref<TeamSelectPanel> teamSelect;

    QuickMatchTypesPanel();
    void Build() override;
    plat::Selectable* FirstControl() const override;
    void Opened() override;

    void SelectPvP();
    void SelectPvAI();
    void SelectCoachMode();
    void SelectAIvAI();

private:
    void Choose(QuickMatchType kind, const std::string& home, const std::string& away);
};

}  // namespace kestrune
