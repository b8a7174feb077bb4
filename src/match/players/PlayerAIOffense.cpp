// The computer's attacking players without the ball: routes, run and pass blocking, holding a
// block, chasing a loose ball or a punt, pursuit after a turnover and the sideline guard.
#include "match/FieldGeometry.h"
#include "match/BallScript.h"
#include "match/BlockZoneScript.h"
#include "platform/animation/Animator.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerMatchLinks.h"
#include "match/players/PlayerThink.h"

namespace kestrune {

namespace {


plat::Vector3 BallPosition(const PlayersManager& pm) {
    const BallScript* ball = pm.ballScript.get();
    return ball ? ball->Transform()->position() : plat::Vector3::zero();
}

bool IsZero(plat::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// Ends p's block with its partner: both free, both animators out of the block.
void EndBlock(PlayerAI& p, bool partnerSheds) {
    const HashIDs* h = PlayerAI::hash.get();
    PlayerAI* partner = p.inBlockWithScript.get();
    p.isBlocking = false;
    p.reachedGoal = false;
    if (p.anim && h) p.anim->SetBool(h->isBlockingBool, false);
    if (!partner) return;
    partner->isBlocking = false;
    if (partnerSheds) partner->BreakOutOfBlock();
    if (partner->anim && h) partner->anim->SetBool(h->isBlockingBool, false);
}

}  // namespace

namespace players {

// After a turnover a block ends when its length has run out or the two have come apart.
// Both sides run this, so nobody stays locked in a block for the rest of the play.
void HoldBlockAfterTurnover(PlayerAI& p) {
    PlayerAI* partner = p.inBlockWithScript.get();
    if (partner) Face(p, Pos(*partner) - Pos(p));
    p.blockDuration -= 4;
    if (p.blockDuration < 1 || !partner || plat::Vector3::Distance(Pos(p), Pos(*partner)) > 1.5f)
        EndBlock(p, false);
}

}  // namespace players

void PlayerAI::runOffense() {
    PlayersManager* pm = players::Manager(*this);
    MatchManager* mm = players::Match(*this);
    if (!pm || !mm || !hash || !anim || !trans) return;
    const HashIDs& h = *hash;
    PlayerAI* carrier = players::Carrier(*pm);
    const plat::Vector3 me = trans->position();

    // A. After a turnover the whole side hunts the new carrier.
    if (mm->turnover) {
        if (isBlocking && anim->GetInteger(h.runnerActionInt) == 0) {
            players::HoldBlockAfterTurnover(*this);
        } else if (checkForBeginTackle() || checkForApplyTackle()) {
            return;
        } else if (carrier) {
            const plat::Vector3 c = players::Pos(*carrier);
            target = carrier->anim && carrier->anim->GetFloat(h.speedFloat) != 0.0f
                         ? players::PursuitPoint(me, c, players::Fwd(*carrier), plat::Vector3::back())
                         : c;
            bool clamped = false;
            if (target.x > field::kInsideSideline) target.x = field::kInsideSideline, clamped = true;
            if (target.x < -field::kInsideSideline) target.x = -field::kInsideSideline, clamped = true;
            if (target.z > 52.5f) target.z = 52.5f, clamped = true;
            if (target.z < -4.5f) target.z = -4.5f, clamped = true;
            if (clamped) target.y = 0.0f;
            if (carrier->isTackled) target = me;
        } else {
            target = BallPosition(*pm);
        }
        velocity = plat::Vector3::Distance(me, target) > 0.2f ? 1.0f : 0.0f;
        return;
    }

    const PlayType playType = players::CurrentPlayType(*this);
    const bool headingForCatch = forceMove && !disableRotation && mm->ballState != BallState::Dead;
    if (!headingForCatch) {
        // B.
        if (anim->GetInteger(h.catchTypeInt) != 0 && mm->ballState == BallState::Dead) {
            anim->SetInteger(h.catchTypeInt, 0);
            reachedGoal = true;
        } else if (isBlocking) {
            blockDuration -= 4;
            if (PlayerAI* partner = inBlockWithScript.get(); partner && partner->trans) {
                const plat::Vector3 p = partner->trans->position();
                players::Face(*this, p - me);
                const plat::Vector3 front = p + partner->trans->forward() * 0.5f;
                trans->SetPosition(players::Flat(plat::Vector3::LerpUnclamped(me, front, 0.3f)));
            }
            if (blockDuration <= 0) EndBlock(*this, true);
        } else if (mm->ballState == BallState::Loose ||
                   ((playType == PlayType::Punt || mm->onsideKick) && pm->ballThrown)) {
            target = BallPosition(*pm);
        } else if (lookForBlockers) {
            // While nobody holds the ball the lead zone is parked off the field: do not run to it.
            if (!inBlockZone && carrier && pm->blockZone) {
                target = pm->blockZone->position() + plat::Vector3(0, 0, 2);
            } else {
                target = findBlockTarget();
                const int slot = indexInFormation;
                if (mm->playTimer <= 59 && slot >= 0 && slot <= 4 && !IsZero(target)) {
                    const plat::Vector3 dir = players::SafeNormalize(target - me);
                    if (std::abs(plat::Vector3::Dot(dir, trans->forward())) < 0.75f) {
                        disableRotation = true;
                        trans->SetRotation(plat::Quaternion::Euler(0.0f, slot * 15.0f - 30.0f, 0.0f));
                        target = me;
                    }
                } else {
                    disableRotation = false;
                }
                reachedGoal = false;
                if (IsZero(target)) {
                    switch (blockType) {
                        case 5:
                            target = me;
                            reachedGoal = true;
                            trans->SetRotation(plat::Quaternion::Euler(0.0f, 0.0f, 1.0f));
                            break;
                        case 2: target = me; break;
                        case 1:
                            if (carrier) {
                                BlockZoneScript* zone = pm->blockScript.get();
                                if (posInBlockForm == -1) {
                                    target = players::Pos(*carrier) + plat::Vector3(0, 0, 3);
                                    if (zone) posInBlockForm = zone->FindBlockPosition(me);
                                } else if (zone && posInBlockForm >= 0 && posInBlockForm < BlockZoneScript::kSlots &&
                                           zone->blockPos[posInBlockForm]) {
                                    target = zone->blockPos[posInBlockForm]->position();
                                    reachedGoal = plat::Vector3::Distance(me, target) < 0.2f;
                                }
                            } else {
                                target = BallPosition(*pm);
                            }
                            break;
                        default:
                            // Nobody to block: stand rather than run to the field's origin.
                            target = me;
                            break;
                    }
                }
            }
        }
    } else {
        // C.
        CatchApproach();
    }

    // D. The common tail.
    if (reachedGoal) {
        velocity = 0.0f;
    } else if (plat::Vector3::Distance(me, target) > 0.25f) {
        velocity = 1.0f;
    } else if (forceMove) {
        reachedGoal = true;
        const players::Side& offence = players::OffenceSide(*pm, *mm);
        if (PlayerAI* qb = offence[5].get(); qb && qb != this) players::Face(*this, players::Pos(*qb) - me);
        velocity = 0.0f;
    } else {
        pathIndex += 3;
        if (pathIndex >= static_cast<int>(path.size())) {
            velocity = 1.0f;
            switch (blockType) {
                case 0:
                    if (playType == PlayType::Pass)
                        target = plat::Vector3(me.x < 0.0f ? 18.0f : -18.0f, 0.0f,
                                               me.z + players::RollFloat(engine(), 0.0f, 3.0f));
                    else
                        lookForBlockers = true;
                    break;
                case 1:
                    velocity = 0.0f;
                    lookForBlockers = true;
                    break;
                case 3:
                    blockType = 5;
                    anim->SetInteger(h.blockTypeInt, 5);
                    disableRotation = true;
                    target = me;
                    EnableNormalBlocking();
                    lookForBlockers = true;
                    break;
                case 4:
                    target = me;
                    reachedGoal = true;
                    disableRotation = true;
                    lookForBlockers = false;
                    break;
                default: lookForBlockers = true; break;
            }
        } else {
            velocity = 1.0f;
            if (coveringPlayerScript && me.z > mm->ballOn) coveringPlayerScript->stunDur = getStunDuration();
            const size_t i = static_cast<size_t>(pathIndex);
            target = plat::Vector3(path[i] * 0.5f + mm->ballOnHash, 0.0f,
                                   mm->ballOn + (i + 1 < path.size() ? path[i + 1] : 0) * 0.5f);
            speedMod = (i + 2 < path.size() ? path[i + 2] : 0) * 0.1f;
        }
    }

    // E. Receivers on pass plays stay in bounds.
    if (playType == PlayType::Pass && !forceMove) {
        if (me.z > 52.5f)
            target = plat::Vector3(me.x < 0.0f ? 18.0f : -18.0f, 0.0f, 52.0f - players::RollFloat(engine(), 0.0f, 4.3f));
        else if (me.x < -field::kInsideSideline)
            target = plat::Vector3(18.0f, 0.0f, std::max(mm->ballOn, me.z + players::RollFloat(engine(), 0.0f, 10.0f)));
        else if (me.x > field::kInsideSideline)
            target = plat::Vector3(-18.0f, 0.0f, std::max(mm->ballOn, me.z + players::RollFloat(engine(), 0.0f, 10.0f)));
    }
}

plat::Vector3 PlayerAI::findBlockTarget() {
    PlayersManager* pm = players::Manager(*this);
    MatchManager* mm = players::Match(*this);
    if (!pm || !mm) return plat::Vector3::zero();
    const bool turnover = mm->turnover;
    // Without a turnover the defence; after one, the side that started the play with the ball.
    const bool userOnOffense = mm->IsUserOnOffense();
    const players::Side& candidates =
        (userOnOffense != turnover) ? pm->curCompScriptRef : pm->curUserScriptRef;
    const PlayType playType = players::CurrentPlayType(*this);
    float r = playType == PlayType::Kickoff ? 12.0f : 100.0f;
    const plat::Vector3 me = players::Pos(*this);
    PlayerAI* choice = nullptr;
    for (const plat::Ref<PlayerAI>& ref : candidates) {
        PlayerAI* o = ref.get();
        if (!o || o == this) continue;
        const float d = plat::Vector3::Distance(me, players::Pos(*o));
        if (!(o->inBlockZone || turnover)) continue;
        if (!(d < r)) continue;
        if (!(d < o->distanceToBlocker || turnover)) continue;
        if (inBlockWith && inBlockWith.get() == o->object()) continue;
        if (o->isBlocking) continue;
        if (!(o->defType == 3 || pm->convergeOnBall)) continue;
        if (o->tackleType != 0) continue;
        choice = o;
        r = d;
    }
    if (!choice) {
        blockTarget = nullptr;
        return plat::Vector3::zero();
    }
    blockTarget = choice;
    choice->distanceToBlocker = r;
    float f = 0.6f;
    if (turnover)
        f = 0.5f;
    else if (playType != PlayType::Pass || pm->ballThrown)
        f = 0.9f;
    return players::Pos(*choice) + players::Fwd(*choice) * (r * f);
}

void PlayerAI::EnableNormalBlocking() { StartRoutine(EnableNormalBlockingAfter(0.01f)); }

plat::Routine PlayerAI::EnableNormalBlockingAfter(float delay) {
    co_await plat::WaitGame(delay);
    blockType = 1;
    if (anim && hash) anim->SetInteger(hash->blockTypeInt, 1);
}

}  // namespace kestrune
