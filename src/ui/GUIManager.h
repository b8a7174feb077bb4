#pragma once
// The match scene's scoreboard and windows: the texts the match writes, the team images, the
// six timeout lights (0 to 2 home, 3 to 5 away, hidden by disabling), the ball-on arrow, and
// the window objects whose shown state the match reads. BuildDefaultWidgets builds the whole
// screen in code with stable object names; fields already wired are kept.
#include <array>
#include <functional>
#include <string>

#include "match/MatchWindows.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace kestrune::plat {
class Settings;
}

namespace kestrune {

class PlayerStatLine;

class GUIManager : public plat::Component, public MatchWindows {
public:
    static inline plat::Ref<GUIManager> self;


    plat::Ref<plat::Text> formationTxt;
    // The match camera: the on-screen toggle between the follow and coach views.
    plat::Ref<plat::Object> cameraTypeButton;
    // Called by ExitGame after the hand-over to the match record, before the fade: the season
    // (wired by the scene builder) folds a finished season game in at once.
    std::function<void()> seasonHandOver;

    void OnCreate() override;
    // Set-up from the stored settings.
    void OnStart() override;
    // The keyboard shortcuts (they also work while the match is paused).
    void OnFrame() override;
    // Builds the scoreboard, the formation indicator, the camera button and every window under
    // this object, which becomes the screen's canvas; windows start hidden.
    void BuildDefaultWidgets();

    // Hides the other menus and both play-call panels, starts a new half's two-minute warning
    // and opens the statistics window as the halftime window.
    void ShowHalftime();
    // The same for the end of the game, with the end button.
    void ShowEndOfGame();
    void HideFormationSubs();
    void SetFormationText(const std::string& t);
    // Fills the player statistics window's rows.
    void SetStatsInWindow();


    // Matchup, halftime and end of game (GUIManagerMatchFlow.cpp).
    static constexpr int kSecondHalfCountdown = 20;  // real seconds
    plat::Ref<plat::Object> matchupWindow;
    plat::Ref<plat::Text> homeTeamTxt;
    plat::Ref<plat::Text> awayTeamTxt;
    plat::Ref<plat::Image> homeHelmet;
    plat::Ref<plat::Image> awayHelmet;
    plat::Ref<plat::Object> kickButton;
    plat::Ref<plat::Object> receiveButton;
    plat::Ref<plat::Object> startAIVsAIGameBtn;
    plat::Ref<plat::Object> gsw_closeButton;
    plat::Ref<plat::Object> gsw_halfButton;
    plat::Ref<plat::Object> gsw_endButton;
    plat::Ref<plat::Text> secondHalfTimer;
    plat::RoutineHandle secondHalfCountdown;
    // Creates the matchup window and the halftime and end controls when not wired (part of
    // BuildDefaultWidgets).
    void BuildMatchFlowWidgets();
    void InitMatchupWindow();
    void HideMatchupWindow();
    void SelectKickoff();
    void SelectKickReturn();
    void StartAIVsAIGame();
    // Counts down on real time, then starts the second half if the statistics window is still
    // the one open.
    plat::Routine ForceSecondHalfStart();
    // Once per halftime: the button or the countdown, whichever comes first.
    void StartSecondHalf();
    void EndGame();
    // Leaves the match, handing a season game's result over to the title scene.
    void ExitGame();
    // Closes every window of the match.
    void HideAllMenus();

