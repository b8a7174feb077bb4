// Possession: who takes the ball and what that changes (turnovers, completions, the ball in the
// hand, the collisions it keeps, blockers and pursuers), the catch reset, team blocking and the
// lead-blocking zone that follows the carrier.
#include "data/PersistentData.h"
#include "match/BallScript.h"
#include "match/FatigueManager.h"
#include "match/FieldObjectsManager.h"
#include "match/MatchManager.h"
#include "match/MatchStatsManager.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Text.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "match/players/PossessionHooks.h"
#include "match/MatchAnnouncer.h"
#include "match/MatchHud.h"

namespace kestrune {

namespace {

const HashIDs* Ids(const MatchManager* mm) {
    if (mm && mm->hash) return mm->hash.get();
    return HashIDs::self.get();
}

BallScript* Ball(const PlayersManager& pm) {
    return pm.ballScript ? pm.ballScript.get() : BallScript::self.get();
}

// Called as the defence takes the ball, before its state changes to held.
TurnoverCause TurnoverCauseNow(const MatchManager& mm, const BallScript* ball) {
    if (mm.fumbleOccured) return TurnoverCause::TackleFumble;
    if (mm.ballState == BallState::PassInAir) return TurnoverCause::Interception;
    if (mm.ballState == BallState::InTransit) return ball && ball->toss ? TurnoverCause::Pitch : TurnoverCause::Snap;
    return TurnoverCause::LooseBall;
}

}  // namespace

PlayersManager::Side& PlayersManager::OffenceList() {
    const bool userOffence = !matchManager || matchManager->IsUserOnOffense();
    return userOffence ? curUserScriptRef : curCompScriptRef;
}

PlayersManager::Side& PlayersManager::DefenceList() {
    const bool userOffence = !matchManager || matchManager->IsUserOnOffense();
    return userOffence ? curCompScriptRef : curUserScriptRef;
}

void PlayersManager::SetBallHolder(plat::Object* go, bool onUserTeam) {
    SetBallHolder(GetPlayerIndex(go), onUserTeam);
}

void PlayersManager::SetBallHolder(int index, bool onUserTeam) {
    MatchManager* mm = matchManager ? matchManager.get() : MatchManager::instance.get();
    PlayManager* play = playManager ? playManager.get() : PlayManager::instance.get();
    BallScript* ball = Ball(*this);
    if (!mm || !play) return;
    const bool userOffence = mm->IsUserOnOffense();
    const bool cOnOffence = onUserTeam == userOffence;
    PlayerAI* c = index >= 0 && index < kSlots ? (onUserTeam ? curUserScriptRef : curCompScriptRef)[index].get() : nullptr;

    // A pitch is the runner's: a defender touching it takes it only from the runner's slot.
    if (ball && ball->toss && c && !cOnOffence && index != play->handOffTargetIndex) return;

    // After the play (or for a player on neither list) only the carrier is cleared: a touch on a
    // dead kickoff must not restart the clock or book a turnover.
    if (!c || !play->playActive) {
        if (ball) ball->toss = false;
        ballHolder = nullptr;
        ballHolderScript = nullptr;
        return;
    }
    if (play->playType == PlayType::Kickoff) mm->runClock = true;
    if (!cOnOffence) SetTurnover();
    if (ball) ball->toss = false;

    if (play->playType == PlayType::Pass && ballThrown) ResetCatchTypes();
    const plat::Object* bt = ball ? ball->Transform() : nullptr;
    if (mm->ballState == BallState::PassInAir && mm->announcerScript && bt) {
        if ((bt->position().z - mm->ballOn) / 24.0f * 50.0f > 40.0f)
            mm->announcerScript->PlayCompletedLong();
        else
            mm->announcerScript->PlayCompletedPass();
    }
    if (ballHolder && ballHolderScript && ballHolderScript->circle) ballHolderScript->circle->SetActive(false);
    ballHolder = c->object();
    ballHolderScript = c;
    if (!onUserTeam && c->circle) c->circle->SetActive(true);

    MatchStatsManager* stats = matchStatsManager ? matchStatsManager.get() : MatchStatsManager::instance.get();
    if (mm->ballState == BallState::PassInAir && cOnOffence && stats) {
        TeamStats& sheet = userOffence ? stats->userTeamStats : stats->compTeamStats;
        if (const PlayerAI* qb = OffenceList()[5].get()) TeamStats::Add(sheet.qbComp, qb->indexOnTeam, 1);
        TeamStats::Add(sheet.receptions, c->indexOnTeam, 1);
    }
    FatigueManager::CatchBall(c);

    MatchHud* ui = matchUIManager ? matchUIManager.get() : MatchHud::instance.get();
    if (ui && ui->playerTxtP2 && ((!userOffence && !mm->turnover) || (userOffence && mm->turnover))) {
        const PlayerAI* kicker = curCompScriptRef[6].get();
        ui->playerTxtP2->text = play->playType == PlayType::FG && kicker ? kicker->playerName : c->playerName;
    }

    if (!(index == 5 && play->playType == PlayType::Run)) c->blockType = 0;
    if (ball && ball->ballCollider) ball->ballCollider->radius = ball->normalColliderSize;
    ballHolderAnim = c->anim;
    c->lookForBlockers = false;
    if (c->capCollider) c->capCollider->height = 1.2f;
    if (c->trans) {
        plat::Vector3 p = c->trans->position();
        p.y = 0.0f;
        c->trans->SetPosition(p);
    }
    const HashIDs* ids = Ids(mm);
    if (c->anim && ids && c->savedStance != 1 && c->savedStance != 4 && c->savedStance != 7)
        c->anim->SetBool(ids->hasBallBool, true);
    c->reachedGoal = false;
    c->disableRotation = false;
    if (mm->landingSpot) mm->landingSpot->SetActive(false);
    if (c->anim && c->anim->layerCount() > 2) c->anim->SetLayerWeight(2, 1.0f);

    if (ball) {
        if (plat::Rigidbody* body = ball->Body()) {
            body->useGravity = false;
            body->detectCollisions = false;
            body->velocity = {};
            body->angularVelocity = {};
        }
        // A ball taken off the tee is in the hand now: the tee must not put it back.
        FieldObjectsManager* field = fieldObjectsManager ? fieldObjectsManager.get() : FieldObjectsManager::instance.get();
        if (field) field->ballOnTee = false;
        plat::Object* hand = (play->playType == PlayType::FG ? c->leftHandFinger : c->rightHandFinger).get();
        plat::Object* b = ball->Transform();
        if (hand) b->SetParent(hand, false);
        b->localPosition = plat::Vector3::zero();
        b->localRotation = plat::Quaternion::identity();
    }
    ballPosition = BallPos::hand;

    auto* world = engine().GetSystem<plat::PhysicsWorld>();
    plat::Collider* ballCol = ball && ball->ballCollider ? ball->ballCollider.get() : nullptr;
    if (world && ballCol) {
        if ((play->playType == PlayType::Run || play->playType == PlayType::Punt) &&
            index == play->handOffTargetIndex)
            for (const plat::Ref<PlayerAI>& p : OffenceList())
                if (p && p->capCollider) world->IgnoreCollision(ballCol, p->capCollider.get(), false);
        if (c->capCollider) world->IgnoreCollision(ballCol, c->capCollider.get(), true);
    }

    if (index != 5) {
        convergeOnBall = true;
        for (const plat::Ref<PlayerAI>& p : OffenceList())
            if (p) p->speedMod = 0.0f;
        for (const plat::Ref<PlayerAI>& p : DefenceList())
            if (p) possession::DefenderSeesHandoff(*p);
        if (mm->turnover) {
            EnableAllBlockers(DefenceList());
            DisableAllBlockers(OffenceList());
        } else if (play->playType == PlayType::Pass) {
            EnableAllBlockers(OffenceList());
        }
    }

    // Human control follows the ball where the match kind gives it to a human.
    const QuickMatchType kind = MatchManager::MatchKind();
    const bool notQbOrLive = c->position != "QB" || play->playType == PlayType::Pass ||
                             mm->ballState == BallState::Loose;
    if (onUserTeam && userOffence && notQbOrLive) possession::GiveControl(*this, false, index);
    if (!userOffence && mm->onsideKick && mm->turnover) possession::GiveControl(*this, false, index);
    if (kind == QuickMatchType::PlayerVsPlayer) {
        if (!onUserTeam && !userOffence && notQbOrLive) possession::GiveControl(*this, true, index);
        if (userOffence && mm->onsideKick && mm->turnover) possession::GiveControl(*this, true, index);
    }
    if ((kind == QuickMatchType::CoachMode || kind == QuickMatchType::AIVsAI) && onUserTeam && !userOffence)
        possession::GiveControl(*this, false, index);

    mm->SetBallState(BallState::Held);
    if (!userOffence && kind != QuickMatchType::PlayerVsPlayer && play->playType != PlayType::Run && ballThrown &&
        c->trans) {
        const plat::Vector3 p = c->trans->position();
        c->target = plat::Vector3(p.x, 0.0f, 52.0f);
    }
}

void PlayersManager::SetTurnover() {
    MatchManager* mm = matchManager ? matchManager.get() : MatchManager::instance.get();
    PlayManager* play = playManager ? playManager.get() : PlayManager::instance.get();
    if (!mm) return;
    mm->turnover = true;
    MatchStatsManager* stats = matchStatsManager ? matchStatsManager.get() : MatchStatsManager::instance.get();
    if (play && stats && (play->playType == PlayType::Run || play->playType == PlayType::Pass)) {
        if (mm->IsUserOnOffense())
            ++stats->uTurnovers;
        else
            ++stats->cTurnovers;
        if (mm->measures.turnover == TurnoverCause::None) mm->measures.turnover = TurnoverCauseNow(*mm, Ball(*this));
    }
    for (int i = 0; i < kSlots; ++i)
        for (const plat::Ref<PlayerAI>& p : {curUserScriptRef[i], curCompScriptRef[i]}) {
            if (!p) continue;
            p->setCatchType(0);
            p->disableRotation = false;
            p->reachedGoal = false;
        }
    const HashIDs* ids = Ids(mm);
    for (const plat::Ref<PlayerAI>& qb : {curUserScriptRef[5], curCompScriptRef[5]})
        if (qb && qb->anim && ids) {
            qb->anim->SetBool(ids->throwBallBool, false);
            qb->anim->SetInteger(ids->stanceInt, 0);
        }
}

void PlayersManager::ResetCatchTypes() {
    const HashIDs* ids = Ids(matchManager.get());
    for (int i = 0; i < kSlots; ++i)
        for (const plat::Ref<PlayerAI>& p : {curUserScriptRef[i], curCompScriptRef[i]}) {
            if (!p) continue;
            if (p->anim && ids) p->anim->SetInteger(ids->catchTypeInt, 0);
            p->disableRotation = false;
        }
}

void PlayersManager::EnableAllBlockers(const Side& list) {
    for (const plat::Ref<PlayerAI>& p : list)
        if (p) {
            p->lookForBlockers = true;
            p->blockType = 1;
        }
}

void PlayersManager::DisableAllBlockers(const Side& list) {
    for (const plat::Ref<PlayerAI>& p : list)
        if (p) {
            p->lookForBlockers = false;
            p->blockType = 0;
        }
}

void PlayersManager::SetBlockZone() {
    if (!ballHolder || !ballHolderScript || !ballHolderScript->trans) {
        if (blockZoneParent) blockZoneParent->SetPosition(plat::Vector3(-1000.0f, 0.0f, 0.0f));
        return;
    }
    const plat::Object* carrier = ballHolderScript->trans.get();
    if (blockZoneParent) blockZoneParent->SetPosition(carrier->position());
    if (blockZone) blockZone->SetRotation(carrier->rotation());
    const float x = carrier->position().x;
    const MatchManager* mm = matchManager ? matchManager.get() : MatchManager::instance.get();
    const float h = mm && mm->turnover ? x / 12.6f * 20.0f + 180.0f : x / 12.6f * -20.0f;
    if (blockFormation) blockFormation->SetRotation(plat::Quaternion::Euler(0.0f, h, 0.0f));
}

}  // namespace kestrune
