// Timeouts, the change of possession and the match manager's delayed steps.
#include "input/MobileControllerManager.h"
#include "match/FieldGeometry.h"
#include "match/FieldObjectsManager.h"
#include "match/KickControlScript.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "match/MatchCamera.h"
#include "match/MatchWindows.h"
#include "match/MatchHud.h"
#include "match/PlayCallPanel.h"
#include "match/MatchBanner.h"

namespace kestrune {

namespace {

// The on-screen clock text decides when there is one, so the answer matches what the player sees;
// the numeric remainder is the fallback.
bool ClockShowsZero(const MatchManager& mm) {
    const MatchWindows* gui = MatchWindows::self.get();
    if (gui && gui->clockTxt) return gui->clockTxt->text == "0:00";
    return mm.RemainingSeconds() <= 0;
}

bool ShowsKickPlays(const PlayCallPanel* p) { return p && (p->PlayGraphicShown(7) || p->PlayGraphicShown(8)); }

}  // namespace

// Decides whether a request is granted; TimeoutCalledByTeam then spends it. Requests fail during
// an active play and at 0:00, except that runningPat lifts the clock rule. Player 2 draws on
// compTimeouts, the counter the computer also uses.
void MatchManager::CallTimeOut(Team team) {
    if (playManager && playManager->playActive) return;
    if (ClockShowsZero(*this) && !runningPat) return;
    switch (team) {
        case Team::player1:
            if (!timeoutCalled && userTimeouts > 0) TimeoutCalledByTeam(team);
            break;
        case Team::computer:
            if (!timeoutCalled && compTimeouts > 0 && IsUserOnDefense()) TimeoutCalledByTeam(team);
            break;
        case Team::player2:
            if (!timeoutCalledP2 && compTimeouts > 0) TimeoutCalledByTeam(team);
            break;
    }
}

// Lowers the count without checking it, so the caller must have made sure that at least one
// timeout is left.
void MatchManager::TimeoutCalledByTeam(Team team) {
    HideOnScreenControlsForHumans();
    CancelComputerSnap();
    timeoutCalled = true;
    if (team == Team::player2) timeoutCalledP2 = true;
    runClock = false;

    const bool userCalls = team == Team::player1;
    int& left = userCalls ? userTimeouts : compTimeouts;
    --left;
    const bool callerIsAway = userCalls ? !userIsHomeTeam : userIsHomeTeam;
    // The lowered count doubles as the index of the icon to switch off, with the away side's icons
    // starting at 3. An away side going from 3 left to 2 loses icon 5, a home side icon 2.
    const int icon = left + (callerIsAway ? 3 : 0);
    if (MatchWindows* gui = MatchWindows::self.get(); gui && icon >= 0 && icon < static_cast<int>(gui->timeouts.size()))
        if (gui->timeouts[static_cast<size_t>(icon)]) gui->timeouts[static_cast<size_t>(icon)]->SetEnabled(false);

    if (checkForEnd) {
        if (playsSelection) playsSelection->showPlaysUI();
        if (MatchKind() == QuickMatchType::PlayerVsPlayer && playsSelectionP2) playsSelectionP2->showPlaysUI();
        if (playManager) {
            playManager->playSelectedDef = false;
            playManager->playSelectedOff = false;
        }
    }

    if (ShowsKickPlays(playsSelection.get())) playsSelection->HideFlipBtns();
    else if (ShowsKickPlays(playsSelectionP2.get())) playsSelectionP2->HideFlipBtns();

    if (matchUIManager) matchUIManager->HideOnScreenButtons();
    if (kickScript) kickScript->Deactivate();
    if (MatchBanner::self) MatchBanner::self->ShowMessage("TIMEOUT");
}

// Acts only in the last minute of a running clock. A request still has to pass CallTimeOut, which
// can refuse it.
void MatchManager::CheckForTimeout(Team team, float minsLeft) {
    if (minsLeft > 1.0f || !runClock) return;
    const bool computer = team == Team::computer;
    const bool attacking = computer ? IsUserOnDefense() : IsUserOnOffense();
    const int own = computer ? compScore : userScore;
    const int opponent = computer ? userScore : compScore;
    const int d = opponent - own;
    const int oppTimeouts = computer ? userTimeouts : compTimeouts;

    bool request = false;
    // d is positive when the asking side trails. With the ball, a trailing side asks on any down
    // and a tied one only on the first two. Without it, a tied or trailing side asks regardless of
    // down, while a lead of one or two needs third down, ballOn past 29 and an opponent with a
    // timeout left.
    if (quarter == 4) {
        if (attacking) request = d > 0 || (d == 0 && down <= 2);
        else request = (oppTimeouts >= 1 && d >= -2 && ballOn > 29.0f && down == 3) || d >= 0;
    } else if (quarter == 2) {
        // The score plays no part here. With ballOn at 25 the attacking side asks on second down
        // but not on third; past 30 the down no longer matters.
        if (attacking) request = ballOn > 30.0f || (ballOn > 20.0f && down <= 2);
        else request = ballOn < 28.0f;
    }
    if (request) CallTimeOut(team);
}

// Until this runs, timeoutCalled keeps CallTimeOut refusing player 1 and the computer.
void MatchManager::EndTimeOut() {
    timeoutCalled = false;
    timeoutCalledP2 = false;
    currentTimeOutState = TimeOutState::none;
}

// For a kickoff the side on offense is treated as the kicker and the match state is left alone;
// AtPos swaps offense and defense.
void MatchManager::ChangePossession(ChangePosType type) {
    const bool pvp = MatchKind() == QuickMatchType::PlayerVsPlayer;
    PlayManager* pm = playManager.get();
    if (type == ChangePosType::Kickoff) {
        ballOn = pm && pm->playEndType == PlayEndType::Safety ? field::kSafetyKickoffSpot : field::kKickoffSpot;
        ballOnHash = field::kKickoffHash;
        PlayCallPanel* kicker = IsUserOnOffense() ? playsSelection.get() : playsSelectionP2.get();
        PlayCallPanel* receiver = IsUserOnOffense() ? playsSelectionP2.get() : playsSelection.get();
        if (kicker && (kicker == playsSelection.get() || pvp)) kicker->ForceKickoffPlays();
        if (receiver && (receiver == playsSelection.get() || pvp)) receiver->ForceKickReturnPlays();
    } else {
        // Mirrors the spot for the new offense: a quarter of the way to kGoalLine becomes three
        // quarters. The kickoff cases below must come after this, since they overwrite the value.
        ballOn = field::kGoalLine - ballOn;
        ballOnHash = 0.0f;
        if (pm && pm->playType == PlayType::Kickoff && pm->playEndType == PlayEndType::OOB && playersManager) {
            PlayerAI* carrier = playersManager->ballHolderScript.get();
            if (!playersManager->ballHolder) {
                ballOn = field::kKickoffSpot;  // the kick went out of bounds untouched
            } else if (carrier && (carrier->trans ? carrier->trans.get() : carrier->object())->position().z > field::kGoalLine) {
                ballOn = field::kTouchbackSpot;  // the returner left the back of his end zone
            }
        }
    }

    runningPat = false;
    extendTime = false;
    if (cameraScript) cameraScript->resetCamera();

    if (type == ChangePosType::AtPos) {
        // The test runs before the state changes, so it names the side giving the ball up.
        if (IsUserOnOffense()) {
            if (playsSelection) playsSelection->SetToDefense();
            SetCurrentMatchState(MatchState::userOnDefense);
            if (pvp && playsSelectionP2) playsSelectionP2->SetToOffense();
        } else {
            if (playsSelection) playsSelection->SetToOffense();
            SetCurrentMatchState(MatchState::userOnOffense);
            if (pvp && playsSelectionP2) playsSelectionP2->SetToDefense();
        }
    }

    if (fieldObjectsManager) fieldObjectsManager->SetFirstDown();
}

// The throw is checked after the wait, because the pass may leave during those 2.5 to 4 seconds.
// Without a players manager the flag is set too.
plat::Routine MatchManager::ForceQBToScramble() {
    const float wait = engine().Gameplay().Range(2.5f, 4.0f);
    co_await plat::WaitGame(wait);
    if (!playersManager || !playersManager->ballThrown) forceQBScamble = true;
}

plat::Routine MatchManager::DelayPlayOver(plat::Ref<plat::Animator> a) {
    const float wait = engine().Gameplay().Range(0.0f, 0.5f);
    // The animator is tested after this wait, not before, since it may be gone by then.
    co_await plat::WaitGame(wait);
    const HashIDs* ids = hash.get();
    if (a && ids) a->SetBool(ids->playOverBool, true);
}

// The same steps follow whether or not an advert was shown.
void MatchManager::AfterAdvert(bool /*shown*/) {
    if (playManager) playManager->CleanUpPlay();
    if (fieldObjectsManager && fieldObjectsManager->ballOnTee) PlaceBallOnTee();
}

}  // namespace kestrune
