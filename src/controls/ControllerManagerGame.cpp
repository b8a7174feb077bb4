/*
 * Reads the pads of up to two users once per frame and passes their presses to the match's menus,
 * play-call panels and pre-snap scripts. OnFrame is a chain of priorities: camera, pause,
 * timeouts, substitutions, then an open window, then the play panels, and last the calls before
 * the snap. Early returns keep a press that served one stage from reaching a later one. The stages
 * share menuPlayer, which says whose menu is open, and the allow flags, which short routines set
 * again after a wait in game time.
 */
#include "controls/ControllerManagerGame.h"

#include <cmath>

#include "data/PersistentData.h"
#include "input/ContollerButtonManager.h"
#include "input/UserManager.h"
#include "ui/HotRouteScript.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "ui/CameraMovement.h"
#include "ui/GUIManager.h"
#include "ui/MatchUIManager.h"
#include "ui/PlaybookManager.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

constexpr float kFormSwitchWait = 0.2f;
constexpr double kPlaySelectWait = 0.5;
constexpr float kStick = 0.5f;  // stick tests are strict: beyond half way
// Formations are numbered 0 to 7, so stepping wraps over eight of them.
constexpr int kLastFormation = 7;

// A null reference counts as hidden, so callers need no test of their own.
bool Shown(const plat::Ref<plat::Object>& o) { return o && o->activeInHierarchy(); }
// A panel is open while its root is shown, and shows its plays while its plays section is.
bool Open(const PlaybookManager* p) { return p && Shown(p->playbookBG); }
bool ShowsPlays(const PlaybookManager* p) { return p && Shown(p->playsBG); }

void SetText(const plat::Ref<plat::Text>& t, const char* text) {
    if (t) t->text = text;
}
void Disable(const plat::Ref<plat::Image>& image) {
    if (image) image->SetEnabled(false);
}

}  // namespace

void ControllerManagerGame::OnCreate() {
    userOne = 0;
    userTwo = 1;
    usingController = UserManager::instance && UserManager::instance->UserIsAttached(0);
    plat::Log(usingController ? "using controller" : "not using controller");
    // A second map stays as it is; only the first one registers.
    if (!self) {
        // Both pointers name the same map; code that knows just MatchPadState reaches it through
        // the second.
        self = this;
        MatchPadState::self = this;
    }
}

// When the pad was there at creation, usingController is already true and
// CheckForConnectedController skips the setup, so it has to be run from here.
void ControllerManagerGame::OnStart() {
    allowPlaySelect = true;
    playSelectedWithCont = false;
    menuPlayer = 1;
    if (usingController) SetupUsingController();
}

// Catches a pad plugged in after the start. The setup turns usingController on, which ends this
// polling.
void ControllerManagerGame::CheckForConnectedController() {
    if (!usingController && UserManager::instance && UserManager::instance->UserIsAttached(0)) SetupUsingController();
}

void ControllerManagerGame::SetupUsingController() {
    ContollerButtonManager::EnableAll();
    // The mode and the formation locks are set before the GUI is needed, so they do not depend on
    // it.
    usingController = true;
    if (MatchUIManager* hud = MatchUIManager::instance.get()) {
        audibleScript = hud->audibleSelection;
        hotRouteScript = hud->hotRouteScript;
    }
    formSwitchWaitTime = kFormSwitchWait;
    allowFormSwitch = true;
    allowFormSwitchP2 = true;

    GUIManager* gui = GUIManager::self.get();
    KESTRUNE_GUARD(gui);
    // A damaged stored value leaves the slider as the scene set it; the slider keeps its range.
    const plat::Settings& settings = engine().settings;
    // The key is tested first, so a setting that was never stored does not touch the slider. The
    // value goes in without a notification, as restoring it is not a change made by the player.
    auto restore = [&](const char* key, const plat::Ref<plat::Slider>& slider) {
        if (!slider || !settings.HasKey(key)) return;
        const float v = settings.GetFloat(key);
        if (std::isfinite(v)) slider->SetValueWithoutNotify(v);
    };
    restore("AimSlider", gui->sensitivitySliderP1);
    restore("AimSliderP2", gui->sensitivitySliderP2);
    // The labels of player two are written for two players only; otherwise they keep the text they
    // had.
    if (MatchManager::MatchKind() == QuickMatchType::PlayerVsPlayer) {
        SetText(gui->sensitivityTextP1, "P1 PASS AIM SENSITIVITY");
        SetText(gui->sensitivityTextP2, "P2 PASS AIM SENSITIVITY");
        SetText(gui->passingTextP1, "P1 PASS SYSTEM");
        SetText(gui->passingTextP2, "P2 PASS SYSTEM");
    } else {
        SetText(gui->sensitivityTextP1, "PASS AIM SENSITIVITY");
        SetText(gui->passingTextP1, "PASS SYSTEM");
    }
    Disable(gui->audibleIcon);
    Disable(gui->hotRouteIcon);
    if (MatchManager* mm = MatchManager::instance.get()) {
        if (mm->playsSelection) Disable(PlaybookManager::Of(mm->playsSelection)->flipPlayIcon);
        if (mm->playsSelectionP2) Disable(PlaybookManager::Of(mm->playsSelectionP2)->flipPlayIcon);
    }
}

