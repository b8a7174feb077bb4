// The physics-step loop: the game clock, the live ball judged against the field's lines, the
// computer players' think steps and everyone's movement, and after the play the spot (step 30)
// and the clean-up (step 115). A watchdog ends a play that stays live too long.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "data/PersistentData.h"
#include "services/ADManager.h"
#include "services/AchievementManager.h"
#include "match/BallScript.h"
#include "match/FieldObjectsManager.h"
#include "input/MobileTutorialManager.h"
#include "match/FieldGeometry.h"
#include "match/MatchManager.h"
#include "match/StepCadence.h"
#include "match/MatchStatsManager.h"
#include "match/PlayLog.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "match/MatchAnnouncer.h"
#include "match/MatchWindows.h"
#include "match/MatchHud.h"
#include "platform/core/NumberText.h"
#include "match/MatchSounds.h"
#include "match/MatchBanner.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

// Does nothing when there is no tutorial instance, so the step loop can call it without asking
// first.
void ShowPassingHint() {
    if (MobileTutorialManager* t = MobileTutorialManager::instance.get()) t->showPassingInstructions();
}
void ShowRunningHint() {
    if (MobileTutorialManager* t = MobileTutorialManager::instance.get()) t->showRunningInstructions();
}

// Clock units added for each physics step, whatever fixedDeltaTime is: 100 steps add 3.0. A change
// of the physics step therefore changes the clock's pace against real time.
constexpr float kClockPerStep = 0.03f;
// This and kCleanUpStep are counted on afterPlayTimer, not playTimer. The spot must come before
// the clean-up, which logs the new ballOn and moves on to the next play.
constexpr int kSpotStep = 30;
constexpr int kCleanUpStep = 115;
// Index into both curUserScriptRef and curCompScriptRef, so the same slot finds the quarterback of
// either side.
constexpr int kQuarterbackSlot = 5;

void Message(const char* text) {
    if (MatchBanner::self) MatchBanner::self->ShowMessage(text);
}

}  // namespace

// Turns the time limit into physics steps, rounding up so that the limit is not cut short: 90 s at
// 0.02 s a step gives 4500. A zero step length, which would divide by zero, falls back to a fixed
// count.
int MatchManager::WatchdogSteps() const {
    const float step = engine().time.fixedDeltaTime;
    return step > 0.0f ? static_cast<int>(std::ceil(kWatchdogSeconds / step)) : 4500;
}

// Decides whether an end of play counts. The first one of a play stores its step in whistleStep_;
// others in that same step are still accepted, so several rules may fire together, but one from a
// later step is logged and refused. Whistled at step 800, a call at 800 returns true and one at
// 801 returns false.
bool MatchManager::AcceptEndPlay(PlayEndType type) {
    if (!driveMatch) return true;
    const long step = static_cast<long>(engine().time.stepCount());
    // whistleStep_ is -1 from the first live step until an end is accepted, so a play that has had
    // no whistle yet is not taken for an ended one.
    const bool ended = playManager && !playManager->playActive && whistleStep_ >= 0;
    if (ended && step != whistleStep_) {
        engine().log.Write(std::string("End of play after the whistle ignored: ") + PlayLog::EndTypeName(type));
        return false;
    }
    whistleStep_ = step;
    return true;
}

void MatchManager::OnStep() {
    // Just the manager registered as the instance advances the match; a second one that still
    // receives steps leaves the clock and the play alone.
    if (!driveMatch || instance.get() != this) return;
    PlayManager* pm = playManager.get();
    PlayersManager* players = playersManager.get();
    MatchHud* hud = matchUIManager.get();
    KESTRUNE_GUARD(pm);

    if (hud && hud->TagsShown()) hud->SetKickerName(IsUserOnOffense());
    if (players) {
        // On field goals and kickoffs the block zone is left alone until the ball is away; on
        // other plays it is set at every step.
        const bool kickPlay = pm->playType == PlayType::FG || pm->playType == PlayType::Kickoff;
        if (!kickPlay || players->ballThrown) players->SetBlockZone();
    }
    // Must stay ahead of the increment below. If the clock reads 12.00 here, it is 12.03 by the
    // time LivePlayStep reports the snap, and the log still gets 12.00.
    stepStartClock_ = clockTimer;  // a snap's clock is the one it was made on
    if (runClock) {
        clockTimer += kClockPerStep;
        if (hud) hud->RunClock(clockTimer);
    }
    if (!pm->playActive) AfterPlayStep();
    else LivePlayStep();
}

