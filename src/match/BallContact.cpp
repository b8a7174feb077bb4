// What a player's touch on the ball means in each ball state, and the catch roll.
#include <cmath>

#include "data/PersistentData.h"
#include "services/AchievementManager.h"
#include "match/BallScript.h"
#include "match/MatchManager.h"
#include "match/MatchStatsManager.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Collision.h"
#include "platform/core/Engine.h"
#include "platform/core/Guard.h"
#include "platform/physics/Collider.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "match/MatchAnnouncer.h"
#include "match/MatchSounds.h"
#include "match/MatchBanner.h"

namespace kestrune {

namespace {

// Prefers the match's own ids and falls back to the shared ones. Both can be missing, so callers
// test for null.
const HashIDs* Ids(const MatchManager* mm) {
    if (mm && mm->hash) return mm->hash.get();
    return HashIDs::self.get();
}

// The one in man coverage on the pass's target, else by his position.
Interceptor InterceptorOf(const PlayerAI& t, const plat::Object* target) {
    // Tested before the position, so a DL or LB covering the target counts as Cover. Positions
    // other than DL and LB end up as Back.
    if (target && t.defType == 1 && t.coverageOn.get() == target) return Interceptor::Cover;
    if (t.position == "DL") return Interceptor::Lineman;
    if (t.position == "LB") return Interceptor::Linebacker;
    return Interceptor::Back;
}

}  // namespace

void BallScript::OnContactBegin(const plat::Collision& collision) {
    if (!collision.collider) return;
    PlayerAI* t = collision.collider->Owner<PlayerAI>();
    if (!t) return;
    MatchManager* mm = Match();
    const PlayManager* play = Play();
    // Recorded before TouchedBy runs, since that call can change the ball state.
    if (mm && play && play->playType == PlayType::FG && mm->ballState == BallState::Kicked) mm->measures.kickTouched = true;
    TouchedBy(t);
}

// Rolls a number up to n against a threshold built from rating and tiredness. pType is 1 for the
// user's team and 2 for the other; side is 1 when the player's team is on offence and 2 when it
// defends.
bool BallScript::determineCatch(PlayerAI* recScript, int pType, int side) {
    MatchManager* mm = Match();
    if (!recScript) return false;
    KESTRUNE_GUARD_OR(mm, false);
    const plat::Vector3 pos = Transform()->position();
    // Beyond these bounds a touch is never a catch, whatever the rating.
    if (pos.z > 52.5f || std::fabs(pos.x) > 13.1f) return false;
    // During runningPat the defending team cannot catch, whichever team that is.
    if (mm->runningPat && ((pType == 2 && mm->IsUserOnOffense()) || (pType == 1 && mm->IsUserOnDefense())))
        return false;
    // Fatigue raises the threshold only below 85. Catching 80 with fatigue 75.5 gives 20 + 9 = 29;
    // with fatigue 90 it stays at 20.
    const int threshold =
        100 - recScript->getCatching() + std::max(0, static_cast<int>(std::trunc(85.0f - recScript->fatigue)));
    const int d = mm->difficulty;
    // At difficulty 7 the user's team gets n = 154 on offence and 54 on defence, the other team
    // 136 and 26. A threshold of 29 is therefore out of reach for that last case.
    int n = 0;
    if (pType == 1)
        n = side == 1 ? 2 * d + 140 : 2 * d + 40;
    else
        n = side == 1 ? 150 - 2 * d : 40 - 2 * d;
    const int r = engine().Gameplay().Range(0, n);
    return r > threshold;
}

// Decides what a touch means from the onside flag first, then the ball state. A branch that gives
// the ball to the player does so through takes(); a touch that means nothing just returns.
void BallScript::TouchedBy(PlayerAI* t) {
    MatchManager* mm = Match();
    PlayersManager* players = Players();
    PlayManager* play = Play();
    if (!t) return;
    KESTRUNE_GUARD(mm && players && play);
    const bool userOffence = mm->IsUserOnOffense();
    auto takes = [&] { players->SetBallHolder(t->object(), t->onUserTeam); };
    const PlayType type = play->playType;
    MatchStatsManager* stats = mm->matchStatsManager.get();

    // 1. An onside kick: the kicking side always keeps it; the receivers fumble it now and then.
    if (mm->onsideKick && !play->playOver) {
        const bool kickingSide = t->onUserTeam == userOffence;
        // The roll is made only for the receiving side, so a touch by the kicking side draws no
        // random number.
        if (!kickingSide && engine().Gameplay().Range(0, 100) < 15) {
            players->ResetCatchTypes();
            plat::Object* b = Transform();
            b->SetPosition(b->position() + plat::Vector3(-1.0f, 0.0f, -1.0f));
            players->ResetIgnoreCollision();
            mm->ballState = BallState::Loose;
            // Nobody holds the ball now. While the onside flag stays set and the play runs, the
            // next touch comes through this block again, not the Loose case.
            return;
        }
        takes();
        return;
    }

    const HashIDs* ids = Ids(mm);
    switch (mm->ballState) {
        case BallState::PassInAir: {
            // Without a catch type set in the animator the touch is ignored: no roll, no drop and
            // no knockdown.
            if (!t->anim || !ids || t->anim->GetInteger(ids->catchTypeInt) < 1) return;
            const int pType = t->onUserTeam ? 1 : 2;
            const int side = t->onUserTeam == userOffence ? 1 : 2;
            // The roll comes before the play type test, so it can use up a random number even when
            // the play is not a pass. Swapping the two would shift later rolls.
            const bool caught = determineCatch(t, pType, side);
            if (type != PlayType::Pass) return;
            // True when the toucher belongs to the home team: with the user away, both sides are
            // false for an opposing player, which makes them equal.
            const bool home = t->onUserTeam == mm->userIsHomeTeam;
            if (caught) {
                const int row = t->indexOnTeam;
                // The two branches below handle interceptions only; a catch by the offence goes
                // straight on to takes().
                if (!userOffence && t->onUserTeam) {
                    if (stats) {
                        // The interception is charged to the player in slot 5 of the team that
                        // threw.
                        if (const PlayerAI* qb = players->curCompScriptRef[5].get())
                            TeamStats::Add(stats->compTeamStats.qbInts, qb->indexOnTeam, 1);
                        TeamStats::Add(stats->userTeamStats.ints, row, 1);
                    }
                    if (mm->soundOn && mm->userIsHomeTeam && mm->qbAudioScript) mm->qbAudioScript->playCrowdCheer();
                    if (MatchBanner::self) MatchBanner::self->ShowMessage("INTERCEPTION");
                    if (mm->announcerScript) mm->announcerScript->PlayInterception();
                    if (players->userPlayer && players->userPlayer.get() == t->object()) {
                        if (stats) ++stats->userInts;
                        // The fallback of 7 still passes the test below, so the achievement can be
                        // earned without PersistentData.
                        const int difficulty = PersistentData::pd ? PersistentData::pd->difficulty : 7;
                        if (difficulty <= 7 && AchievementManager::am) AchievementManager::am->EarnAchievement(9);
                    }
                } else if (userOffence && !t->onUserTeam) {
                    if (mm->soundOn && !mm->userIsHomeTeam && mm->qbAudioScript) mm->qbAudioScript->playCrowdCheer();
                    if (stats) {
                        if (const PlayerAI* qb = players->curUserScriptRef[5].get())
                            TeamStats::Add(stats->userTeamStats.qbInts, qb->indexOnTeam, 1);
                        TeamStats::Add(stats->compTeamStats.ints, row, 1);
                    }
                    if (mm->announcerScript) mm->announcerScript->PlayInterception();
                    if (MatchBanner::self) MatchBanner::self->ShowMessage("INTERCEPTION");
                    if (players->userPlayerP2 && players->userPlayerP2.get() == t->object() && stats)
                        ++stats->userIntsP2;
                }
                if (t->onUserTeam != userOffence) mm->measures.interceptor = InterceptorOf(*t, players->passTarget.get());
                takes();
                PlayBallSound(2);
                return;
            }
            // A failed catch is a knockdown for a defender and a drop for the offence. The ball
            // state is not changed here, so another player can still reach the pass and roll.
            if (stats) {
                if (userOffence && !t->onUserTeam) TeamStats::Add(stats->compTeamStats.knockDowns, t->indexOnTeam, 1);
                if (!userOffence && t->onUserTeam) TeamStats::Add(stats->userTeamStats.knockDowns, t->indexOnTeam, 1);
            }
            PlayBallSound(0);
            if (mm->soundOn && home && mm->qbAudioScript) mm->qbAudioScript->playCrowdBoo();
            if (stats) {
                if (userOffence && t->onUserTeam) {
                    ++stats->droppedPasses;
                    TeamStats::Add(stats->userTeamStats.drops, t->indexOnTeam, 1);
                    if (mm->announcerScript) mm->announcerScript->PlayDroppedPass(stats->droppedPasses);
                } else if (!userOffence && !t->onUserTeam) {
                    ++stats->droppedPassesP2;
                    TeamStats::Add(stats->compTeamStats.drops, t->indexOnTeam, 1);
                    if (mm->announcerScript) mm->announcerScript->PlayDroppedPass(stats->droppedPassesP2);
                }
            }
            return;
        }
        // A snapped or tossed ball is in this state and goes to the first player who touches it,
        // without a roll.
        case BallState::InTransit:
            takes();
            return;
        case BallState::Loose:
            if (!play->playOver) {
                if (!t->anim || !ids) return;
                const int state = t->anim->GetCurrentStateInfo(0).fullPathHash;
                // Only a player who is idle or in locomotion on layer 0 can pick up a loose ball;
                // other animations ignore the touch.
                if (state != ids->locomotionState && state != ids->idleState) return;
                if (type == PlayType::Punt && t->onOffense) {
                    mm->EndPlay(PlayEndType::OOB);  // downed where it lies
                    return;
                }
                // Kicks are picked up at once, ahead of the fumble timer test.
                if (type == PlayType::Kickoff || type == PlayType::Punt) {
                    takes();
                    return;
                }
                // Other loose balls cannot be recovered until fumbleTimer reaches 16.
                if (mm->fumbleTimer < 16) return;
                // Only a recovery by the defence is counted; the offence regains its own ball
                // without a statistic.
                if ((type == PlayType::Run || type == PlayType::Pass) && stats) {
                    if (!userOffence && t->onUserTeam) TeamStats::Add(stats->userTeamStats.fumRec, t->indexOnTeam, 1);
                    if (userOffence && !t->onUserTeam) TeamStats::Add(stats->compTeamStats.fumRec, t->indexOnTeam, 1);
                }
                takes();
                return;
            }
            // A loose ball after the play is over is treated like the remaining states.
            [[fallthrough]];
        default:
            // In the remaining states only kickoffs and punts can be taken, so touching a kicked
            // field goal gives nobody the ball.
            if (type == PlayType::Kickoff || type == PlayType::Punt) takes();
            return;
    }
}

}  // namespace kestrune
