#pragma once
// The in-play HUD as the match drives it: the pre-snap frame counter and the shown clock the
// rules keep on it, the name tags and receiver buttons they fill, and the HUD operations they
// call. The match's presentation implements it and registers the scene's HUD in `instance`.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace kestrune {

class PlayerAI;

// A button that throws to one receiver: a small world-space control that the snap places over
// its receiver. A click throws to the receiver it holds; an empty button does nothing.
class ReceiverButton : public plat::Component {
public:
    plat::Ref<PlayerAI> assignedRec;
    plat::Ref<plat::Object> trans;
};

class MatchHud {
public:
    static inline plat::Ref<MatchHud> instance;

    int visibleTimer = 101;
    float displayMinutes = 0.0f;
    float displaySeconds = 0.0f;
    plat::Ref<plat::Text> playerTxt;
    plat::Ref<plat::Text> playerTxtP2;
    plat::Ref<plat::Object> nameHolder;
    plat::Ref<plat::Object> nameHolderP2;
    plat::Ref<plat::Object> ins1;
    std::array<plat::Ref<ReceiverButton>, 5> receiverButtons;
    plat::Ref<plat::Object> hotRouteButton;

    void SetVisibleTimer(int time) { visibleTimer = time; }
    // "m:ss" for whole minutes and seconds shown; "0:00" once both are at or below zero.
    static std::string ClockText(int minutes, int seconds) {
        if (minutes <= 0 && seconds <= 0) return "0:00";
        std::string text = std::to_string(minutes);
        text += seconds <= 9 ? ":0" : ":";
        text += std::to_string(seconds);
        return text;
    }

    // Name tags, each physics step: the kickers before a kick, else the controlled players and
    // the opposing ball carrier; between plays the controlled players.
    virtual void SetKickerName(bool userOnOffense) = 0;
    virtual void SetPlayerName() = 0;
    // Whether anything shows the tags: the match places them each step only then.
    virtual bool TagsShown() const { return true; }
    virtual void ShowSnapButton() = 0;
    virtual void HideSnapButton() = 0;
    virtual void SetRecieverButtons(bool active) = 0;
    virtual void HideOnScreenButtons() = 0;
    // Called each physics step while the clock runs: the run-off after a running-clock play,
    // the shown time, the two-minute warning and the clock text.
    virtual void RunClock(float clockTimer) = 0;
    // The audible button before the snap of a run or pass.
    virtual void ShowAudibleButton(bool show) = 0;
    // The hot-route chooser's button; hiding it also hides the receiver choice.
    virtual void ShowHotRouteChooser(bool show) = 0;
    // The hot-route chooser is picking a receiver.
    virtual bool SelectingHotRouteReceiver() const = 0;

protected:
    ~MatchHud() = default;
};

}  // namespace kestrune
