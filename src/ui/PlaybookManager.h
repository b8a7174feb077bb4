#pragma once
// One human player's play-call panel: open while `playsBG` is shown. Here is its page state
// (offence or defence, the page shown, flipped or not, the flip buttons) as the referee drives
// it; the play pages themselves belong to the panel's screen.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kestrune {

class PlaybookManager : public plat::Component {
public:
    static constexpr int kDefaultPage = 3;
    static constexpr int kSpecialTeamsPage = 7;
    static constexpr int kKickPage = 8;  // kickoffs on offence, kick returns on defence

    plat::Ref<plat::Image> teamLogo;
    plat::Ref<plat::Text> teamName;
    plat::Ref<plat::Object> playsBG;
    std::vector<plat::Ref<plat::Object>> offPlayGraphics;
    plat::Ref<plat::Object> flipButtons;
    int player = 1;
    int page = kDefaultPage;
    bool onOffense = true;
    bool playFlipped = false;
    bool audible = false;

    // Creates the background, the flip buttons and nine play graphics when not wired; closed.
    void BuildDefaultWidgets();
    void init(int forPlayer);

    void SetToOffense();
    void SetToDefense();
    void ForceKickoffPlays();
    void ForceKickReturnPlays();
    void ForceOffFormation(int i);
    void ForceDefFormation(int i);
    void HideFlipBtns();
    void showPlaysUI();
    void hidePlaysUI();

    bool open() const { return playsBG && playsBG->activeInHierarchy(); }
    // Play graphic i is shown (false for a graphic the panel does not have).
    bool PlayGraphicShown(size_t i) const;

private:
    void ShowFlipBtns(bool show);
};

}  // namespace kestrune
