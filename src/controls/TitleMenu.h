#pragma once
// What the title button map drives of the title menu, which lives in a layer above: the frame's
// objects it tests and the operations it calls. The title menu implements it. The team-select
// operations belong to the quick-match panels; until they take them over they do nothing.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace kestrune {

class TitleMenu : public plat::Component {
public:
    plat::Ref<plat::Object> mainMenu;
    plat::Ref<plat::Object> quitButton;
    plat::Ref<plat::Object> backButton;
    plat::Ref<plat::Object> confirmExitGO;
    plat::Ref<plat::Object> teamSelectMenu;
    plat::Ref<plat::Object> credits;

    virtual void ReturnToMainMenu() = 0;
    virtual void ShowConfirmExit() = 0;
    virtual void HideConfirmExit() = 0;
    virtual void ToggleConfirmExit() = 0;

    virtual void SwitchHomeTeam() {}
    virtual void HomeTeamUp() {}
    virtual void HomeTeamDown() {}
    virtual void AwayTeamUp() {}
    virtual void AwayTeamDown() {}
    virtual void ProceedToGameSetup() {}
};

}  // namespace kestrune