    // Pause, options, statistics windows and the substitution screen's object
    // (GUIManagerWindows.cpp).
    plat::Ref<plat::Object> mainPauseWindow;
    plat::Ref<plat::Object> optionsWindow;
    plat::Ref<plat::Image> gow_homeLogo;
    plat::Ref<plat::Image> gow_awayLogo;
    plat::Ref<plat::Button> pw_firstBtnSelected;
    plat::Ref<plat::Button> pw_altSelected;
    plat::Ref<plat::Button> returnToPauseBtn;
    plat::Ref<plat::Toggle> soundToggle;
    plat::Ref<plat::Slider> announcerSlider;
    plat::Ref<plat::Slider> cameraHeightSlider;
    plat::Ref<plat::Slider> cameraZoomSlider;
    plat::Ref<plat::Toggle> aimedToggleP1;
    plat::Ref<plat::Toggle> iconToggleP1;
    plat::Ref<plat::Toggle> aimedToggleP2;
    plat::Ref<plat::Toggle> iconToggleP2;
    plat::Ref<plat::Object> sensitivityGOP1;
    plat::Ref<plat::Object> passTypeGOP1;
    plat::Ref<plat::Object> sensitivityGOP2;
    plat::Ref<plat::Object> passTypeGOP2;
    plat::Ref<plat::Text> sensitivityTextP1;
    plat::Ref<plat::Text> sensitivityTextP2;
    plat::Ref<plat::Text> passingTextP1;
    plat::Ref<plat::Text> passingTextP2;
    std::array<plat::Ref<plat::Text>, 9> homeGameStats;
    std::array<plat::Ref<plat::Text>, 9> awayGameStats;
    std::array<plat::Ref<PlayerStatLine>, 9> offStatLines;
    std::array<plat::Ref<PlayerStatLine>, 14> defStatLines;
    plat::Ref<plat::Object> offPlayerStats;
    plat::Ref<plat::Object> defPlayerStats;
    plat::Ref<plat::Button> psw_offButton;
    plat::Ref<plat::Image> psw_Logo;
    plat::Ref<plat::Text> psw_TeamName;
    // Touch icons of the audible and hot-route buttons, disabled in gamepad mode.
    plat::Ref<plat::Image> audibleIcon;
    plat::Ref<plat::Image> hotRouteIcon;

    void TogglePauseWindow();
    void ShowPauseWindow();
    void HidePauseWindow();
    void ShowMainPauseWindow();
    void ShowOptions();
    void HideOptions();
    void ShowGameStats();
    void HideGameStats();
    void ShowPlayerStats();
    void HidePlayerStats();
    void ShowFormationSubs();
    // Closes the pause and player statistics windows and the substitution screen; the game
    // statistics window too, unless it is the halftime or end screen.
    void HideMostMenus();
    void InitPauseWindow();
    void InitPlayerStatsWindow();
    void SetStatLineReferences();
    void ShowOffense();
    void ShowDefense();
    void SwitchTeams();
    // Options.
    void ToggleSound();
    void ChangeSoundLevel() {}
    void ChangeAnnouncerLevel();
    void ChangeSensitivityP1();
    void ChangeSensitivityP2();
    void SetPassingTypeP1(bool buttonPassing);
    void SetPassingTypeP2(bool buttonPassing);
    // The pause window's timeout button.
    void CallTimeout();
    void ToggleCameraType();

    // Selects `b` after 0.02 real seconds, only in gamepad mode.
    void DelayedSelectButton(plat::Selectable* b);

    // Sliders' ranges and the defaults of their stored settings.
    static constexpr float kAnnouncerVolDefault = 0.7f;
    static constexpr float kSensitivityMin = 0.0f;
    static constexpr float kSensitivityMax = 1.0f;
    static constexpr float kSensitivityDefault = 0.5f;
    // A stored float as a slider may take it: `fallback` when the key is absent or not a finite
    // number, else the value clamped to lo..hi (the store is a file the user can edit).
    static float StoredFloat(const plat::Settings& settings, const std::string& key, float lo, float hi,
                             float fallback);
    // "AimSlider" / "AimSliderP2" for `slider`: its scene value when absent.
    static float StoredAimSensitivity(const plat::Settings& settings, const std::string& key,
                                      const plat::Slider& slider);

private:
    void HideMenusAndPanels();
    void BuildScoreBug(plat::Object* canvas);
    void BuildPauseWindow(plat::Object* canvas);
    void BuildOptionsPage(plat::Object* pause);
    void BuildGameStatsWindow(plat::Object* canvas);
    void BuildPlayerStatsWindow(plat::Object* canvas);
    void WireControls();
    // The score bug's team blocks take the colours of the teams' icons.
    void ShowDownAndDistance();
    void ColourTeamBlocks();
    // The play-selection delay of the button map after a window closes.
    void StartPlaySelectDelay();
    // The match button map's menu player (1 or 2).
    int MenuPlayer() const;
    plat::Routine DelayPlaySelection();
    plat::Routine SelectLater(plat::Ref<plat::Selectable> b);

    plat::Ref<plat::Text> gswTitle_;
    plat::Ref<plat::Text> gswHomeColumn_;
    plat::Ref<plat::Text> gswAwayColumn_;
    plat::Ref<plat::Image> homeBlock_;
    plat::Ref<plat::Image> awayBlock_;
    const void* homeIconShown_ = nullptr;
    const void* awayIconShown_ = nullptr;
};

}  // namespace kestrune