// ---- after the play ----

void MatchManager::AfterPlayStep() {
    // While checkForEnd is set afterPlayTimer stands still, so the spot and the clean-up are put
    // off, not skipped.
    if (checkForEnd) return;
    PlayManager* pm = playManager.get();
    PlayersManager* players = playersManager.get();
    // The first step after the whistle counts as 1. The stages below test for exact values, so the
    // timer has to grow by one at a time or a stage would be missed.
    ++afterPlayTimer;
    if (matchUIManager && matchUIManager->TagsShown()) matchUIManager->SetPlayerName();

    if (afterPlayTimer == 1) {
        // The whistle step (and its contacts) is over: what it left is the play's result.
        whistleTurnover_ = turnover;
        // Remembered now because the spot comes 29 steps later, when the ball may no longer have
        // the same holder.
        whistleHeld_ = players && players->ballHolder;
        if (playLog) playLog->OnWhistle(*this, hungSpot_);
    } else if (afterPlayTimer < kCleanUpStep && turnover != whistleTurnover_) {
        // Players and ball still move after the whistle, so a late contact can flip turnover. It
        // is put back in the same step, ahead of the spot at step 30, which picks its direction
        // from it. At the clean-up step the check no longer applies.
        engine().log.Write("A turnover after the whistle was not given");
        turnover = whistleTurnover_;
    }

    if (afterPlayTimer == kSpotStep) {
        const bool kick = pm->playType == PlayType::Kickoff || pm->playType == PlayType::Punt;
        // A ball nobody held, such as an incomplete pass, leaves ballOn at the old line. Kicks are
        // spotted even when unheld, and so is a play the watchdog ended.
        if (whistleHeld_ || kick || hungSpot_) SpotBall();
    }
    if (afterPlayTimer == kCleanUpStep) {
        MatchWindows* gui = MatchWindows::self.get();
        // While the half-time or end-of-game button is up, neither the advert nor the clean-up
        // starts from here, and step 116 does not try again.
        const bool windowOpen = gui && (MatchWindows::Shown(gui->gsw_halftimeButton) || MatchWindows::Shown(gui->gsw_endGameButton));
        // Taken before the clean-up, so that OnClose gets this play's spot even if ballOn is
        // changed for the next one.
        const float spotted = ballOn;
        hungSpot_ = false;
        if (!windowOpen) {
            ADManager* ads = ADManager::instance.get();
            // After a change of possession the advert comes first and AfterAdvert carries on from
            // its callback; CleanUpPlay is called directly only when there is no turnover or no
            // advert manager.
            if (turnover && ads) {
                // A bare pointer keeps the callback small enough to store without allocating; the
                // instance check stands for the match manager's still being alive.
                ads->ShowAd([this](bool shown) {
                    if (MatchManager::instance.get() == this) AfterAdvert(shown);
                });
            } else {
                pm->CleanUpPlay();
            }
        }
        if (playLog) playLog->OnClose(*this, spotted);
    }
    if (fieldObjectsManager && fieldObjectsManager->ballOnTee) PlaceBallOnTee();
}

