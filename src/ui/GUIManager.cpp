#include "ui/GUIManager.h"

#include <string>

#include "match/MatchManager.h"
#include "match/PlayerStatLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"
#include "ui/MatchUIManager.h"
#include "ui/PlaybookManager.h"
#include "ui/NumberText.h"

namespace kestrune {

namespace {

template <class W>
void Make(plat::Object* parent, const char* name, plat::Ref<W>& field) {
    if (field) return;
    field = parent->engine().CreateObject(name, parent)->AddComponent<W>();
}

void MakeWindow(plat::Object* parent, const char* name, plat::Ref<plat::Object>& field, bool shown = false) {
    if (field) return;
    field = parent->engine().CreateObject(name, parent);
    field->SetActive(shown);
}

}  // namespace

void GUIManager::OnCreate() { plat::ClaimFirst(self, this); }

void GUIManager::BuildDefaultWidgets() {
    plat::Object* o = object();
    Make(o, "clockTxt", clockTxt);
    Make(o, "quarterTxt", quarterTxt);
    Make(o, "downAndDistTxt", downAndDistTxt);
    Make(o, "ballOnTxt", ballOnTxt);
    Make(o, "homeScoreTxt", homeScoreTxt);
    Make(o, "awayScoreTxt", awayScoreTxt);
    Make(o, "homeAbbrev", homeAbbrev);
    Make(o, "awayAbbrev", awayAbbrev);
    Make(o, "homeIcon", homeIcon);
    Make(o, "awayIcon", awayIcon);
    for (size_t i = 0; i < timeouts.size(); ++i) {
        const std::string name = TextAndNumber("timeout", i);
        Make(o, name.c_str(), timeouts[i]);
    }
    MakeWindow(o, "ballOnArrow", ballOnArrow, true);
    MakeWindow(o, "formationInd", formationInd);
    if (!formationIndTxt) formationIndTxt = formationInd->AddComponent<plat::Text>();
    MakeWindow(o, "gameStatsWindow", gameStatsWindow);
    Make(gameStatsWindow.get(), "gsw_homeLogo", gsw_homeLogo);
    Make(gameStatsWindow.get(), "gsw_awayLogo", gsw_awayLogo);
    MakeWindow(gameStatsWindow.get(), "gsw_halftimeButton", gsw_halftimeButton);
    MakeWindow(gameStatsWindow.get(), "gsw_endGameButton", gsw_endGameButton);
    MakeWindow(o, "pauseWindow", pauseWindow);
    MakeWindow(o, "playerStatsWindow", playerStatsWindow);
    MakeWindow(o, "formationSubs", formationSubs);
    Make(pauseWindow.get(), "sensitivitySliderP1", sensitivitySliderP1);
    Make(pauseWindow.get(), "sensitivitySliderP2", sensitivitySliderP2);
    BuildMatchFlowWidgets();
}

void GUIManager::HideMenusAndPanels() {
    for (auto* w : {&pauseWindow, &playerStatsWindow, &formationSubs})
        if (*w) (*w)->SetActive(false);
    if (MatchManager* mm = MatchManager::instance.get()) {
        if (mm->playsSelection) mm->playsSelection->hidePlaysUI();
        if (mm->playsSelectionP2) mm->playsSelectionP2->hidePlaysUI();
    }
}

void GUIManager::ShowHalftime() {
    HideAllMenus();
    HideMenusAndPanels();
    if (formationInd) formationInd->SetActive(false);
    if (MatchUIManager::instance) MatchUIManager::instance->twoMinWarnDone = false;
    if (gsw_closeButton) gsw_closeButton->SetActive(false);
    if (gsw_halftimeButton) gsw_halftimeButton->SetActive(true);
    if (gsw_endGameButton) gsw_endGameButton->SetActive(false);
    if (MatchManager::MatchKind() == QuickMatchType::AIVsAI) {
        if (secondHalfCountdown.running()) StopRoutine(secondHalfCountdown);
        secondHalfCountdown = StartRoutine(ForceSecondHalfStart());
    }
    if (gameStatsWindow) gameStatsWindow->SetActive(true);
}

void GUIManager::ShowEndOfGame() {
    HideAllMenus();
    HideMenusAndPanels();
    if (formationInd) formationInd->SetActive(false);
    if (gsw_endGameButton) gsw_endGameButton->SetActive(true);
    if (gsw_closeButton) gsw_closeButton->SetActive(false);
    if (gsw_halftimeButton) gsw_halftimeButton->SetActive(false);
    if (gameStatsWindow) gameStatsWindow->SetActive(true);
}

void GUIManager::HideFormationSubs() {
    if (formationSubs) formationSubs->SetActive(false);
}

void GUIManager::SetFormationText(const std::string& t) {
    if (formationInd) formationInd->SetActive(true);
    if (formationIndTxt) formationIndTxt->text = t;
}

void GUIManager::SetStatsInWindow() {
    if (!playerStatsWindow) return;
    for (PlayerStatLine* line : playerStatsWindow->GetComponentsInChildren<PlayerStatLine>(true)) line->SetStats();
}

}  // namespace kestrune
