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
#include "platform/core/Guard.h"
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
    return pm.ballScript.get();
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

namespace {

void AnnounceCompletion(const MatchManager& mm, const BallScript* ball) {
    const plat::Object* bt = ball ? ball->Transform() : nullptr;
    if (mm.ballState != BallState::PassInAir || !mm.announcerScript || !bt) return;
    if ((bt->position().z - mm.ballOn) / 24.0f * 50.0f > 40.0f)
        mm.announcerScript->PlayCompletedLong();
    else
        mm.announcerScript->PlayCompletedPass();
}

// The ball's marker circle moves from the old carrier to a computer one.
void TakeOverTheCarrier(PlayersManager& pm, PlayerAI& c, bool onUserTeam) {
    if (pm.ballHolder && pm.ballHolderScript && pm.ballHolderScript->circle) pm.ballHolderScript->circle->SetActive(false);
    pm.ballHolder = c.object();
    pm.ballHolderScript = &c;
    if (!onUserTeam && c.circle) c.circle->SetActive(true);
}

// A pass caught by its own side books the completion and the reception.
void BookReception(PlayersManager& pm, const MatchManager& mm, const PlayerAI& c, bool userOffence, bool cOnOffence) {
    MatchStatsManager* stats = pm.matchStatsManager.get();
    if (mm.ballState != BallState::PassInAir || !cOnOffence || !stats) return;
    TeamStats& sheet = userOffence ? stats->userTeamStats : stats->compTeamStats;
    if (const PlayerAI* qb = pm.OffenceList()[5].get()) TeamStats::Add(sheet.qbComp, qb->indexOnTeam, 1);
    TeamStats::Add(sheet.receptions, c.indexOnTeam, 1);
}

// Player two's name line follows the computer side's ball (its kicker on a field goal).
void ShowCarrierName(PlayersManager& pm, const MatchManager& mm, const PlayManager& play, const PlayerAI& c,
                     bool userOffence) {
    MatchHud* ui = pm.matchUIManager.get();
    if (ui && ui->playerTxtP2 && ((!userOffence && !mm.turnover) || (userOffence && mm.turnover))) {
        const PlayerAI* kicker = pm.curCompScriptRef[6].get();
        ui->playerTxtP2->text = play.playType == PlayType::FG && kicker ? kicker->playerName : c.playerName;
    }
}

// The carrier stops blocking, stands on the ground and carries the ball in his animation.
void MakeCarrier(PlayersManager& pm, const MatchManager& mm, const PlayManager& play, BallScript* ball, PlayerAI& c,
                 int index) {
    if (!(index == 5 && play.playType == PlayType::Run)) c.blockType = 0;
    if (ball && ball->ballCollider) ball->ballCollider->radius = ball->normalColliderSize;
    pm.ballHolderAnim = c.anim;
    c.lookForBlockers = false;
    if (c.capCollider) c.capCollider->height = 1.2f;
    if (c.trans) {
        plat::Vector3 p = c.trans->position();
        p.y = 0.0f;
        c.trans->SetPosition(p);
    }
    const HashIDs* ids = Ids(&mm);
    if (c.anim && ids && c.savedStance != 1 && c.savedStance != 4 && c.savedStance != 7)
        c.anim->SetBool(ids->hasBallBool, true);
    c.reachedGoal = false;
    c.disableRotation = false;
    if (mm.landingSpot) mm.landingSpot->SetActive(false);
    if (c.anim && c.anim->layerCount() > 2) c.anim->SetLayerWeight(2, 1.0f);
}

// The ball stops flying and sits in the carrier's hand (the left one on a field goal).
void PutBallInHand(PlayersManager& pm, const PlayManager& play, BallScript* ball, const PlayerAI& c) {
    if (!ball) return;
    if (plat::Rigidbody* body = ball->Body()) {
        body->useGravity = false;
        body->detectCollisions = false;
        body->velocity = {};
        body->angularVelocity = {};
    }
    // A ball taken off the tee is in the hand now: the tee must not put it back.
    FieldObjectsManager* field = pm.fieldObjectsManager.get();
    if (field) field->ballOnTee = false;
    plat::Object* hand = (play.playType == PlayType::FG ? c.leftHandFinger : c.rightHandFinger).get();
    plat::Object* b = ball->Transform();
    if (hand) b->SetParent(hand, false);
    b->localPosition = plat::Vector3::zero();
    b->localRotation = plat::Quaternion::identity();
}

// The ball no longer hits its carrier; on a handoff it hits the rest of the offence again.
void SetBallCollisions(PlayersManager& pm, const PlayManager& play, BallScript* ball, const PlayerAI& c, int index) {
    auto* world = pm.engine().GetSystem<plat::PhysicsWorld>();
    plat::Collider* ballCol = ball && ball->ballCollider ? ball->ballCollider.get() : nullptr;
    if (!world || !ballCol) return;
    if ((play.playType == PlayType::Run || play.playType == PlayType::Punt) && index == play.handOffTargetIndex)
        for (const plat::Ref<PlayerAI>& p : pm.OffenceList())
            if (p && p->capCollider) world->IgnoreCollision(ballCol, p->capCollider.get(), false);
    if (c.capCollider) world->IgnoreCollision(ballCol, c.capCollider.get(), true);
}

// Once the ball leaves the quarterback everybody converges on it and the blockers change sides
// on a turnover.
void ConvergeOnNewCarrier(PlayersManager& pm, const MatchManager& mm, const PlayManager& play) {
    pm.convergeOnBall = true;
    for (const plat::Ref<PlayerAI>& p : pm.OffenceList())
        if (p) p->speedMod = 0.0f;
    for (const plat::Ref<PlayerAI>& p : pm.DefenceList())
        if (p) possession::DefenderSeesHandoff(*p);
    if (mm.turnover) {
        pm.EnableAllBlockers(pm.DefenceList());
        pm.DisableAllBlockers(pm.OffenceList());
    } else if (play.playType == PlayType::Pass) {
        pm.EnableAllBlockers(pm.OffenceList());
    }
}

// Human control follows the ball where the match kind gives it to a human.
void PassHumanControl(PlayersManager& pm, const MatchManager& mm, const PlayManager& play, const PlayerAI& c,
                      QuickMatchType kind, int index, bool onUserTeam, bool userOffence) {
    const bool notQbOrLive = c.position != "QB" || play.playType == PlayType::Pass ||
                             mm.ballState == BallState::Loose;
    if (onUserTeam && userOffence && notQbOrLive) possession::GiveControl(pm, false, index);
    if (!userOffence && mm.onsideKick && mm.turnover) possession::GiveControl(pm, false, index);
    if (kind == QuickMatchType::PlayerVsPlayer) {
        if (!onUserTeam && !userOffence && notQbOrLive) possession::GiveControl(pm, true, index);
        if (userOffence && mm.onsideKick && mm.turnover) possession::GiveControl(pm, true, index);
    }
    if ((kind == QuickMatchType::CoachMode || kind == QuickMatchType::AIVsAI) && onUserTeam && !userOffence)
        possession::GiveControl(pm, false, index);
}

// A computer side's catch runs straight for the goal line.
void SendComputerCatchUpfield(const PlayersManager& pm, const PlayManager& play, PlayerAI& c, QuickMatchType kind,
                              bool userOffence) {
    if (!userOffence && kind != QuickMatchType::PlayerVsPlayer && play.playType != PlayType::Run && pm.ballThrown &&
        c.trans) {
        const plat::Vector3 p = c.trans->position();
        c.target = plat::Vector3(p.x, 0.0f, 52.0f);
    }
}

}  // namespace

