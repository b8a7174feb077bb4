// The computer's ball carrier: the quarterback in the pocket (reads, sliding away from rushers,
// a forced throw when surrounded), the runner looking for a hole behind the line and the runner
// in the open field veering away from the nearest tackler.
#include <array>
#include <cmath>

#include "data/PersistentData.h"
#include "platform/animation/Animator.h"
#include "platform/physics/PhysicsWorld.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerMatchLinks.h"
#include "match/players/PlayerThink.h"

namespace kestrune {

namespace {

// Steers the computer's ball carrier by setting his target point and speed. runOffenseBH picks a
// mode from position, play type and distance to ballOn: passer in the pocket, runner behind the
// line, or runner in the open field. The two scans for opponents answer with a plain vector, where
// zero means there is no single man to steer away from and, from findPassRushers alone, (0, 0, -1)
// means rushers on both sides. findOpenReceiver moves nobody; it records the receiver in
// PlayersManager and starts the throw animation.
constexpr int kLanes = 31;
constexpr float kLaneWidth = 0.3f;
constexpr float kLaneSpan = 4.5f;
// Hand-offs come within about 1.5 s of the snap; 2 s without one means the exchange failed.
constexpr int kMissedExchangeSteps = 100;

// Exact comparison is enough, because the scans hand back Vector3::zero() untouched as their
// answer.
bool IsZero(plat::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// Turns the pivot to look from `from` toward `at`, yawed a further `yaw` degrees, and gives the
// point one unit ahead of `from` along the pivot's facing.
plat::Vector3 VeerPoint(PlayerAI& p, plat::Vector3 from, plat::Vector3 at, float yaw) {
    // Height is dropped so that the pivot does not tilt. Two points above each other give no
    // direction, and the look then falls back to identity before the yaw is added.
    const plat::Vector3 d = players::SafeNormalize(players::Flat(at - from));
    plat::Quaternion look = d.sqrMagnitude() > 0.0f ? plat::Quaternion::LookRotation(d) : plat::Quaternion::identity();
    look = look * plat::Quaternion::Euler(0.0f, yaw, 0.0f);
    plat::Vector3 f = look * plat::Vector3::forward();
    if (plat::Object* pivot = p.pivotTrans.get()) {
        pivot->SetRotation(look);
        f = pivot->forward();
    }
    return plat::Vector3(from.x + f.x, 0.0f, from.z + f.z);
}

}  // namespace

namespace players {

// Points a ball carrier at away from the first tackler in reach (shared by the returner).
plat::Vector3 EvadeTarget(PlayerAI& p, plat::Vector3 tackler, float endZoneZ, float yawWhenTacklerLeft) {
    const plat::Vector3 me = Pos(p);
    // Zero covers both no tackler and one on each side; a tackler on the carrier's own spot gives
    // no line to turn from. All of them mean a straight run to the end zone.
    if (IsZero(tackler) || (tackler.x == me.x && tackler.y == me.y && tackler.z == me.z))
        return plat::Vector3(me.x, 0.0f, endZoneZ);
    // The yaw is measured from the line to the tackler, not from downfield. With 80 passed in, a
    // tackler at a smaller x gives +80; one at the same or a larger x gives -80.
    const float yaw = tackler.x < me.x ? yawWhenTacklerLeft : -yawWhenTacklerLeft;
    return VeerPoint(p, me, tackler, yaw);
}

}  // namespace players

void PlayerAI::runOffenseBH() {
    PlayersManager* pm = players::Manager(*this);
    MatchManager* mm = players::Match(*this);
    if (!pm || !mm || !trans) return;
    velocity = 1.0f;
    const plat::Vector3 me = trans->position();
    const bool qb = position == "QB";
    const PlayType playType = players::CurrentPlayType(*this);

    if (qb && !mm->forceQBScamble && playType == PlayType::Pass && me.z < mm->ballOn - 0.4f) {
        // At 50 steps a second (100 steps are the 2 s above) this is a read every 0.4 s. Reads
        // begin before the wait below ends, so a throw can start in the first second, while
        // rushers are not yet looked for.
        if (mm->playTimer % 20 == 0) findOpenReceiver(false);
        if (mm->playTimer <= 50) {
            velocity = 0.0f;
            return;
        }
        const plat::Vector3 r = findPassRushers();
        if (IsZero(r)) {
            velocity = 0.0f;
            target = me;
            const plat::Quaternion downfield = plat::Quaternion::LookRotation(plat::Vector3(0, 0, 52));
            const float t = 5.0f * engine().time.deltaTime();
            trans->SetRotation(plat::Quaternion::Lerp(trans->rotation(), downfield, t));
        } else if (r.x == 0.0f && r.y == 0.0f && r.z == -1.0f) {
            // With a rusher on each side there is no way to slide. Forcing waives only the
            // separation test, so if the other tests rule out all receivers, no throw starts and
            // he keeps his last target.
            findOpenReceiver(true);
        } else {
            target = me + (r.x > me.x ? plat::Vector3(-1.0f, 0.0f, -0.25f) : plat::Vector3(1.0f, 0.0f, -0.25f));
            // Near the sideline he steps up instead of back: at x = 8 with a rusher at x = 9 the
            // step (-1, 0, -0.25) becomes (-1, 0, 1).
            if (std::abs(me.x) > 7.5f) target = target + plat::Vector3(0, 0, 1.25f);
        }
        return;
    }
    if (((mm->forceQBScamble && qb) || (!qb && playType == PlayType::Run)) && me.z < mm->ballOn - 0.2f) {
        target = findHole();
        return;
    }
    // This also catches a passer between ballOn - 0.4 and ballOn - 0.2, who has left the pocket
    // test but is not yet a runner; he goes on toward his last target.
    if (qb && me.z < mm->ballOn - 0.2f) {
        // A quarterback still holding the ball long after any exchange would have come (his
        // runner ran past without taking it) keeps it and runs instead of circling his spot.
        if (playType == PlayType::Run && mm->playTimer >= kMissedExchangeSteps) target = findHole();
        return;
    }

    speedMod = 0.0f;
    target = players::EvadeTarget(*this, findPotTacklers(), 52.0f, 80.0f);
}

// Takes the first receiver in slot order who passes the tests, not the most open one.
void PlayerAI::findOpenReceiver(bool forceThrow) {
    if (MatchManager::MatchKind() == QuickMatchType::PlayerVsPlayer) return;
    PlayersManager* pm = PlayersManager::instance.get();
    MatchManager* mm = MatchManager::instance.get();
    const HashIDs* h = hash.get();
    if (!pm || !mm) return;
    const bool userOnOffense = mm->IsUserOnOffense();
    const players::Side& receivers = userOnOffense ? pm->curUserScriptRef : pm->curCompScriptRef;
    const players::Side& defenders = userOnOffense ? pm->curCompScriptRef : pm->curUserScriptRef;
    PlayerAI* passer = pm->ballHolderScript.get();
    // The separation asked for shrinks as the play goes on. With userDifficulty 3 it is 0.8 + 0.3
    // + 1.5 * 1.3 = 3.05 at step 60, and from step 125 the time part is gone and 1.1 is enough.
    const float openness = 0.8f + 0.1f * static_cast<float>(mm->userDifficulty) +
                           1.5f * std::max(0.0f, 2.5f - 0.02f * static_cast<float>(mm->playTimer));
    for (int slot = 6; slot <= 10; ++slot) {
        PlayerAI* rec = receivers[static_cast<size_t>(slot)].get();
        if (!rec || !rec->trans) continue;
        const plat::Vector3 rp = rec->trans->position();
        if (rec->blockType != 0) continue;
        if (std::abs(rp.x - mm->ballOnHash) <= 4.5f) continue;
        // On third and fourth down a receiver more than 2 short of the first down is passed over
        // until step 120.
        if (mm->down >= 3 && rp.z < mm->firstDown - 2.0f && mm->playTimer < 120) continue;
        float separation = 100.0f;
        const plat::Vector3 facing = rec->trans->forward();
        for (const plat::Ref<PlayerAI>& dref : defenders) {
            const PlayerAI* d = dref.get();
            if (!d || d->isBlocking || !d->trans) continue;
            const plat::Vector3 dp = d->trans->position();
            float dist = plat::Vector3::Distance(dp, rp);
            // A defender behind the receiver's back counts as further off: 2 away is taken as 3.
            if (plat::Vector3::Dot(facing, dp - rp) < 0.0f) dist *= 1.5f;
            separation = std::min(separation, dist);
        }
        if (separation > openness || forceThrow) {
            pm->recTarget = rec->object();
            // The throw starts only toward a receiver less than 12 from the middle of the field;
            // for a wider one the loop goes on to the later slots.
            if (std::abs(rp.x) < 12.0f) {
                pm->throwStarted = true;
                pm->bulletPass = false;
                if (passer && passer->anim && h) passer->anim->SetBool(h->throwBallBool, true);
                pm->compReceiver = slot;
                return;
            }
        }
    }
}

// Looks at unblocked opponents behind the line and within 2 of the passer. A lone answer is the
// first found in list order, which need not be the nearest.
plat::Vector3 PlayerAI::findPassRushers() {
    const PlayersManager* pm = players::Manager(*this);
    const MatchManager* mm = players::Match(*this);
    if (!pm || !mm) return plat::Vector3::zero();
    const plat::Vector3 me = players::Pos(*this);
    const PlayerAI* first = nullptr;
    for (const plat::Ref<PlayerAI>& ref : players::OtherSide(*pm, onUserTeam)) {
        const PlayerAI* o = ref.get();
        if (!o || o->isBlocking || !o->trans) continue;
        const plat::Vector3 op = o->trans->position();
        if (!(op.z < mm->ballOn) || !(plat::Vector3::Distance(op, me) < 2.0f)) continue;
        if (!first) {
            first = o;
            continue;
        }
        const float fx = players::Pos(*first).x;
        // Later rushers are compared with the first one only. With the passer at x = 0, rushers at
        // -1 and 1.5 surround him, while -1 and -0.5 do not.
        if ((fx < me.x && me.x < op.x) || (fx > me.x && me.x > op.x)) return plat::Vector3(0, 0, -1);
    }
    return first ? players::Pos(*first) : plat::Vector3::zero();
}

plat::Vector3 PlayerAI::findHole() {
    const PlayersManager* pm = PlayersManager::instance.get();
    const MatchManager* mm = MatchManager::instance.get();
    if (!pm || !mm) return plat::Vector3::zero();
    const PlayerAI* carrier = pm->ballHolderScript.get();
    const float left = mm->ballOnHash - kLaneSpan;
    std::array<int, kLanes> lanes{};
    const plat::PhysicsWorld* world = carrier ? carrier->engine().GetSystem<plat::PhysicsWorld>() : nullptr;
    for (int i = 0; i < kLanes; ++i) {
        plat::RaycastHit hit;
        const plat::Vector3 origin(left + kLaneWidth * static_cast<float>(i), 1.0f, mm->ballOn - 1.0f);
        // The ray runs from 1 behind the line to 2 beyond it, and whatever collider it meets
        // closes the lane. Without a physics world all lanes count as open.
        const bool blocked = world && world->Raycast(origin, plat::Vector3::forward(), hit, 3.0f) && hit.collider;
        lanes[static_cast<size_t>(i)] = blocked ? 0 : 1;
    }
    // Each run of open lanes carries its length.
    for (int i = 0; i < kLanes;) {
        if (lanes[static_cast<size_t>(i)] == 0) {
            ++i;
            continue;
        }
        int j = i;
        while (j < kLanes && lanes[static_cast<size_t>(j)] != 0) ++j;
        for (int k = i; k < j; ++k) lanes[static_cast<size_t>(k)] = j - i;
        i = j;
    }
    const float cx = carrier ? players::Pos(*carrier).x : mm->ballOnHash;
    // A carrier 5.5 right of the left edge gets floor(18.33) + 1 = 19, so lanes 14 to 24 are
    // weighed. If he is so far out that the range is empty, lane 0 stays chosen.
    const int c = static_cast<int>(std::floor((cx - left) / kLaneWidth)) + 1;
    int chosen = 0;
    int best = 0;
    bool any = false;
    for (int lane = std::max(0, c - 5); lane <= std::min(kLanes - 1, c + 5); ++lane) {
        // Width is traded against distance: a gap of 4 lanes one lane away scores 4 + 5 - 1 = 8
        // and beats a gap of 6 four lanes away with 7. On a tie the lower lane wins.
        const int score = lanes[static_cast<size_t>(lane)] + 5 - std::abs(c - lane);
        if (!any || score > best) {
            best = score;
            chosen = lane;
            any = true;
        }
    }
    int s = chosen;
    if (lanes[static_cast<size_t>(chosen)] != 0)
        while (s > 0 && lanes[static_cast<size_t>(s - 1)] != 0) --s;
    const int l = lanes[static_cast<size_t>(chosen)];
    // Aims at the middle of the gap, found by walking back to its first lane: start 10 and length
    // 4 give left + 3.0 + 0.6. The point lies beyond ballOn - 0.2, so the carrier changes to
    // open-field running before he gets there.
    return plat::Vector3(left + kLaneWidth * static_cast<float>(s) + 0.15f * static_cast<float>(l), 0.0f, mm->ballOn + 0.3f);
}

plat::Vector3 PlayerAI::findPotTacklers() {
    const PlayersManager* pm = players::Manager(*this);
    const MatchManager* mm = players::Match(*this);
    if (!pm || !mm) return plat::Vector3::zero();
    const bool turnover = mm->turnover;
    const float reach = turnover ? 5.0f : 3.0f;
    const plat::Vector3 me = players::Pos(*this);
    const PlayerAI* first = nullptr;
    for (const plat::Ref<PlayerAI>& ref : players::OtherSide(*pm, onUserTeam)) {
        const PlayerAI* o = ref.get();
        // After a turnover the carrier runs toward smaller z, so "ahead" flips below, the reach
        // grows from 3 to 5 and blocked opponents count as well.
        if (!o || !o->trans || (o->isBlocking && !turnover)) continue;
        const plat::Vector3 op = o->trans->position();
        const bool ahead = turnover ? op.z < me.z : op.z > me.z;
        if (!ahead || !(plat::Vector3::Distance(op, me) < reach)) continue;
        if (!first) {
            first = o;
            continue;
        }
        const float fx = players::Pos(*first).x;
        // Veering from one would lead into the other, so zero makes EvadeTarget send him straight
        // on between them.
        if ((fx < me.x && me.x < op.x) || (fx > me.x && me.x > op.x)) return plat::Vector3::zero();
    }
    return first ? players::Pos(*first) : plat::Vector3::zero();
}

}  // namespace kestrune