// Moves ballOn to where the play ended, then looks for a score there. Attackers gain towards
// larger z, and after a turnover the runner heads for zero, so the better of the ball's place and
// tempBallPos is the larger or the smaller one. With the ball at 32.5 and tempBallPos at 34, the
// spot is 34, or 32.5 after a turnover.
void MatchManager::SpotBall() {
    PlayManager* pm = playManager.get();
    BallScript* ball = ballScript.get();
    KESTRUNE_GUARD(ball && fieldObjectsManager);
    const plat::Vector3 at = ball->Transform()->position();
    // Keeps the old line, since ballOn is overwritten before UpdateStats needs it to measure the
    // play.
    const float line = ballOn;
    const float temp = fieldObjectsManager->tempBallPos;
    // Past the sideline the ball's own z is not used, as it may have travelled on after going out;
    // tempBallPos stands instead.
    if (std::fabs(at.x) > field::kSideline) ballOn = temp;
    else ballOn = turnover ? std::min(at.z, temp) : std::max(at.z, temp);
    if (matchStatsManager) matchStatsManager->UpdateStats(IsUserOnOffense(), line);
    // The next play starts between the hashes: a ball at x 5 is brought in to 1.7, one at 0.4
    // stays there.
    ballOnHash = std::clamp(at.x, -1.7f, 1.7f);
    // A touchdown whistled during the play already had its message and statistics; going on would
    // count it twice.
    if (pm->playEndType == PlayEndType::Touchdown) return;
    if (ballOn > field::kGoalLine) {
        // Beyond the goal line on a kick or after a turnover is a touchback, not a score. The
        // value set is still in the old direction of play, before possession changes.
        if (pm->playType == PlayType::Kickoff || pm->playType == PlayType::Punt || turnover) {
            ballOn = field::kTouchbackBeforeChange;
            return;
        }
        if (runningPat) {
            Message("2PT GOOD");
        } else {
            Message("TOUCHDOWN");
            ScoringStats(true);
        }
        TouchdownAtSpot();
    } else if (ballOn < 0.0f && turnover) {
        Message("TOUCHDOWN");
        TouchdownAtSpot();
    }
}

// A touchdown found at the spot stops the clock, and keeps the period open for its try, as one
// whistled during the play does.
void MatchManager::TouchdownAtSpot() {
    playManager->playEndType = PlayEndType::Touchdown;
    runClock = false;
    // A try gets no further extension, otherwise a period could be kept open by the try itself.
    if (TimeIsUp() && !runningPat) extendTime = true;
}

// Touchdown statistics for the attacking side: the carrier's touchdown and, on a thrown pass,
// the quarterback's.
void MatchManager::ScoringStats(bool offenceScored) {
    PlayersManager* players = playersManager.get();
    PlayManager* pm = playManager.get();
    // Tries add no touchdown statistics. The carrier is looked up below at the time of the call,
    // so this has to run while ballHolderScript still names the scorer.
    if (!offenceScored || runningPat || !players || !matchStatsManager || !pm) return;
    TeamStats& sheet = IsUserOnOffense() ? matchStatsManager->userTeamStats : matchStatsManager->compTeamStats;
    auto& offence = IsUserOnOffense() ? players->curUserScriptRef : players->curCompScriptRef;
    // On a thrown pass two players are credited: the quarterback with qbTds and the receiver with
    // tds. On a run, just the carrier's line applies.
    if (pm->playType == PlayType::Pass && players->ballThrown && offence[kQuarterbackSlot])
        TeamStats::Add(sheet.qbTds, offence[kQuarterbackSlot]->indexOnTeam, 1);
    if (players->ballHolderScript) TeamStats::Add(sheet.tds, players->ballHolderScript->indexOnTeam, 1);
}

// ---- the live play ----