void PlayersManager::SetBallHolder(int index, bool onUserTeam) {
    MatchManager* mm = matchManager.get();
    PlayManager* play = playManager.get();
    BallScript* ball = Ball(*this);
    KESTRUNE_GUARD(mm && play);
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
    AnnounceCompletion(*mm, ball);
    TakeOverTheCarrier(*this, *c, onUserTeam);
    BookReception(*this, *mm, *c, userOffence, cOnOffence);
    FatigueManager::CatchBall(c);
    ShowCarrierName(*this, *mm, *play, *c, userOffence);
    MakeCarrier(*this, *mm, *play, ball, *c, index);
    PutBallInHand(*this, *play, ball, *c);
    ballPosition = BallPos::hand;
    SetBallCollisions(*this, *play, ball, *c, index);
    if (index != 5) ConvergeOnNewCarrier(*this, *mm, *play);
    const QuickMatchType kind = MatchManager::MatchKind();
    PassHumanControl(*this, *mm, *play, *c, kind, index, onUserTeam, userOffence);
    mm->SetBallState(BallState::Held);
    SendComputerCatchUpfield(*this, *play, *c, kind, userOffence);
}

void PlayersManager::SetTurnover() {
    MatchManager* mm = matchManager.get();
    PlayManager* play = playManager.get();
    KESTRUNE_GUARD(mm);
    mm->turnover = true;
    MatchStatsManager* stats = matchStatsManager.get();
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
    const MatchManager* mm = matchManager.get();
    const float h = mm && mm->turnover ? x / 12.6f * 20.0f + 180.0f : x / 12.6f * -20.0f;
    if (blockFormation) blockFormation->SetRotation(plat::Quaternion::Euler(0.0f, h, 0.0f));
}

}  // namespace kestrune
