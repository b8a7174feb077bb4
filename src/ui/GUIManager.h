#pragma once
// The match scene's scoreboard and windows: the texts the match writes, the team images, the
// six timeout lights (0 to 2 home, 3 to 5 away, hidden by disabling), the ball-on arrow, and
// the window objects whose shown state the match reads. Screens wire their own widgets into
// these fields; BuildDefaultWidgets gives a bare scene (and tests) a plain set.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace kestrune {

class GUIManager : public plat::Component {
public:
    static inline plat::Ref<GUIManager> self;

    plat::Ref<plat::Text> clockTxt;
    plat::Ref<plat::Text> quarterTxt;
    plat::Ref<plat::Text> downAndDistTxt;
    plat::Ref<plat::Text> ballOnTxt;
    plat::Ref<plat::Text> homeScoreTxt;
    plat::Ref<plat::Text> awayScoreTxt;
    plat::Ref<plat::Text> homeAbbrev;
    plat::Ref<plat::Text> awayAbbrev;
    plat::Ref<plat::Image> homeIcon;
    plat::Ref<plat::Image> awayIcon;
    plat::Ref<plat::Image> gsw_homeLogo;
    plat::Ref<plat::Image> gsw_awayLogo;
    std::array<plat::Ref<plat::Image>, 6> timeouts;
    plat::Ref<plat::Object> ballOnArrow;

    plat::Ref<plat::Object> formationInd;
    plat::Ref<plat::Text> formationIndTxt;
    plat::Ref<plat::Object> gameStatsWindow;
    plat::Ref<plat::Object> pauseWindow;
    plat::Ref<plat::Object> playerStatsWindow;
    plat::Ref<plat::Object> gsw_halftimeButton;
    plat::Ref<plat::Object> gsw_endGameButton;
    plat::Ref<plat::Object> formationSubs;
    // The match camera: the on-screen toggle between the follow and coach views.
    plat::Ref<plat::Object> cameraTypeButton;
    bool gameIsOver = false;
    bool showingUserTeam = true;
    plat::Ref<plat::Slider> sensitivitySliderP1;
    plat::Ref<plat::Slider> sensitivitySliderP2;

    void OnCreate() override;
    // Creates a plain widget under this object for every field still empty; windows start hidden.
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

    static bool Shown(const plat::Ref<plat::Object>& o) { return o && o->activeInHierarchy(); }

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

private:
    void HideMenusAndPanels();
};

}  // namespace kestrune
