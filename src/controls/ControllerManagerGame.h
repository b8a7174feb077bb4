#pragma once
// The match scene's gamepad button map. Once per frame it turns the pad presses of player one
// and player two (asked through UserManager by player index) into the match's menu and
// play-calling operations: pause and close windows, timeouts, the substitution screen, the
// camera, formations and plays in the play-call panels, audibles and hot routes before the snap.
// Steering, passing, snapping and shifting on a pad are read by the player and match code.
//
// It also owns gamepad mode, `usingController`: on once player one's user has an attached pad
// (the keyboard alone never turns it on), then on for the rest of the scene even if the pad is
// unplugged. `playSelectedWithCont` is set while player one's running play was picked with a pad
// button; the play's clean-up clears it.
//
// The first map created while `self` is empty registers (a later one stays, unregistered). It
// checks none of its references: the match scene must hold the HUD, both play-call panels, the
// match and play managers and the match record.
#include "input/PadMode.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace kestrune {

class AudibleScript;
class HotRouteScript;
class PlaybookManager;

class ControllerManagerGame : public plat::Component, public MatchPadState {
public:
    static inline plat::Ref<ControllerManagerGame> self;
    plat::Ref<AudibleScript> audibleScript;      // taken from MatchUIManager in gamepad mode
    plat::Ref<HotRouteScript> hotRouteScript;    // taken from MatchUIManager in gamepad mode
    bool allowFormSwitch = false;
    bool allowFormSwitchP2 = false;
    float formSwitchWaitTime = 0.0f;  // game seconds between formation steps; 0.2 in gamepad mode
    int userOne = 0;
    int userTwo = 1;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Switches the HUD to pad use: hints shown, touch icons off, option labels and aim sliders.
    void SetupUsingController();
    void CheckForConnectedController();
    // Formation-step locks: cleared now, set again after formSwitchWaitTime of game time.
    void SetSwitchDelay();
    void SetSwitchDelayP2();
    void SetPlaySelectDelay() override;

private:
    void PlayCalling(PlaybookManager& panel, bool playerTwo);
    // A stick still pushed from the play when the panel opens steps no formation: it must come
    // back to the middle first. Per player: the frame the panel was last read, and whether the
    // stick has been in the middle since it opened.
    uint64_t panelFrame_[2] = {0, 0};
    bool stickCentred_[2] = {false, false};
    void PreSnapCalls(bool pvp);
    plat::Routine SwitchDelay(bool playerTwo);
    plat::Routine PlaySelectDelay();
};

}  // namespace kestrune
