// The way to a pass: the pass target's run to the catch spot (kept inside the field) and his
// choice of catch type as the ball comes; a defender's interception attempt at the landing spot.
#include <algorithm>
#include <cmath>

#include "match/FieldGeometry.h"
#include "match/BallScript.h"
#include "platform/animation/Animator.h"
#include "platform/math/Mathf.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerThink.h"

namespace kestrune {

namespace {

// Brings a player to a pass and picks the catch motion that fits the ball's distance and height.
// gotoCatchPos sets the pass target's spot and the reach allowances, which CatchApproach then
// relies on; CheckForInt works out the allowances itself for a defender. Both choose through
// ChooseCatchType and commit through setCatchType, whose disableRotation flag tells CheckForInt
// that an attempt is under way.
constexpr float kEndLine = 52.5f;
constexpr float kBackLine = -4.5f;

const BallScript* Ball(const PlayersManager& pm) {
    return pm.ballScript.get();
}

float TanDeg(float degrees) { return std::tan(degrees * plat::Mathf::Deg2Rad); }

// The catch type a player in `state` would choose now, 0 for none.
int ChooseCatchType(const PlayerAI& p, const HashIDs& h, int state, plat::Vector3 ball, bool endZone) {
    const plat::Vector3 s = players::Pos(p);
    const float d = plat::Vector3::Distance(s, ball);
    const float d2 = plat::Vector3::Distance(p.target, s);
    // Faster passes are judged from further off and higher up. At passVelocity 30 the allowances
    // are 3 and 2, so the reach is 7, and an idle player gets type 1 below height 3.5 and type 2
    // below 4.5.
    const bool inReach = d < p.distAdj + 4.0f;
    // The exact comparison works because gotoCatchPos assigns or clamps target.z to this very
    // constant.
    const bool endZoneCatch = endZone && p.target.z == kEndLine && d2 < 0.5f && d < p.distAdj + 8.0f;
    if (state == h.idleState) {
        if (inReach && ball.y < p.heightAdj + 1.5f) return 1;
        if (inReach && ball.y < p.heightAdj + 2.5f) return 2;
        return endZoneCatch ? 3 : 0;
    }
    if (state == h.locomotionState) {
        if (inReach && ball.y < p.heightAdj + 1.7f) return 5;
        if (inReach && ball.y < p.heightAdj + 2.5f) return 6;
        return endZoneCatch ? 3 : 0;
    }
    // In other animation states, such as a catch already playing, nothing new is chosen.
    return 0;
}

}  // namespace

void PlayerAI::gotoCatchPos(plat::Vector3 dest) {
    forceMove = true;
    reachedGoal = false;
    speedMod = 0.0f;
    target = dest;
    velocity = 0.5f;
    const PlayersManager* pm = players::Manager(*this);
    const MatchManager* mm = players::Match(*this);
    const BallScript* ball = pm ? Ball(*pm) : nullptr;
    if (!ball || !mm) return;
    distAdj = ball->passVelocity / 10.0f;
    heightAdj = ball->passVelocity / 15.0f;
    const float r = ball->ballRotation;
    const plat::Vector3 b = ball->Transform()->position();
    if (dest.x > field::kInsideSideline) {
        // Moves the spot back along the ball's path to where it crosses the sideline. At a
        // rotation of 45 the tangent is 1, so z grows by as much as x still has to go, plus 0.2.
        target = plat::Vector3(field::kInsideSideline, 0.0f, b.z + (field::kInsideSideline - b.x) * TanDeg(90.0f - r) + 0.2f);
    } else if (dest.x < -field::kInsideSideline) {
        target = plat::Vector3(-field::kInsideSideline, 0.0f, b.z + (b.x + field::kInsideSideline) * TanDeg(r - 270.0f) + 0.2f);
    } else if (dest.z > kEndLine) {
        const players::Side& offence = players::OffenceSide(*pm, *mm);
        const plat::Vector3 q = offence[5] ? players::Pos(*offence[5]) : b;
        // Follows the throw from the passer, or from the ball if there is none: 20 short of the
        // end line at a rotation of 10, x shifts by 20 * 0.176 = 3.5. Both forms describe the same
        // line.
        const float x = dest.x > 0.0f ? q.x + (kEndLine - q.z) * TanDeg(r) : q.x - (kEndLine - q.z) * TanDeg(360.0f - r);
        target = plat::Vector3(x, 0.0f, kEndLine);
    }
    // A pass almost along a sideline or the end line crosses it far away: stay on the field.
    if (!std::isfinite(target.x) || !std::isfinite(target.z)) target = dest;
    // Comes after the finite check, since clamping would let a NaN through. It also pulls in the z
    // of a spot past both sideline and end line, where only the sideline branch ran.
    target.x = std::clamp(target.x, -field::kInsideSideline, field::kInsideSideline);
    target.z = std::clamp(target.z, kBackLine, kEndLine);
}

void PlayerAI::CatchApproach() {
    const PlayersManager* pm = players::Manager(*this);
    if (!pm || !anim || !hash) return;
    const BallScript* ball = Ball(*pm);
    if (!ball) return;
    const plat::Vector3 b = ball->Transform()->position();
    const int state = anim->GetCurrentStateInfo(0).fullPathHash;
    const int type = ChooseCatchType(*this, *hash, state, b, true);
    if (type != 0) setCatchType(type);
    if (state == hash->idleState) players::Face(*this, plat::Vector3(b.x, 0.0f, b.z) - players::Pos(*this));
}

void PlayerAI::CheckForInt() {
    const PlayersManager* pm = players::Manager(*this);
    const MatchManager* mm = players::Match(*this);
    if (!pm || !mm || !anim || !hash) return;
    // The attempt has been made, so no second type is chosen. Once the ball is dead the catch type
    // goes back to 0.
    if (disableRotation) {
        if (anim->GetInteger(hash->catchTypeInt) != 0 && mm->ballState == BallState::Dead) {
            anim->SetInteger(hash->catchTypeInt, 0);
            reachedGoal = true;
        }
        return;
    }
    const BallScript* ball = Ball(*pm);
    if (!ball) return;
    const plat::Vector3 s = players::Pos(*this);
    const plat::Vector3 b = ball->Transform()->position();
    distAdj = ball->passVelocity / 10.0f;
    heightAdj = ball->passVelocity / 15.0f;
    // Only a defender within 1.5 of the landing spot tries for the ball. He passes false for the
    // end zone below, so type 3 is never his.
    if (!(plat::Vector3::Distance(s, pm->passDestination) < 1.5f)) return;
    const int state = anim->GetCurrentStateInfo(0).fullPathHash;
    const int type = ChooseCatchType(*this, *hash, state, b, false);
    if (type != 0) setCatchType(type);
    if (state == hash->idleState) players::Face(*this, plat::Vector3(b.x, 0.0f, b.z) - s);
}

}  // namespace kestrune
