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
    const BallScript* ball = pm.ballScript.get();
    return ball ? ball->Transform()->position() : plat::Vector3::zero();
}

}  // namespace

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
        const MatchStatsManager* st = matchStatsManager.get();
        const int u = engine().Gameplay().Range(0, 100 - awareness);
        if (onUserTeam)
            a = u + 30 * mm->quarter - (st ? st->cRushYards : 0) + std::min(10, st ? st->compConseqPassPlays : 0);
        else
            a = u + 35 * mm->quarter - (st ? st->uRushYards : 0) + static_cast<int>(mm->difficulty * 1.5f) +
                std::min(10, st ? st->conseqPassPlays : 0);
    }
    reactionTimer = std::clamp(a, 1, 35);
}

void PlayerAI::runDefense() {
    PlayersManager* pm = players::Manager(*this);
    MatchManager* mm = players::Match(*this);
    if (!pm || !mm || !hash || !anim || !trans) return;
    const HashIDs& h = *hash;
    PlayerAI* carrier = players::Carrier(*pm);
    const plat::Vector3 me = trans->position();
    const PlayType playType = players::CurrentPlayType(*this);

    velocity = 0.0f;
    if (reactionTimer > 0) {
        reactionTimer -= 4;
        if (reactionTimer <= 0) killBH = true;
    }

    if (mm->turnover) {
        if (carrier == this) {
            disableRotation = false;
            target = players::EvadeTarget(*this, findPotTacklers(), -2.0f, -80.0f);
        } else if (isBlocking && anim->GetInteger(h.runnerActionInt) == 0) {
            // An escort's block ends by its length too.
            players::HoldBlockAfterTurnover(*this);
        } else {
            target = findBlockTarget();
            reachedGoal = false;
            if (IsZero(target)) {
                BlockZoneScript* zone = pm->blockScript.get();
                if (!carrier) {
                    target = BallPosition(*pm);
                } else if (posInBlockForm == -1) {
                    target = players::Pos(*carrier) - plat::Vector3(0, 0, 3);
                    if (zone) posInBlockForm = zone->FindBlockPosition(me);
                } else if (zone && posInBlockForm >= 0 && posInBlockForm < BlockZoneScript::kSlots &&
                           zone->blockPos[posInBlockForm]) {
                    const plat::Object* slot = zone->blockPos[posInBlockForm].get();
                    target = slot->position() + slot->forward();
                }
            }
        }
    } else {
        const bool loose = mm->ballState == BallState::Loose;
        const bool kickoff = playType == PlayType::Kickoff;
        const bool punt = playType == PlayType::Punt;
        if (defType != 4 && !kickoff && (loose || (punt && pm->ballThrown))) {
            target = BallPosition(*pm);
        } else if (loose && ((defType == 4 && kickoff) || mm->onsideKick)) {
            target = BallPosition(*pm);
        } else if (checkForBeginTackle() || checkForApplyTackle()) {
            return;
        } else if (killBH && carrier && !isBlocking) {
            const plat::Vector3 c = players::Pos(*carrier);
            target = carrier->anim && carrier->anim->GetFloat(h.speedFloat) != 0.0f
                         ? players::PursuitPoint(me, c, players::Fwd(*carrier), plat::Vector3::forward())
                         : c;
            target.x = std::clamp(target.x, -field::kInsideSideline, field::kInsideSideline);
            target.z = std::clamp(target.z, -4.5f, 47.5f);
            if (carrier->isTackled) target = me;
        } else if ((mm->ballState == BallState::Kicked && (kickoff || punt)) ||
                   (mm->ballState == BallState::PassInAir && pm->passDestination.z > mm->ballOn)) {
            const plat::Vector3 spot = pm->passDestination;
            target = spot;
            if (kickoff && defType != 4 && !mm->onsideKick) {
                const float wall = path.size() > 1 ? static_cast<float>(path[1]) : 0.0f;
                target = plat::Vector3(spot.x + wall, 0.0f, spot.z - 5.0f);
            }
            if (kickoff || punt) {
                if (punt && target.z > 43.0f)
                    target.z = 43.0f;
                else if (target.x < -12.75f)
                    target.x = -12.75f;
                else if (target.x > 12.75f)
                    target.x = 12.75f;
            }
            if ((mm->ballState == BallState::PassInAir || mm->ballState == BallState::Kicked) &&
                plat::Vector3::Distance(me, target) < 0.3f)
                trans->SetPosition(target);
            CheckForInt();
        } else if (!pm->ballThrown) {
            switch (defType) {
                case 3:
                    if (plat::Vector3::Distance(me, target) < 0.3f) {
                        killBH = true;
                        target = BallPosition(*pm);
                    }
                    break;
                case 2: {
                    const int i = findRecInZone();
                    const players::Side& others = players::OtherSide(*pm, onUserTeam);
                    if (i >= 0 && others[static_cast<size_t>(i)]) {
                        target = players::Pos(*others[static_cast<size_t>(i)]) + plat::Vector3(0, 0, 1) +
                                 plat::Vector3(homePos.x > 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f);
                    } else if (plat::Vector3::Distance(me, homePos) < 0.3f && carrier) {
                        trans->SetPosition(homePos);
                        players::Face(*this, players::Pos(*carrier) - homePos);
                    } else {
                        target = homePos;
                    }
                    break;
                }
                case 1:
                    if (const plat::Object* rec = coverageOn.get()) {
                        const plat::Vector3 r = rec->position();
                        if (plat::Vector3::Distance(me, r) < 0.4f) {
                            target = me;
                        } else if (r.z < mm->ballOn && mm->playTimer >= 51) {
                            const plat::Vector3 q(r.x, 0.0f, mm->ballOn + 3.0f);
                            if (plat::Vector3::Distance(me, q) < 0.15f) {
                                target = me;
                                players::Face(*this, r - me);
                            } else {
                                target = q;
                            }
                        } else {
                            const float k = mm->playTimer <= 149 ? (150.0f - mm->playTimer) / 30.0f : 0.5f;
                            target = r + plat::Vector3(0, 0, k);
                            target.x += target.x > 0.0f ? -0.5f : 0.5f;
                        }
                    }
                    break;
                default: break;
            }
        }
    }

    if (isBlocking && anim->GetInteger(h.runnerActionInt) == 0)
        if (PlayerAI* partner = inBlockWithScript.get()) {
            target = players::Pos(*partner);
            players::Face(*this, target - trans->position());
        }
    const float d = plat::Vector3::Distance(trans->position(), target);
    if (d < 0.3f) {
        velocity = 0.0f;
        reachedGoal = true;
    } else {
        velocity = 1.0f;
        reachedGoal = false;
    }
    if (stunDur >= 0) {
        stunDur -= 4;
        velocity = 0.0f;
    }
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
        if (choice == -1 || p.z > choiceZ || !db) {
            choice = slot;
            best = d;
            choiceZ = p.z;
        }
    }
    return choice;
}

}  // namespace kestrune
