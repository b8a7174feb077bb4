// The two humans' steering each frame, and the moves they give the ball carrier (side-steps,
// burst, dive) and a defender engaged by a blocker (rush moves); touch swipes give player one's
// carrier the same carrier moves.
#include "data/PersistentData.h"
#include "input/MobileControllerManager.h"
#include "match/BallScript.h"
#include "match/MatchManager.h"
#include "match/MatchTypes.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "match/players/HashIDs.h"
#include "match/players/HumanInput.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayerMath.h"
#include "match/players/PlayersManager.h"
#include "match/players/RunnerMoves.h"
#include "match/MatchAnnouncer.h"

namespace kestrune {

namespace {

constexpr float kRunSpeed = 5.5f;
constexpr float kPadMoveSpeed = 0.1f;  // a pad burst or dive needs the carrier running

// The match's id table; one filled here stands in when the scene has none.
const HashIDs& Ids() {
    static HashIDs* fallback = [] {
        auto* h = new HashIDs();
        h->Fill();
        return h;
    }();
    return HashIDs::self ? *HashIDs::self : *fallback;
}

QuickMatchType Kind() { return PersistentData::pd ? PersistentData::pd->quickMatchType : QuickMatchType::PlayerVsAI; }

bool InLocomotion(const plat::Animator* a) {
    return a && a->GetCurrentStateInfo(0).fullPathHash == Ids().locomotionState;
}

// What differs between player one and player two.
struct Side {
    plat::Ref<plat::Object>& player;
    plat::Ref<PlayerAI>& script;
    plat::Ref<plat::Animator>& anim;
    bool& sprintHeld;
    int user;
    bool one;  // player one: keys, the scroll wheel and the pointer also count
};

}  // namespace

// The carrier's moves of player `one` (or two) through buttons, keys and the wheel.
static bool CarrierMoveAllowed(const PlayersManager& pm, const plat::Object* steered) {
    if (!pm.ballHolder || pm.ballHolder.get() != steered || !pm.ballHolderScript) return false;
    const PlayManager* play = pm.playManager.get();
    const bool runOrLoose = (play && play->playType == PlayType::Run) || pm.ballThrown || pm.convergeOnBall;
    if (!runOrLoose) return false;
    const plat::Animator* a = pm.ballHolderAnim ? pm.ballHolderAnim.get() : pm.ballHolderScript->anim.get();
    return a && a->GetInteger(Ids().runnerActionInt) == 0 && InLocomotion(a);
}

static void MoveHuman(PlayersManager& pm, Side s) {
    MatchManager* mm = pm.matchManager.get();
    PlayManager* play = pm.playManager.get();
    PlayerAI* p = s.script.get();
    plat::Animator* a = s.anim.get();
    if (!s.player || !p || !mm || !play || play->playOver) return;
    const QuickMatchType kind = Kind();
    if (s.one ? (kind == QuickMatchType::CoachMode || kind == QuickMatchType::AIVsAI)
              : kind != QuickMatchType::PlayerVsPlayer)
        return;
    const plat::Engine& e = pm.engine();
    const HashIDs& h = Ids();
    plat::Object* body = p->trans ? p->trans.get() : p->object();

    // 2. The direction: x across the field, y up the field (+z).
    float x, y;
    if (s.one) {
        MobileControllerManager* mcm = pm.mobileControllerManager ? pm.mobileControllerManager.get()
                                                                  : MobileControllerManager::instance.get();
        const plat::Vector2 d = mcm ? mcm->GetAnologInput()
                                    : plat::Vector2{human::LeftStickX(s.user), human::LeftStickY(s.user)};
        x = d.x;
        y = d.y;
    } else {
        x = human::LeftStickX(s.user);
        y = human::LeftStickY(s.user);
    }

    const bool offense = mm->IsUserOnOffense();
    // This human defends (player one while the user's side defends, player two while it attacks).
    const bool defends = s.one ? !offense : offense;
    const bool live = play->playActive;

    // 3. Before the snap a defender holds still on his buttons and cannot step into the offence.
    if (!live && defends) {
        const bool hold = human::Action1IsPressed(s.user) || (s.one && human::Action4IsPressed(s.user));
        if (hold) {
            x = 0.0f;
            y = 0.0f;
        } else if (y < 0.0f && body->position().z < mm->ballOn + 1.3f) {
            y = 0.0f;
            if (x == 0.0f) body->SetRotation(plat::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        }
    }

    // 4. Tackle checks, and the neutral zone before the snap.
    if (!defends) {
        if (mm->turnover) runner::TackleChecks(*p);
    } else if (live) {
        if (!mm->turnover) runner::TackleChecks(*p);
    } else if (body->position().z < mm->ballOn + 0.9f) {
        const plat::Vector3 at = body->position();
        body->SetPosition({at.x, 0.0f, mm->ballOn + 0.9f});
    }

    // 5. Steering.
    if (a) {
        if (x == 0.0f && y == 0.0f) {
            a->SetFloat(h.speedFloat, 0.0f);
        } else {
            a->SetFloat(h.speedFloat, kRunSpeed, pm.speedDampTime, e.time.deltaTime());
            if ((!live || InLocomotion(a)) && !pm.throwStarted) {
                p->target = body->position() + plat::Vector3{x, 0.0f, y} * 3.0f;
                p->SetRotation();
            }
        }
    }

    // 6. A try for a kicked ball or a pass beyond the line.
    const bool kick = mm->ballState == BallState::Kicked &&
                      (play->playType == PlayType::Kickoff || play->playType == PlayType::Punt);
    const bool passBeyond = mm->ballState == BallState::PassInAir && pm.passDestination.z > mm->ballOn;
    if (kick || passBeyond) runner::CatchTry(*p);

    // 7. Sprint, a budget of frames per play.
    const bool runOrLoose = play->playType == PlayType::Run || pm.ballThrown || pm.convergeOnBall;
    if (s.sprintHeld && p->sprint >= 1 && InLocomotion(a) && !defends && runOrLoose) {
        p->isSprinting = true;
        p->sprint -= 1;
    } else {
        p->isSprinting = false;
    }

    const float wheel = s.one ? human::ScrollWheel(e) : 0.0f;
    auto key = [&](plat::Key k) { return s.one && human::KeyDown(e, k); };
    auto pointer = [&](int b) { return s.one && human::PointerDown(b); };

    // 8. The carrier's moves.
    if (CarrierMoveAllowed(pm, s.player.get())) {
        PlayerAI& c = *pm.ballHolderScript;
        const bool facingBack = (c.trans ? c.trans->forward() : c.object()->forward()).z < -0.25f;
        const float speed = pm.ballHolderAnim ? pm.ballHolderAnim->GetFloat(h.speedFloat) : 0.0f;
        if (key(plat::Key::Q) || pointer(0) || human::LeftBumperWasPressed(s.user)) {
            pm.StartRunnerAction(c, facingBack ? 2 : 1, 0.2f);
        } else if (key(plat::Key::E) || pointer(1) || human::RightBumperWasPressed(s.user)) {
            pm.StartRunnerAction(c, facingBack ? 1 : 2, 0.2f);
        } else if (wheel < 0.0f || key(plat::Key::R) || (human::Action2WasPressed(s.user) && speed > kPadMoveSpeed)) {
            pm.StartRunnerAction(c, 3, 0.5f);
        } else if (wheel > 0.0f || (human::Action3WasPressed(s.user) && speed > kPadMoveSpeed)) {
            pm.StartDive(c);
        }
    }

    // 9. The defender's moves against a blocker.
    const bool defenceLive = s.one ? (live && mm->IsUserOnDefense() && !mm->turnover)
                                   : (live && !mm->IsUserOnDefense() && !mm->turnover);
    if (!defenceLive) return;
    if (key(plat::Key::R) || human::Action4WasPressed(s.user)) {
        if (p->isBlocking) runner::DisengageBlock(*p);
        if (a) a->SetInteger(h.runnerActionInt, 9);
        runner::ResetRunnerAction(*p, 0.9f);
    }
    if (p->isBlocking && p->inBlockWithScript) {
        PlayerAI& blocker = *p->inBlockWithScript;
        int left = 0, right = 0;
        if (wheel < 0.0f || key(plat::Key::Q) || human::Action3WasPressed(s.user)) {
            if (runner::DetermineFinesseMove(*p)) {
                left = 8;
                right = 5;
            }
        } else if (wheel > 0.0f || key(plat::Key::E) || human::Action2WasPressed(s.user)) {
            if (runner::DeterminePowerMove(*p)) {
                left = 7;
                right = 6;
            }
        }
        if (left != 0) {
            const plat::Object* bt = blocker.trans ? blocker.trans.get() : blocker.object();
            const plat::Vector3 d = players::SafeNormalize(body->position() - bt->position());
            const bool onLeft = plat::Vector3::Dot(d, bt->right()) < 0.0f;
            if (a) a->SetInteger(h.runnerActionInt, onLeft ? left : right);
            if (a) a->SetBool(h.leftSideOfBlockerBool, onLeft);
            if (blocker.anim) blocker.anim->SetBool(h.leftSideOfBlockerBool, onLeft);
            runner::ResetRunnerAction(*p, 0.2f);
            runner::SetAffectedByMove(blocker);
            runner::DisengageBlock(*p);
        }
        if (x != 0.0f || y != 0.0f) {
            const plat::Vector3 pull = players::SafeNormalize(plat::Vector3{x, 0.0f, y});
            if (plat::Vector3::Dot(pull, body->forward()) < 0.0f) runner::DisengageBlock(*p);
        }
    }
}

void PlayersManager::StartRunnerAction(PlayerAI& carrier, int action, float resetAfter) {
    plat::Animator* a = ballHolderAnim ? ballHolderAnim.get() : carrier.anim.get();
    if (a) a->SetInteger(Ids().runnerActionInt, action);
    runner::ResetRunnerAction(carrier, resetAfter);
}

void PlayersManager::StartDive(PlayerAI& carrier) {
    StartRunnerAction(carrier, 4, 1.6f);
    carrier.isDiving = true;
    if (ballScript && carrier.leftHandFinger) ballScript->Transform()->SetParent(carrier.leftHandFinger.get(), true);
    if (matchManager && matchManager->announcerScript) matchManager->announcerScript->PlayDiving();
}

void PlayersManager::MovePlayer1() { MoveHuman(*this, {userPlayer, userPlayerScript, anim, userSprint, userOne, true}); }

void PlayersManager::MovePlayer2() {
    MoveHuman(*this, {userPlayerP2, userPlayerScriptP2, animP2, userSprintP2, userTwo, false});
}

void PlayersManager::SwipeRight() {
    if (!CarrierMoveAllowed(*this, userPlayer.get())) return;
    PlayerAI& c = *ballHolderScript;
    const bool facingBack = (c.trans ? c.trans->forward() : c.object()->forward()).z < -0.25f;
    StartRunnerAction(c, facingBack ? 1 : 2, 0.2f);
}

void PlayersManager::SwipeLeft() {
    if (!CarrierMoveAllowed(*this, userPlayer.get())) return;
    PlayerAI& c = *ballHolderScript;
    const bool facingBack = (c.trans ? c.trans->forward() : c.object()->forward()).z < -0.25f;
    StartRunnerAction(c, facingBack ? 2 : 1, 0.2f);
}

void PlayersManager::SwipeDown() {
    if (!CarrierMoveAllowed(*this, userPlayer.get())) return;
    StartRunnerAction(*ballHolderScript, 3, 0.5f);
}

void PlayersManager::SwipeUp() {
    if (!CarrierMoveAllowed(*this, userPlayer.get())) return;
    StartDive(*ballHolderScript);
}

}  // namespace kestrune
