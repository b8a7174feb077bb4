// The windows that frame a match: the matchup window with the kick choice (or, when the
// computer plays both sides, a start button), the halftime screen with its countdown and the
// second half's start, the end-of-game screen and leaving the match.
#include <algorithm>
#include <string>

#include "data/PersistentData.h"
#include "data/SceneNames.h"
#include "input/MobileControllerManager.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "services/ScreenFader.h"
#include "ui/CameraMovement.h"
#include "ui/GUIManager.h"
#include "platform/core/NumberText.h"
#include "ui/MatchStyle.h"
#include "ui/PauseController.h"
#include "ui/PlaybookManager.h"

namespace kestrune {

namespace {

// Kinds of match followed through the coach camera; these get the on-screen camera button, the
// others the normal camera.
bool Watching(QuickMatchType kind) { return kind == QuickMatchType::CoachMode || kind == QuickMatchType::AIVsAI; }

void Show(const plat::Ref<plat::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// The coach's camera, moved level with the kickoff spot at height 4.
void CoachCameraAtKickoff(MatchManager& mm, bool move) {
    // The move keeps the camera's x. With `move` false the view changes and the camera stays where
    // it stands.
    CameraMovement* cam = CameraMovement::Of(mm.cameraScript);
    if (!cam) return;
    cam->SetCameraType(CameraType::Coach);
    if (move) {
        plat::Object* t = cam->object();
        t->SetPosition({t->position().x, 4.0f, mm.kickoffLocation.z});
    }
}

// Back to the title through the scene's fader; a game without a title (a test's match alone)
// ends instead.
void FadeToTitle(plat::Engine& engine) {
    if (engine.HasScene(kTitleScene)) {
        if (ScreenFader* fader = ScreenFader::self.get()) {
            // A fade already under way is left to finish, so asking to leave twice does not start
            // it again.
            if (!fader->fadingOut()) fader->FadeOut(kTitleScene, true);
        } else {
            engine.LoadScene(kTitleScene);
        }
    } else {
        engine.log.Write("Leaving the match: no title scene, quitting");
        engine.Quit();
    }
}

}  // namespace

void GUIManager::BuildMatchFlowWidgets() {
    // A wired window turns the whole build off, so a scene that wires it must also wire the texts,
    // helmets and buttons it wants; the methods below skip those that are null.
    if (matchupWindow) return;
    using plat::TextAnchor;
    matchupWindow = style::Fill(object(), "matchupWindow");
    style::Rect(matchupWindow.get(), style::kDimmer, true);
    plat::Object* panel = style::Panel(matchupWindow.get(), "panel", {0.0f, 0.0f}, {780.0f, 400.0f},
                                       style::kWindow);
    plat::Object* header = style::Panel(panel, "header", {0.0f, 170.0f}, {780.0f, 60.0f}, style::kHeaderBar);
    style::Label(header, "title", "MATCHUP", {0.0f, 0.0f}, {400.0f, 50.0f}, style::kTitleFont);
    for (const bool home : {true, false}) {
        const float x = home ? -230.0f : 230.0f;
        style::Label(panel, home ? "homeLabel" : "awayLabel", home ? "HOME" : "AWAY", {x, 112.0f}, {200.0f, 26.0f},
                     style::kSmallFont, TextAnchor::MiddleCenter, style::kTextDim);
        (home ? homeHelmet : awayHelmet) =
            style::Rect(style::Node(panel, home ? "homeHelmet" : "awayHelmet", {x, 30.0f}, {150.0f, 120.0f}),
                        plat::Color::white());
        (home ? homeTeamTxt : awayTeamTxt) = style::Label(panel, home ? "homeTeamTxt" : "awayTeamTxt", "",
                                                          {x, -58.0f}, {320.0f, 36.0f}, 22);
    }
    style::Label(panel, "versus", "VS", {0.0f, 30.0f}, {100.0f, 60.0f}, 36, TextAnchor::MiddleCenter, style::kAccent);
    const plat::Vector2 size{220.0f, 46.0f};
    plat::Button* kick = style::MakeButton(panel, "kickButton", "KICK OFF", {-125.0f, -140.0f}, size);
    kick->onClick.AddListener([this] { SelectKickoff(); });
    kickButton = kick->object();
    plat::Button* receive = style::MakeButton(panel, "receiveButton", "RECEIVE", {125.0f, -140.0f}, size);
    receive->onClick.AddListener([this] { SelectKickReturn(); });
    receiveButton = receive->object();
    // Overlaps the other two buttons: it spans x -110 to 110, while they span -235 to -15 and 15
    // to 235. InitMatchupWindow therefore shows either this one or that pair.
    plat::Button* start = style::MakeButton(panel, "startAIVsAIGameBtn", "START MATCH", {0.0f, -140.0f}, size);
    start->onClick.AddListener([this] { StartAIVsAIGame(); });
    startAIVsAIGameBtn = start->object();
    matchupWindow->SetActive(false);
}

void GUIManager::InitMatchupWindow() {
    if (const PersistentData* pd = PersistentData::pd.get()) {
        if (homeTeamTxt) homeTeamTxt->text = pd->homeTeamCity + " " + pd->homeTeamName;
        if (awayTeamTxt) awayTeamTxt->text = pd->awayTeamCity + " " + pd->awayTeamName;
        // The helmets keep their pictures' proportions inside their boxes.
        auto helmet = [](const plat::Ref<plat::Image>& image, const ArtRef& art) {
            if (!image) return;
            image->sprite = art ? art->Sprite() : nullptr;
            // Missing or empty art keeps the box's present size; the test also keeps a zero height
            // out of the division below.
            if (!art || art->width() <= 0 || art->height() <= 0) return;
            const float aspect = static_cast<float>(art->width()) / static_cast<float>(art->height());
            // Fits the picture into 180 by 120: one limit binds and the other side follows from
            // the aspect. A 300 by 100 picture has aspect 3 and becomes 180 by 60; a square one
            // becomes 120 by 120.
            plat::RectTransform::Of(image->object())->sizeDelta = {std::min(180.0f, 120.0f * aspect),
                                                                    std::min(120.0f, 180.0f / aspect)};
        };
        helmet(homeHelmet, pd->homeHelmet);
        helmet(awayHelmet, pd->awayHelmet);
    }
    Show(matchupWindow, true);
    const bool computerOnly = MatchManager::MatchKind() == QuickMatchType::AIVsAI;
    Show(receiveButton, !computerOnly);
    Show(kickButton, !computerOnly);
    Show(startAIVsAIGameBtn, computerOnly);
    // The gamepad starts on RECEIVE, or on the start button when the computer plays both sides.
    // This comes after the window is opened because SelectLater tests that the button is shown.
    const plat::Ref<plat::Object>& first = computerOnly ? startAIVsAIGameBtn : receiveButton;
    if (first) DelayedSelectButton(first->GetComponent<plat::Selectable>());
}

void GUIManager::HideMatchupWindow() { Show(matchupWindow, false); }

// The side that kicks now receives after halftime, and getBallAtHalf keeps that for
// StartSecondHalf. Without a match the method returns before closing the window, so the choice
// stays open.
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

// The mirror of SelectKickoff: receiving now means kicking off the second half, hence the cleared
// flag. The coach camera changes its view here but is not moved.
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

// Shows 20 down to 1, one real second each, so stopped game time does not hold the countdown up.
plat::Routine GUIManager::ForceSecondHalfStart() {
    for (int i = 0; i < kSecondHalfCountdown; ++i) {
        if (secondHalfTimer) AssignTextAndNumber(secondHalfTimer->text, "SECOND HALF BEGINS IN: ", kSecondHalfCountdown - i);
        co_await plat::WaitRealSeconds(1.0);
    }
    // With the player statistics open over it, the halftime screen waits for its button.
    if (!Shown(playerStatsWindow) && Shown(gameStatsWindow)) {
        // The handle stands for this very routine. Clearing it first keeps StartSecondHalf from
        // stopping the routine that is calling it.
        secondHalfCountdown = {};
        StartSecondHalf();
    }
}

void GUIManager::StartSecondHalf() {
    // Only from the halftime screen, so the button and the countdown start it once.
    if (!Shown(gsw_halftimeButton)) return;
    // When the button comes first the countdown is still running; left alive, it would go on
    // writing the timer text that is cleared below.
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
            // Four up and four back along z from the kickoff spot: a spot at z 10 puts the camera
            // at z 6.
            CameraMovement::Of(mm->cameraScript)->object()->SetPosition(mm->kickoffLocation + plat::Vector3{0.0f, 4.0f, -4.0f});
        } else {
            Show(cameraTypeButton, true);
            CoachCameraAtKickoff(*mm, true);
        }
    }
    // Turns the halftime screen back into the ordinary statistics window. Hiding
    // gsw_halftimeButton is also what makes a second call return at the top.
    Show(gsw_closeButton, true);
    Show(gsw_halftimeButton, false);
    if (mm && kind != QuickMatchType::AIVsAI) {
        // The second panel joins in for two players; in the other kinds its entry is null and the
        // loop skips it.
        for (PlaybookManager* panel : {PlaybookManager::Of(mm->playsSelection), kind == QuickMatchType::PlayerVsPlayer ? PlaybookManager::Of(mm->playsSelectionP2) : nullptr}) {
            if (!panel) continue;
            Show(panel->playsBG, true);
            Show(panel->playbookBG, true);
        }
    }
    if (!mm) return;
    mm->clockTimer = 0.0f;
    if (mm->playManager) {
        // The opening choice decides this: after KICK OFF the flag is true, so the receiving plays
        // come up here.
        if (mm->getBallAtHalf) mm->playManager->ShowKickReturnPlays();
        else mm->playManager->ShowKickoffPlays();
    }
}

void GUIManager::EndGame() {
    HideAllMenus();
    ExitGame();
}

// The order matters: windows close and game time runs again, the result goes into the match
// record, seasonHandOver runs, and the fade comes last because it leaves the scene.
void GUIManager::ExitGame() {
    // A pausing window left open would keep game time stopped under the fade-out.
    HideAllMenus();
    Show(matchupWindow, false);
    engine().time.timeScale = 1.0f;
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
    // May be unset, and runs for any game type. It has to follow the writes above, since a
    // finished season game is folded in from that record.
    if (seasonHandOver) seasonHandOver();
    FadeToTitle(engine());
}

}  // namespace kestrune
