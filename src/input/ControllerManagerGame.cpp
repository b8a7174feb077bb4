/*
 * Turns the match's controller mode on when user 0 has a pad, and times the short waits on the
 * form-switch and play-select flags. OnCreate samples the pad, OnStart resets the flags and runs
 * the setup if a pad was found, and OnFrame keeps looking until the mode is on. No later step here
 * turns the mode off when a pad goes away.
 */
#include "input/ControllerManagerGame.h"

#include "input/ContollerButtonManager.h"
#include "input/UserManager.h"
#include "match/HotRouteScript.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "ui/MatchUIManager.h"

namespace kestrune {

namespace {

constexpr float kFormSwitchWait = 0.2f;
constexpr double kPlaySelectWait = 0.5;

}  // namespace

void ControllerManagerGame::OnCreate() {
    userOne = 0;
    userTwo = 1;
    // The flag is static and outlives the component, so it is assigned outright to replace a value
    // left by an earlier scene.
    usingController = UserManager::instance && UserManager::instance->UserIsAttached(0);
    plat::Log(usingController ? "using controller" : "not using controller");
    // A second map stays as it is; only the first one registers.
    if (!self) self = this;
}

void ControllerManagerGame::OnStart() {
    allowPlaySelect = true;
    playSelectedWithCont = false;
    menuPlayer = 1;
    if (usingController) SetupUsingController();
}

void ControllerManagerGame::CheckForConnectedController() {
    if (!usingController && UserManager::instance && UserManager::instance->UserIsAttached(0)) SetupUsingController();
}

void ControllerManagerGame::SetupUsingController() {
    // Reaches only hints already in the list; one that starts later checks the pad state itself.
    ContollerButtonManager::EnableAll();
    usingController = true;
    if (MatchUIManager* hud = MatchUIManager::instance.get()) {
        audibleScript = hud->audibleSelection;
        hotRouteScript = hud->hotRouteScript;
    }
    formSwitchWaitTime = kFormSwitchWait;
    allowFormSwitch = true;
    allowFormSwitchP2 = true;
}

void ControllerManagerGame::OnFrame() { CheckForConnectedController(); }

void ControllerManagerGame::SetSwitchDelay() { StartRoutine(SwitchDelay(false)); }
void ControllerManagerGame::SetSwitchDelayP2() { StartRoutine(SwitchDelay(true)); }
void ControllerManagerGame::SetPlaySelectDelay() { StartRoutine(PlaySelectDelay()); }

// Closes one player's flag, waits in game time and reopens it; the other player's flag is
// untouched.
plat::Routine ControllerManagerGame::SwitchDelay(bool playerTwo) {
    (playerTwo ? allowFormSwitchP2 : allowFormSwitch) = false;
    co_await plat::WaitGame(formSwitchWaitTime);
    (playerTwo ? allowFormSwitchP2 : allowFormSwitch) = true;
}

// Only raises the flag, after half a second; unlike SwitchDelay it does not lower it first.
plat::Routine ControllerManagerGame::PlaySelectDelay() {
    co_await plat::WaitGame(kPlaySelectWait);
    allowPlaySelect = true;
}

void ControllerManagerTitle::OnCreate() { plat::ClaimFirst(self, this); }

}  // namespace kestrune
