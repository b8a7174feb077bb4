// Tackles: the attempt within reach, its resolution (broken, tackled, possibly a sack, or a
// fumble that sets the ball loose) and the two chance rolls.
#include <algorithm>

#include "services/AchievementManager.h"
#include "match/BallScript.h"
#include "match/FatigueManager.h"
#include "match/MatchStatsManager.h"
#include "match/PlayLog.h"
#include "match/PlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerMatchLinks.h"
#include "match/players/PlayerThink.h"
#include "match/MatchAnnouncer.h"
#include "match/MatchSounds.h"

namespace kestrune {

namespace {

constexpr float kBeginTackleDistance = 1.2f;

// Falls back on the global ball when the manager has none, and gives null when there is no ball or
// no collider, so callers must test the result.
plat::Collider* BallCollider(const PlayersManager& pm) {
    const BallScript* ball = pm.ballScript ? pm.ballScript.get() : BallScript::self.get();
    return ball && ball->ballCollider ? ball->ballCollider.get() : nullptr;
}

Toucher ToucherOf(const PlayerAI& p) {
    if (p.position == "DL") return Toucher::Line;
    if (p.position == "LB") return Toucher::Linebacker;
    if (p.position == "DB") return Toucher::Back;
    return Toucher::Other;
}

// The first tackler to reach a run's carrier, for the match averages.
void NoteRunContact(const PlayerAI& tackler, const PlayerAI& carrier) {
    const MatchManager* mm = players::Match(tackler);
    if (!mm || !mm->playLog || mm->turnover || players::CurrentPlayType(tackler) != PlayType::Run) return;
    // playTimer counts fixed steps, so the step length turns it into seconds: 100 steps of 0.02
    // make 2 seconds.
    const float seconds = static_cast<float>(mm->playTimer) * tackler.engine().time.fixedDeltaTime;
    // The distance is measured from the ball's spot, so contact behind it is negative.
    mm->playLog->OnFirstContact(seconds, ToucherOf(tackler), players::Pos(carrier).z - mm->ballOn);
}

void Earn(int achievement) {
    if (AchievementManager* a = AchievementManager::am.get()) a->EarnAchievement(achievement);
}

}  // namespace

// Starts an attempt and returns true only then. It stores the side, savedDot and a negative tackle
// type, and checkForApplyTackle settles the attempt from these. The test for tackleType 0 keeps a
// running attempt from being restarted.
bool PlayerAI::checkForBeginTackle() {
    PlayersManager* pm = players::Manager(*this);
    PlayerAI* c = pm ? players::Carrier(*pm) : nullptr;
    if (isBlocking || disableRotation || tackleType != 0 || !c || c->isTackled || !hash) return false;
    const plat::Vector3 me = players::Pos(*this);
    const plat::Vector3 cp = players::Pos(*c);
    // Written as a negated less-than, so a distance that is not a number is refused as well.
    if (!(plat::Vector3::Distance(me, cp) < kBeginTackleDistance)) return false;

    disableRotation = true;
    ableToTackle = true;
    tackleTimer = 0;
    const bool moving = c->anim && c->anim->GetFloat(hash->speedFloat) > 0.0f;
    // A moving carrier is met half a unit ahead of where he is, a standing one at his position.
    const plat::Vector3 aim = moving ? cp + players::Fwd(*c) * 0.5f : cp;
    players::Face(*this, aim - me);
    // The tackler's capsule must pass through the ball, or his lunge could push it while the
    // carrier holds it.
    if (plat::Collider* ball = BallCollider(*pm); ball && capCollider)
        if (auto* world = engine().GetSystem<plat::PhysicsWorld>()) world->IgnoreCollision(capCollider.get(), ball, true);

    const plat::Vector3 u = players::SafeNormalize(me - cp);
    // u points from the carrier to the tackler, so savedDot is 1 with the tackler straight ahead
    // of the carrier, 0 beside him and -1 behind. A carrier at z 10 facing +z and a tackler at z
    // 11 give 1. The value is stored because both may have turned by the time the tackle is
    // settled.
    savedDot = plat::Vector3::Dot(players::Fwd(*c), u);
    const bool onLeft = plat::Vector3::Dot(players::Right(*c), u) < 0.0f;
    if (anim) anim->SetBool(hash->leftSideOfBlockerBool, onLeft);
    int t = 0;
    // From behind the type is -4. Beside the carrier, half the attempts use -1 or -2 by side, and
    // the other half split evenly between -3 and -4, as do all attempts from the front. Every
    // result is negative, which is what checkForApplyTackle requires.
    if (savedDot < -0.5f)
        t = -4;
    else if (savedDot < 0.5f && players::RollInclusive(engine(), 0, 99) < 50)
        t = onLeft ? -1 : -2;
    else
        t = players::RollInclusive(engine(), 0, 1) == 0 ? -3 : -4;
    SetTackleType(t);
    FatigueManager::AttemptTackle(this);
    NoteRunContact(*this, *c);
    return true;
}

namespace {

// The carrier shakes the tackler off: a burst when hit almost head-on from the front, else a
// sidestep away from him (the computer's carriers only; humans make their own moves).
void BreakTheTackle(PlayerAI& p, const HashIDs& h, const PlayersManager& pm, MatchManager& mm, PlayerAI& c,
                    MatchAnnouncer* announcer) {
    // Bars this tackler from settling again until checkForBeginTackle starts a new attempt.
    p.ableToTackle = false;
    if (announcer) announcer->PlayTackleBroken();
    // Each count takes 10 points off the next chance in breakTackle, so a long chain of broken
    // tackles grows less and less likely.
    mm.brokenTackles += 1;
    FatigueManager::BreakTackle(&c);
    if (!mm.turnover && !players::SteeredByAHuman(pm, c)) {
        // The burst has an upper bound too: at 0.9 or more, dead ahead, the carrier sidesteps
        // instead. A savedDot of 0.8 gives action 3 for 0.5, while 0.95 or 0.3 gives a sidestep
        // for 0.2.
        if (p.savedDot > 0.7f && p.savedDot < 0.9f) {
            players::StartRunnerAction(c, 3, 0.5f);
        } else {
            // Sidestep away from the tackler: to the right when he came from the left.
            const bool tacklerOnLeft = p.anim && p.anim->GetBool(h.leftSideOfBlockerBool);
            players::StartRunnerAction(c, tacklerOnLeft ? 2 : 1, 0.2f);
        }
    }
    p.tackleTimer = 29;
}

// The carrier goes down the way he was hit: from behind, head-on (a big hit), or from a side.
void BringDownTheCarrier(PlayerAI& p, const HashIDs& h, MatchManager& mm, PlayerAI& c, MatchAnnouncer* announcer) {
    FatigueManager::BreakTackle(&c);
    FatigueManager::MakeTackle(&p);
    p.disableRotation = true;
    // Both tackle checks refuse a carrier who is already tackled, so other tacklers in reach
    // cannot bring him down a second time.
    c.isTackled = true;
    if (c.anim) c.anim->SetInteger(h.runnerActionInt, 0);
    const float s = p.savedDot;
    const bool tacklerOnLeft = p.anim && p.anim->GetBool(h.leftSideOfBlockerBool);
    int carrierType = 0;
    // The carrier's types are positive where the tackler's are negative. With savedDot 0.2 and the
    // tackler on the left, an attempt of type -1 gives 5 and any other gives 1. At 0.8 the
    // tackler's own type no longer matters and the left side gives 11.
    if (s < -0.9f) {
        carrierType = 7;
        p.PlaySound(1);
    } else if (s > 0.9f) {
        if (announcer) announcer->PlayBigHit();
        mm.ShakeCamera();
        p.PlaySound(0);
        carrierType = players::RollInclusive(p.engine(), 0, 1) == 0 ? 9 : 10;
    } else {
        p.PlaySound(1);
        if (s > 0.7f)
            carrierType = tacklerOnLeft ? 11 : 12;
        else if (tacklerOnLeft)
            carrierType = p.tackleType == -1 ? 5 : 1;
        else
            carrierType = p.tackleType == -2 ? 6 : 3;
    }
    c.SetTackleType(carrierType);
}

// A sack: the home crowd cheers its own side's, the sheets and achievements count it.
void BookSack(const PlayerAI& p, const PlayersManager& pm, const MatchManager& mm, MatchStatsManager& stats,
              MatchAnnouncer* announcer) {
    MatchSounds* crowd = mm.qbAudioScript.get();
    if (p.onUserTeam) {
        if (mm.userIsHomeTeam && mm.soundOn && crowd) crowd->playCrowdCheer();
        stats.uSacks += 1;
        // Tested after the increment, so the fifth sack is the first to earn it. Later sacks ask
        // again.
        if (stats.uSacks >= 5) Earn(6);
        TeamStats::Add(stats.userTeamStats.sacks, p.indexOnTeam, 1);
        // The personal count needs the tackler to be the player the user controls at this moment.
        // Sacks by his teammates count for the team only.
        if (pm.userPlayer && pm.userPlayer.get() == p.object()) {
            stats.userSacks += 1;
            Earn(1);
        }
        if (announcer) announcer->PlaySacked(stats.uSacks);
    } else {
        if (!mm.userIsHomeTeam && mm.soundOn && crowd) crowd->playCrowdCheer();
        stats.cSacks += 1;
        TeamStats::Add(stats.compTeamStats.sacks, p.indexOnTeam, 1);
        if (pm.userPlayerP2 && pm.userPlayerP2.get() == p.object()) stats.userSacksP2 += 1;
        if (announcer) announcer->PlaySacked(stats.cSacks);
    }
}

void BookTheTackle(const PlayerAI& p, const PlayersManager& pm, const MatchManager& mm, const PlayerAI& c,
                   MatchAnnouncer* announcer) {
    MatchStatsManager* stats = p.matchStatsManager ? p.matchStatsManager.get() : MatchStatsManager::instance.get();
    // A returner of a fumble or interception runs the other way: bringing him down is no sack.
    const bool sack = players::CurrentPlayType(p) == PlayType::Pass && !pm.ballThrown &&
                      players::Pos(c).z < mm.ballOn && !mm.turnover;
    if (sack && stats) BookSack(p, pm, mm, *stats, announcer);
    // Runs for a sack too, so a sack adds to both the sack and the tackle columns.
    if (stats) TeamStats::Add(p.onUserTeam ? stats->userTeamStats.tackles : stats->compTeamStats.tackles, p.indexOnTeam, 1);
}

// Fumble: the ball comes out and lies loose near where it was.
void KnockTheBallLoose(PlayerAI& p, const HashIDs& h, PlayersManager& pm, MatchManager& mm, PlayerAI& c,
                       MatchAnnouncer* announcer) {
    // Also makes checkForFumble refuse from now on, so this play cannot have a second fumble.
    mm.fumbleOccured = true;
    BallScript* ball = pm.ballScript ? pm.ballScript.get() : BallScript::self.get();
    if (ball && ball->ballCollider) ball->ballCollider->radius = 0.2f;
    if (announcer) announcer->PlayFumble();
    if (mm.IsUserOnOffense())
        pm.SetUserPlayer(-1);
    else
        pm.SetUserPlayerP2(-1);
    if (c.circle) c.circle->SetActive(false);
    c.tackleTimer = 0;
    if (pm.passCircle) pm.passCircle->SetActive(false);
    if (announcer) announcer->PlayBigHit();
    mm.ShakeCamera();
    mm.fumbleTimer = 0;
    if (ball) {
        plat::Object* b = ball->Transform();
        // Detached from its holder first, so that the move below is no longer tied to his hand and
        // he does not carry the ball along.
        b->SetParent(nullptr, true);
        const plat::Vector3 at = b->position();
        const float dx = players::RollFloat(p.engine(), -0.5f, 0.5f);
        const float dz = players::RollFloat(p.engine(), -0.5f, 0.5f);
        b->SetRotation(plat::Quaternion::Euler(0.0f, 0.0f, 1.0f));
        // Height 0 puts the ball on the ground, up to half a unit from its old spot along each
        // axis.
        b->SetPosition({at.x + dx, 0.0f, at.z + dz});
        if (plat::Rigidbody* body = ball->rigidbd.get()) {
            // Speed left over from the hand would send the ball away from the spot just chosen.
            // Collisions are switched on so that players can touch it.
            body->velocity = plat::Vector3::zero();
            body->angularVelocity = plat::Vector3::zero();
            body->detectCollisions = true;
        }
    }
    mm.SetBallState(BallState::Loose);
    // Reset first, then exempt the carrier below. In the other order the reset could undo his
    // exemption, and his capsule would touch the ball he has just lost.
    pm.ResetIgnoreCollision();
    if (plat::Collider* bc = BallCollider(pm); bc && c.capCollider)
        if (auto* world = p.engine().GetSystem<plat::PhysicsWorld>()) world->IgnoreCollision(c.capCollider.get(), bc, true);
    if (c.anim) c.anim->SetBool(h.hasBallBool, false);
    pm.ballHolder = nullptr;
    pm.ballHolderScript = nullptr;
}

}  // namespace

// Settles an attempt in one of three ways: broken, tackled, or fumbled. The break is rolled first
// and the fumble only if it fails. True means that something was settled; false leaves the attempt
// as it was, to be tried again.
bool PlayerAI::checkForApplyTackle() {
    PlayersManager* pm = players::Manager(*this);
    MatchManager* mm = players::Match(*this);
    PlayerAI* c = pm ? players::Carrier(*pm) : nullptr;
    if (tackleType >= 0 || isBlocking || !c || c->isTackled || !mm || !hash) return false;
    const HashIDs& h = *hash;
    if (!(plat::Vector3::Distance(players::Pos(*this), players::Pos(*c)) < distToAllowTackle)) return false;
    // A carrier in the throwing state cannot be brought down, so a throw that has begun is allowed
    // to finish.
    if ((c->anim && c->anim->GetCurrentStateInfo(0).fullPathHash == h.qbThrowState) || !ableToTackle) return false;
    MatchAnnouncer* announcer = mm->announcerScript.get();
    if (breakTackle(c->tackleBreaking, tackling)) {
        BreakTheTackle(*this, h, *pm, *mm, *c, announcer);
        return true;
    }
    BringDownTheCarrier(*this, h, *mm, *c, announcer);
    if (!checkForFumble(c->fumbling)) {
        // Booked before EndPlay, since the sack test reads ballThrown, turnover and the carrier's
        // position as they are now.
        BookTheTackle(*this, *pm, *mm, *c, announcer);
        mm->EndPlay(PlayEndType::Tackle);
        return true;
    }
    KnockTheBallLoose(*this, h, *pm, *mm, *c, announcer);
    return true;
}

// Builds a chance in percent for the carrier, where this player is the tackler. Ratings of 60
// against 50 give max(10, 25) = 25. With a user tackler, difficulty 1 and a same-play counter of 0
// it is 24, and a carrier at fatigue 65 brings it to 14. At 0 or less the tackle always holds.
bool PlayerAI::breakTackle(int tackleBreak, int tackle) {
    const PlayersManager* pm = players::Manager(*this);
    const MatchManager* mm = players::Match(*this);
    const PlayerAI* c = pm ? players::Carrier(*pm) : nullptr;
    if (!c || !mm || c->isDiving) return false;
    const float tb = static_cast<float>(tackleBreak);
    int b = static_cast<int>(std::max(tb / 6.0f, (tb - static_cast<float>(tackle)) * 2.5f));
    // onUserTeam is the tackler's side. Against a computer tackler the user's carrier gains when
    // behind: at 21 to 7 the score adds 9, and with difficulty 1 the whole line adds 3.
    if (onUserTeam)
        b = b - mm->difficulty - 4 * players::SamePlayCounter(*this);
    else
        b = b + mm->difficulty + static_cast<int>((mm->compScore - mm->userScore) / 1.5f) - 7;
    // A lower fatigue value means a more tired player. Each two points below 85 move the chance by
    // one, against a tired carrier and, in the next step, against a tired tackler.
    const int cf = static_cast<int>((85.0f - c->fatigue) * 0.5f);
    if (cf > 0) b -= cf;
    const int tf = static_cast<int>((85.0f - fatigue) * 0.5f);
    if (tf > 0) b += tf;
    b -= 10 * mm->brokenTackles;
    if (players::Pos(*c).z < mm->ballOn) b += 10;
    return players::RollInclusive(engine(), 0, 99) < b;
}

bool PlayerAI::checkForFumble(int fum) {
    const PlayersManager* pm = players::Manager(*this);
    const MatchManager* mm = players::Match(*this);
    const PlayerAI* c = pm ? players::Carrier(*pm) : nullptr;
    if (!c || !mm) return false;
    if (mm->runningPat || players::CurrentPlayType(*this) == PlayType::Punt || mm->turnover || mm->fumbleOccured)
        return false;
    // fum is the size of the draw, so a smaller value means more fumbles. With fum 80 and fatigue
    // 70 the chance is 1 in 65, and for a quarterback past the ball's spot 1 in 50.
    if (c->position == "QB" && players::Pos(*c).z > mm->ballOn) fum -= 15;
    const int a = static_cast<int>(85.0f - c->fatigue);
    const int n = a > 0 ? fum - a : fum;
    // One chance in n; none (and no draw) with fewer than two outcomes.
    if (n <= 1) return false;
    return engine().Gameplay().Range(0, n) == 1;
}

}  // namespace kestrune
