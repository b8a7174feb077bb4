#pragma once
// One human player's play-call panel: open while `playsBG` is shown in the hierarchy (the panel
// root `playbookBG` and every parent active). It serves the offence or the defence, shows one
// page of the player's playbook (0 to 6), the special-teams page (7) or the kick page (8), may
// mirror the offensive diagrams, and hands a pick with its mirror, audible and side flags to the
// play manager. The play diagrams, titles and tabs are the panel's screen; here is the state the
// match reads and writes.
#include <array>
#include <vector>

#include "match/PlayCallPanel.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kestrune {

class FormationData;
class PlayData;

class PlaybookManager : public plat::Component, public PlayCallPanel {
public:
    // The match's panel as this class (null when it is another kind).
    static PlaybookManager* Of(const plat::Ref<PlayCallPanel>& p) { return dynamic_cast<PlaybookManager*>(p.get()); }

    plat::Ref<plat::Object> playsBG;
    std::vector<plat::Ref<plat::Object>> offPlayGraphics;
    plat::Ref<plat::Object> flipBtns;  // shown on offensive playbook pages only
    int player = 1;
    int currentFormation = kDefaultPage;  // the page last selected on either side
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

    // The panel's screen: the sections audible mode hides, the page titles, the second row of
    // play controls (plays 4 to 7, playbook pages only), the flip control's touch icon and the
    // marker under the selected page tab.
    static constexpr int kPlaysPerPage = 8;
    plat::Ref<plat::Object> topSection;
    plat::Ref<plat::Object> bottomSection;
    std::array<plat::Ref<plat::Text>, kPlaysPerPage> playTitles;
    std::array<plat::Ref<plat::Object>, 4> playSelectButtons;
    plat::Ref<plat::Image> flipPlayIcon;
    plat::Ref<plat::Image> formIndicator;
    plat::Ref<plat::Object> formIndicatorTrans;
    static constexpr float offFormLocs[8] = {152.5f, 242.0f, 328.0f, 420.5f, 533.0f, 636.0f, 729.5f, 836.5f};
    static constexpr float defFormLocs[8] = {165.0f, 255.0f, 345.0f, 435.0f, 525.0f, 620.0f, 717.5f, 820.0f};

    // The screen's controls beyond the Part's fields: the two rows of page tabs (one per side),
    // the eight play controls (4 to 7 are `playSelectButtons`), the flip control and the audible
    // bar with its cancel control.
    plat::Ref<plat::Object> offTabs;
    plat::Ref<plat::Object> defTabs;
    std::array<plat::Ref<plat::Button>, kPlaysPerPage> playButtons;
    plat::Ref<plat::Button> flipButton;
    plat::Ref<plat::Object> audibleBar;
    plat::Ref<plat::Button> audibleCancelButton;
    plat::Ref<plat::CanvasScaler> canvasScaler;  // of the panel's own canvas, when it made one

    // Builds the panel's screen under this object (and a canvas above it when it has none):
    // header, page tabs with their marker, the plays of the page with their diagrams, flip and
    // the audible bar. Closed. Page diagrams are drawn when their page is first shown.
    void BuildDefaultWidgets();
    // Audible mode as the audible button opens it: the last page's plays without the tabs and the
    // bottom row, picks carry the audible flag.
    void EnterAudibleMode();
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
    void HidePlaysSection();
    // Leaves audible mode: the plays section closes, the hot-route button comes back.
    void HideAudibles();
    void HideAllPlayGraphics();
    // A human picks play i of the current page.
    void SelectPlay(int i);

    bool open() const { return playsBG && playsBG->activeInHierarchy(); }
    void PlaceAt(plat::Vector3 localPosition) { object()->localPosition = localPosition; }
    // Play graphic i is shown (false for a graphic the panel does not have).
    bool PlayGraphicShown(size_t i) const;
    // The page is the kickoff or the kick-return page.
    bool OnKickPage() const;

private:
    void ShowFlipBtns(bool show);
    // Shows the tab row of the side the panel serves.
    void ShowSideTabs(bool offence);
    // Two panels on one screen in a player-against-player match.
    void ArrangeForTwoPlayers();
    void WriteTabLabels();
    void WriteTitles();
    void PlaceFormIndicator(int i, const float (&locs)[8]);
    // Draws page i's diagrams into its page graphic when the page holds other plays than drawn.
    void DrawPage(bool offence, int i);
    // The diagrams and titles of the page shown, drawn only once someone can see them.
    void DrawShownPage();
    bool shownOffence_ = true;  // the side of the page last selected
    std::array<const FormationData*, kPages> drawnOff_{};
    std::array<const FormationData*, kPages> drawnDef_{};
    static bool ShownInHierarchy(const std::vector<plat::Ref<plat::Object>>& graphics, int i);
    static void ShowOnly(std::vector<plat::Ref<plat::Object>>& graphics, int i);
    plat::Routine DelayShifts();
};

}  // namespace kestrune
