// The pause window with its options page, the game and player statistics windows, the
// substitution screen's object and the rules by which these windows close one another.
#include "match/MatchManager.h"
#include "ui/GUIManager.h"

namespace kestrune {

namespace {

void Show(const plat::Ref<plat::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void GUIManager::TogglePauseWindow() {
    if (Shown(pauseWindow) || Shown(gameStatsWindow) || Shown(playerStatsWindow) || Shown(formationSubs))
        HideMostMenus();
    else
        ShowPauseWindow();
}

void GUIManager::ShowPauseWindow() {
    Show(optionsWindow, false);
    Show(mainPauseWindow, true);
    Show(pauseWindow, true);
}

void GUIManager::HidePauseWindow() { Show(pauseWindow, false); }

void GUIManager::ShowMainPauseWindow() {
    Show(optionsWindow, false);
    Show(mainPauseWindow, true);
}

void GUIManager::ShowOptions() {
    Show(mainPauseWindow, false);
    Show(optionsWindow, true);
}

void GUIManager::HideOptions() { ShowMainPauseWindow(); }

void GUIManager::ShowGameStats() {
    if (Shown(matchupWindow)) return;
    const bool framing = Shown(gsw_halftimeButton) || Shown(gsw_endGameButton);
    if (Shown(gameStatsWindow) && !framing) {
        HideGameStats();
        return;
    }
    HidePauseWindow();
    Show(gameStatsWindow, true);
}

void GUIManager::HideGameStats() { Show(gameStatsWindow, false); }

void GUIManager::ShowPlayerStats() {
    if (Shown(playerStatsWindow)) {
        HidePlayerStats();
        return;
    }
    HidePauseWindow();
    SetStatsInWindow();
    Show(playerStatsWindow, true);
}

void GUIManager::HidePlayerStats() { Show(playerStatsWindow, false); }

void GUIManager::ShowFormationSubs() {
    if (MatchManager::MatchKind() == QuickMatchType::AIVsAI) return;
    HidePauseWindow();
    Show(formationSubs, true);
}

void GUIManager::HideMostMenus() {
    Show(playerStatsWindow, false);
    Show(pauseWindow, false);
    HideFormationSubs();
    if (!Shown(gsw_halftimeButton) && !Shown(gsw_endGameButton)) Show(gameStatsWindow, false);
}

}  // namespace kestrune
