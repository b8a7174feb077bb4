#pragma once
// The in-play HUD: the pre-snap frame counter, the clock's shown minutes and seconds with the
// two-minute warning, the controlled players' name labels, the receiver, audible, hot-route and
// snap buttons. RunClock turns the game clock into the clock text.
#include <array>
#include <string>

#include "match/MatchHud.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/PauseController.h"

namespace kestrune {

class MatchManager;
class PlayManager;
class PlayerAI;
class HotRouteScript;
class PlaybookManager;
class PlayersManager;
namespace plat {
class Engine;
}

// The on-screen audible button: reopens the offence's play-call panel in audible mode.
class AudibleScript : public plat::Component {
public:
    plat::Ref<plat::Object> audibleBtn;
    // Player one's and player two's panels; empty ones are taken from the match.
    plat::Ref<PlaybookManager> playbook;
    plat::Ref<PlaybookManager> playbookP2;

    void OnStart() override;
    void ShowAudibleBtn();
    void HideAudibleBtn();
    void ShowAudibles();
    void AllowSnap();
    void DisallowSnap();
};

class MatchUIManager : public plat::Component, public MatchHud {
public:
    static inline plat::Ref<MatchUIManager> instance;
    // The match's HUD as this class (null when it is another kind).
    static MatchUIManager* Of(const plat::Ref<MatchHud>& h) { return dynamic_cast<MatchUIManager*>(h.get()); }

    bool twoMinWarnDone = false;
    // The match camera: the texts inside the name tags, squared up when the view changes.
    plat::Ref<plat::Object> playerTxtTrans;
    plat::Ref<plat::Object> playerTxtP2Trans;
    plat::Ref<AudibleScript> audibleSelection;
    plat::Ref<HotRouteScript> hotRouteScript;
    plat::Ref<MatchManager> matchManager;
    plat::Ref<PlayManager> playManager;
    plat::Ref<plat::Object> snapButton;

    // The on-field HUD's screen.
    plat::Ref<PlayersManager> playersManager;
    plat::Ref<plat::Canvas> onFieldCanvas;  // the snap and audible buttons
    std::array<plat::Ref<plat::Canvas>, 2> tagCanvases;  // world-space, on the two name holders

    void OnCreate() override;
    void OnStart() override;
    // Builds the on-field HUD under this object: the two world-space name tags, the snap and
    // audible buttons (hidden) on a screen canvas, and the five world-space receiver buttons
    // (hidden).
    void BuildDefaultWidgets();

    // The snap button's press: snaps only when the snap key would (snaps allowed, the pre-snap
    // counter at 1 or more, no play running, no panel or blocking window open, and on runs and
    // passes no receiver choice or substitution screen open).
    void PressSnapButton();
    bool SnapButtonGateOpen() const;
    void ShowAudibleButton(bool show);
    void ShowHotRouteChooser(bool show);
    bool SelectingHotRouteReceiver() const;

    // Name tags, each physics step: the kickers before a kick, else the controlled players and
    // the opposing ball carrier; between plays the controlled players.
    void SetKickerName(bool userOnOffense);
    void SetPlayerName();
    // Frames are drawn (a window) or recorded; a headless match that shows nothing leaves the
    // tags where they are.
    bool TagsShown() const override;
    // Puts a tag at a player, squared to the camera.
    void PlaceTag(int tag, const PlayerAI* player) const;

    void ShowSnapButton();
    void HideSnapButton();
    void SetRecieverButtons(bool active);
    void HideOnScreenButtons();

    // Called each physics step while the clock runs: the run-off after a running-clock play,
    // the shown time, the two-minute warning and the clock text.
    void RunClock(float clockTimer);

    // The world-space tags and receiver buttons are drawn and hit through the main camera
    // (taken when the component starts).
    void AimWorldCanvases();

private:
    struct ClockShown {
        int minutes = -1, seconds = -1;
        std::string text;
    } clockShown_;
    // Player one's play-call panel, the pause window or a statistics window is open.
    bool WindowBlocksSnap() const;
};

}  // namespace kestrune
