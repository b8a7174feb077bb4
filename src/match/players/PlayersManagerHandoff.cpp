// Hand-offs and pitches on run plays, and the pose of the ball on whoever carries it.
#include <cmath>

#include "match/BallScript.h"
#include "match/MatchManager.h"
#include "match/MatchStatsManager.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayerMath.h"
#include "match/players/PlayersManager.h"
#include "match/MatchAnnouncer.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

// Three nested distances between holder and runner, so the stages start in turn as they close: at
// 1.4 the holder is pulled and the runner primed, but the exchange waits until the distance is
// below 1.2.
constexpr float kPullRange = 2.5f;
constexpr float kPrimeRange = 1.5f;
constexpr float kExchangeRange = 1.2f;
constexpr float kPoseSpeed = 0.1f;

}  // namespace

void PlayersManager::CheckForHandOffInit(const HashIDs& hash) {
    const PlayManager* play = playManager.get();
    KESTRUNE_GUARD(play);
    if (play->playType != PlayType::Run || ballThrown || !ballHolder || !ballHolderScript) return;
    PlayerAI* q = ballHolderScript.get();
    PlayerAI* r = play->handOffTarget.get();
    if (!q->anim || !q->trans || !r || !r->trans || r == q) return;
    // Both 2 and -2 pass. HandOffBall uses the same test to choose the announcer's hand-off call
    // over the toss call.
    if (std::abs(q->anim->GetInteger(hash.handoffDirection)) != 2) return;
    plat::Object* qt = q->trans.get();
    const plat::Object* rt = r->trans.get();
    const float dist = plat::Vector3::Distance(qt->position(), rt->position());
    if (dist < kPullRange) {
        // Pulled toward the spot in front of the runner, faster the squarer he faces him.
        const float dot = plat::Vector3::Dot(qt->forward(), players::SafeNormalize(rt->position() - qt->position()));
        const plat::Vector3 aim = rt->position() + rt->forward();
        const float dt = engine().time.deltaTime();
        // The share of the remaining way covered in this call is dt * dot * dist / 1.5. With dt
        // 0.02 and the runner straight ahead, that is 2 percent at distance 1.5 and 3.2 percent at
        // 2.4.
        qt->SetPosition(qt->position() + (aim - qt->position()) * (dt * dot * (dist / kPrimeRange)));
    }
    if (dist < kPrimeRange && r->anim) r->anim->SetBool(hash.takeHandoffBool, true);
    // Uses the distance from before the pull, so a step that brings the two into range counts from
    // the next call.
    if (dist < kExchangeRange) {
        // The right-hand finger serves hand-offs to either side.
        BallScript* ball = ballScript.get();
        if (ball && q->rightHandFinger) ball->Transform()->SetParent(q->rightHandFinger.get(), true);
        q->anim->SetBool(hash.handBallBool, true);
        q->reachedGoal = true;
        q->disableRotation = true;
    }
}

void PlayersManager::HandOffBall(bool toss) {
    MatchManager* mm = matchManager.get();
    PlayManager* play = playManager.get();
    KESTRUNE_GUARD(mm && play);
    const bool userOffence = mm->IsUserOnOffense();
    PlayerAI* q = OffenceList()[5].get();
    PlayerAI* r = play->handOffTarget.get();
    // Only the quarterback still holding the ball in a live play hands it over: an event that
    // comes after a fumble, a sack or the end of the play books nothing.
    if (!q || !r || !play->playActive || ballThrown || ballHolderScript.get() != q || !ballHolder) return;
    const HashIDs* ids = mm->hash.get();
    BallScript* ball = ballScript.get();

    // Keeps the released ball from colliding with the man who let it go; ResetIgnoreCollision
    // turns the pair back on.
    auto* world = engine().GetSystem<plat::PhysicsWorld>();
    if (world && ball && ball->ballCollider && q->capCollider)
        world->IgnoreCollision(ball->ballCollider.get(), q->capCollider.get(), true);
    q->reachedGoal = true;
    if (q->circle) q->circle->SetActive(false);

    if (MatchStatsManager* stats = matchStatsManager.get())
        TeamStats::Add((userOffence ? stats->userTeamStats : stats->compTeamStats).rushes, r->indexOnTeam, 1);
    const bool handOff = q->anim && ids && std::abs(q->anim->GetInteger(ids->handoffDirection)) == 2;
    if (mm->announcerScript) {
        if (handOff)
            mm->announcerScript->PlayHandoff();
        else
            mm->announcerScript->PlayHandoffToss();
    }
    if (q->anim) {
        if (q->anim->layerCount() > 1) q->anim->SetLayerWeight(1, 1.0f);
        if (ids) q->anim->SetBool(ids->hasBallBool, false);
    }
    // Cleared before the ball moves on, so that nobody holds it during a toss. With ballThrown
    // set, a second call returns at the check above and the rush is not counted twice.
    ballHolder = nullptr;
    ballHolderScript = nullptr;
    ballThrown = true;

    if (toss) {
        // Doubled from the normal size, not the current one, so repeated tosses do not make it
        // grow further.
        if (ball && ball->ballCollider) ball->ballCollider->radius = 2.0f * ball->normalColliderSize;
        mm->SetBallState(BallState::InTransit);
        if (ball) ball->tossBall(r);
        return;
    }
    if (r->anim && ids) r->anim->SetBool(ids->takeHandoffBool, false);
    // Sounds only when the first request played nothing.
    if (mm->announcerScript) mm->announcerScript->PlayHandoff();
    // The runner becomes the holder only on this path; a toss has returned above with no holder
    // set.
    SetBallHolder(play->handOffTargetIndex, userOffence);
}

void PlayersManager::UpdateBallHolder() {
    if (!ballHolder || !ballHolderScript) return;
    PlayerAI* c = ballHolderScript.get();
    BallScript* ball = ballScript.get();
    const MatchManager* mm = matchManager.get();
    const HashIDs* ids = mm ? mm->hash.get() : nullptr;
    if (!ball || !c->anim || !ids || !c->trans) return;
    plat::Object* b = ball->Transform();
    const float speed = c->anim->GetFloat(ids->speedFloat);
    // Two states with a switch at animator speed 0.1; a speed of exactly 0.1 changes neither.
    if (ballPosition == BallPos::hand) {
        // A quarterback short of ballOn with the ball in his hand keeps the passing pose at any
        // speed. Once his z reaches ballOn he is treated like other carriers and tucks the ball
        // above 0.1.
        if (c->position == "QB" && mm && c->trans->position().z < mm->ballOn) {
            b->localRotation = passRotation;
            b->localPosition = passPosition;
        } else if (speed > kPoseSpeed) {
            if (c->rightHand) b->SetParent(c->rightHand.get(), false);
            ballPosition = BallPos::arm;
        } else {
            b->localRotation = handRotation;
            b->localPosition = handPosition;
        }
        return;
    }
    b->localRotation = armRotation;
    b->localPosition = armPosition;
    // At speed 0.05, say, this call still writes the arm pose and only changes the state; the next
    // one writes the hand or passing pose.
    if (speed < kPoseSpeed) {
        if (c->rightHandFinger) b->SetParent(c->rightHandFinger.get(), false);
        ballPosition = BallPos::hand;
    }
}

}  // namespace kestrune
