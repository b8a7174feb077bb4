/*
 * Drives the title menus from the pads, polled once per frame: new users are noticed first, then
 * back and quit are handled, then either team selection or the scrolling of a long page. Player
 * one's selectComp tells whether the stick changes the home or the away team, and leaving a page
 * resets it. The allowMove flags space out the steps of a held stick.
 */
#include "controls/ControllerManagerTitle.h"

#include "controls/TitleMenu.h"
#include "data/PersistentData.h"
#include "input/ContollerButtonManager.h"
#include "input/UserManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"
#include "platform/ui/EventSystem.h"

namespace kestrune {

namespace {

// A null reference counts as hidden.
bool Shown(const plat::Ref<plat::Object>& o) { return o && o->activeInHierarchy(); }

// One step of a scroll bar for a stick position; a centred stick leaves it.
void StepScroll(plat::Scrollbar* bar, float stick) {
    // The step has a fixed size however far the stick is pushed, and Scroll runs per frame, so a
    // held stick goes on scrolling.
    if (!bar || stick == 0.0f) return;
    bar->SetValue(bar->value() + (stick > 0.0f ? ControllerManagerTitle::kScrollStep : -ControllerManagerTitle::kScrollStep));
}

bool PlayerVsPlayer() {
    // Without a stored record the match counts as not being between two players.
    return PersistentData::pd && PersistentData::pd->quickMatchType == QuickMatchType::PlayerVsPlayer;
}

}  // namespace

void ControllerManagerTitle::OnCreate() {
    // Just the instance that claims `self` is published as the TitlePadState.
    if (plat::ClaimFirstKeepIdle(self, this)) TitlePadState::self = this;
}

void ControllerManagerTitle::Select(plat::Selectable* control) {
    // A null control leaves the current selection as it is.
    if (control) engine().Use<plat::EventSystem>().SetSelected(control);
}

void ControllerManagerTitle::CheckForConnectedController() {
    const UserManager* users = UserManager::instance.get();
    if (!users) return;
    // A user in the slot is enough here, while ShowPadHints asks for an attached pad. The flag
    // makes this block run once, so the selection is not pulled back to the main menu in later
    // frames.
    if (users->GetUser(userOne) && !player1UsingController) {
        Select(fs_mainMenu.get());
        usingController = true;
        player1UsingController = true;
        allowMove = true;
        selectComp = false;
    }
    if (users->GetUser(userTwo) && !player2UsingController) {
        allowMoveP2 = true;
        player2UsingController = true;
    }
}

void ControllerManagerTitle::OnFrame() {
    CheckForConnectedController();
    ShowPadHints();
    // The methods called below use `main` without testing it.
    if (!main) return;
    // Runs before the team menu is tested, so a back press that hides that menu changes no team in
    // the same frame.
    BackAndQuit();
    if (!Shown(main->teamSelectMenu)) {
        Scroll();
        return;
    }
    TeamSelect();
}

void ControllerManagerTitle::ShowPadHints() {
    // Tried again in later frames until player one has a pad, then never repeated.
    if (padHintsShown_ || !UserManager::instance || !UserManager::instance->UserIsAttached(userOne)) return;
    padHintsShown_ = true;
    ContollerButtonManager::EnableAll();
}

void ControllerManagerTitle::BackAndQuit() {
    const UserManager* users = UserManager::instance.get();
    if (!users) return;
    if (users->Action2WasPressed(userOne)) {
        if (Shown(main->backButton)) {
            main->ReturnToMainMenu();
            // A page that selects its first control after a delay overrides this.
            Select(fs_mainMenu.get());
            // The next team selection starts with the home team again.
            selectComp = false;
        } else if (Shown(main->mainMenu)) {
            main->ToggleConfirmExit();
        }
    } else if (users->StartWasPressed(userOne) && Shown(main->quitButton)) {
        if (Shown(main->confirmExitGO)) main->HideConfirmExit();
        else main->ShowConfirmExit();
    }
}

void ControllerManagerTitle::Scroll() {
    const UserManager* users = UserManager::instance.get();
    if (!users) return;
    // The first page shown takes the stick. Credits and season statistics follow the left stick,
    // the two schedules the right one.
    if (Shown(main->credits)) StepScroll(creditsScroll.get(), users->LeftStickY(userOne));
    else if (Shown(seasonStats)) StepScroll(seasonStatsScrollbar.get(), users->LeftStickY(userOne));
    else if (Shown(leagueSchedule)) StepScroll(scheduleScrollbar.get(), users->RightStickY(userOne));
    else if (Shown(teamSchedule)) StepScroll(teamScheduleScrollbar.get(), users->RightStickY(userOne));
}

void ControllerManagerTitle::TeamSelect() {
    const UserManager* users = UserManager::instance.get();
    if (!users) return;
    TitleMenu& menu = *main;
    const int p1 = userOne;
    if (users->BackWasPressed(p1) || users->Action4WasPressed(p1) || users->RightBumperWasPressed(p1) ||
        users->LeftBumperWasPressed(p1) || users->RightTriggerWasPressed(p1) || users->LeftTriggerWasPressed(p1))
        menu.SwitchHomeTeam();
    const bool pvp = PlayerVsPlayer();
    // Player one changes the home team until selectComp is set, then the away team.
    if (allowMove) {
        const float y = users->LeftStickY(p1);
        if (y > kStepThreshold) {
            DisableMove();
            if (selectComp) menu.AwayTeamUp();
            else menu.HomeTeamUp();
        } else if (y < -kStepThreshold) {
            DisableMove();
            if (selectComp) menu.AwayTeamDown();
            else menu.HomeTeamDown();
        }
    }
    // Confirming obeys the move lock too, so a press just after a step is ignored until the lock
    // opens.
    if (allowMove && users->Action1WasPressed(p1)) {
        // Against the computer the first press moves on to the away team and the second proceeds.
        // With two players one press proceeds, as player two changes the away team.
        if (selectComp || pvp) {
            menu.ProceedToGameSetup();
        } else {
            selectComp = true;
            if (homeTeamInd) homeTeamInd->SetActive(false);
            if (awayTeamInd) awayTeamInd->SetActive(true);
        }
    }
    if (pvp && allowMoveP2) {
        const float y = users->LeftStickY(userTwo);
        if (y > kStepThreshold) {
            DisableMoveP2();
            menu.AwayTeamUp();
        } else if (y < -kStepThreshold) {
            DisableMoveP2();
            menu.AwayTeamDown();
        }
    }
}

void ControllerManagerTitle::DisableMove() { StartRoutine(MoveLock(false)); }

void ControllerManagerTitle::DisableMoveP2() { StartRoutine(MoveLock(true)); }

// A held stick therefore moves one team per kMoveLock of game time. The players have separate
// locks, so neither slows the other.
plat::Routine ControllerManagerTitle::MoveLock(bool playerTwo) {
    bool& allow = playerTwo ? allowMoveP2 : allowMove;
    allow = false;
    co_await plat::WaitGame(kMoveLock);
    allow = true;
}

}  // namespace kestrune