void MatchManager::LivePlayStep() {
    PlayManager* pm = playManager.get();
    PlayersManager* players = playersManager.get();
    BallScript* ball = ballScript.get();
    KESTRUNE_GUARD(players && ball);
    const QuickMatchType kind = MatchKind();
    // With two humans somebody always steers the attack; against the computer that is so only
    // while the user has the ball.
    const bool humanAttack = kind == QuickMatchType::PlayerVsPlayer ||
                             (kind == QuickMatchType::PlayerVsAI && IsUserOnOffense());
    PlayerAI* carrier = players->ballHolderScript.get();
    auto isQuarterback = [&](const PlayerAI* p) {
        return p && (p == players->curUserScriptRef[kQuarterbackSlot].get() ||
                     p == players->curCompScriptRef[kQuarterbackSlot].get());
    };

    // 1. Step counter and its cues.
    ++playTimer;
    // First live step: clears what the last play left behind. Without the reset of whistleStep_,
    // AcceptEndPlay would compare this play's end with the previous whistle.
    if (playTimer == 1) {
        hungSpot_ = false;
        whistleStep_ = -1;
        if (playLog) playLog->OnSnap(*this, stepStartClock_);
    }
    switch (playTimer) {
        case 20:
            if (humanAttack && kind != QuickMatchType::PlayerVsPlayer) {
                if (pm->playType == PlayType::Pass) ShowPassingHint();
                else if (pm->playType == PlayType::Run) ShowRunningHint();
            }
            break;
        case 5:
            if (pm->playType == PlayType::Pass && announcerScript) announcerScript->PlayPassPlayStart();
            break;
        case 50:
            if (pm->playType == PlayType::Pass) players->CheckForBlitzers();
            break;
        // Fires when, after 200 steps, the quarterback still holds the ball behind the line.
        case 200:
            if (carrier && ball->Transform()->position().z < ballOn && isQuarterback(carrier) && announcerScript)
                announcerScript->PlayQbInPocket();
            break;
        default: break;
    }

    // 2-4. Hand-off, human passing, the throw's release.
    if (const HashIDs* ids = hash.get()) players->CheckForHandOffInit(*ids);
    if (humanAttack) players->UsePassCircleToThrow();
    // Read again because the hand-off or throw handling above may have changed the holder.
    carrier = players->ballHolderScript.get();
    if (pm->playType == PlayType::Run && carrier && carrier == pm->handOffTarget.get() && !isQuarterback(carrier))
        NoteHandoff();
    const HashIDs* ids = hash.get();
    // The ball leaves the hand when the animation reaches its throw-end state, not when the throw
    // is ordered. A tackle under way (a non-zero tackle integer) holds it back, and ballThrown
    // prevents a second release.
    if (pm->playType == PlayType::Pass && players->throwStarted && carrier && carrier->anim && ids &&
        carrier->anim->GetCurrentStateInfo(0).fullPathHash == ids->qbThrowEndState && !players->ballThrown &&
        carrier->anim->GetInteger(ids->tackleTypeInt) == 0)
        players->ExecuteThrow();

    // 5. Dead ball.
    plat::Vector3 at = ball->Transform()->position();
    // The height test applies to passes in the air alone; the 19 and 59 limits apply to every kind
    // of play. A pass at height 0.20 ends here, while a kick at 0.20 goes on to LiveKickChecks.
    if ((ballState == BallState::PassInAir && at.y <= 0.22f) || std::fabs(at.x) > 19.0f || at.z > 59.0f) {
        ball->PlayBallSound(0);
        if (!runningPat && announcerScript) announcerScript->PlayIncomplete();
        SetBallState(BallState::Dead);
        if (ball->ballCollider) ball->ballCollider->radius = 0.04f;
        EndPlay(PlayEndType::Incomplete);
    } else {
        // 6. By the kind of play.
        LiveKickChecks();
    }

    // 7. The quarterback crosses the line.
    QuarterbackPastLine();

    // 8. Running commentary.
    carrier = players->ballHolderScript.get();
    if (playTimer >= 31 && playTimer <= 139 && pm->playType == PlayType::Run && carrier && !isQuarterback(carrier) &&
        carrier->trans && carrier->trans->position().z > ballOn + 1.0f && announcerScript)
        announcerScript->PlayRunningWithBall();

    // 9. Think steps.
    if (playTimer % cadence::kThinkEvery == 0) ThinkStep();

    // 10. Movement: user side then comp side at each slot.
    for (int i = 0; i < PlayersManager::kSlots; ++i) {
        // Movement runs at every step, while decisions in ThinkStep run only every kThinkEvery
        // steps; between them players carry on with their last decision.
        if (PlayerAI* u = players->curUserScriptRef[i].get()) u->MovementManagement();
        if (PlayerAI* c = players->curCompScriptRef[i].get()) c->MovementManagement();
    }

    // 11. Lead-blocking zone.
    carrier = players->ballHolderScript.get();
    if (playTimer % cadence::kBlockZoneEvery == 0 && carrier && carrier->trans) {
        // Copied once, so that all players in the loop are measured against the same point.
        const plat::Vector3 c = carrier->trans->position();
        for (int i = 0; i < PlayersManager::kSlots; ++i) {
            if (PlayerAI* u = players->curUserScriptRef[i].get()) u->CheckBlockZone(c);
            if (PlayerAI* o = players->curCompScriptRef[i].get()) o->CheckBlockZone(c);
        }
    }

    // 12. The ball carrier.
    BallCarrierChecks();

    // The watchdog.
    if (pm->playActive && playTimer >= WatchdogSteps()) EndHungPlay();
}

