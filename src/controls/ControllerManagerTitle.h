#pragma once
// The title scene's gamepad button map. Each frame it lets player one step back and open or
// close the quit confirmation, scroll the credits and the season screens' lists with a stick,
// and in the team-select panel step through the teams, switch sides and confirm; player two
// steps the away column in a player-against-player set-up. Buttons are asked of UserManager by
// player index; the keyboard user has no buttons, so with the keyboard alone only the stick
// rules answer (arrows and W, S).
//
// It also holds the title's controller mode, `usingController`: on from the first frame player
// index 0 has any user (the keyboard user included), for the rest of the scene. The first
// controls `fs_*` are what each title and season page selects in controller mode; the pages'
// builders set them.
//
// The first map created while `self` is empty registers, here and as the title's pad state
// below the maps (a later one stays, unregistered).
#include "input/PadMode.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"

namespace kestrune {

class TitleMenu;

class ControllerManagerTitle : public plat::Component, public TitlePadState {
public:
    // Off-centre stick values that step a team column.
    static constexpr float kStepThreshold = 0.25f;
    // Game seconds between two team steps of one stick.
    static constexpr double kMoveLock = 0.2;
    // Scroll-bar change per frame while a stick is off centre.
    static constexpr float kScrollStep = 0.01f;

    plat::Ref<TitleMenu> main;
    static inline plat::Ref<ControllerManagerTitle> self;
    bool player1UsingController = false;
    bool player2UsingController = false;
    plat::Ref<plat::Button> fs_confirmExit;
    plat::Ref<plat::Button> fs_mainMenu;
    plat::Ref<plat::Button> fs_quickMatchTypes;
    plat::Ref<plat::Button> fs_gameOptions;
    plat::Ref<plat::Button> fs_franchiseFileSelect;
    plat::Ref<plat::Selectable> fs_optionsMenu;
    plat::Ref<plat::Scrollbar> creditsScroll;
    plat::Ref<plat::Button> fs_mods;
    plat::Ref<plat::Selectable> fs_schedule;
    plat::Ref<plat::Object> homeTeamInd;
    plat::Ref<plat::Object> awayTeamInd;
    plat::Ref<plat::Object> seasonStats;
    plat::Ref<plat::Object> leagueSchedule;
    plat::Ref<plat::Object> teamSchedule;
    // The season screens' scroll bars (their manager's), wired with the season screens.
    plat::Ref<plat::Scrollbar> seasonStatsScrollbar;
    plat::Ref<plat::Scrollbar> scheduleScrollbar;
    plat::Ref<plat::Scrollbar> teamScheduleScrollbar;
    bool selectComp = false;
    bool allowMove = false;
    bool allowMoveP2 = false;
    int userOne = 0;
    int userTwo = 1;

    void OnCreate() override;
    void OnFrame() override;

    void CheckForConnectedController();
    // Clears the stick's step permission, then sets it again after kMoveLock of game time.
    void DisableMove();
    void DisableMoveP2();

    // Makes `control` the selected one (nothing when it is unset).
    void Select(plat::Selectable* control);

private:
    // The pad hints hide at their start without a pad; a pad's arrival shows them.
    void ShowPadHints();
    void BackAndQuit();
    void Scroll();
    void TeamSelect();
    plat::Routine MoveLock(bool playerTwo);

    bool padHintsShown_ = false;
};

}  // namespace kestrune
