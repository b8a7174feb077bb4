// The end of a play with its clock rules, and scoring with the dynamic difficulty.
#include <cmath>
#include <string>

#include "match/FieldObjectsManager.h"
#include "match/MatchManager.h"
#include "match/BallScript.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "match/MatchAnnouncer.h"
#include "match/MatchWindows.h"
#include "match/MatchHud.h"
#include "platform/core/NumberText.h"

namespace kestrune {

namespace {

void ShowPointer(plat::Engine& engine) {
    if (auto* input = engine.GetSystem<plat::InputSystem>()) input->pointer().cursorVisible = true;
}

// Prefers the player's own `trans` and falls back to his object when that is empty.
float ZOf(const PlayerAI& p) { return (p.trans ? p.trans.get() : p.object())->position().z; }

}  // namespace

// Plays the call for the carrier's tackle and stops his run animation. It reads `turnover` and
// ballOn as they stand at the whistle, and does nothing without a carrier.
void MatchManager::TackleCall() {
    PlayersManager* players = playersManager.get();
    PlayerAI* carrier = players ? players->ballHolderScript.get() : nullptr;
    if (!carrier) return;
    MatchAnnouncer* a = announcerScript.get();
    const float z = ZOf(*carrier);
    if (a) {
        // Tested first, so the safety call wins over the random draw and the gain.
        if (z < -0.5f) {
            // After a turnover the distance from ballOn is not the new carrier's gain, so the
            // general call is used. Otherwise about 40 draws in 100 take the same call without
            // looking at the gain.
            a->PlaySafety();
        } else if (turnover || engine().Presentation().Range(0, 100) < 40) {
            a->PlayNormalTackle();
        } else {
            // Scaled so that 24 units of z make 50: a carrier stopped 1.2 past ballOn gained 1.2 /
            // 24 * 50 = 2.5, which picks the short call.
            const float gain = (z - ballOn) / 24.0f * 50.0f;
            if (gain < 0.0f) a->PlayTackledForLoss();
            else if (gain < 3.0f) a->PlayNormalTackleShort();
            else if (gain < 5.0f) a->PlayNormalTackleMed();
            else a->PlayNormalTackle();
        }
    }
    const HashIDs* ids = hash ? hash.get() : HashIDs::self.get();
    if (carrier->anim && ids) carrier->anim->SetFloat(ids->speedFloat, 0.0f);
}

// Works in a fixed order: the call and the clock rules, then the play's flags, then the automatic
// timeouts, then the players' animations. The timeout checks therefore see runClock, playOver and
// afterPlayTimer already settled.
void MatchManager::EndPlay(PlayEndType type) {
    if (!AcceptEndPlay(type)) return;
    PlayManager* pm = playManager.get();
    PlayersManager* players = playersManager.get();

    HideOnScreenControlsForHumans();
    if (type == PlayEndType::Incomplete && runningPat && announcerScript) announcerScript->PlayFailedTwoPointCon();

    if (type == PlayEndType::Tackle) {
        TackleCall();
        ShowPointer(engine());
    } else {
        ShowPointer(engine());
        if (type == PlayEndType::OOB || type == PlayEndType::Touchdown || type == PlayEndType::Incomplete)
            runClock = false;
        // A touchdown at 0:00 keeps the period open for the try, because OnFrame does not end a
        // period while extendTime is set. A score on the try itself (runningPat) does not extend
        // it again.
        if (type == PlayEndType::Touchdown && TimeIsUp() && !runningPat)
            extendTime = true;
    }

    if (type == PlayEndType::Tackle || type == PlayEndType::MadeFG || type == PlayEndType::Safety) {
        const bool kick = pm && (pm->playType == PlayType::Kickoff || pm->playType == PlayType::Punt);
        // A fourth down, a turnover or a kick stops the clock. In the other cases runClock stays
        // as it was and the seconds left are noted.
        if (down == 4 || turnover || kick) runClock = false;
        else endOfPlayTimer = RemainingSeconds();
    }

    // Comes after the other clock rules so that it overrides them, and clears its flag so that it
    // stops the clock for this one play.
    if (stopClockAfterPlay) {
        runClock = false;
        stopClockAfterPlay = false;
    }

    const int minutes = MinutesLeft();

    if (players) {
        if (players->passCircle) players->passCircle->SetActive(false);
        players->recButtonIndex = -1;
    }
    if (matchUIManager) {
        matchUIManager->SetRecieverButtons(false);
        for (auto& b : matchUIManager->receiverButtons)
            if (b) b->assignedRec.reset();
    }

    if (pm) {
        pm->playOver = true;
        pm->playActive = false;
        pm->playEndType = type;
    }
    afterPlayTimer = 0;

    const QuickMatchType kind = MatchKind();
    // With two humans no timeout is called automatically. In AIVsAI the check runs for player
    // one's side as well, after the computer's.
    if (kind != QuickMatchType::PlayerVsPlayer) {
        CheckForTimeout(Team::computer, static_cast<float>(minutes));
        if (kind == QuickMatchType::AIVsAI) CheckForTimeout(Team::player1, static_cast<float>(minutes));
    }

    if (players && fieldObjectsManager) {
        // A kick out of bounds is marked where it went out, not where the last play ended.
        const bool kickOut = type == PlayEndType::OOB && pm &&
                             (pm->playType == PlayType::Punt || pm->playType == PlayType::Kickoff);
        BallScript* ball = ballScript ? ballScript.get() : BallScript::self.get();
        // With neither a carrier nor a kick out of bounds, tempBallPos keeps its earlier value.
        if ((players->ballHolder || kickOut) && ball) fieldObjectsManager->tempBallPos = ball->Transform()->position().z;
    }

    if (!players) return;
    const HashIDs* ids = hash ? hash.get() : HashIDs::self.get();
    // One pass over the slots reaches both sides. The `continue` skips only the animation work, so
    // the offence's cover reference is cleared even for a player without an animator.
    for (size_t i = 0; i < PlayersManager::kSlots; ++i) {
        for (PlayerAI* p : {players->curUserScriptRef[i].get(), players->curCompScriptRef[i].get()}) {
            if (!p || !p->anim || !ids) continue;
            plat::Animator* a = p->anim.get();
            if (a->GetCurrentStateInfo(0).fullPathHash != ids->locomotionState) p->SetOnGround();
            StartRoutine(DelayPlayOver(p->anim));
            a->SetInteger(ids->catchTypeInt, 0);
            if (a->GetBool(ids->isBlockingBool)) {
                a->SetFloat(ids->speedFloat, 0.0f);
                a->SetBool(ids->isBlockingBool, false);
            }
        }
        // The match state decides which of the two arrays is the offence, so it must still be that
        // of the ended play.
        PlayerAI* offence = IsUserOnOffense() ? players->curUserScriptRef[i].get() : players->curCompScriptRef[i].get();
        if (offence) offence->coveringPlayerScript.reset();
    }
}

void MatchManager::ShowScores() {
    MatchWindows* gui = MatchWindows::self.get();
    if (!gui) return;
    // Scores are kept by user and comp but shown by home and away: when the user side is away,
    // userScore goes to the away text.
    plat::Text* userTxt = userIsHomeTeam ? gui->homeScoreTxt.get() : gui->awayScoreTxt.get();
    plat::Text* compTxt = userIsHomeTeam ? gui->awayScoreTxt.get() : gui->homeScoreTxt.get();
    if (userTxt) userTxt->text = std::to_string(userScore);
    if (compTxt) compTxt->text = std::to_string(compScore);
}

// An amount of -2 gives two points to the side without the ball; other amounts go to the side with
// it. Call this before possession changes, since the match state picks the side.
void MatchManager::AddScore(int amt) {
    if (IsUserOnOffense()) {
        if (amt == -2) compScore += 2;
        else userScore += amt;
    } else {
        if (amt == -2) userScore += 2;
        else compScore += amt;
    }
    ShowScores();
    if (MatchKind() == QuickMatchType::PlayerVsPlayer) return;
    DynamicDifficulty(amt);
}

void MatchManager::DynamicDifficulty(int amt) {
    plat::LogSink& log = engine().log;
    auto note = [&](std::string_view what) {
        if (log.heard()) log.Write(TextAndNumber(what, difficulty));
    };
    // dynamicDif records how far this method has moved `difficulty`, so subtracting it undoes the
    // shift: 9 with a shift of 2 goes back to 7 once the user side leads.
    if (dynamicDif > 0 && userScore > compScore) {
        difficulty -= dynamicDif;
        dynamicDif = 0;
        note("User came back - setting DDA back to 0. Difficulty is now: ");
    } else if (difficulty >= 2 && dynamicDif < 0 && compScore > userScore) {
        difficulty -= dynamicDif;
        dynamicDif = 0;
        note("Comp came back - setting DDA back to 0. Difficulty is now: ");
    }

    // The resets above run for any amount, but a new shift needs a score of at least 3; a -2 ends
    // here.
    if (amt < 3 || difficulty < 1) return;
    // The lead must be more than 7, so 14-7 shifts nothing and 15-7 does. Testing the bound before
    // the step keeps dynamicDif within -5..5.
    if (IsUserOnDefense() && compScore > userScore + 7 && dynamicDif <= 4) {
        ++dynamicDif;
        ++difficulty;
        note("User needs help. Difficulty is now: ");
    } else if (IsUserOnOffense() && userScore > compScore + 7 && dynamicDif >= -4) {
        --dynamicDif;
        --difficulty;
        note("Comp needs help. Difficulty is now: ");
    }
}

}  // namespace kestrune
