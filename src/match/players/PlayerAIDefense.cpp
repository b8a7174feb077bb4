// The computer's defenders: coverage, rush and hold assignments, the reaction to a run,
// pursuit, convergence on a pass or kick, kick returns, and after a turnover the returner and
// his escorts.
#include <algorithm>

#include "match/FieldGeometry.h"
#include "match/BallScript.h"
#include "match/BlockZoneScript.h"
#include "match/MatchStatsManager.h"
#include "platform/animation/Animator.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerMatchLinks.h"
#include "match/players/PlayerThink.h"

namespace kestrune {

namespace {

bool IsZero(plat::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

plat::Vector3 BallPosition(const PlayersManager& pm) {
    const BallScript* ball = pm.ballScript ? pm.ballScript.get() : BallScript::self.get();
    return ball ? ball->Transform()->position() : plat::Vector3::zero();
}

}  // namespace

// Sets how long this defender takes to react to a run. CountDownReaction takes 4 off reactionTimer
// each step and sets killBH when it runs out, which lets the chase begin. On a pass play killBH is
// set at once and the timer is left alone.
void PlayerAI::detectHandoff() {
    speedMod = 0.0f;
    const MatchManager* mm = players::Match(*this);
    if (!mm) return;
    if (players::CurrentPlayType(*this) == PlayType::Pass) {
        killBH = true;
        return;
    }
    int a = 0;
    if (players::Pos(*this).z < mm->ballOn + 1.0f) {
        a = 1;
    } else {
        const MatchStatsManager* st = matchStatsManager ? matchStatsManager.get() : MatchStatsManager::instance.get();
        const int u = engine().Gameplay().Range(0, 100 - awareness);
        // Rushing yards shorten the delay and passes in a row lengthen it, by at most 10. With a
        // roll of 10 in quarter 2, 45 yards and 3 passes, a defender on the user's team gets 10 +
        // 60 - 45 + 3 = 28, which is seven steps.
        if (onUserTeam)
            a = u + 30 * mm->quarter - (st ? st->cRushYards : 0) + std::min(10, st ? st->compConseqPassPlays : 0);
        else
            a = u + 35 * mm->quarter - (st ? st->uRushYards : 0) + static_cast<int>(mm->difficulty * 1.5f) +
                std::min(10, st ? st->conseqPassPlays : 0);
    }
    // CountDownReaction ignores a timer at zero, so without the floor of 1 the chase would not be
    // triggered. The cap of 35 runs out on the ninth step.
    reactionTimer = std::clamp(a, 1, 35);
}

namespace {

void CountDownReaction(PlayerAI& p) {
    if (p.reactionTimer <= 0) return;
    p.reactionTimer -= 4;
    if (p.reactionTimer <= 0) p.killBH = true;
}

// After a turnover the new carrier runs from the tacklers and his side escorts him.
void PlayAfterTurnover(PlayerAI& p, const HashIDs& h, const PlayersManager& pm, PlayerAI* carrier,
                       plat::Vector3 me) {
    if (carrier == &p) {
        // MovementManagement skips SetRotation while this flag is set, so the new carrier could
        // not turn to run.
        p.disableRotation = false;
        p.target = players::EvadeTarget(p, p.findPotTacklers(), -2.0f, -80.0f);
        return;
    }
    if (p.isBlocking && p.anim->GetInteger(h.runnerActionInt) == 0) {
        // An escort's block ends by its length too.
        players::HoldBlockAfterTurnover(p);
        return;
    }
    // After a turnover findBlockTarget searches the side that started the play with the ball. It
    // returns exactly zero when nobody qualifies, and the escort positions below take over.
    p.target = p.findBlockTarget();
    p.reachedGoal = false;
    if (!IsZero(p.target)) return;
    BlockZoneScript* zone = pm.blockScript.get();
    if (!carrier) {
        p.target = BallPosition(pm);
    } else if (p.posInBlockForm == -1) {
        // A slot of -1 means none is assigned yet. He heads for a point 3 behind the carrier and
        // asks for a slot, which the branch below can use from the next step. Without a zone he
        // keeps to this point.
        p.target = players::Pos(*carrier) - plat::Vector3(0, 0, 3);
        if (zone) p.posInBlockForm = zone->FindBlockPosition(me);
    } else if (zone && p.posInBlockForm >= 0 && p.posInBlockForm < BlockZoneScript::kSlots &&
               zone->blockPos[p.posInBlockForm]) {
        const plat::Object* slot = zone->blockPos[p.posInBlockForm].get();
        p.target = slot->position() + slot->forward();
    }
}

// Runs at the carrier's pursuit point while he moves, kept on the field.
void ChaseCarrier(PlayerAI& p, const HashIDs& h, const PlayerAI& carrier, plat::Vector3 me) {
    const plat::Vector3 c = players::Pos(carrier);
    p.target = carrier.anim && carrier.anim->GetFloat(h.speedFloat) != 0.0f
                   ? players::PursuitPoint(me, c, players::Fwd(carrier), plat::Vector3::forward())
                   : c;
    p.target.x = std::clamp(p.target.x, -field::kInsideSideline, field::kInsideSideline);
    p.target.z = std::clamp(p.target.z, -4.5f, 47.5f);
    // Comes after the clamps so that a defender standing outside those limits is not pulled back.
    // A target at his own position makes MoveToTarget stop him.
    if (carrier.isTackled) p.target = me;
}

// Converges on where a kick or a pass downfield comes down; on a kickoff the coverage keeps its
// wall a few yards short of the spot.
void ConvergeOnLandingSpot(PlayerAI& p, const PlayersManager& pm, const MatchManager& mm, plat::Vector3 me,
                           PlayType playType) {
    const bool kickoff = playType == PlayType::Kickoff;
    const bool punt = playType == PlayType::Punt;
    const plat::Vector3 spot = pm.passDestination;
    p.target = spot;
    if (kickoff && p.defType != 4 && !mm.onsideKick) {
        // The second path entry is a sideways offset from the spot. With the spot at x 4, z 20 and
        // an offset of -6, the target is x -2, z 15. A shorter path gives no offset.
        const float wall = p.path.size() > 1 ? static_cast<float>(p.path[1]) : 0.0f;
        p.target = plat::Vector3(spot.x + wall, 0.0f, spot.z - 5.0f);
    }
    if (kickoff || punt) {
        if (punt && p.target.z > 43.0f)
            p.target.z = 43.0f;
        else if (p.target.x < -12.75f)
            p.target.x = -12.75f;
        else if (p.target.x > 12.75f)
            p.target.x = 12.75f;
    }
    // MoveToTarget counts anyone within 0.3 as arrived and stops him, so this snap covers the last
    // bit.
    if ((mm.ballState == BallState::PassInAir || mm.ballState == BallState::Kicked) &&
        plat::Vector3::Distance(me, p.target) < 0.3f)
        p.trans->SetPosition(p.target);
    p.CheckForInt();
}

// A zone defender shadows the receiver in his zone, else holds his spot facing the carrier.
void CoverZone(PlayerAI& p, const PlayersManager& pm, PlayerAI* carrier, plat::Vector3 me) {
    const int i = p.findRecInZone();
    const players::Side& others = players::OtherSide(pm, p.onUserTeam);
    if (i >= 0 && others[static_cast<size_t>(i)]) {
        // One unit deeper than the receiver and one towards the middle from the defender's home
        // side. With home at x 8 and the receiver at x 10, z 20, the target is x 9, z 21.
        p.target = players::Pos(*others[static_cast<size_t>(i)]) + plat::Vector3(0, 0, 1) +
                   plat::Vector3(p.homePos.x > 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f);
    } else if (plat::Vector3::Distance(me, p.homePos) < 0.3f && carrier) {
        p.trans->SetPosition(p.homePos);
        players::Face(p, players::Pos(*carrier) - p.homePos);
    } else {
        p.target = p.homePos;
    }
}

// A man defender waits at the line for a receiver behind it, then trails him on the inside.
void CoverMan(PlayerAI& p, const MatchManager& mm, plat::Vector3 me) {
    const plat::Object* rec = p.coverageOn.get();
    if (!rec) return;
    const plat::Vector3 r = rec->position();
    if (plat::Vector3::Distance(me, r) < 0.4f) {
        p.target = me;
    } else if (r.z < mm.ballOn && mm.playTimer >= 51) {
        const plat::Vector3 q(r.x, 0.0f, mm.ballOn + 3.0f);
        if (plat::Vector3::Distance(me, q) < 0.15f) {
            p.target = me;
            players::Face(p, r - me);
        } else {
            p.target = q;
        }
    } else {
        // The cushion shrinks with the play timer: 3 units at 60, 1 at 120, almost nothing at 149,
        // then a fixed 0.5 from 150 on.
        const float k = mm.playTimer <= 149 ? (150.0f - mm.playTimer) / 30.0f : 0.5f;
        p.target = r + plat::Vector3(0, 0, k);
        p.target.x += p.target.x > 0.0f ? -0.5f : 0.5f;
    }
}

// Before the throw each defender keeps to his assignment: rush, zone or man.
void KeepAssignment(PlayerAI& p, const PlayersManager& pm, const MatchManager& mm, PlayerAI* carrier,
                    plat::Vector3 me) {
    switch (p.defType) {
        case 3:
            // A rusher first runs to the target he already has. On arrival killBH hands him to
            // ChaseCarrier from the next step, provided there is a carrier and he is not blocking.
            if (plat::Vector3::Distance(me, p.target) < 0.3f) {
                p.killBH = true;
                p.target = BallPosition(pm);
            }
            break;
        case 2: CoverZone(p, pm, carrier, me); break;
        case 1: CoverMan(p, mm, me); break;
        default: break;
    }
}

// Picks this step's target while the defence is still defending. Returns false when a tackle
// began or landed instead: that ends the step.
bool DefendThePlay(PlayerAI& p, const HashIDs& h, const PlayersManager& pm, const MatchManager& mm,
                   PlayerAI* carrier, plat::Vector3 me, PlayType playType) {
    // The first matching branch wins, so their order matters: a loose ball comes before tackling,
    // tackling before pursuit, pursuit before coverage. When none matches, as after a short throw
    // with killBH unset, the target from an earlier step stands.
    const bool loose = mm.ballState == BallState::Loose;
    const bool kickoff = playType == PlayType::Kickoff;
    const bool punt = playType == PlayType::Punt;
    if (p.defType != 4 && !kickoff && (loose || (punt && pm.ballThrown))) {
        p.target = BallPosition(pm);
    } else if (loose && ((p.defType == 4 && kickoff) || mm.onsideKick)) {
        p.target = BallPosition(pm);
    } else if (p.checkForBeginTackle() || p.checkForApplyTackle()) {
        return false;
    } else if (p.killBH && carrier && !p.isBlocking) {
        ChaseCarrier(p, h, *carrier, me);
    } else if ((mm.ballState == BallState::Kicked && (kickoff || punt)) ||
               (mm.ballState == BallState::PassInAir && pm.passDestination.z > mm.ballOn)) {
        ConvergeOnLandingSpot(p, pm, mm, me, playType);
    } else if (!pm.ballThrown) {
        KeepAssignment(p, pm, mm, carrier, me);
    }
    return true;
}

// Runs to the target unless there, locked to a block partner, or stunned.
void MoveToTarget(PlayerAI& p, const HashIDs& h) {
    if (p.isBlocking && p.anim->GetInteger(h.runnerActionInt) == 0)
        if (PlayerAI* partner = p.inBlockWithScript.get()) {
            p.target = players::Pos(*partner);
            // MovementManagement does not turn a blocking player, so he is turned to his partner
            // here.
            players::Face(p, p.target - p.trans->position());
        }
    // Reads the position afresh, because the snaps in the coverage code may have moved him during
    // this step.
    const float d = plat::Vector3::Distance(p.trans->position(), p.target);
    if (d < 0.3f) {
        p.velocity = 0.0f;
        p.reachedGoal = true;
    } else {
        p.velocity = 1.0f;
        p.reachedGoal = false;
    }
    // Zero still counts as stunned: a value of 8 holds him for three steps (8, 4, 0) and ends at
    // -4. RunToNextRoutePoint sets it on the man covering a receiver.
    if (p.stunDur >= 0) {
        p.stunDur -= 4;
        p.velocity = 0.0f;
    }
}

}  // namespace

void PlayerAI::runDefense() {
    PlayersManager* pm = players::Manager(*this);
    MatchManager* mm = players::Match(*this);
    if (!pm || !mm || !hash || !anim || !trans) return;
    const HashIDs& h = *hash;
    PlayerAI* carrier = players::Carrier(*pm);
    const plat::Vector3 me = trans->position();
    const PlayType playType = players::CurrentPlayType(*this);

    // Cleared first because a tackle ends the step before MoveToTarget, which would otherwise set
    // it from the distance to the target.
    velocity = 0.0f;
    // Runs before the target is chosen, so a timer that ends now can start the chase in this same
    // step.
    CountDownReaction(*this);
    if (mm->turnover)
        PlayAfterTurnover(*this, h, *pm, carrier, me);
    else if (!DefendThePlay(*this, h, *pm, *mm, carrier, me, playType))
        return;
    MoveToTarget(*this, h);
}

int PlayerAI::findRecInZone() {
    const PlayersManager* pm = players::Manager(*this);
    if (!pm) return -1;
    const players::Side& others = players::OtherSide(*pm, onUserTeam);
    int choice = -1;
    float best = 10000.0f;
    float choiceZ = 0.0f;
    const plat::Vector3 me = players::Pos(*this);
    const bool db = position == "DB";
    for (int slot = 6; slot <= 10; ++slot) {
        const PlayerAI* r = others[static_cast<size_t>(slot)].get();
        if (!r || !r->trans) continue;
        const plat::Vector3 p = r->trans->position();
        if (!(p.x > topLeft.x && p.x < topRight.x && p.z < topLeft.z && p.z > botLeft.z)) continue;
        const float d = plat::Vector3::Distance(me, p);
        if (!(d < best)) continue;
        // For a DB a nearer receiver replaces the choice only if he is deeper too. If slot 6 is 5
        // away at z 20 and slot 7 is 3 away at z 15, a DB stays with slot 6 and other positions
        // take slot 7.
        if (choice == -1 || p.z > choiceZ || !db) {
            choice = slot;
            best = d;
            choiceZ = p.z;
        }
    }
    return choice;
}

}  // namespace kestrune
