#include "ui/PlaybookManager.h"

#include <string>

#include "data/FormationData.h"
#include "data/PersistentData.h"
#include "data/Plays.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "players/PlayersManager.h"
#include "match/HotRouteScript.h"
#include "ui/GUIManager.h"
#include "ui/MatchUIManager.h"
#include "ui/NumberText.h"

namespace kestrune {

namespace {

// Pre-snap shifts are refused for this long after a pick.
constexpr float kShiftBlockAfterPick = 0.25f;

}  // namespace

void PlaybookManager::BuildDefaultWidgets() {
    plat::Engine& e = engine();
    if (!playbookBG) {
        playbookBG = e.CreateObject("playbookBG", object());
        playbookBG->SetActive(false);
    }
    if (!playsBG) playsBG = e.CreateObject("playsBG", playbookBG.get());
    if (!flipBtns) flipBtns = e.CreateObject("flipBtns", playsBG.get());
    if (!offPlayHeader) offPlayHeader = e.CreateObject("offPlayHeader", playsBG.get());
    if (!defPlayHeader) {
        defPlayHeader = e.CreateObject("defPlayHeader", playsBG.get());
        defPlayHeader->SetActive(false);
    }
    auto graphics = [&](std::vector<plat::Ref<plat::Object>>& list, const char* name) {
        if (!list.empty()) return;
        for (int i = 0; i < kPages; ++i) {
            plat::Object* g = e.CreateObject(TextAndNumber(name, i), playsBG.get());
            g->SetActive(false);
            list.push_back(g);
        }
    };
    graphics(offPlayGraphics, "offPlayGraphic");
    graphics(defPlayGraphics, "defPlayGraphic");
    if (!teamLogo) teamLogo = e.CreateObject("teamLogo", playsBG.get())->AddComponent<plat::Image>();
    if (!teamName) teamName = e.CreateObject("teamName", playsBG.get())->AddComponent<plat::Text>();
}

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
}

void PlaybookManager::ShowFlipBtns(bool show) {
    if (flipBtns) flipBtns->SetActive(show);
}

void PlaybookManager::HideFlipBtns() { ShowFlipBtns(false); }

bool PlaybookManager::ShownInHierarchy(const std::vector<plat::Ref<plat::Object>>& graphics, int i) {
    return i >= 0 && static_cast<size_t>(i) < graphics.size() && graphics[static_cast<size_t>(i)] &&
           graphics[static_cast<size_t>(i)]->activeInHierarchy();
}

void PlaybookManager::ShowOnly(std::vector<plat::Ref<plat::Object>>& graphics, int i) {
    for (size_t k = 0; k < graphics.size(); ++k)
        if (graphics[k]) graphics[k]->SetActive(static_cast<int>(k) == i);
}

void PlaybookManager::HideOffensivePlays() { ShowOnly(offPlayGraphics, -1); }

void PlaybookManager::HideDefensivePlays() { ShowOnly(defPlayGraphics, -1); }

void PlaybookManager::SetToOffense() {
    onOffense = true;
    if (Plays* plays = Plays::self.get()) formation = &plays->singleBackPlays;
    if (defPlayHeader) defPlayHeader->SetActive(false);
    if (offPlayHeader) offPlayHeader->SetActive(true);
    ShowFlipBtns(true);
    SelectOffFormation(kDefaultPage);
}

void PlaybookManager::SetToDefense() {
    onOffense = false;
    if (Plays* plays = Plays::self.get()) formation = &plays->fourThreePlays;
    if (defPlayHeader) defPlayHeader->SetActive(true);
    if (offPlayHeader) offPlayHeader->SetActive(false);
    HideFlipBtns();
    SelectDefFormation(kDefaultPage);
}

