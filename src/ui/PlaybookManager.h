#pragma once
// One human player's play-call panel: open while `playsBG` is shown in the hierarchy (the panel
// root `playbookBG` and every parent active). It serves the offence or the defence, shows one
// page of the player's playbook (0 to 6), the special-teams page (7) or the kick page (8), may
// mirror the offensive diagrams, and hands a pick with its mirror, audible and side flags to the
// play manager. The play diagrams, titles and tabs are the panel's screen; here is the state the
// match reads and writes.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kestrune {

class FormationData;

class PlaybookManager : public plat::Component {
public:
    static constexpr int kDefaultPage = 3;
    static constexpr int kSpecialTeamsPage = 7;
    static constexpr int kKickPage = 8;  // kickoffs on offence, kick returns on defence
    static constexpr int kPages = 9;

    plat::Ref<plat::Image> teamLogo;
    plat::Ref<plat::Text> teamName;
    plat::Ref<plat::Object> playsBG;
    std::vector<plat::Ref<plat::Object>> offPlayGraphics;
    plat::Ref<plat::Object> flipButtons;
    int player = 1;
    int page = kDefaultPage;  // the page last selected on either side
    bool onOffense = true;
    bool playFlipped = false;
    bool audible = false;

    // Pages and picks.
    plat::Ref<plat::Object> playbookBG;  // the panel's root; hiding it closes the panel
    std::vector<plat::Ref<plat::Object>> defPlayGraphics;
    plat::Ref<plat::Object> offPlayHeader;
    plat::Ref<plat::Object> defPlayHeader;
    std::vector<FormationData*> offPlaybook;
    std::vector<FormationData*> defPlaybook;
    FormationData* formation = nullptr;  // the page a pick is taken from
    int savedOffForm = kDefaultPage;       // last offensive playbook page; the one flipping mirrors
    FormationData* lastFormationUsed = nullptr;
    int lastFormationIndex = 0;

    // Creates the panel root, the plays section (inside it), the headers, the flip buttons and
    // nine page graphics a side when not wired; closed.
    void BuildDefaultWidgets();
    // Binds player 1's playbooks (any other value: player 2's); clears the mirror and audible.
    void init(int forPlayer);

    void SetToOffense();
    void SetToDefense();
    void SelectOffFormation(int i);
    void SelectDefFormation(int i);
    void ForceKickoffPlays();
    void ForceKickReturnPlays();
    void ForceOffFormation(int i);
    void ForceDefFormation(int i);
    void ToggleFlip();
    void UnFlipPlays();
    void HideFlipBtns();
    void ShowFlipBtns() { ShowFlipBtns(true); }
    void HideOffensivePlays();
    void HideDefensivePlays();
    // Opens the panel for a pick; in a computer-against-computer match the computer picks both
    // plays instead and nothing is shown.
    void showPlaysUI();
    void hidePlaysUI();
    // A human picks play i of the current page.
    void SelectPlay(int i);

    bool open() const { return playsBG && playsBG->activeInHierarchy(); }
    // Play graphic i is shown (false for a graphic the panel does not have).
    bool PlayGraphicShown(size_t i) const;
    // The page is the kickoff or the kick-return page.
    bool OnKickPage() const;

private:
    void ShowFlipBtns(bool show);
    static bool ShownInHierarchy(const std::vector<plat::Ref<plat::Object>>& graphics, int i);
    static void ShowOnly(std::vector<plat::Ref<plat::Object>>& graphics, int i);
    plat::Routine DelayShifts();
};

}  // namespace kestrune
