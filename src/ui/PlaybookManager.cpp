/*
 * Drives one player's play-call panel: which side and page it shows, whether plays are flipped,
 * and what a pick sends to the match. Selecting a page points the shared formation at that page's
 * plays, and the titles, the kick-page test and SelectPlay all read from it, so it has to be right
 * before any of them run. The Force methods put the panel on a given page, kicks included. Audible
 * mode reuses the same page and only changes which sections show and the flag passed with the
 * pick.
 */
#include "ui/PlaybookManager.h"

#include <string>

#include "data/FormationData.h"
#include "data/PlayData.h"
#include "data/PersistentData.h"
#include "data/Plays.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "match/players/PlayersManager.h"
#include "input/PadMode.h"
#include "ui/HotRouteScript.h"
#include "ui/GUIManager.h"
#include "ui/MatchStyle.h"
#include "ui/MatchUIManager.h"
#include "platform/core/NumberText.h"

namespace kestrune {

namespace {

// Pre-snap shifts are refused for this long after a pick.
constexpr float kShiftBlockAfterPick = 0.25f;

}  // namespace

// Any number other than 1 gets player two's playbooks. Without a Plays instance the playbook lists
// stay as they were, and an empty offensive list leaves lastFormationUsed null.
void PlaybookManager::init(int forPlayer) {
    player = forPlayer;
    playFlipped = false;
    audible = false;
    savedOffForm = kDefaultPage;
    if (Plays* plays = Plays::self.get()) {
        offPlaybook = forPlayer == 1 ? plays->offPlaybookP1 : plays->offPlaybookP2;
        defPlaybook = forPlayer == 1 ? plays->defPlaybookP1 : plays->defPlaybookP2;
    }
    lastFormationUsed = offPlaybook.empty() ? nullptr : offPlaybook.front();
    lastFormationIndex = 0;
    WriteTabLabels();
}

void PlaybookManager::ShowFlipBtns(bool show) {
    if (flipBtns) flipBtns->SetActive(show);
}

void PlaybookManager::HideFlipBtns() { ShowFlipBtns(false); }

// Negative and too large indices count as not shown. The test covers parents too, so a page that
// is switched on inside a closed panel is not shown.
bool PlaybookManager::ShownInHierarchy(const std::vector<plat::Ref<plat::Object>>& graphics, int i) {
    return i >= 0 && static_cast<size_t>(i) < graphics.size() && graphics[static_cast<size_t>(i)] &&
           graphics[static_cast<size_t>(i)]->activeInHierarchy();
}

// An index that matches no entry hides them all, which is how the Hide methods use -1.
void PlaybookManager::ShowOnly(std::vector<plat::Ref<plat::Object>>& graphics, int i) {
    for (size_t k = 0; k < graphics.size(); ++k)
        if (graphics[k]) graphics[k]->SetActive(static_cast<int>(k) == i);
}

void PlaybookManager::HideOffensivePlays() { ShowOnly(offPlayGraphics, -1); }

void PlaybookManager::HideDefensivePlays() { ShowOnly(defPlayGraphics, -1); }

void PlaybookManager::SetToOffense() {
    onOffense = true;
    // A starting value that holds if the page selection below leaves the formation alone, as it
    // does while the kick page is locked or when the playbook has no entry for the default page.
    if (Plays* plays = Plays::self.get()) formation = &plays->singleBackPlays;
    if (defPlayHeader) defPlayHeader->SetActive(false);
    if (offPlayHeader) offPlayHeader->SetActive(true);
    ShowSideTabs(true);
    ShowFlipBtns(true);
    SelectOffFormation(kDefaultPage);
}

void PlaybookManager::SetToDefense() {
    onOffense = false;
    if (Plays* plays = Plays::self.get()) formation = &plays->fourThreePlays;
    if (defPlayHeader) defPlayHeader->SetActive(true);
    if (offPlayHeader) offPlayHeader->SetActive(false);
    ShowSideTabs(false);
    HideFlipBtns();
    SelectDefFormation(kDefaultPage);
}

void PlaybookManager::SelectOffFormation(int i) {
    // Must come before savedOffForm changes: ToggleFlip mirrors the page savedOffForm names, so
    // unflipping later would miss the page that was flipped.
    UnFlipPlays();
    playFlipped = false;
    // The kickoff page locks the offence's tabs while the panel is open.
    if (ShownInHierarchy(offPlayGraphics, kKickPage)) return;
    Plays* plays = Plays::self.get();
    if (i >= 0 && i < kSpecialTeamsPage) {
        // An index past the end of the playbook keeps the previous formation.
        if (static_cast<size_t>(i) < offPlaybook.size()) {
            formation = offPlaybook[static_cast<size_t>(i)];
            lastFormationUsed = formation;
            lastFormationIndex = i;
        }
    } else if (plays) {
        formation = i == kSpecialTeamsPage ? &plays->specialOffPlays : &plays->kickoffPlays;
    }
    HideOffensivePlays();
    const bool playbookPage = i >= 0 && i < kSpecialTeamsPage;
    for (auto& b : playSelectButtons)
        if (b) b->SetActive(playbookPage);
    // Only playbook pages are remembered, so flipping does not act on the special teams and kick
    // pages.
    if (playbookPage) savedOffForm = i;
    ShowFlipBtns(playbookPage);
    PlaceFormIndicator(i, offFormLocs);
    ShowOnly(offPlayGraphics, i);
    currentFormation = i;
    shownOffence_ = true;
    // A closed panel is not drawn here; showPlaysUI and EnterAudibleMode draw the current page
    // when they open it.
    if (open()) DrawShownPage();
}

// Mirrors the offensive version without the flip handling, since flipping acts on offensive
// graphics only. The kick page locks the defensive tabs in the same way.
void PlaybookManager::SelectDefFormation(int i) {
    if (ShownInHierarchy(defPlayGraphics, kKickPage)) return;
    Plays* plays = Plays::self.get();
    if (i >= 0 && i < kSpecialTeamsPage) {
        if (static_cast<size_t>(i) < defPlaybook.size()) {
            formation = defPlaybook[static_cast<size_t>(i)];
            lastFormationUsed = formation;
            lastFormationIndex = i;
        }
    } else if (plays) {
        formation = i == kSpecialTeamsPage ? &plays->specialDefPlays : &plays->kickReturnPlays;
    }
    HideDefensivePlays();
    const bool playbookPage = i >= 0 && i < kSpecialTeamsPage;
    for (auto& b : playSelectButtons)
        if (b) b->SetActive(playbookPage);
    PlaceFormIndicator(i, defFormLocs);
    ShowOnly(defPlayGraphics, i);
    currentFormation = i;
    shownOffence_ = false;
    if (open()) DrawShownPage();
}

void PlaybookManager::DrawShownPage() {
    // Draws the side and page last selected, which can differ from the formation when a Force
    // method ran against the lock; the titles follow the formation.
    DrawPage(shownOffence_, currentFormation);
    WriteTitles();
}

// Only the tab of the page shown is lit; a tab the pointer or pad selected last keeps no light
// of its own, or two tabs would look chosen.
static void LightTab(plat::Object* row, int page) {
    if (!row) return;
    // Counts only children that are buttons. With a label followed by two tabs, page 1 lights the
    // second tab, not the first.
    int k = 0;
    for (plat::Object* child : row->children()) {
        auto* tab = child->GetComponent<plat::Button>();
        if (!tab) continue;
        const plat::Color face = k++ == page ? style::kButtonSelected : style::kButton;
        tab->colors.normalColor = tab->colors.selectedColor = face;
    }
}

void PlaybookManager::PlaceFormIndicator(int i, const float (&locs)[8]) {
    // The row is chosen by comparing addresses, so callers have to pass the member arrays
    // themselves; a copy of offFormLocs would light the defensive row. It runs before the marker
    // check, so tabs are lit even without a marker.
    LightTab((&locs == &offFormLocs ? offTabs : defTabs).get(), i);
    if (!formIndicator) return;
    // The kick page has no tab.
    if (i < 0 || i >= kKickPage) {
        formIndicator->SetEnabled(false);
        return;
    }
    plat::Object* marker = formIndicatorTrans ? formIndicatorTrans.get() : formIndicator->object();
    marker->localPosition = {locs[i] - 450.0f, -66.0f, 0.0f};
    formIndicator->SetEnabled(true);
}

void PlaybookManager::WriteTitles() {
    const std::vector<PlayData*>* plays = formation ? &formation->GetPlays() : nullptr;
    for (size_t k = 0; k < playTitles.size(); ++k) {
        if (!playTitles[k]) continue;
        // Slots beyond the formation's plays get null and are cleared below, so a short page
        // leaves no titles from the page before. With five plays, slot index 5 onward is blank.
        const PlayData* p = plays && k < plays->size() ? (*plays)[k] : nullptr;
        if (p) playTitles[k]->text = p->GetPlayName();
        else playTitles[k]->text.clear();
    }
}

void PlaybookManager::ShowSideTabs(bool offence) {
    if (offTabs) offTabs->SetActive(offence);
    if (defTabs) defTabs->SetActive(!offence);
}

void PlaybookManager::ForceOffFormation(int i) {
    UnFlipPlays();
    // Set first, so a forced page takes effect for picks even while the kickoff page's lock
    // stops the page change.
    if (Plays* plays = Plays::self.get()) {
        if (i == kKickPage) formation = &plays->kickoffPlays;
        if (i == kSpecialTeamsPage) formation = &plays->specialOffPlays;
    }
    SelectOffFormation(i);
    // Repeated because SelectOffFormation returns early under the lock, before it sets the page.
    currentFormation = i;
    ShowFlipBtns(i <= 6);
}

// The formation is set ahead of the page change for the same reason as on offense: the lock can
// stop SelectDefFormation before it does so.
void PlaybookManager::ForceDefFormation(int i) {
    UnFlipPlays();
    if (Plays* plays = Plays::self.get(); plays && i == kSpecialTeamsPage) formation = &plays->specialDefPlays;
    SelectDefFormation(i);
    currentFormation = i;
    HideFlipBtns();
}

void PlaybookManager::ForceKickoffPlays() {
    onOffense = true;
    if (defPlayHeader) defPlayHeader->SetActive(false);
    if (offPlayHeader) offPlayHeader->SetActive(true);
    ShowSideTabs(true);
    UnFlipPlays();
    // ForceOffFormation decides the flip buttons again at its end, after the page is known.
    HideFlipBtns();
    ForceOffFormation(kKickPage);
}

void PlaybookManager::ForceKickReturnPlays() {
    onOffense = false;
    if (defPlayHeader) defPlayHeader->SetActive(true);
    if (offPlayHeader) offPlayHeader->SetActive(false);
    ShowSideTabs(false);
    HideFlipBtns();
    UnFlipPlays();
    // Set directly because SelectDefFormation returns at once when the kick return page is already
    // showing.
    if (Plays* plays = Plays::self.get()) formation = &plays->kickReturnPlays;
    SelectDefFormation(kKickPage);
    currentFormation = kKickPage;
}

void PlaybookManager::ToggleFlip() {
    // The flag changes even when there is no graphic to mirror, because SelectPlay passes it on
    // with the pick.
    playFlipped = !playFlipped;
    if (savedOffForm < 0 || static_cast<size_t>(savedOffForm) >= offPlayGraphics.size()) return;
    plat::Object* g = offPlayGraphics[static_cast<size_t>(savedOffForm)].get();
    if (!g) return;
    for (plat::Object* child : g->children()) {
        plat::Vector3 s = child->localScale;
        // Flipping negates the scale and unflipping takes its absolute value: 1 becomes -1, then 1
        // again. A child that is already positive when unflipped stays that way.
        s.x = playFlipped ? -s.x : (s.x < 0.0f ? -s.x : s.x);
        s.z = 1.0f;
        child->localScale = s;
    }
}

void PlaybookManager::UnFlipPlays() {
    // ToggleFlip would flip an unflipped page, so it is called only when there is a flip to undo.
    if (playFlipped) ToggleFlip();
}

void PlaybookManager::showPlaysUI() {
    const QuickMatchType kind = MatchManager::MatchKind();
    if (kind == QuickMatchType::CoachMode)
        if (GUIManager* gui = GUIManager::self.get(); gui && gui->cameraTypeButton) gui->cameraTypeButton->SetActive(true);
    // With nobody to choose, the play manager picks straight away and the panel stays as it is. It
    // is told whether a kick page is current.
    if (kind == QuickMatchType::AIVsAI) {
        if (PlayManager* pm = PlayManager::instance.get()) pm->PickNextAIPlay(OnKickPage());
        return;
    }
    if (MatchPadState* pad = MatchPadState::self.get()) pad->allowPlaySelect = true;
    ArrangeForTwoPlayers();
    if (playsBG) playsBG->SetActive(true);
    if (topSection) topSection->SetActive(true);
    if (bottomSection) bottomSection->SetActive(true);
    if (playbookBG) playbookBG->SetActive(true);
    // Opening the panel normally always ends audible mode, so the next pick is not sent as an
    // audible.
    audible = false;
    if (audibleBar) audibleBar->SetActive(false);
    UnFlipPlays();
    // The active header tells which side the panel is on; the other side's graphics are hidden in
    // case they were left on.
    if (offPlayHeader && offPlayHeader->activeSelf()) {
        HideDefensivePlays();
        if (currentFormation != kKickPage) ShowFlipBtns(true);
    } else if (defPlayHeader && defPlayHeader->activeSelf()) {
        HideOffensivePlays();
        HideFlipBtns();
    }
    DrawShownPage();
}

void PlaybookManager::hidePlaysUI() {
    // The plays section is closed only when there is no playbook background to close in its place.
    if (playbookBG) playbookBG->SetActive(false);
    else if (playsBG) playsBG->SetActive(false);
}

void PlaybookManager::HidePlaysSection() {
    if (playsBG) playsBG->SetActive(false);
}

void PlaybookManager::EnterAudibleMode() {
    HideFlipBtns();
    if (topSection) topSection->SetActive(false);
    if (bottomSection) bottomSection->SetActive(false);
    // A cancelled audible closed the plays section; a new one opens it again.
    if (playsBG) playsBG->SetActive(true);
    if (audibleBar) audibleBar->SetActive(true);
    if (playbookBG) playbookBG->SetActive(true);
    // SelectPlay hands this flag to the play manager, which is how an audible pick is told from a
    // normal one. The page is not changed, so the audible offers the formation last selected.
    audible = true;
    DrawShownPage();
}

void PlaybookManager::HideAudibles() {
    HidePlaysSection();
    MatchUIManager* hud = MatchUIManager::instance.get();
    if (hud && hud->hotRouteScript) hud->hotRouteScript->ShowHotRouteBtn();
    audible = false;
    if (audibleBar) audibleBar->SetActive(false);
    ShowFlipBtns(true);
    // Leaving the audible gives the pre-snap controls back and takes the panel off the field:
    // otherwise a touch player is left with no way to snap or call another audible.
    hidePlaysUI();
    if (hud) {
        hud->ShowSnapButton();
        if (hud->audibleSelection) hud->audibleSelection->ShowAudibleBtn();
    }
}

void PlaybookManager::HideAllPlayGraphics() {
    HideOffensivePlays();
    HideDefensivePlays();
}

// Compares the formation, not the page number, so it also holds for a kick formation that was
// forced while the lock stopped the page change. Without a Plays instance or a formation the
// answer is false.
bool PlaybookManager::OnKickPage() const {
    const Plays* plays = Plays::self.get();
    return plays && formation && (formation == &plays->kickoffPlays || formation == &plays->kickReturnPlays);
}

void PlaybookManager::SelectPlay(int i) {
    // Started before the pick is checked, so even an empty slot blocks shifts for the short delay.
    StartRoutine(DelayShifts());
    PlayManager* pm = PlayManager::instance.get();
    PlayData* picked = formation ? formation->GetPlay(i) : nullptr;
    // A slot the page does not have picks nothing.
    if (!pm || !picked) return;
    pm->SetPlay(picked, playFlipped, audible, onOffense);
}

plat::Routine PlaybookManager::DelayShifts() {
    if (PlayersManager* players = PlayersManager::instance.get()) players->allowShifts = false;
    co_await plat::WaitGame(kShiftBlockAfterPick);
    // Looked up again, because the instance found before the wait may be gone by now.
    if (PlayersManager* players = PlayersManager::instance.get()) players->allowShifts = true;
}

// Reads the graphic's own switch, so it can be true while the panel around it is closed, unlike
// ShownInHierarchy.
bool PlaybookManager::PlayGraphicShown(size_t i) const {
    return i < offPlayGraphics.size() && offPlayGraphics[i] && offPlayGraphics[i]->activeSelf();
}

}  // namespace kestrune