void MatchManager::NoteHandoff() {
    // The caller asks at every step while the hand-off target has the ball; HandoffNoted lets just
    // the first one through.
    if (!playLog || turnover || playLog->HandoffNoted()) return;
    int engaged = 0;
    for (const plat::Ref<PlayerAI>& d : playersManager->DefenceList())
        if (d && d->isBlocking) ++engaged;
    // Steps become seconds since the snap: 40 steps of 0.02 s are logged as 0.8 s.
    playLog->OnHandoff(static_cast<float>(playTimer) * engine().time.fixedDeltaTime, engaged);
}

void MatchManager::LiveKickChecks() {
    PlayManager* pm = playManager.get();
    PlayersManager* players = playersManager.get();
    BallScript* ball = ballScript.get();
    plat::Object* b = ball->Transform();
    plat::Vector3 at = b->position();
    switch (pm->playType) {
        case PlayType::FG:
            // Before the kick this leaves the switch, so a dropped ball gets the loose-ball
            // handling at the end; once kicked, the case returns and skips it.
            if (!players->ballThrown) break;
            if (at.z >= 53.0f) {
                SetBallState(BallState::AtRest);
                // Judged when the ball reaches the plane of the posts at z 53. At x 1.0 and height
                // 2.0 it is good; at x 1.6 it is wide; at x 1.0 and height 1.2 it is low. A
                // touched kick that misses counts as blocked whichever way it missed.
                const bool good = at.x > -1.56f && at.x < 1.56f && at.y >= 1.6f;
                if (good && runningPat) {
                    AddScore(1);
                    EndPlay(PlayEndType::MadeFG);
                    Message("IT'S GOOD");
                } else if (good) {
                    AddScore(3);
                    EndPlay(PlayEndType::MadeFG);
                    Message("IT'S GOOD");
                    if (announcerScript) announcerScript->PlayMadeFG();
                    const PersistentData* pd = PersistentData::pd.get();
                    if (IsUserOnOffense() && pd && pd->difficulty < 8 && ballOn < 35.0f && AchievementManager::am)
                        AchievementManager::am->EarnAchievement(10);
                } else {
                    measures.kickMiss = measures.kickTouched     ? KickMiss::Blocked
                                        : std::fabs(at.x) >= 1.56f ? KickMiss::Wide
                                                                   : KickMiss::Low;
                    Message("NO GOOD");
                    if (announcerScript) announcerScript->PlayMissedFG();
                    EndPlay(PlayEndType::Incomplete);
                }
            }
            // The ball has come down to the ground: an untouched kick is short, a touched one
            // blocked.
            if (at.y <= 0.2f) {
                measures.kickMiss = measures.kickTouched ? KickMiss::Blocked : KickMiss::Short;
                Message("NO GOOD");
                ball->PlayBallSound(0);
                SetBallState(BallState::Dead);
                EndPlay(PlayEndType::Incomplete);
            }
            return;
        case PlayType::Kickoff:
        case PlayType::Punt:
            if (!players->ballThrown) return;
            if ((!players->ballHolder && std::fabs(at.x) > field::kSideline) || (pm->playType == PlayType::Punt && at.z > field::kGoalLine)) {
                // Set before EndPlay, in the whistle step, so that AfterPlayStep records it as the
                // play's result and does not undo it.
                if (pm->playType == PlayType::Kickoff && std::fabs(at.x) > field::kSideline) turnover = true;
                players->ResetCatchTypes();
                SetBallState(BallState::Loose);
                EndPlay(PlayEndType::OOB);
                // Gives the ball extra speed so that it runs on out of the field after the
                // whistle.
                if (ball->rigidbd) ball->rigidbd->velocity = ball->rigidbd->velocity * 1.5f;
            }
            // Read again, as the calls above may have moved the ball.
            at = b->position();
            // A landing counts only more than 5 beyond the line: from 10, a ball down at 14 is
            // ignored and one at 16 becomes loose. The test on the state keeps this from repeating
            // at every later step.
            if (at.y <= 0.2f && at.z - ballOn > 5.0f && ballState != BallState::Loose) {
                players->ResetIgnoreCollision();
                players->ResetCatchTypes();
                if (landingSpot) landingSpot->SetActive(false);
                SetBallState(BallState::Loose);
            }
            return;
        default: break;
    }
    // Run, pass and a field goal before the kick: a loose ball lies where it fell.
    if (ballState != BallState::Loose) return;
    // Pinned to the ground with its speed cleared at every step, so that a fumble stays where
    // players can reach it instead of rolling or bouncing off.
    b->SetPosition({at.x, 0.0f, at.z});
    if (ball->rigidbd) {
        ball->rigidbd->velocity = {};
        ball->rigidbd->angularVelocity = {};
    }
    ++fumbleTimer;
    if (std::fabs(at.x) > field::kSideline || at.z > 53.0f || at.z < -5.0f) EndPlay(PlayEndType::OOB);
}

