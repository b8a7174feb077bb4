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

namespace {

// The direction: x across the field, y up the field (+z). Player one may steer by touch.
plat::Vector2 SteeringDirection(const PlayersManager& pm, const Side& s) {
    if (!s.one) return plat::Vector2{human::LeftStickX(s.user), human::LeftStickY(s.user)};
    MobileControllerManager* mcm = pm.mobileControllerManager ? pm.mobileControllerManager.get()
                                                              : MobileControllerManager::instance.get();
    return mcm ? mcm->GetAnologInput() : plat::Vector2{human::LeftStickX(s.user), human::LeftStickY(s.user)};
}

// Before the snap a defender holds still on his buttons and cannot step into the offence.
void HoldDefenderBeforeSnap(const Side& s, const MatchManager& mm, plat::Object* body, plat::Vector2& d) {
    const bool hold = human::Action1IsPressed(s.user) || (s.one && human::Action4IsPressed(s.user));
    if (hold) {
        d.x = 0.0f;
        d.y = 0.0f;
    } else if (d.y < 0.0f && body->position().z < mm.ballOn + 1.3f) {
        d.y = 0.0f;
        if (d.x == 0.0f) body->SetRotation(plat::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    }
}

// Tackle checks once the play is live, and the neutral zone before the snap.
void CheckTacklesOrNeutralZone(PlayerAI& p, const MatchManager& mm, plat::Object* body, bool defends, bool live) {
    if (!defends) {
        if (mm.turnover) runner::TackleChecks(p);
    } else if (live) {
        if (!mm.turnover) runner::TackleChecks(p);
    } else if (body->position().z < mm.ballOn + 0.9f) {
        const plat::Vector3 at = body->position();
        body->SetPosition({at.x, 0.0f, mm.ballOn + 0.9f});
    }
}

void SteerBody(const PlayersManager& pm, const HashIDs& h, PlayerAI& p, plat::Animator* a, plat::Object* body,
               plat::Vector2 d, bool live) {
    if (!a) return;
    if (d.x == 0.0f && d.y == 0.0f) {
        a->SetFloat(h.speedFloat, 0.0f);
        return;
    }
    a->SetFloat(h.speedFloat, kRunSpeed, pm.speedDampTime, pm.engine().time.deltaTime());
    if ((!live || InLocomotion(a)) && !pm.throwStarted) {
        p.target = body->position() + plat::Vector3{d.x, 0.0f, d.y} * 3.0f;
        p.SetRotation();
    }
}

// A try for a kicked ball or a pass beyond the line.
void TryForLongBall(const PlayersManager& pm, const MatchManager& mm, const PlayManager& play, PlayerAI& p) {
    const bool kick = mm.ballState == BallState::Kicked &&
                      (play.playType == PlayType::Kickoff || play.playType == PlayType::Punt);
    const bool passBeyond = mm.ballState == BallState::PassInAir && pm.passDestination.z > mm.ballOn;
    if (kick || passBeyond) runner::CatchTry(p);
}

// Sprint, a budget of frames per play.
void Sprint(const PlayersManager& pm, const Side& s, const PlayManager& play, PlayerAI& p, const plat::Animator* a,
            bool defends) {
    const bool runOrLoose = play.playType == PlayType::Run || pm.ballThrown || pm.convergeOnBall;
    if (s.sprintHeld && p.sprint >= 1 && InLocomotion(a) && !defends && runOrLoose) {
        p.isSprinting = true;
        p.sprint -= 1;
    } else {
        p.isSprinting = false;
    }
}

// Player one's keys, wheel and pointer count beside the pad; player two has the pad only.
struct MoveButtons {
    const Side& s;
    const plat::Engine& e;
    float wheel;
    bool Key(plat::Key k) const { return s.one && human::KeyDown(e, k); }
    bool Pointer(int b) const { return s.one && human::PointerDown(b); }
};

// Side-steps (mirrored when the carrier faces his own goal), the burst and the dive.
void CarrierMoves(PlayersManager& pm, const HashIDs& h, const MoveButtons& b) {
    PlayerAI& c = *pm.ballHolderScript;
    const int user = b.s.user;
    const bool facingBack = (c.trans ? c.trans->forward() : c.object()->forward()).z < -0.25f;
    const float speed = pm.ballHolderAnim ? pm.ballHolderAnim->GetFloat(h.speedFloat) : 0.0f;
    if (b.Key(plat::Key::Q) || b.Pointer(0) || human::LeftBumperWasPressed(user)) {
        pm.StartRunnerAction(c, facingBack ? 2 : 1, 0.2f);
    } else if (b.Key(plat::Key::E) || b.Pointer(1) || human::RightBumperWasPressed(user)) {
        pm.StartRunnerAction(c, facingBack ? 1 : 2, 0.2f);
    } else if (b.wheel < 0.0f || b.Key(plat::Key::R) || (human::Action2WasPressed(user) && speed > kPadMoveSpeed)) {
        pm.StartRunnerAction(c, 3, 0.5f);
    } else if (b.wheel > 0.0f || (human::Action3WasPressed(user) && speed > kPadMoveSpeed)) {
        pm.StartDive(c);
    }
}

void ShedBlockOnButton(PlayerAI& p, const HashIDs& h, plat::Animator* a, const MoveButtons& b) {
    if (!b.Key(plat::Key::R) && !human::Action4WasPressed(b.s.user)) return;
    if (p.isBlocking) runner::DisengageBlock(p);
    if (a) a->SetInteger(h.runnerActionInt, 9);
    runner::ResetRunnerAction(p, 0.9f);
}

// A finesse or power move past the blocker, on the side of him the defender stands; pulling the
// stick away from him also breaks off.
void RushMoveOnBlocker(PlayerAI& p, const HashIDs& h, plat::Animator* a, plat::Object* body, const MoveButtons& b,
                       plat::Vector2 d) {
    PlayerAI& blocker = *p.inBlockWithScript;
    const int user = b.s.user;
    int left = 0, right = 0;
    if (b.wheel < 0.0f || b.Key(plat::Key::Q) || human::Action3WasPressed(user)) {
        if (runner::DetermineFinesseMove(p)) {
            left = 8;
            right = 5;
        }
    } else if (b.wheel > 0.0f || b.Key(plat::Key::E) || human::Action2WasPressed(user)) {
        if (runner::DeterminePowerMove(p)) {
            left = 7;
            right = 6;
        }
    }
    if (left != 0) {
        const plat::Object* bt = blocker.trans ? blocker.trans.get() : blocker.object();
        const plat::Vector3 away = players::SafeNormalize(body->position() - bt->position());
        const bool onLeft = plat::Vector3::Dot(away, bt->right()) < 0.0f;
        if (a) a->SetInteger(h.runnerActionInt, onLeft ? left : right);
        if (a) a->SetBool(h.leftSideOfBlockerBool, onLeft);
        if (blocker.anim) blocker.anim->SetBool(h.leftSideOfBlockerBool, onLeft);
        runner::ResetRunnerAction(p, 0.2f);
        runner::SetAffectedByMove(blocker);
        runner::DisengageBlock(p);
    }
    if (d.x != 0.0f || d.y != 0.0f) {
        const plat::Vector3 pull = players::SafeNormalize(plat::Vector3{d.x, 0.0f, d.y});
        if (plat::Vector3::Dot(pull, body->forward()) < 0.0f) runner::DisengageBlock(p);
    }
}

}  // namespace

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

    plat::Vector2 d = SteeringDirection(pm, s);
    const bool offense = mm->IsUserOnOffense();
    // This human defends (player one while the user's side defends, player two while it attacks).
    const bool defends = s.one ? !offense : offense;
    const bool live = play->playActive;
    if (!live && defends) HoldDefenderBeforeSnap(s, *mm, body, d);
    CheckTacklesOrNeutralZone(*p, *mm, body, defends, live);
    SteerBody(pm, h, *p, a, body, d, live);
    TryForLongBall(pm, *mm, *play, *p);
    Sprint(pm, s, *play, *p, a, defends);

    const MoveButtons buttons{s, e, s.one ? human::ScrollWheel(e) : 0.0f};
    if (CarrierMoveAllowed(pm, s.player.get())) CarrierMoves(pm, h, buttons);
    const bool defenceLive = s.one ? (live && mm->IsUserOnDefense() && !mm->turnover)
                                   : (live && !mm->IsUserOnDefense() && !mm->turnover);
    if (!defenceLive) return;
    ShedBlockOnButton(*p, h, a, buttons);
    if (p->isBlocking && p->inBlockWithScript) RushMoveOnBlocker(*p, h, a, body, buttons, d);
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
