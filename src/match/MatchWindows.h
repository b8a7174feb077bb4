#pragma once
// The match scene's scoreboard and windows as the rules drive them: the texts, team images,
// timeout lights and ball-on arrow the match writes, the windows whose shown state it reads,
// and the window operations it calls (halftime, end of game, the formation screens). The
// match's presentation implements it and registers the scene's in `self`.
#include <array>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace kestrune {

class MatchWindows {
public:
    static inline plat::Ref<MatchWindows> self;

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
    std::array<plat::Ref<plat::Image>, 6> timeouts;  // 0 to 2 home, 3 to 5 away; hidden by disabling
    plat::Ref<plat::Object> ballOnArrow;
    plat::Ref<plat::Object> formationInd;
    plat::Ref<plat::Object> gameStatsWindow;
    plat::Ref<plat::Object> pauseWindow;
    plat::Ref<plat::Object> playerStatsWindow;
    plat::Ref<plat::Object> gsw_halftimeButton;
    plat::Ref<plat::Object> gsw_endGameButton;
    plat::Ref<plat::Object> formationSubs;
    bool gameIsOver = false;
    bool showingUserTeam = true;
    plat::Ref<plat::Slider> sensitivitySliderP1;
    plat::Ref<plat::Slider> sensitivitySliderP2;

    static bool Shown(const plat::Ref<plat::Object>& o) { return o && o->activeInHierarchy(); }

    // Hides the other menus and both play-call panels, starts a new half's two-minute warning
    // and opens the statistics window as the halftime window.
    virtual void ShowHalftime() = 0;
    // The same for the end of the game, with the end button.
    virtual void ShowEndOfGame() = 0;
    virtual void HideFormationSubs() = 0;
    virtual void SetFormationText(const std::string& t) = 0;
    virtual void InitMatchupWindow() = 0;
    virtual void InitPlayerStatsWindow() = 0;
    virtual void InitPauseWindow() = 0;

protected:
    ~MatchWindows() = default;
};

}  // namespace kestrune