void MatchManager::QuarterbackPastLine() {
    PlayersManager* players = playersManager.get();
    BallScript* ball = ballScript.get();
    PlayerAI* carrier = players->ballHolderScript.get();
    // convergeOnBall is the latch: it is set below, so the switch from pass defence to pursuit
    // happens once and not at every step beyond the line.
    if (players->convergeOnBall || !carrier || ball->Transform()->position().z <= ballOn) return;
    if (carrier != players->curUserScriptRef[kQuarterbackSlot].get() &&
        carrier != players->curCompScriptRef[kQuarterbackSlot].get())
        return;
    if (players->passCircle) players->passCircle->SetActive(false);
    if (matchUIManager) matchUIManager->SetRecieverButtons(false);
    players->convergeOnBall = true;
    auto& defence = IsUserOnOffense() ? players->curCompScriptRef : players->curUserScriptRef;
    for (auto& d : defence)
        if (d) d->detectHandoff();
    players->ResetPlayerCollisions();
    if (announcerScript) announcerScript->PlayQbSccrambling();
    const HashIDs* ids = hash.get();
    if (carrier->anim && ids) carrier->anim->SetInteger(ids->stanceInt, 0);
    const QuickMatchType kind = MatchKind();
    // Blockers are released for a human's attack; for a computer side attacking against the user
    // nothing is done here.
    if (IsUserOnOffense()) players->EnableAllBlockers(players->curUserScriptRef);
    else if (kind == QuickMatchType::PlayerVsPlayer) players->EnableAllBlockers(players->curCompScriptRef);
}

// Gives each player who is not steered by a human one decision. A steered player is recognised by
// comparing objects, so the skip follows the human when he switches player.
void MatchManager::ThinkStep() {
    PlayersManager* players = playersManager.get();
    const QuickMatchType kind = MatchKind();
    const bool p1Steers = kind == QuickMatchType::PlayerVsPlayer || kind == QuickMatchType::PlayerVsAI;
    const bool computerMatch = kind == QuickMatchType::CoachMode || kind == QuickMatchType::AIVsAI;
    const plat::Object* steered1 = players->userPlayer.get();
    const plat::Object* steered2 = players->userPlayerP2.get();
    for (int i = 0; i < PlayersManager::kSlots; ++i) {
        PlayerAI* u = players->curUserScriptRef[i].get();
        PlayerAI* c = players->curCompScriptRef[i].get();
        const bool uSteered = p1Steers && u && u->object() == steered1;
        const bool cSteered = kind == QuickMatchType::PlayerVsPlayer && c && c->object() == steered2;
        if (IsUserOnOffense()) {
            if (u && !uSteered) {
                // On the user's side the ball-carrier routine is used only in matches without a
                // human player; on the computer side it is used for any unsteered carrier.
                if (computerMatch && players->ballHolderScript.get() == u) u->runOffenseBH();
                else u->runOffense();
            }
            if (c && !cSteered) c->runDefense();
        } else {
            if (u && !uSteered) u->runDefense();
            if (c && !cSteered) {
                if (players->ballHolderScript.get() == c) c->runOffenseBH();
                else c->runOffense();
            }
        }
    }
}

