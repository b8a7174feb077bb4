// Block contests: engaging a block on contact, its length and push, the shed move, releases,
// the lead-block zone test, a human defender's shed rolls and the coverage stun of a cut.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/PersistentData.h"
#include "match/BlockZoneScript.h"
#include "match/FatigueManager.h"
#include "match/MatchStatsManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerMatchLinks.h"
#include "match/players/PlayerThink.h"

namespace kestrune {

namespace players {

// Runs the contest between a blocker and a defender from first contact to release. OnContactBegin
// links the two, gives them the same duration and push from getBlockDuration, and starts the shed
// move at once when the duration is very short. BreakOutOfBlock only plays that move; the links
// and flags come apart in DisengageBlock, which acts for the defender and leaves the blocker's
// side to a delayed routine. StartRunnerAction serves sheds and sidesteps alike and relies on
// ResetRunnerAction to bring the action back to 0, without which the carrier would not sidestep
// again.
void StartRunnerAction(PlayerAI& p, int action, float delay) {
    if (p.anim && PlayerAI::hash) p.anim->SetInteger(PlayerAI::hash->runnerActionInt, action);
    p.StartRoutine(p.ResetRunnerAction(delay));
}

}  // namespace players

// Handles the contact from this player's side only. It can open a block with this player as the
// blocker, or make him sidestep if he carries the ball.
void PlayerAI::OnContactBegin(const plat::Collision& collision) {
    PlayerAI* other = collision.collider ? collision.collider->Owner<PlayerAI>() : nullptr;
    if (!other || other == this || !hash || !anim) return;
    const HashIDs& h = *hash;
    if (other->anim && other->anim->GetCurrentStateInfo(0).fullPathHash == h.tackleState) return;
    const PlayManager* play = playManager ? playManager.get() : PlayManager::instance.get();
    if (play && play->playOver) return;
    PlayersManager* pm = players::Manager(*this);
    MatchManager* mm = players::Match(*this);
    if (!pm || !mm) return;
    PlayerAI* carrier = players::Carrier(*pm);

    // Once both isBlocking flags are up, a contact reported from the opponent's side fails this
    // test, so a pair is set up only once and neither man can be drawn into a second block.
    if (mm->ballState != BallState::Loose && blockType != 0 && other->tackleTimer == 30 &&
        onUserTeam != other->onUserTeam && !affectedByMove && carrier != this && carrier &&
        !isBlocking && !other->isBlocking && inBlockWith.get() != other->object()) {
        PlayerAI& b = *this;
        PlayerAI& d = *other;
        b.PlaySound(2);
        b.lookForBlockers = true;
        b.isBlocking = true;
        b.reachedGoal = true;
        d.isBlocking = true;
        b.inBlockWith = d.object();
        b.inBlockWithScript = &d;
        d.inBlockWithScript = &b;
        d.inBlockWith = b.object();
        if (d.anim) d.anim->SetBool(h.isBlockingBool, true);
        b.anim->SetBool(h.isBlockingBool, true);
        // Called once for the pair, since it rolls dice and also writes blockDirection on both
        // men; a second call would give them different lengths.
        const int n = b.getBlockDuration(&d);
        b.blockDuration = n;
        d.blockDuration = n;
        const plat::Vector3 toD = players::SafeNormalize(players::Pos(d) - players::Pos(b));
        if (d.anim)
            d.anim->SetBool(h.leftSideOfBlockerBool,
                            plat::Vector3::Dot(players::Right(*carrier), toD) < 0.0f);
        FatigueManager::EngageBlock(&b);
        FatigueManager::EngageBlock(&d);
        // Such a short block is lost on contact. The fixed answer of 5 from getBlockDuration ends
        // up here, and so does a late block whose blocker is outrolled, with 0 + 2 * 1 = 2.
        if (n <= 9) d.BreakOutOfBlock();
        if (b.blockTarget) b.blockTarget->distanceToBlocker = 100.0f;
        b.distanceToBlocker = 100.0f;
        b.blockTarget = nullptr;
        // Gives the blocker's place in the formation back, so that the zone no longer counts it as
        // filled. The range check guards the array, and -1 means he holds no place.
        if (b.posInBlockForm != -1) {
            if (BlockZoneScript* zone = pm->blockScript.get();
                zone && b.posInBlockForm >= 0 && b.posInBlockForm < BlockZoneScript::kSlots)
                zone->blockPosFilled[b.posInBlockForm] = false;
            b.posInBlockForm = -1;
        }
    } else if (carrier == this && other->isBlocking && anim->GetInteger(h.runnerActionInt) == 0 &&
               !players::SteeredByAHuman(*pm, *this)) {
        // Sidestep away from the blocked defender: to the right when he is on the carrier's left.
        const plat::Vector3 toO = players::SafeNormalize(players::Pos(*other) - players::Pos(*this));
        const bool otherOnLeft = plat::Vector3::Dot(players::Right(*this), toO) < 0.0f;
        players::StartRunnerAction(*this, otherOnLeft ? 2 : 1, 0.2f);
    }

    // Keeps a player from being held up by his own team's blocker: the two colliders stop meeting.
    if (other->onUserTeam == onUserTeam && other->isBlocking && capCollider && other->capCollider)
        if (auto* world = engine().GetSystem<plat::PhysicsWorld>())
            world->IgnoreCollision(capCollider.get(), other->capCollider.get(), true);
}

// Weighs the blocker's total t against the defender's total k and gives twice the margin plus an
// early-play bonus. It also sets the push for both men, except on the early returns, which leave
// blockDirection as it was.
int PlayerAI::getBlockDuration(PlayerAI* defScript) {
    KESTRUNE_ASSERT(defScript, "a block needs a blocked player");
    const MatchManager* mm = players::Match(*this);
    if (!mm) return 5;
    const PlayerAI& d = *defScript;
    const int difficulty = mm->difficulty;
    const int r = players::RollInclusive(engine(), 100, 119);
    const int k = d.blockBreaking + players::RollInclusive(engine(), 0, 24) + (mm->turnover ? 25 : 0);
    const int q = players::RollInclusive(engine(), 0, 499);
    const PlayType playType = players::CurrentPlayType(*this);
    const int same = players::SamePlayCounter(*this);
    const bool early = mm->playTimer < 200;
    int t = 0;
    int e = 0;
    if (mm->IsUserOnOffense()) {
        // A rare instant loss: at difficulty 6, q must be 0 to 4, so 5 blocks in 500. With the
        // computer on offense the limit is difficulty + 5, or 11 in 500.
        if (q < difficulty - 1) return 5;
        const MatchStatsManager* st = matchStatsManager ? matchStatsManager.get() : MatchStatsManager::instance.get();
        const int conseqPass = st ? st->conseqPassPlays : 0;
        const int conseqRun = st ? st->conseqRunPlays : 0;
        const int totalPass = st ? st->totalPassPlays : 0;
        const int totalRun = st ? st->totalRunPlays : 0;
        // Blocking 70, a roll of 110, difficulty 5, a level score and a first run give 70 + 110 +
        // 10 + 5 = 195. Trailing by 7 would add 42. Mixing plays pays too, as runs gain from
        // passes called before and passes from runs.
        t = blocking + r + 2 * difficulty + 6 * (mm->compScore - mm->userScore);
        if (playType == PlayType::Run)
            t += difficulty + 5 * conseqPass + 3 * (totalPass - totalRun);
        else
            t += 4 * difficulty + 7 * conseqRun + 3 * (totalRun - totalPass);
        // One repeat of the same play turns 195 into 95, which costs 200 of the final length as
        // long as t stays above k.
        t -= 100 * same;
        if (early) e = players::RollInclusive(engine(), 10, 19) + difficulty * (3 - same);
    } else {
        if (q < difficulty + 5) return 5;
        // The score term again helps the side that trails, here the computer, while difficulty now
        // takes from the blocker's total.
        t = blocking + r + 6 * (mm->userScore - mm->compScore) - 2 * difficulty + 30;
        if (early) e = players::RollInclusive(engine(), 10, 14);
    }
    const int margin = t >= k ? t - k : 1;

    if (position == "OL") {
        const int h1 = players::RollInclusive(engine(), 0, 29);
        const int h2 = players::RollInclusive(engine(), 0, 29);
        int f = 0;
        int g = 0;
        if (mm->IsUserOnOffense() || mm->turnover) {
            f = difficulty + mm->compScore;
            g = mm->userScore - difficulty + 15;
        } else {
            f = mm->userScore - difficulty + 15;
            g = difficulty + mm->compScore;
        }
        // Strength, size and score give a small signed push: a sum of 12 is 0.012, and from 15 on
        // the clamp below holds it at 0.015.
        float push = static_cast<float>(blocking + weight + height + h1 + f - d.blockBreaking - d.weight -
                                        d.height - h2 - g) /
                     1000.0f;
        const PlayersManager* pm = players::Manager(*this);
        // Until a pass is thrown, linemen can hold or be driven back but not gain ground.
        if (playType == PlayType::Pass && !(pm && pm->ballThrown) && push > 0.0f) push = 0.0f;
        push = std::clamp(push, -0.015f, 0.015f);
        blockDirection = push;
        defScript->blockDirection = push;
    } else {
        blockDirection = 0.0f;
        defScript->blockDirection = 0.0f;
    }

    int result = e + 2 * margin;
    // Multiplying first keeps the integer division from losing the factor: 276 * 4 / 5 is 220,
    // whereas 4 / 5 alone would be 0.
    if (MatchManager::MatchKind() == QuickMatchType::CoachMode) result = result * 4 / 5;
    return result;
}

// Plays one of four shed moves, 5 to 8. The block itself stays in force, as no link or flag
// changes here.
void PlayerAI::BreakOutOfBlock() {
    players::StartRunnerAction(*this, players::RollInclusive(engine(), 5, 8), 0.3f);
}

void PlayerAI::DisengageBlock() {
    if (!isBlocking) {
        if (plat::LogHeard()) plat::Log("Breaking out of a block when player is not in a block: " + std::to_string(number));
        return;
    }
    // The routine takes its own reference to the blocker, so it can still finish his release after
    // the wait.
    StartRoutine(BreakOffensiveBlock(inBlockWithScript));
    isBlocking = false;
    reachedGoal = false;
    inBlockWith = nullptr;
    if (anim && hash) anim->SetBool(hash->isBlockingBool, false);
}

plat::Routine PlayerAI::BreakOffensiveBlock(plat::Ref<PlayerAI> offensiveBlocker) {
    if (!offensiveBlocker) co_return;
    // The blocker is free for a new block at once; only his blocking animation runs on for 0.4 to
    // 0.7 s.
    offensiveBlocker->inBlockWith = nullptr;
    offensiveBlocker->isBlocking = false;
    co_await plat::WaitGame(players::RollFloat(engine(), 0.4f, 0.7f));
    // Checked again because the blocker may have gone during the wait.
    if (offensiveBlocker && offensiveBlocker->anim && hash)
        offensiveBlocker->anim->SetBool(hash->isBlockingBool, false);
}

// While the flag is up, OnContactBegin does not let this player open a block, so a beaten blocker
// cannot latch on again for half a second.
plat::Routine PlayerAI::SetAffectedByMove() {
    affectedByMove = true;
    co_await plat::WaitGame(0.5f);
    affectedByMove = false;
}

void PlayerAI::CheckBlockZone(plat::Vector3 pos) {
    // The zone is centred 2 beyond pos, so straight along z it reaches 9 ahead of pos and 5 behind
    // it. A player already in a block is never in it.
    inBlockZone = !isBlocking && plat::Vector3::Distance(players::Pos(*this), pos + plat::Vector3(0, 0, 2)) < 7.0f;
}

namespace {
// A blocker rated 80 takes 12 points off the shed chance; without a blocker nothing is taken.
int BlockerShare(const PlayerAI& d) {
    const PlayerAI* blocker = d.inBlockWithScript.get();
    return blocker ? static_cast<int>(std::lround(blocker->blocking * 0.15)) : 0;
}
}  // namespace

bool PlayerAI::DetermineFinesseMove() {
    const MatchManager* mm = players::Match(*this);
    const int difficulty = mm ? mm->difficulty : 0;
    // Block breaking 60, difficulty 5 and a share of 12 give 63, a 63 percent chance. The power
    // move lacks the 10 and comes to 53.
    return players::RollInclusive(engine(), 0, 99) < difficulty + blockBreaking - BlockerShare(*this) + 10;
}

bool PlayerAI::DeterminePowerMove() {
    const MatchManager* mm = players::Match(*this);
    const int difficulty = mm ? mm->difficulty : 0;
    return players::RollInclusive(engine(), 0, 99) < blockBreaking + difficulty - BlockerShare(*this);
}

int PlayerAI::getStunDuration() const {
    const MatchManager* mm = players::Match(*this);
    if (!mm) return 0;
    if (mm->IsUserOnOffense())
        return static_cast<int>(mm->difficulty * 1.25f - 1.0f - 5.0f * players::SamePlayCounter(*this));
    // Integer division, so the stun shortens by one for each three levels: 3 at difficulty 5, 2 at
    // 6.
    return 4 - mm->difficulty / 3;
}

}  // namespace kestrune
