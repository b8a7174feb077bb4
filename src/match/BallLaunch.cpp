// The ballistic solution and the ball's four launches: snap, kick, pass and pitch.
#include <algorithm>
#include <cmath>

#include "match/BallScript.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayerMath.h"

namespace kestrune {

namespace {

constexpr float kAimHeight = 1.0f;
constexpr float kFlightScale = 0.8f;
// Fastest launch the guard hands out when the aim lies above what the angle can reach.
constexpr float kMaxLaunchSpeed = 60.0f;
constexpr float kSnapBack = 400.0f;
constexpr float kSnapUp = 80.0f;

}  // namespace

plat::Vector3 BallScript::BallisticVel(plat::Vector3 target, float angle) {
    const plat::Vector3 aim(target.x, kAimHeight, target.z);
    plat::Vector3 d = aim - Transform()->position();
    const float h = d.y;  // aim height over the release point
    d.y = 0.0f;
    const float dist = d.magnitude();
    const float a = angle * plat::Mathf::Deg2Rad;
    const float g = Gravity();
    if (!(dist > 1e-4f) || !std::isfinite(dist)) {
        passVelocity = 0.0f;
        return plat::Vector3::zero();
    }
    d.y = dist * std::tan(a);
    // The exact drag-free launch at angle a through a point dist away and h higher:
    //   v^2 = g dist^2 / (2 cos^2 a (dist tan a - h)).
    // A release above the aim (h < 0, short passes thrown high) only lowers the speed; an aim
    // above the launch line (dist tan a <= h) cannot be reached at this angle and gets the
    // fastest allowed launch instead of a negative square root.
    const float c = std::cos(a);
    const float rise = dist * std::tan(a) - h;
    float v = kMaxLaunchSpeed;
    if (rise > 1e-4f && c > 1e-4f) v = std::min(kMaxLaunchSpeed, std::sqrt(g * dist * dist / (2.0f * c * c * rise)));
    if (!std::isfinite(v)) v = 0.0f;
    passVelocity = v;
    return players::SafeNormalize(d) * v;
}

float BallScript::PassAngle(float passD, bool bulletPass, bool runPlay) {
    float angle = passD / 1.5f + 15.0f;
    if (bulletPass) angle *= 0.75f;
    if (passD < 12.0f) angle = std::max(10.0f, angle - (12.0f - passD));
    if (runPlay) angle = 15.0f;
    return angle;
}

void BallScript::Detach() {
    plat::Object* t = Transform();
    t->SetParent(nullptr, true);
    t->localScale = plat::Vector3(kFlightScale, kFlightScale, kFlightScale);
    if (plat::Rigidbody* body = Body()) {
        body->useGravity = true;
        body->detectCollisions = true;
    }
}

void BallScript::LaunchAt(plat::Vector3 target, float angle) {
    plat::Vector3 velocity = BallisticVel(target, angle);
    plat::Rigidbody* body = Body();
    if (!body) return;
    body->isKinematic = false;
    // The physics adds gravity before it moves the body, so over whole steps the path is the
    // exact parabola of `velocity` once half a step of gravity is given back at the launch.
    if (body->useGravity) velocity.y += 0.5f * Gravity() * StepLength();
    body->velocity = velocity;
    body->angularVelocity = {};
}

void BallScript::snapBall() {
    Detach();
    if (MatchManager* mm = Match()) mm->ballState = BallState::InTransit;
    if (plat::Rigidbody* body = Body()) {
        // A ball left kinematic on its spot would drop the forces.
        body->isKinematic = false;
        body->AddForce(plat::Vector3(0.0f, 0.0f, -kSnapBack), plat::ForceMode::Force);
        body->AddForce(plat::Vector3(0.0f, kSnapUp, 0.0f), plat::ForceMode::Force);
    }
}

void BallScript::kickBall(plat::Vector3 target) {
    PlayBallSound(1);
    Detach();
    MatchManager* mm = Match();
    passAngle = mm && mm->onsideKick ? 20.0f : 60.0f;
    LaunchAt(target, passAngle);
    plat::Object* t = Transform();
    const plat::Vector3 look = plat::Vector3(target.x, 0.0f, target.z) - t->position();
    if (look.sqrMagnitude() > 1e-10f) t->SetRotation(plat::Quaternion::LookRotation(look));
}

void BallScript::throwBall(plat::Vector3 target, float passD, bool bulletPass) {
    Detach();
    passDist = passD;
    passTarget = target;
    PlayManager* pm = Play();
    passAngle = PassAngle(passD, bulletPass, pm && pm->playType == PlayType::Run);
    LaunchAt(target, passAngle);
    const plat::Vector3 look = plat::Vector3(passTarget.x, 0.0f, passTarget.z) - Transform()->position();
    if (look.sqrMagnitude() > 1e-10f) {
        float yaw = plat::Quaternion::LookRotation(look).eulerAngles().y;
        if (yaw >= 360.0f || yaw < 0.0f) yaw = std::fmod(std::fmod(yaw, 360.0f) + 360.0f, 360.0f);
        ballRotation = yaw >= 360.0f ? 0.0f : yaw;
    } else {
        ballRotation = 0.0f;
    }
}

void BallScript::tossBall(PlayerAI* trgt) {
    Detach();
    if (plat::Rigidbody* body = Body()) {
        body->useGravity = false;
        body->isKinematic = false;
    }
    tossTarget = trgt ? trgt->trans.get() : nullptr;
    if (MatchManager* mm = Match()) mm->ballState = BallState::InTransit;
    toss = true;
}

}  // namespace kestrune
