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
    const BallScript* ball = pm.ballScript ? pm.ballScript.get() : BallScript::self.get();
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

namespace {

// Where a chaser runs after the new carrier: his pursuit point while he moves, kept on the field.
plat::Vector3 PursuitTarget(const HashIDs& h, const PlayerAI& carrier, plat::Vector3 me) {
    const plat::Vector3 c = players::Pos(carrier);
    plat::Vector3 target = carrier.anim && carrier.anim->GetFloat(h.speedFloat) != 0.0f
                               ? players::PursuitPoint(me, c, players::Fwd(carrier), plat::Vector3::back())
                               : c;
    bool clamped = false;
    if (target.x > field::kInsideSideline) target.x = field::kInsideSideline, clamped = true;
    if (target.x < -field::kInsideSideline) target.x = -field::kInsideSideline, clamped = true;
    if (target.z > 52.5f) target.z = 52.5f, clamped = true;
    if (target.z < -4.5f) target.z = -4.5f, clamped = true;
    if (clamped) target.y = 0.0f;
    if (carrier.isTackled) target = me;
    return target;
}

// After a turnover the whole side hunts the new carrier.
void HuntAfterTurnover(PlayerAI& p, const HashIDs& h, const PlayersManager& pm, PlayerAI* carrier,
                       plat::Vector3 me) {
    if (p.isBlocking && p.anim->GetInteger(h.runnerActionInt) == 0) {
        players::HoldBlockAfterTurnover(p);
    } else if (p.checkForBeginTackle() || p.checkForApplyTackle()) {
        return;
    } else if (carrier) {
        p.target = PursuitTarget(h, *carrier, me);
    } else {
        p.target = BallPosition(pm);
    }
    p.velocity = plat::Vector3::Distance(me, p.target) > 0.2f ? 1.0f : 0.0f;
}

// Leans into the block partner and sheds him once the block's length has run out.
void HoldBlock(PlayerAI& p, plat::Vector3 me) {
    p.blockDuration -= 4;
    if (PlayerAI* partner = p.inBlockWithScript.get(); partner && partner->trans) {
        const plat::Vector3 at = partner->trans->position();
        players::Face(p, at - me);
        const plat::Vector3 front = at + partner->trans->forward() * 0.5f;
        p.trans->SetPosition(players::Flat(plat::Vector3::LerpUnclamped(me, front, 0.3f)));
    }
    if (p.blockDuration <= 0) EndBlock(p, true);
}

// A lineman who finds his man off to the side early in the play turns to his set angle instead.
void SquareUpEarlyLineman(PlayerAI& p, const MatchManager& mm, plat::Vector3 me) {
    const int slot = p.indexInFormation;
    if (mm.playTimer <= 59 && slot >= 0 && slot <= 4 && !IsZero(p.target)) {
        const plat::Vector3 dir = players::SafeNormalize(p.target - me);
        if (std::abs(plat::Vector3::Dot(dir, p.trans->forward())) < 0.75f) {
            p.disableRotation = true;
            p.trans->SetRotation(plat::Quaternion::Euler(0.0f, slot * 15.0f - 30.0f, 0.0f));
            p.target = me;
        }
    } else {
        p.disableRotation = false;
    }
}

// A run blocker without a man takes his slot in the lead block around the carrier.
void TakeLeadBlockSlot(PlayerAI& p, const PlayersManager& pm, PlayerAI* carrier, plat::Vector3 me) {
    if (!carrier) {
        p.target = BallPosition(pm);
        return;
    }
    BlockZoneScript* zone = pm.blockScript.get();
    if (p.posInBlockForm == -1) {
        p.target = players::Pos(*carrier) + plat::Vector3(0, 0, 3);
        if (zone) p.posInBlockForm = zone->FindBlockPosition(me);
    } else if (zone && p.posInBlockForm >= 0 && p.posInBlockForm < BlockZoneScript::kSlots &&
               zone->blockPos[p.posInBlockForm]) {
        p.target = zone->blockPos[p.posInBlockForm]->position();
        p.reachedGoal = plat::Vector3::Distance(me, p.target) < 0.2f;
    }
}

void WaitWithNobodyToBlock(PlayerAI& p, const PlayersManager& pm, PlayerAI* carrier, plat::Vector3 me) {
    switch (p.blockType) {
        case 5:
            p.target = me;
            p.reachedGoal = true;
            p.trans->SetRotation(plat::Quaternion::Euler(0.0f, 0.0f, 1.0f));
            break;
        case 2: p.target = me; break;
        case 1: TakeLeadBlockSlot(p, pm, carrier, me); break;
        default:
            // Nobody to block: stand rather than run to the field's origin.
            p.target = me;
            break;
    }
}

void LookForBlockTarget(PlayerAI& p, const PlayersManager& pm, const MatchManager& mm, PlayerAI* carrier,
                        plat::Vector3 me) {
    // While nobody holds the ball the lead zone is parked off the field: do not run to it.
    if (!p.inBlockZone && carrier && pm.blockZone) {
        p.target = pm.blockZone->position() + plat::Vector3(0, 0, 2);
        return;
    }
    p.target = p.findBlockTarget();
    SquareUpEarlyLineman(p, mm, me);
    p.reachedGoal = false;
    if (IsZero(p.target)) WaitWithNobodyToBlock(p, pm, carrier, me);
}

// Picks this step's target while the player is not heading for a catch.
void PlayWithoutTheBall(PlayerAI& p, const HashIDs& h, const PlayersManager& pm, const MatchManager& mm,
                        PlayerAI* carrier, plat::Vector3 me, PlayType playType) {
    if (p.anim->GetInteger(h.catchTypeInt) != 0 && mm.ballState == BallState::Dead) {
        p.anim->SetInteger(h.catchTypeInt, 0);
        p.reachedGoal = true;
    } else if (p.isBlocking) {
        HoldBlock(p, me);
    } else if (mm.ballState == BallState::Loose ||
               ((playType == PlayType::Punt || mm.onsideKick) && pm.ballThrown)) {
        p.target = BallPosition(pm);
    } else if (p.lookForBlockers) {
        LookForBlockTarget(p, pm, mm, carrier, me);
    }
}

// At the end of his route each kind of player takes up his next job.
void FinishRoute(PlayerAI& p, const HashIDs& h, plat::Vector3 me, PlayType playType) {
    p.velocity = 1.0f;
    switch (p.blockType) {
        case 0:
            if (playType == PlayType::Pass)
                p.target = plat::Vector3(me.x < 0.0f ? 18.0f : -18.0f, 0.0f,
                                         me.z + players::RollFloat(p.engine(), 0.0f, 3.0f));
            else
                p.lookForBlockers = true;
            break;
        case 1:
            p.velocity = 0.0f;
            p.lookForBlockers = true;
            break;
        case 3:
            p.blockType = 5;
            p.anim->SetInteger(h.blockTypeInt, 5);
            p.disableRotation = true;
            p.target = me;
            p.EnableNormalBlocking();
            p.lookForBlockers = true;
            break;
        case 4:
            p.target = me;
            p.reachedGoal = true;
            p.disableRotation = true;
            p.lookForBlockers = false;
            break;
        default: p.lookForBlockers = true; break;
    }
}

// The next point of the route (side offset, depth, speed, in half-yard and tenth units).
void RunToNextRoutePoint(PlayerAI& p, const MatchManager& mm, plat::Vector3 me) {
    p.velocity = 1.0f;
    if (p.coveringPlayerScript && me.z > mm.ballOn) p.coveringPlayerScript->stunDur = p.getStunDuration();
    const size_t i = static_cast<size_t>(p.pathIndex);
    const auto& path = p.path;
    p.target = plat::Vector3(path[i] * 0.5f + mm.ballOnHash, 0.0f,
                             mm.ballOn + (i + 1 < path.size() ? path[i + 1] : 0) * 0.5f);
    p.speedMod = (i + 2 < path.size() ? path[i + 2] : 0) * 0.1f;
}

// Runs to the target, and on reaching it stops, faces the passer or moves on along the route.
void MoveOnOrder(PlayerAI& p, const HashIDs& h, const PlayersManager& pm, const MatchManager& mm,
                 plat::Vector3 me, PlayType playType) {
    if (p.reachedGoal) {
        p.velocity = 0.0f;
    } else if (plat::Vector3::Distance(me, p.target) > 0.25f) {
        p.velocity = 1.0f;
    } else if (p.forceMove) {
        p.reachedGoal = true;
        const players::Side& offence = players::OffenceSide(pm, mm);
        if (PlayerAI* qb = offence[5].get(); qb && qb != &p) players::Face(p, players::Pos(*qb) - me);
        p.velocity = 0.0f;
    } else {
        p.pathIndex += 3;
        if (p.pathIndex >= static_cast<int>(p.path.size()))
            FinishRoute(p, h, me, playType);
        else
            RunToNextRoutePoint(p, mm, me);
    }
}

// Receivers on pass plays stay in bounds.
void KeepReceiverInBounds(PlayerAI& p, const MatchManager& mm, plat::Vector3 me, PlayType playType) {
    if (playType != PlayType::Pass || p.forceMove) return;
    if (me.z > 52.5f)
        p.target = plat::Vector3(me.x < 0.0f ? 18.0f : -18.0f, 0.0f, 52.0f - players::RollFloat(p.engine(), 0.0f, 4.3f));
    else if (me.x < -field::kInsideSideline)
        p.target = plat::Vector3(18.0f, 0.0f, std::max(mm.ballOn, me.z + players::RollFloat(p.engine(), 0.0f, 10.0f)));
    else if (me.x > field::kInsideSideline)
        p.target = plat::Vector3(-18.0f, 0.0f, std::max(mm.ballOn, me.z + players::RollFloat(p.engine(), 0.0f, 10.0f)));
}

}  // namespace

void PlayerAI::runOffense() {
    PlayersManager* pm = players::Manager(*this);
    MatchManager* mm = players::Match(*this);
    if (!pm || !mm || !hash || !anim || !trans) return;
    const HashIDs& h = *hash;
    PlayerAI* carrier = players::Carrier(*pm);
    const plat::Vector3 me = trans->position();
    if (mm->turnover) {
        HuntAfterTurnover(*this, h, *pm, carrier, me);
        return;
    }
    const PlayType playType = players::CurrentPlayType(*this);
    const bool headingForCatch = forceMove && !disableRotation && mm->ballState != BallState::Dead;
    if (headingForCatch)
        CatchApproach();
    else
        PlayWithoutTheBall(*this, h, *pm, *mm, carrier, me, playType);
    MoveOnOrder(*this, h, *pm, *mm, me, playType);
    KeepReceiverInBounds(*this, *mm, me, playType);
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