void ControllerManagerGame::OnFrame() {
    // Comes before the mode test, so a pad found in this frame is already used in it.
    CheckForConnectedController();
    if (!usingController) return;
    const UserManager* users = UserManager::instance.get();
    GUIManager* gui = GUIManager::self.get();
    MatchManager* mm = MatchManager::instance.get();
    const PlayManager* play = PlayManager::instance.get();
    // PlayCalling and PreSnapCalls use these singletons without testing them again, so they rely
    // on this return.
    if (!users || !gui || !mm || !play) return;
    const UserManager& u = *users;
    // Either panel may be null here; Open and ShowsPlays take null as closed.
    PlaybookManager* p1 = PlaybookManager::Of(mm->playsSelection);
    PlaybookManager* p2 = PlaybookManager::Of(mm->playsSelectionP2);
    const QuickMatchType kind = MatchManager::MatchKind();
    const bool pvp = kind == QuickMatchType::PlayerVsPlayer;

    // Camera (player one only).
    if (Shown(gui->cameraTypeButton) && u.Action3WasPressed(userOne) && !Open(p1) && mm->cameraScript)
        CameraMovement::Of(mm->cameraScript)->ToggleCameraType();

    // Pause, or close the menus this player opened.
    auto pause = [&](int player) {
        const bool menus = Shown(gui->pauseWindow) || Shown(gui->gameStatsWindow) || Shown(gui->playerStatsWindow) ||
                           Shown(gui->formationSubs);
        // Start closes the menus for the player who opened them. From the other player it takes
        // the second branch: if player two paused, player one's Start makes menuPlayer 1 and shows
        // the pause window again.
        if (menus && menuPlayer == player) {
            gui->HideMostMenus();
        } else {
            menuPlayer = player;
            // Play picks stay locked until PlaySelectDelay sets the flag again.
            allowPlaySelect = false;
            gui->ShowPauseWindow();
        }
    };
    // No pausing while a play runs or the matchup window is shown.
    const bool pauseAllowed = !play->playActive && !Shown(gui->matchupWindow);
    if (pauseAllowed && u.StartWasPressed(userOne)) pause(1);
    if (pvp && pauseAllowed && u.StartWasPressed(userTwo)) pause(2);

    // Timeouts end the frame, so the bumper pressed for one picks no play.
    if (kind != QuickMatchType::AIVsAI && u.LeftBumperIsPressed(userOne) && u.RightBumperWasPressed(userOne)) {
        mm->CallTimeOut(MatchManager::Team::player1);
        return;
    }
    // The left bumper must be held when the right one goes down; the reverse order calls no
    // timeout.
    if (pvp && u.LeftBumperIsPressed(userTwo) && u.RightBumperWasPressed(userTwo)) {
        mm->CallTimeOut(MatchManager::Team::player2);
        return;
    }

    // The substitution screen, for the player who opened it.
    auto substitutions = [&](int player) {
        if (Shown(gui->formationSubs)) {
            // Unlike pause, the other player's press does not take the screen over; it is ignored.
            if (menuPlayer == player) gui->HideFormationSubs();
        } else {
            menuPlayer = player;
            gui->ShowFormationSubs();
        }
    };
    if (!play->playActive) {
        // Back also flips the plays in a panel, so it opens no substitutions while that player's
        // panel is open. Player one goes first when both press it in one frame.
        if (u.BackWasPressed(userOne) && !Open(p1)) substitutions(1);
        else if (pvp && u.BackWasPressed(userTwo) && !Open(p2)) substitutions(2);
    }

    // Windows: the first one open takes the frame, and only the menu player's A2 closes it.
    const bool close = u.Action2WasPressed(menuPlayer == 1 ? userOne : userTwo);
    // The return matters even when nothing is closed: Action2 would otherwise go on to
    // PlayCalling, where it picks slot 6.
    if (Shown(gui->pauseWindow)) {
        if (close) gui->HidePauseWindow();
        return;
    }
    if (Shown(gui->optionsWindow)) {
        if (close) gui->HideOptions();
        return;
    }
    if (Shown(gui->playerStatsWindow)) {
        if (close) gui->HidePlayerStats();
        return;
    }
    if (Shown(gui->formationSubs)) {
        if (close) gui->HideFormationSubs();
        return;
    }
    if (Shown(gui->gameStatsWindow)) {
        // The halftime and end-of-game screens are left by their own buttons.
        if (close && !Shown(gui->gsw_halftimeButton) && !Shown(gui->gsw_endGameButton)) gui->HideGameStats();
        return;
    }
    if (ShowsPlays(p1) || ShowsPlays(p2)) {
        if (!allowPlaySelect) return;
        if (ShowsPlays(p1)) PlayCalling(*p1, false);
        // The lock is read again, so one set while the first panel was handled also holds back
        // player two in this frame.
        if (allowPlaySelect && ShowsPlays(p2)) PlayCalling(*p2, true);
        return;
    }
    PreSnapCalls(pvp);
}

