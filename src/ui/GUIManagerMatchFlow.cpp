// The windows that frame a match: the matchup window with the kick choice (or, when the
// computer plays both sides, a start button), the halftime screen with its countdown and the
// second half's start, the end-of-game screen and leaving the match.
#include <string>

#include "data/PersistentData.h"
#include "input/MobileControllerManager.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "ui/CameraMovement.h"
#include "ui/GUIManager.h"
#include "ui/NumberText.h"
#include "ui/PlaybookManager.h"

namespace kestrune {

namespace {

const char* const kTitleScene = "Title Screen";

bool Watching(QuickMatchType kind) { return kind == QuickMatchType::CoachMode || kind == QuickMatchType::AIVsAI; }

void Show(const plat::Ref<plat::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// The coach's camera, moved level with the kickoff spot at height 4.
void CoachCameraAtKickoff(MatchManager& mm, bool move) {
    CameraMovement* cam = mm.cameraScript.get();
    if (!cam) return;
    cam->SetCameraType(CameraType::Coach);
    if (move) {
        plat::Object* t = cam->object();
        t->SetPosition({t->position().x, 4.0f, mm.kickoffLocation.z});
    }
}

// The computer's side kicks off, the user's receives.
void FadeToTitle(plat::Engine& engine) {
    // The screen fader's FadeOut(kTitleScene, true) takes this place once it exists.
    if (engine.HasScene(kTitleScene)) engine.LoadScene(kTitleScene);
    else engine.log.Write("Leaving the match: no title scene to return to");
}

}  // namespace

void GUIManager::BuildMatchFlowWidgets() {
    plat::Engine& e = engine();
    auto window = [&](plat::Ref<plat::Object>& field, const char* name, plat::Object* parent, bool shown) {
        if (field) return;
        field = e.CreateObject(name, parent);
        field->SetActive(shown);
    };
    auto text = [&](plat::Ref<plat::Text>& field, const char* name, plat::Object* parent) {
        if (!field) field = e.CreateObject(name, parent)->AddComponent<plat::Text>();
    };
    auto image = [&](plat::Ref<plat::Image>& field, const char* name, plat::Object* parent) {
        if (!field) field = e.CreateObject(name, parent)->AddComponent<plat::Image>();
    };
    window(matchupWindow, "matchupWindow", object(), false);
    text(homeTeamTxt, "homeTeamTxt", matchupWindow.get());
    text(awayTeamTxt, "awayTeamTxt", matchupWindow.get());
    image(homeHelmet, "homeHelmet", matchupWindow.get());
    image(awayHelmet, "awayHelmet", matchupWindow.get());
    window(kickButton, "kickButton", matchupWindow.get(), true);
    window(receiveButton, "receiveButton", matchupWindow.get(), true);
    window(startAIVsAIGameBtn, "startAIVsAIGameBtn", matchupWindow.get(), true);
    window(gsw_closeButton, "gsw_closeButton", gameStatsWindow.get(), true);
    window(gsw_halfButton, "gsw_halfButton", gsw_halftimeButton.get(), true);
    window(gsw_endButton, "gsw_endButton", gsw_endGameButton.get(), true);
    text(secondHalfTimer, "secondHalfTimer", gsw_halftimeButton.get());
    window(cameraTypeButton, "cameraTypeButton", object(), false);
}

void GUIManager::HideAllMenus() {
    for (auto* w : {&pauseWindow, &gameStatsWindow, &playerStatsWindow, &formationSubs, &matchupWindow}) Show(*w, false);
}

void GUIManager::InitMatchupWindow() {
    if (const PersistentData* pd = PersistentData::pd.get()) {
        if (homeTeamTxt) homeTeamTxt->text = pd->homeTeamCity + " " + pd->homeTeamName;
        if (awayTeamTxt) awayTeamTxt->text = pd->awayTeamCity + " " + pd->awayTeamName;
        if (homeHelmet) homeHelmet->sprite = pd->homeHelmet ? pd->homeHelmet->Sprite() : nullptr;
        if (awayHelmet) awayHelmet->sprite = pd->awayHelmet ? pd->awayHelmet->Sprite() : nullptr;
    }
    Show(matchupWindow, true);
    const bool computerOnly = MatchManager::MatchKind() == QuickMatchType::AIVsAI;
    Show(receiveButton, !computerOnly);
    Show(kickButton, !computerOnly);
    Show(startAIVsAIGameBtn, computerOnly);
}

void GUIManager::HideMatchupWindow() { Show(matchupWindow, false); }

void GUIManager::SelectKickoff() {
    MatchManager* mm = MatchManager::instance.get();
    if (!mm) return;
    if (Watching(MatchManager::MatchKind())) {
        Show(cameraTypeButton, true);
        CoachCameraAtKickoff(*mm, true);
    } else if (mm->cameraScript) {
        mm->cameraScript->SetCameraType(CameraType::Normal);
    }
    HideMatchupWindow();
    mm->getBallAtHalf = true;
    if (mm->playManager) mm->playManager->ShowKickoffPlays();
}

void GUIManager::SelectKickReturn() {
    MatchManager* mm = MatchManager::instance.get();
    if (!mm) return;
    if (Watching(MatchManager::MatchKind())) {
        Show(cameraTypeButton, true);
        CoachCameraAtKickoff(*mm, false);
    } else if (mm->cameraScript) {
        mm->cameraScript->SetCameraType(CameraType::Normal);
    }
    HideMatchupWindow();
    mm->getBallAtHalf = false;
    if (mm->playManager) mm->playManager->ShowKickReturnPlays();
}

void GUIManager::StartAIVsAIGame() {
    MatchManager* mm = MatchManager::instance.get();
    Show(cameraTypeButton, true);
    if (mm) CoachCameraAtKickoff(*mm, false);
    HideMatchupWindow();
    if (mm) mm->StartAIVsAIGame();
}

plat::Routine GUIManager::ForceSecondHalfStart() {
    for (int i = 0; i < kSecondHalfCountdown; ++i) {
        if (secondHalfTimer) secondHalfTimer->text = TextAndNumber("SECOND HALF BEGINS IN: ", kSecondHalfCountdown - i);
        co_await plat::WaitRealSeconds(1.0);
    }
    // With the player statistics open over it, the halftime screen waits for its button.
    if (!Shown(playerStatsWindow) && Shown(gameStatsWindow)) {
        secondHalfCountdown = {};
        StartSecondHalf();
    }
}

void GUIManager::StartSecondHalf() {
    // Only from the halftime screen, so the button and the countdown start it once.
    if (!Shown(gsw_halftimeButton)) return;
    if (secondHalfCountdown.running()) StopRoutine(secondHalfCountdown);
    secondHalfCountdown = {};
    if (secondHalfTimer) secondHalfTimer->text.clear();
    HideAllMenus();

    MatchManager* mm = MatchManager::instance.get();
    if (mm) {
        mm->userTimeouts = 3;
        mm->compTimeouts = 3;
    }
    for (auto& light : timeouts)
        if (light) light->SetEnabled(true);

    const QuickMatchType kind = MatchManager::MatchKind();
    if (mm && mm->cameraScript) {
        if (!Watching(kind)) {
            mm->cameraScript->SetCameraType(CameraType::Normal);
            mm->cameraScript->object()->SetPosition(mm->kickoffLocation + plat::Vector3{0.0f, 4.0f, -4.0f});
        } else {
            Show(cameraTypeButton, true);
            CoachCameraAtKickoff(*mm, true);
        }
    }
    Show(gsw_closeButton, true);
    Show(gsw_halftimeButton, false);
    if (mm && kind != QuickMatchType::AIVsAI) {
        for (PlaybookManager* panel : {mm->playsSelection.get(), kind == QuickMatchType::PlayerVsPlayer ? mm->playsSelectionP2.get() : nullptr}) {
            if (!panel) continue;
            Show(panel->playsBG, true);
            Show(panel->playbookBG, true);
        }
    }
    if (!mm) return;
    mm->clockTimer = 0.0f;
    if (mm->playManager) {
        if (mm->getBallAtHalf) mm->playManager->ShowKickReturnPlays();
        else mm->playManager->ShowKickoffPlays();
    }
}

void GUIManager::EndGame() {
    HideAllMenus();
    ExitGame();
}

void GUIManager::ExitGame() {
    if (MobileControllerManager* mcm = MobileControllerManager::instance.get()) mcm->ShowOnScreenControls(false);
    if (PersistentData* pd = PersistentData::pd.get()) {
        if (pd->gameType == GameType::SeasonMode) {
            if (gameIsOver) {
                if (const MatchManager* mm = MatchManager::instance.get()) {
                    pd->userScore = mm->userScore;
                    pd->compScore = mm->compScore;
                }
            } else {
                // Left early: with both flags clear the season books nothing for this game.
                pd->simulateWeek = false;
                pd->watchingNonUserMatch = false;
            }
            pd->showFranchise = true;
        } else {
            pd->showFranchise = false;
        }
    }
    FadeToTitle(engine());
}

}  // namespace kestrune
