// The player's part in the ball's rules: the start of a catch motion, the relays by which the
// kick, throw and hand-off clips hand the ball over, and the timed end of a runner action.
#include "match/FatigueManager.h"
#include "match/MatchManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/CapsuleCollider.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayerMatchLinks.h"
#include "match/players/PlayerMath.h"
#include "match/players/PlayersManager.h"

namespace kestrune {

namespace {

constexpr int kKickState = plat::Animator::StringToHash("Base Layer.Kick");
constexpr int kKickOffState = plat::Animator::StringToHash("Base Layer.KickOff");
constexpr int kThrowState = plat::Animator::StringToHash("Base Layer.QBThrow");
constexpr int kHandOffState = plat::Animator::StringToHash("Upper Body.HandOff");
constexpr int kPitchState = plat::Animator::StringToHash("Upper Body.Pitch");

// The clip of `state` on `layer` is still playing: the layer's current state and not being
// left, or the state a blend is entering. A clip cut short by a tackle or a dive is being left
// when its event time comes, so its event is dropped.
bool ClipPlaying(const plat::Animator* a, int layer, int state) {
    if (!a) return true;  // a player without an animator: the call came from code
    if (a->IsInTransition(layer)) return a->GetNextStateInfo(layer).fullPathHash == state;
    return a->GetCurrentStateInfo(layer).fullPathHash == state;
}

PlayersManager* Manager(const PlayerAI& p) {
    return p.playersManager.get();
}

}  // namespace

void PlayerAI::setCatchType(int i) {
    disableRotation = true;
    if (anim && hash) anim->SetInteger(hash->catchTypeInt, i);
    plat::Object* t = trans.get();
    if (!t) return;
    const bool qb = position == "QB";
    if (i >= 1 && i <= 3) {
        // Standing catches face the passer of the side with the ball; the reset (0) and the
        // other types leave the facing alone.
        if (!qb) {
            PlayersManager* pm = Manager(*this);
            const MatchManager* mm = matchManager.get();
            if (pm && mm) {
                const PlayerAI* passer =
                    (mm->IsUserOnOffense() ? pm->curUserScriptRef : pm->curCompScriptRef)[5].get();
                if (passer && passer->trans) {
                    const plat::Vector3 d = players::SafeNormalize(players::Flat(passer->trans->position() - t->position()));
                    if (d.sqrMagnitude() > 0.0f) t->SetRotation(plat::Quaternion::LookRotation(d));
                }
            }
        }
    } else if (i >= 5) {
        if (anim) anim->SetLayerWeight(1, 1.0f);
        const plat::Vector3 d = players::Flat(target - t->position());
        if (d.magnitude() > 1.0f && !qb) t->SetRotation(plat::Quaternion::LookRotation(players::SafeNormalize(d)));
    }
    if (i == 3) {
        if (capCollider) capCollider->radius = 0.4f;
        reachedGoal = true;
        if (plat::Vector3::Distance(target, t->position()) < 1.0f) t->SetPosition(target);
    }
}

void PlayerAI::ExecuteKick() {
    if (!players::PlayActive(*this)) return;
    if (PlayersManager* pm = Manager(*this)) pm->ExecuteKick();
}

void PlayerAI::ExecuteThrow() {
    if (isTackled || !players::PlayActive(*this)) return;
    if (PlayersManager* pm = Manager(*this)) pm->ExecuteThrow();
}

void PlayerAI::ExecuteHandoff(int toss) {
    if (!players::PlayActive(*this)) return;
    if (anim && hash) anim->SetBool(hash->handBallBool, false);
    if (PlayersManager* pm = Manager(*this)) pm->HandOffBall(toss != 0);
}

plat::Routine PlayerAI::ResetRunnerAction(float delay) {
    FatigueManager::DoSpecialAction(this);
    co_await plat::WaitGame(delay);
    if (anim && hash) {
        if (anim->GetInteger(hash->runnerActionInt) == 9 && capCollider) capCollider->height = 1.2f;
        anim->SetInteger(hash->runnerActionInt, 0);
    }
}

bool PlayerAI::OnBallEvent(const std::string& name, int arg) {
    const plat::Animator* a = anim.get();
    if (name == "ExecuteKick") {
        if (ClipPlaying(a, 0, kKickState) || ClipPlaying(a, 0, kKickOffState)) ExecuteKick();
        return true;
    }
    if (name == "ExecuteThrow") {
        if (ClipPlaying(a, 0, kThrowState)) ExecuteThrow();
        return true;
    }
    if (name == "ExecuteHandoff") {
        if (ClipPlaying(a, 1, arg != 0 ? kPitchState : kHandOffState)) ExecuteHandoff(arg);
        return true;
    }
    return false;
}

}  // namespace kestrune