// Handles one panel for one player: flip, then a formation step, then a pick. The step does not
// return, so a pick can follow in the same frame.
void ControllerManagerGame::PlayCalling(PlaybookManager& panel, bool playerTwo) {
    const UserManager& u = *UserManager::instance;
    const int user = playerTwo ? userTwo : userOne;
    const size_t k = playerTwo ? 1 : 0;
    const uint64_t frame = engine().time.frameCount();
    // A gap in the frames means the panel was closed or covered. Last read in frame 100 and now in
    // 101, the stick state is kept; now in 160, 101 differs from 160 and the stick must be centred
    // anew.
    if (panelFrame_[k] + 1 != frame) stickCentred_[k] = false;
    panelFrame_[k] = frame;
    // Exactly half way still counts as centred, matching the strict tests for a step.
    if (std::fabs(u.LeftStickX(user)) <= kStick) stickCentred_[k] = true;
    if (Shown(panel.flipBtns) && u.BackWasPressed(user)) panel.ToggleFlip();

    const bool offence = Shown(panel.offPlayHeader);
    if ((offence || Shown(panel.defPlayHeader)) && (playerTwo ? allowFormSwitchP2 : allowFormSwitch)) {
        const float x = u.LeftStickX(user);
        // Once centred, a stick that is then held keeps stepping, one formation each time the lock
        // opens.
        const int step = !stickCentred_[k] ? 0 : x > kStick ? 1 : x < -kStick ? -1 : 0;
        if (step != 0) {
            if (playerTwo) SetSwitchDelayP2();
            else SetSwitchDelay();
            // A current formation outside 0 to 7 is left alone, though the lock has already
            // started.
            if (panel.currentFormation >= 0 && panel.currentFormation <= kLastFormation) {
                // Adding 8 keeps the remainder from going negative: from 0 a step back gives 7 % 8
                // = 7, and from 7 a step on gives 16 % 8 = 0.
                const int next = (panel.currentFormation + step + kLastFormation + 1) % (kLastFormation + 1);
                if (offence) panel.SelectOffFormation(next);
                else panel.SelectDefFormation(next);
            }
        }
    }

    auto pick = [&](int slot) {
        // Set before the call, so code run by SelectPlay already sees it.
        if (!playerTwo) playSelectedWithCont = true;
        panel.SelectPlay(slot);
    };
    if (u.LeftBumperWasPressed(user)) pick(0);
    else if (u.Action3WasPressed(user)) pick(1);
    else if (u.Action4WasPressed(user)) pick(2);
    else if (u.RightBumperWasPressed(user)) pick(3);
    // Slots 4 to 7 need the first play button shown. The test follows the first four slots, so a
    // pick that hides the button ends here.
    if (!Shown(panel.playSelectButtons[0])) return;
    if (u.LeftTriggerWasPressed(user)) pick(4);
    else if (u.Action1WasPressed(user)) pick(5);
    else if (u.Action2WasPressed(user)) pick(6);
    else if (u.RightTriggerWasPressed(user)) pick(7);
}

