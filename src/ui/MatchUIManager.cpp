/*
 * Switches the pre-snap buttons on and off and turns elapsed game time into the clock text.
 * AudibleScript reaches the HUD, the match and the play-call panels through their shared
 * instances, and the HUD in turn shows or hides the audible and hot-route buttons through the
 * scripts it holds. Widgets are optional, so the show and hide methods check each reference before
 * using it. RunClock writes its results back to the match manager as stop flags.
 */
#include "ui/MatchUIManager.h"

#include <cmath>

#include "ui/HotRouteScript.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"
#include "platform/render/Camera.h"
#include "match/players/PlayersManager.h"
#include "ui/GUIManager.h"
#include "ui/PlaybookManager.h"
#include "platform/core/Guard.h"

namespace kestrune {

void AudibleScript::ShowAudibleBtn() {
    if (audibleBtn) audibleBtn->SetActive(true);
}

void AudibleScript::HideAudibleBtn() {
    if (audibleBtn) audibleBtn->SetActive(false);
}

void AudibleScript::OnStart() { HideAudibleBtn(); }

// Without a match the user counts as being on offense, so player one's panel is tried.
// PlaybookManager::HideAudibles is the way back: it shows the snap, audible and hot-route controls
// again.
void AudibleScript::ShowAudibles() {
    MatchManager* mm = MatchManager::instance.get();
    const bool userOnOffense = !mm || mm->IsUserOnOffense();
    PlaybookManager* panel = userOnOffense ? playbook.get() : playbookP2.get();
    if (!panel && mm) panel = userOnOffense ? PlaybookManager::Of(mm->playsSelection) : PlaybookManager::Of(mm->playsSelectionP2);
    if (panel) panel->EnterAudibleMode();
    HideAudibleBtn();
    MatchUIManager* hud = MatchUIManager::instance.get();
    if (hud && hud->hotRouteScript) hud->hotRouteScript->HideHotRouteBtn();
    if (hud && hud->hotRouteButton) hud->hotRouteButton->SetActive(false);
    if (hud) hud->HideSnapButton();
}

void AudibleScript::AllowSnap() {
    if (MatchManager* mm = MatchManager::instance.get()) mm->allowSnap = true;
}

void AudibleScript::DisallowSnap() {
    if (MatchManager* mm = MatchManager::instance.get()) mm->allowSnap = false;
}

void MatchUIManager::OnCreate() {
    // A second HUD that fails the claim returns here, so it never replaces the first one as
    // MatchHud::instance.
    if (!plat::ClaimFirst(instance, this)) return;
    MatchHud::instance = this;
    visibleTimer = 101;
    twoMinWarnDone = false;
}

void MatchUIManager::ShowAudibleButton(bool show) {
    if (!audibleSelection) return;
    if (show) audibleSelection->ShowAudibleBtn();
    else audibleSelection->HideAudibleBtn();
}

void MatchUIManager::ShowHotRouteChooser(bool show) {
    if (!hotRouteScript) return;
    if (show) {
        hotRouteScript->ShowHotRouteBtn();
    } else {
        hotRouteScript->HideHotRouteBtn();
        hotRouteScript->HideRecSelectBtns();
    }
}

bool MatchUIManager::SelectingHotRouteReceiver() const { return hotRouteScript && hotRouteScript->selectingHTRec; }

void MatchUIManager::OnStart() {
    HideSnapButton();
    AimWorldCanvases();
}

void MatchUIManager::AimWorldCanvases() {
    plat::Camera* cam = plat::Camera::main();
    // With no main camera nothing is assigned and the method can be called again later. Canvases
    // that already have a camera keep it.
    if (!cam) return;
    for (auto& c : tagCanvases)
        if (c && !c->worldCamera) c->worldCamera = cam;
    for (auto& b : receiverButtons)
        if (b)
            if (auto* c = b->object()->GetComponent<plat::Canvas>(); c && !c->worldCamera) c->worldCamera = cam;
}

void MatchUIManager::ShowSnapButton() {
    if (snapButton) snapButton->SetActive(true);
}

void MatchUIManager::HideSnapButton() {
    if (snapButton) snapButton->SetActive(false);
}

void MatchUIManager::SetRecieverButtons(bool active) {
    for (auto& b : receiverButtons)
        if (b) b->object()->SetActive(active);
}

void MatchUIManager::HideOnScreenButtons() {
    if (audibleSelection) audibleSelection->HideAudibleBtn();
    if (hotRouteButton) hotRouteButton->SetActive(false);
    if (hotRouteScript) {
        hotRouteScript->HideHotRouteBtn();
        hotRouteScript->HideRecSelectBtns();
    }
    SetRecieverButtons(false);
    HideSnapButton();
}

void MatchUIManager::RunClock(float clockTimer) {
    MatchManager* mm = matchManager.get();
    KESTRUNE_GUARD(mm);
    PlayManager* pm = playManager ? playManager.get() : mm->playManager.get();
    const bool playActive = pm && pm->playActive;

    // Rounding elapsed time up makes a started second count as gone: with gameLength 300 and
    // clockTimer 12.3, remaining is 300 - 13 = 287, shown as 4 minutes 47 seconds.
    const int remaining = mm->gameLength - static_cast<int>(std::ceil(clockTimer));
    // The clock runs on after a running-clock play until the shown time has fallen more than
    // ten seconds below its value at the end of the play.
    if (!playActive && mm->endOfPlayTimer > remaining + 10) mm->runClock = false;

    const int seconds = remaining % 60;
    const int minutes = (remaining / 60) % 60;
    displaySeconds = static_cast<float>(seconds);
    displayMinutes = static_cast<float>(minutes);

    // Remaining stays at 120 for many steps, so the flag is set on the first one to keep the
    // warning from firing again. During a play the clock must not stop at once; the stop is left
    // to stopClockAfterPlay.
    if ((mm->quarter == 2 || mm->quarter == 4) && !twoMinWarnDone && remaining == 120) {
        twoMinWarnDone = true;
        if (playActive) mm->stopClockAfterPlay = true;
        else mm->runClock = false;
    }

    if (GUIManager* gui = GUIManager::self.get(); gui && gui->clockTxt) {
        // The shown time changes once a second of game clock, so the text is built only then
        // (or when something else wrote the clock).
        std::string& text = gui->clockTxt->text;
        // The -1 defaults in clockShown_ match no displayed time, so the first call builds the
        // text.
        if (minutes != clockShown_.minutes || seconds != clockShown_.seconds || text != clockShown_.text) {
            text = ClockText(minutes, seconds);
            clockShown_ = {minutes, seconds, text};
        }
    }
}

}  // namespace kestrune