void PlaybookManager::SelectOffFormation(int i) {
    UnFlipPlays();
    playFlipped = false;
    // The kickoff page locks the offence's tabs while the panel is open.
    if (ShownInHierarchy(offPlayGraphics, kKickPage)) return;
    Plays* plays = Plays::self.get();
    if (i >= 0 && i < kSpecialTeamsPage) {
        if (static_cast<size_t>(i) < offPlaybook.size()) {
            formation = offPlaybook[static_cast<size_t>(i)];
            lastFormationUsed = formation;
            lastFormationIndex = i;
        }
        savedOffForm = i;
        ShowFlipBtns(true);
    } else {
        if (plays) formation = i == kSpecialTeamsPage ? &plays->specialOffPlays : &plays->kickoffPlays;
        HideFlipBtns();
    }
    ShowOnly(offPlayGraphics, i);
    currentFormation = i;
}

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
    ShowOnly(defPlayGraphics, i);
    currentFormation = i;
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
    currentFormation = i;
    ShowFlipBtns(i <= 6);
}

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
    UnFlipPlays();
    HideFlipBtns();
    ForceOffFormation(kKickPage);
}

void PlaybookManager::ForceKickReturnPlays() {
    onOffense = false;
    if (defPlayHeader) defPlayHeader->SetActive(true);
    if (offPlayHeader) offPlayHeader->SetActive(false);
    HideFlipBtns();
    UnFlipPlays();
    if (Plays* plays = Plays::self.get()) formation = &plays->kickReturnPlays;
    SelectDefFormation(kKickPage);
    currentFormation = kKickPage;
}

void PlaybookManager::ToggleFlip() {
    playFlipped = !playFlipped;
    if (savedOffForm < 0 || static_cast<size_t>(savedOffForm) >= offPlayGraphics.size()) return;
    plat::Object* g = offPlayGraphics[static_cast<size_t>(savedOffForm)].get();
    if (!g) return;
    for (plat::Object* child : g->children()) {
        plat::Vector3 s = child->localScale;
        s.x = playFlipped ? -s.x : (s.x < 0.0f ? -s.x : s.x);
        s.z = 1.0f;
        child->localScale = s;
    }
}

void PlaybookManager::UnFlipPlays() {
    if (playFlipped) ToggleFlip();
}

void PlaybookManager::showPlaysUI() {
    const QuickMatchType kind = MatchManager::MatchKind();
    if (kind == QuickMatchType::CoachMode)
        if (GUIManager* gui = GUIManager::self.get(); gui && gui->cameraTypeButton) gui->cameraTypeButton->SetActive(true);
    if (kind == QuickMatchType::AIVsAI) {
        if (PlayManager* pm = PlayManager::instance.get()) pm->PickNextAIPlay(OnKickPage());
        return;
    }
    if (playsBG) playsBG->SetActive(true);
    if (playbookBG) playbookBG->SetActive(true);
    audible = false;
    UnFlipPlays();
    if (offPlayHeader && offPlayHeader->activeSelf()) {
        HideDefensivePlays();
        if (currentFormation != kKickPage) ShowFlipBtns(true);
    } else if (defPlayHeader && defPlayHeader->activeSelf()) {
        HideOffensivePlays();
        HideFlipBtns();
    }
}

void PlaybookManager::hidePlaysUI() {
    if (playbookBG) playbookBG->SetActive(false);
    else if (playsBG) playsBG->SetActive(false);
}

void PlaybookManager::HidePlaysSection() {
    if (playsBG) playsBG->SetActive(false);
}

void PlaybookManager::HideAudibles() {
    HidePlaysSection();
    if (MatchUIManager* hud = MatchUIManager::instance.get(); hud && hud->hotRouteScript)
        hud->hotRouteScript->ShowHotRouteBtn();
    audible = false;
    ShowFlipBtns(true);
}

void PlaybookManager::HideAllPlayGraphics() {
    HideOffensivePlays();
    HideDefensivePlays();
}

bool PlaybookManager::OnKickPage() const {
    const Plays* plays = Plays::self.get();
    return plays && formation && (formation == &plays->kickoffPlays || formation == &plays->kickReturnPlays);
}

void PlaybookManager::SelectPlay(int i) {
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
    if (PlayersManager* players = PlayersManager::instance.get()) players->allowShifts = true;
}

bool PlaybookManager::PlayGraphicShown(size_t i) const {
    return i < offPlayGraphics.size() && offPlayGraphics[i] && offPlayGraphics[i]->activeSelf();
}

}  // namespace kestrune