void ControllerManagerGame::PreSnapCalls(bool pvp) {
    const UserManager& u = *UserManager::instance;
    const MatchManager& mm = *MatchManager::instance;
    const bool offence = mm.IsUserOnOffense();
    if (AudibleScript* audible = audibleScript.get(); audible && Shown(audible->audibleBtn)) {
        if ((u.Action2WasPressed(userOne) && offence) || (u.Action2WasPressed(userTwo) && !offence))
            audible->ShowAudibles();
    }
    HotRouteScript* hot = hotRouteScript.get();
    if (!hot) return;
    if (Shown(hot->hotRouteBtn) &&
        ((u.LeftBumperWasPressed(userOne) && offence) || (u.LeftBumperWasPressed(userTwo) && !offence)))
        hot->ToggleRecSelect();
    // Read after the toggle above, so a change it makes counts in this frame.
    if (!hot->selectingHTRec) return;
    // User one gives the calls on offence and user two on defence; against the computer there are
    // none on defence.
    if (!offence && !pvp) return;
    const int user = offence ? userOne : userTwo;

    if (Shown(hot->hotRoutesHolder)) {
        // The first match wins and -1 means none. A left stick at x -0.7 and y 0.7 gives route 0,
        // not 1, as x is tested first.
        int route = -1;
        if (u.LeftStickX(user) < -kStick) route = 0;
        else if (u.LeftStickY(user) > kStick) route = 1;
        else if (u.LeftStickX(user) > kStick) route = 2;
        else if (u.RightStickX(user) < -kStick) route = 3;
        else if (u.RightStickY(user) > kStick) route = 4;
        else if (u.RightStickX(user) > kStick) route = 5;
        else if (u.Action3WasPressed(user) && Shown(hot->blockBtn)) route = 6;
        if (route >= 0) hot->SelectHotRoute(route);
    }
    const auto& b = hot->selectRecBtns;
    if (u.Action3WasPressed(user) && Shown(b[0])) hot->ShowRoutesOnRec(0);
    else if (u.Action1WasPressed(user) && Shown(b[1])) hot->ShowRoutesOnRec(1);
    else if (u.Action2WasPressed(user) && Shown(b[2])) hot->ShowRoutesOnRec(2);
    else if (u.Action4WasPressed(user) && Shown(b[3])) hot->ShowRoutesOnRec(3);
    else if (u.RightBumperWasPressed(user) && Shown(b[4])) hot->ShowRoutesOnRec(4);
}

void ControllerManagerGame::SetSwitchDelay() { StartRoutine(SwitchDelay(false)); }
void ControllerManagerGame::SetSwitchDelayP2() { StartRoutine(SwitchDelay(true)); }
void ControllerManagerGame::SetPlaySelectDelay() { StartRoutine(PlaySelectDelay()); }

// The wait time is read when the routine starts, so a later change applies from the next step. The
// reference points into this component, which must outlive the wait.
plat::Routine ControllerManagerGame::SwitchDelay(bool playerTwo) {
    bool& allow = playerTwo ? allowFormSwitchP2 : allowFormSwitch;
    allow = false;
    co_await plat::WaitGame(formSwitchWaitTime);
    allow = true;
}

// Does not clear the flag itself; whoever wants picks locked during the half second must have
// cleared it before.
plat::Routine ControllerManagerGame::PlaySelectDelay() {
    co_await plat::WaitGame(kPlaySelectWait);
    allowPlaySelect = true;
}

}  // namespace kestrune
