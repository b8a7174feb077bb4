// The body: movement management, turning, the per-step nudges, the ground state and sounds.
#include <algorithm>

#include "data/AudioPool.h"
#include "data/PersistentData.h"
#include "match/MatchManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayerBuilder.h"
#include "match/players/PlayerMatchLinks.h"
#include "match/players/PlayerMath.h"
#include "match/players/PlayersManager.h"

namespace kestrune {

namespace {

constexpr float kRunSpeed = 5.5f;
constexpr float kGroundDrag = 500.0f;

// Shifts the position by a fixed amount per call, with no delta time, so the distance covered
// depends on how often the callers run.
void Move(plat::Object& o, plat::Vector3 by) { o.SetPosition(o.position() + by); }

// Player one's steering runs except in coach and computer-against-computer matches, player
// two's only against player one. A slot handed to player one in those matches (a returner after
// a turnover) has nobody steering him, so his think step's move order must drive him.
bool SteeredByHuman(const PlayerAI& p) {
    const PlayersManager* pm = p.playersManager.get();
    if (!pm) return false;
    const QuickMatchType kind = PersistentData::pd ? PersistentData::pd->quickMatchType : QuickMatchType::PlayerVsAI;
    const bool playerOneSteers = kind != QuickMatchType::CoachMode && kind != QuickMatchType::AIVsAI;
    return (playerOneSteers && pm->userPlayerScript.get() == &p) ||
           (kind == QuickMatchType::PlayerVsPlayer && pm->userPlayerScriptP2.get() == &p);
}

}  // namespace

// Turns the velocity and target left by runDefense or runOffense into the animator's "Speed", the
// player's facing and the playback rate.
void PlayerAI::MovementManagement() {
    plat::Animator* a = anim.get();
    plat::Object* t = trans.get();
    if (!a || !t || !hash) return;
    const HashIDs& h = *hash;
    const float dt = engine().time.deltaTime();

    // The human steering code drives its own players' "Speed" and facing.
    if (!SteeredByHuman(*this)) {
        if (velocity > 0.0f) {
            if (!reachedGoal && !disableRotation && !isTackled && !isBlocking) SetRotation();
            a->SetFloat(h.speedFloat, kRunSpeed, speedDampTime, dt);
            if (blockType == 3) {
                // This blocker keeps his back to the target and is moved against his facing, so he
                // backs up to it. Standing right on the target leaves no direction to look along,
                // and his facing is kept.
                const plat::Vector3 away = players::SafeNormalize(players::Flat(t->position() - target));
                if (away.sqrMagnitude() > 0.0f) t->SetRotation(plat::Quaternion::LookRotation(away));
                Move(*t, t->forward() * -passBlockSpeed);
                a->SetFloat(h.speedFloat, 0.0f);
            }
        } else {
            a->SetFloat(h.speedFloat, 0.0f);
        }
    }

    // Fatigue of 80 or more gives the full pace, 70 gives 0.9, and 55 or less gives the floor of
    // 0.75.
    const float s = plat::Mathf::Clamp((fatigue + 20.0f) * 0.01f, 0.75f, 1.0f);

    // A bonus for the side on defence, dropped after a turnover. Defenders on the user's team get
    // 0 at difficulty 1 and about 0.09 at 13. Computer defenders get about 0.09 at 1 and 0 at 13,
    // plus 0.01 for each count of SamePlayCounter.
    float b = 0.0f;
    const MatchManager* mm = matchManager.get();
    if (mm && !mm->turnover) {
        const float difficulty = static_cast<float>(mm->difficulty);
        if (onUserTeam) {
            if (mm->IsUserOnDefense()) b = (difficulty - 1.0f) / 13.0f * 0.1f;
        } else if (mm->IsUserOnOffense()) {
            b = (13.0f - difficulty) / 13.0f * 0.1f +
                static_cast<float>(players::SamePlayCounter(*this)) * 0.01f;
        }
    }

    const PlayersManager* pm = playersManager.get();
    const bool ballThrown = pm && pm->ballThrown;
    const PlayType playType = players::CurrentPlayType(*this);
    if (playType == PlayType::Run && !ballThrown && onOffense && players::IsHandOffTarget(*this)) {
        // The early return keeps fatigue, his own speed and the bonus out of the hand-off target's
        // pace.
        a->speed = speedMod + 1.0f;
        return;
    }
    if (playType == PlayType::Punt && ballThrown && pm && !pm->ballHolder) {
        // Until somebody holds the punted ball, all players who get here share one pace, whatever
        // their speed or fatigue.
        a->speed = 1.3f;
        return;
    }
    // Sprinting swaps the bonus and speedMod for a flat 0.6: a speed of 0.7 gives 1.3, while 0.9
    // is cut to 1.4. Fatigue still applies, so 1.4 at the 0.75 floor becomes 1.05.
    const float factor = isSprinting ? std::min(speed + 0.6f, 1.4f) : b + speed + speedMod;
    a->speed = s * factor;
}

void PlayerAI::SetRotation() {
    plat::Object* t = trans.get();
    if (!t) return;
    // Height is dropped so that he turns without tilting. With the target right at his feet there
    // is no direction to turn to, and he keeps his facing.
    const plat::Vector3 d = players::Flat(target - t->position());
    if (players::SafeNormalize(d).sqrMagnitude() == 0.0f) return;
    float rate = turnSmoothing;
    const PlayersManager* pm = playersManager.get();
    if (pm && pm->ballHolderScript.get() == this && players::CurrentPlayType(*this) == PlayType::Run &&
        position == "QB")
        rate = 7.0f;
    // OnStep sets fixed facings for a backpedalling player during the play, and turning him here
    // as well would work against them.
    if (backpedal && players::PlayActive(*this)) return;
    // The share of the remaining turn made in this call: a rate of 7 over 0.02 seconds gives 14
    // percent. The clamp keeps a long frame from turning him past the target.
    const float step = plat::Mathf::Clamp01(rate * engine().time.deltaTime());
    t->SetRotation(plat::Quaternion::Lerp(t->rotation(), plat::Quaternion::LookRotation(d), step));
}

void PlayerAI::OnStep() {
    plat::Animator* a = anim.get();
    plat::Object* t = trans.get();
    if (!a || !t || !hash) return;
    const HashIDs& h = *hash;

    if (!players::PlayActive(*this)) {
        // Pre-snap shifts step sideways in world x.
        const int shift = a->GetInteger(h.shiftInt);
        if (shift == 1 || shift == 3) Move(*t, {-0.025f * a->speed, 0.0f, 0.0f});
        if (shift == 2 || shift == 4) Move(*t, {0.025f * a->speed, 0.0f, 0.0f});
        return;
    }

    const PlayersManager* pm = playersManager.get();
    const PlayerAI* carrier = pm ? pm->ballHolderScript.get() : nullptr;
    // Waits for the current clip to end, so the running sound does not restart on each step. A QB
    // stays silent until he is past the line.
    if (carrier == this && aud && !aud->isPlaying() && a->GetFloat(h.speedFloat) > 0.0f) {
        const float ballOn = matchManager ? matchManager->ballOn : 0.0f;
        if (t->position().z > ballOn || position != "QB") PlaySound(3);
    }

    // Facing is read only by the branch that nudges along it; the nudges move, never turn.
    auto fwd = [t] { return t->forward(); };
    auto right = [t] { return t->right(); };
    // The first matching branch below wins and the rest are skipped: a tackle outranks a block,
    // and a block outranks the runner's moves.
    const int tackle = a->GetInteger(h.tackleTypeInt);
    const int action = a->GetInteger(h.runnerActionInt);
    if (tackle < 0) {
        plat::Vector3 step = fwd() * (tackle == -1 ? 0.06f : 0.045f);
        // A negative savedDot adds movement along the carrier's facing, so the two travel
        // together: -0.5 adds 0.02 a step.
        if (savedDot < 0.0f && carrier && carrier->trans)
            step = step + carrier->trans->forward() * (-0.04f * savedDot);
        Move(*t, step);
    } else if (isBlocking) {
        // The attacker moves both players by the same push, which keeps the gap between them. A
        // blocking defender gets no nudge from his own step, or the pair would be pushed twice.
        if (onOffense) {
            const plat::Vector3 push = fwd() * blockDirection;
            Move(*t, push);
            if (PlayerAI* other = inBlockWithScript.get(); other && other->trans)
                Move(*other->trans, push);
        }
    } else if (action == 1) {
        Move(*t, right() * -0.045f);
    } else if (action == 2) {
        Move(*t, right() * 0.045f);
    } else if (action == 3) {
        Move(*t, fwd() * 0.05f);
    } else if (action >= 5 && action <= 8) {
        Move(*t, right() * (a->GetBool(h.leftSideOfBlockerBool) ? -0.03f : 0.03f));
        Move(*t, fwd() * 0.02f);
    } else if (action == 9) {
        // The animation can raise the capsule but not shrink it below its standard height.
        if (capCollider)
            capCollider->height =
                std::max(PlayerBuilder::kCapsuleHeight, a->GetFloat(h.colliderHeightFloat));
    } else if (affectedByMove) {
        Move(*t, right() * (a->GetBool(h.leftSideOfBlockerBool) ? -0.03f : 0.03f));
    } else if (qbDropback) {
        Move(*t, fwd() * -0.035f);
    } else if (tackleType == 9 || tackleType == 10) {
        Move(*t, fwd() * -0.01f);
    } else if (tackleType == 5 || tackleType == 6) {
        Move(*t, fwd() * 0.015f);
    } else if (backpedal && a->GetCurrentStateInfo(0).fullPathHash == h.backpedalState) {
        // Two fixed facings, turned into rotations once.
        static const plat::Quaternion kBackpedalRight = plat::Quaternion::Euler(0.0f, 160.0f, 0.0f);
        static const plat::Quaternion kBackpedalLeft = plat::Quaternion::Euler(0.0f, 190.0f, 0.0f);
        t->SetRotation(target.x > 0.0f ? kBackpedalRight : kBackpedalLeft);
        // Forward is read after the turn, so he backs away along the facing just set.
        Move(*t, t->forward() * -0.03f);
    }
}

void PlayerAI::PlaySound(int i) {
    if (!matchManager || !matchManager->soundOn || !players::PlayActive(*this)) return;
    plat::AudioSource* source = aud.get();
    if (!source) return;
    const AudioPool* pool = audioPool.get();
    const AudioPool::ClipList* list = nullptr;
    int lo = 0;
    bool firstOnly = false;
    switch (i) {
        // Cases 0 and 1 share the tackle list: 0 plays its first clip, and 1 draws from the second
        // clip on.
        case 0: list = pool ? &pool->tackle : nullptr; firstOnly = true; break;
        case 1: list = pool ? &pool->tackle : nullptr; lo = 1; break;
        case 2: list = pool ? &pool->block : nullptr; break;
        case 3: list = pool ? &pool->runWithBall : nullptr; break;
        default: source->Play(); return;
    }
    if (!list || list->empty()) return;
    const int count = static_cast<int>(list->size());
    if (lo > 0 && count - 1 <= lo) return;  // the ordinary hit's range (1 to count - 2) is empty
    // Never the last clip of a list of two or more; a one-clip list plays its clip.
    int index = firstOnly ? 0 : players::RangeOrLower(engine().Presentation(), lo, count - 1);
    index = std::min(index, count - 1);
    source->clip = (*list)[index];
    source->Play();
}

// Pins the player where he lies: without root motion the animation cannot carry him, and a
// kinematic, frozen body is not pushed by collisions. SetOffGround has to undo this before he can
// run again.
void PlayerAI::SetOnGround() {
    if (trans) groundPos = trans->position();
    onGround = true;
    if (anim) anim->applyRootMotion = false;
    if (plat::Rigidbody* body = rigidbd.get()) {
        body->isKinematic = true;
        body->drag = kGroundDrag;
        body->constraints = plat::Rigidbody::FreezeAll;
    }
}

void PlayerAI::SetOffGround() {
    onGround = false;
    if (anim) anim->applyRootMotion = true;
    if (plat::Rigidbody* body = rigidbd.get()) {
        body->isKinematic = false;
        body->drag = PlayerBuilder::kAnimatedDrag;
        // Height and rotation stay frozen, so contact with other bodies cannot lift him or tip him
        // over.
        body->constraints = plat::Rigidbody::FreezePositionY | plat::Rigidbody::FreezeRotation;
    }
}

}  // namespace kestrune