void MatchManager::BallCarrierChecks() {
    PlayersManager* players = playersManager.get();
    PlayManager* pm = playManager.get();
    BallScript* ball = ballScript.get();
    PlayerAI* carrier = players->ballHolderScript.get();
    if (!carrier || !carrier->trans) return;
    plat::Object* b = ball->Transform();
    // A carried ball hangs from its parent; zeroing the local offset at every step keeps physics
    // from drifting it out of the hand.
    if (b->parent()) {
        b->localRotation = plat::Quaternion::identity();
        b->localPosition = {};
    }
    const plat::Vector3 at = carrier->trans->position();
    if (std::fabs(at.x) > field::kSideline) {
        if (announcerScript) announcerScript->PlayRunningOOB();
        EndPlay(PlayEndType::OOB);
    } else if (at.z < -4.8f) {
        EndPlay(PlayEndType::OOB);
    } else if (at.z > 53.0f && pm->playType == PlayType::Kickoff) {
        EndPlay(PlayEndType::OOB);
    }
    // turnover decides which goal counts: an interceptor standing beyond the far goal line does
    // not score there, but does on reaching z 0.
    const bool offenceScores = at.z >= field::kGoalLine && !turnover;
    const bool defenceScores = at.z <= 0.0f && turnover;
    if (!offenceScores && !defenceScores) return;
    // Called ahead of EndPlay, while the carrier is still known.
    if (offenceScores) ScoringStats(true);
    const PersistentData* pd = PersistentData::pd.get();
    if (IsUserOnDefense() && defenceScores && pd && pd->difficulty <= 4 && AchievementManager::am)
        AchievementManager::am->EarnAchievement(11);
    if (runningPat) {
        Message("2PT GOOD");
    } else {
        Message("TOUCHDOWN");
        if (announcerScript) announcerScript->PlayTouchdown();
    }
    EndPlay(PlayEndType::Touchdown);
    // True when both are true or both false: a home user attacking, or an away user defending,
    // each mean that the home team has the ball.
    const bool homeAttacks = userIsHomeTeam == IsUserOnOffense();
    if (soundOn && qbAudioScript && (homeAttacks || turnover)) qbAudioScript->playCrowdCheer();
}

// Ends a play that no rule ended. The ball's z goes into tempBallPos and hungSpot_ makes SpotBall
// run even with no holder, so if the ball lies still the spot is that z in each of its branches.
void MatchManager::EndHungPlay() {
    PlayersManager* players = playersManager.get();
    BallScript* ball = ballScript.get();
    const float z = ball->Transform()->position().z;
    ++hungPlays;
    hungSpot_ = true;
    // What the play was doing says which rule never ended it.
    const plat::Vector3 at = ball->Transform()->position();
    char where[160];
    // snprintf cuts the text to the buffer, so a long one is shortened and cannot overrun it.
    std::snprintf(where, sizeof where, "; ball state %d at (%.2f, %.2f, %.2f), %s, play type %d", ballState,
                  static_cast<double>(at.x), static_cast<double>(at.y), static_cast<double>(at.z),
                  players->ballHolder ? "held" : "not held", static_cast<int>(playManager->playType));
    engine().log.Write(TextAndNumber("Play still live after 90 s of game time, ended as a dead ball; steps: ", playTimer) + where);
    if (fieldObjectsManager) fieldObjectsManager->tempBallPos = z;
    // Asked before the state change and EndPlay, either of which could affect the holder; a held
    // ball ends as a tackle, any other as out of bounds.
    const bool held = static_cast<bool>(players->ballHolder);
    SetBallState(BallState::Dead);
    EndPlay(held ? PlayEndType::Tackle : PlayEndType::OOB);
}

}  // namespace kestrune
