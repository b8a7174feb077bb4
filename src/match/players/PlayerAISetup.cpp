// The pre-snap reset, the snap with its stance timings, and the decoding of a play's route or
// assignment array into the player's state.
#include <cmath>

#include "match/MatchManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshRenderer.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayerBuilder.h"
#include "match/players/PlayerMatchLinks.h"
#include "match/players/PlayersManager.h"

namespace kestrune {

namespace {

// Element i of a route, 0 past its end: a short array never reads out of range.
int At(const std::vector<int16_t>& p, size_t i) { return i < p.size() ? p[i] : 0; }

// A player without a transform reads as the origin, so callers need no check of their own.
plat::Vector3 PositionOf(const PlayerAI& p) {
    return p.trans ? p.trans->position() : plat::Vector3::zero();
}

// Keeps the ring's present material when the fatigue value yields none, so the ring is not left
// without one.
void SetStaminaRing(PlayerAI& p) {
    if (!p.circleColor) return;
    if (auto material = players::FatigueMaterial(p.fatigue)) p.circleColor->SetSharedMaterial(material);
}

}  // namespace

// Comes before the snap and the play setup: setPlayActive reads savedStance to decide on a
// dropback, and SetupDefPlay reads it to decide on a backpedal.
void PlayerAI::SetPlayInfo(int stance, int playType) {
    startingPos = PositionOf(*this);
    disableRotation = false;
    savedStance = stance;
    qbDropback = false;
    // Per-play state that would otherwise carry over: the first steps after the snap must not
    // chase the last play's targets or reuse its stun and push.
    velocity = 0.0f;
    target = startingPos;
    stunDur = -1;
    blockDirection = 0.0f;
    isDiving = false;

    plat::Animator* a = anim.get();
    const HashIDs* h = hash.get();
    if (a && h) {
        a->SetBool(h->playActiveBool, false);
        a->SetBool(h->playOverBool, false);
        // These three stances go through -1 and then wait a random time in SetStanceDelay, so
        // players who share a stance settle at different moments. Other stances are set at once.
        if (stance == 0 || stance == 3 || stance == 5) {
            a->SetInteger(h->stanceInt, -1);
            StartRoutine(SetStanceDelay(stance));
        } else {
            a->SetInteger(h->stanceInt, stance);
        }
        a->SetInteger(h->playTypeInt, playType);
        a->SetBool(h->isBlockingBool, false);
        a->SetBool(h->hasBallBool, false);
    }
    // checkForBeginTackle refuses a player whose tackleType is not 0, so last play's value has to
    // go before he can tackle again.
    SetTackleType(0);
    if (a && h) a->SetInteger(h->catchTypeInt, 0);
    lookForBlockers = false;
    isTackled = false;
    isBlocking = false;
    inBlockWith.reset();
    inBlockWithScript.reset();
    tackleTimer = 30;
}

// Only the animator receives act. The backpedal and quarterback steps run for either value, and
// they depend on what SetPlayInfo and the play setup stored earlier.
void PlayerAI::setPlayActive(bool act) {
    plat::Animator* a = anim.get();
    const HashIDs* h = hash.get();
    if (backpedal) {
        // A player under user control drops out of the backpedal at once. The others keep it for
        // another 1.2 seconds through DisableBackpedal.
        if (a && h && a->GetBool(h->controlledByUser))
            backpedal = false;
        else
            StartRoutine(DisableBackpedal());
    }
    if (position == "QB") {
        const PlayType type = players::CurrentPlayType(*this);
        if (type == PlayType::Pass) {
            // A pass sets the animator's stance to 1 immediately, but the timed dropback needs the
            // saved stance to be 1 as well. A run leaves the stance alone for half a second and
            // then sets 0.
            if (savedStance == 1) StartRoutine(BeginDropback());
            if (a && h) a->SetInteger(h->stanceInt, 1);
        } else if (type == PlayType::Run) {
            StartRoutine(SetQBStanceDelay());
        }
    }
    if (a && h) a->SetBool(h->playActiveBool, act);
}

plat::Routine PlayerAI::SetStanceDelay(int stance) {
    co_await plat::WaitGame(engine().Gameplay().Range(0.0f, 0.5f));
    // Tested after the wait, not before it, because the animator or the hashes may have gone in
    // the meantime.
    if (anim && hash) anim->SetInteger(hash->stanceInt, stance);
}

plat::Routine PlayerAI::SetQBStanceDelay() {
    co_await plat::WaitGame(0.5);
    if (anim && hash) anim->SetInteger(hash->stanceInt, 0);
}

// qbDropback is true only inside a window, from 0.33 to 0.93 seconds after the start.
plat::Routine PlayerAI::BeginDropback() {
    co_await plat::WaitGame(0.33);
    qbDropback = true;
    co_await plat::WaitGame(0.6);
    qbDropback = false;
}

plat::Routine PlayerAI::DisableBackpedal() {
    co_await plat::WaitGame(1.2);
    backpedal = false;
}

void PlayerAI::SetRecPath(const std::vector<int16_t>& p) {
    blockType = At(p, 0);
    const MatchManager* mm = matchManager.get();
    const float hashX = mm ? mm->ballOnHash : 0.0f;
    const float ballOn = mm ? mm->ballOn : 0.0f;

    // The start offset from the ball in half units; a hair right of the ball is on it.
    float b = (PositionOf(*this).x - hashX) * 2.0f;
    // Without this a player 0.05 to the right (b = 0.1) would always be mirrored. At exactly 0
    // flipVal decides instead. Small offsets to the left are kept, as they never mirror.
    if (b > 0.0f && b <= 0.15f) b = 0.0f;
    const bool mirror = b > 0.0f || (b == 0.0f && flipVal == -1);

    // A route holds at least one waypoint; a shorter array is read as one waypoint of zeros.
    path.assign(std::max<size_t>(p.size(), 4), 0);
    path[0] = static_cast<int16_t>(blockType);
    // The last group may be cut short, hence the two bounds tests below. With five elements the
    // second pass starts at 4 and writes the sideways offset alone.
    for (size_t i = 1; i < path.size(); i += 3) {
        int c = At(p, i);
        if (mirror) c = -c;
        // The sum is cut toward zero, not rounded: b = 3.7 with c = -4 gives -0.3, which is stored
        // as 0.
        path[i] = static_cast<int16_t>(std::trunc(b + static_cast<float>(c)));
        if (i + 1 < path.size()) path[i + 1] = static_cast<int16_t>(At(p, i + 1));
        if (i + 2 < path.size()) path[i + 2] = static_cast<int16_t>(At(p, i + 2));
    }
    // Indexes 1 to 3 exist here because path was given at least four elements above.
    target = plat::Vector3(path[1] * 0.5f + hashX, 0.0f, ballOn + path[2] * 0.5f);
    speedMod = path[3] * 0.1f;
}

void PlayerAI::SetupOffPlay(const std::vector<int16_t>& p, int flip, int index) {
    plat::Animator* a = anim.get();
    const HashIDs* h = hash.get();
    if (capCollider) capCollider->height = PlayerBuilder::kCapsuleHeight;
    SetStaminaRing(*this);

    posInBlockForm = -1;
    // Has to precede SetRecPath, which uses flipVal to choose the side for a player lined up on
    // the ball.
    flipVal = flip;
    lookForBlockers = false;
    sprint = 60;
    onOffense = true;
    if (a && h) a->SetBool(h->onOffenseBool, true);
    forceMove = false;
    isDiving = false;
    reachedGoal = false;
    isSprinting = false;

    SetOffGround();

    SetRecPath(p);
    // Index 0 holds the block type, so the first waypoint starts at 1.
    pathIndex = 1;
    if (a && h) a->SetInteger(h->blockTypeInt, blockType);

    passBlockSpeed = 1.0f;
    distanceToBlocker = 100.0f;
    indexInFormation = index;
    if (a && h) a->SetInteger(h->indexInFormation, index);
    disableRotation = false;
    if (a && a->layerCount() > 1) a->SetLayerWeight(1, 1.0f);
    inBlockZone = true;
    if (a && h) a->SetBool(h->takeHandoffBool, false);

    // Block type 3 locks the rotation that was released just above, so this must stay after that
    // line. Index 2 gets the lowest speed, 1 and 3 slightly more, and the rest the same 0.035 as
    // SetTEPassBlock.
    if (blockType == 3) {
        disableRotation = true;
        passBlockSpeed = (index == 1 || index == 3) ? 0.022f : index == 2 ? 0.02f : 0.035f;
    }
    // One block type and one waypoint fill four elements, so five or more means that the array
    // goes on past its first waypoint.
    if (index >= 0 && index <= 4 && p.size() >= 5) players::ChargePullingLineman(*this);

    // On a run the quarterback gets block type 4 whatever his array says, and runPlaySpeed in
    // place of savedSpeed.
    if (position == "QB" && players::CurrentPlayType(*this) == PlayType::Run) {
        blockType = 4;
        speed = runPlaySpeed;
    } else {
        speed = savedSpeed;
    }
}

// Call it after SetupOffPlay, which would otherwise overwrite both values. The route already
// decoded into path stays.
void PlayerAI::SetTEPassBlock() {
    passBlockSpeed = 0.035f;
    blockType = 3;
    if (anim && hash) anim->SetInteger(hash->blockTypeInt, 3);
}

void PlayerAI::SetTERunRoute() {
    blockType = 0;
    if (anim && hash) anim->SetInteger(hash->blockTypeInt, 0);
}

// Element 0 selects how the rest is read: type 1 takes a receiver's slot, 2 five points of a zone,
// 3 one target point, and 4 nothing, since the player's own spot is his target.
void PlayerAI::SetupDefPlay(const std::vector<int16_t>& p, int flip, int index) {
    plat::Animator* a = anim.get();
    const HashIDs* h = hash.get();
    const MatchManager* mm = matchManager.get();
    const float hashX = mm ? mm->ballOnHash : 0.0f;
    const float ballOn = mm ? mm->ballOn : 0.0f;
    const plat::Vector3 here = PositionOf(*this);

    if (capCollider) capCollider->height = PlayerBuilder::kCapsuleHeight;
    SetStaminaRing(*this);
    flipVal = flip;
    sprint = 60;
    indexInFormation = index;
    if (a && h) a->SetInteger(h->indexInFormation, index);
    distanceToBlocker = 100.0f;
    isSprinting = false;
    disableRotation = false;
    onOffense = false;
    SetOffGround();
    speed = savedSpeed;

    if (a && h) {
        a->SetBool(h->leftSideOfBallBool, here.x <= hashX);
        a->SetBool(h->controlledByUser, false);
        a->SetBool(h->onOffenseBool, false);
    }

    speedMod = 0.0f;
    defType = At(p, 0);
    if (a && a->layerCount() > 1) a->SetLayerWeight(1, 1.0f);
    if (a && h) a->SetInteger(h->defenseTypeInt, defType);

    if (defType == 3) {
        backpedal = false;
        speedMod = -0.2f;
    } else if (savedStance == 5) {
        backpedal = true;
    }

    killBH = false;
    // The array is kept as given, neither mirrored nor padded as in SetRecPath. The cases below
    // apply flipVal as they read it.
    path = p;
    blockType = 0;
    reactionTimer = 0;
    posInBlockForm = -1;

    switch (defType) {
        case 1: {
            const PlayersManager* pm = playersManager.get();
            const int slot = At(p, 1);
            // A bad slot leaves coverageOn as it was. The same holds when that slot has no
            // receiver.
            if (!pm || slot < 0 || slot >= PlayersManager::kSlots) break;
            const bool userAttacks = mm && mm->IsUserOnOffense();
            PlayerAI* receiver = (userAttacks ? pm->curUserScriptRef : pm->curCompScriptRef)[slot].get();
            const auto& defenders = userAttacks ? pm->curCompScriptRef : pm->curUserScriptRef;
            if (!receiver) break;
            // The link is made both ways: the defender follows the receiver's transform, and the
            // receiver learns which defender covers him.
            coverageOn = receiver->trans;
            if (index >= 0 && index < PlayersManager::kSlots)
                receiver->coveringPlayerScript = defenders[index];
            break;
        }
        case 2: {
            // Corners and home spot in whole units; products taken in whole numbers.
            auto corner = [&](size_t i) {
                // Missing elements read as 0, so a short array puts the remaining points on the
                // ball's spot.
                return plat::Vector3(static_cast<float>(flipVal * At(p, i)) + hashX, 0.0f,
                                     static_cast<float>(At(p, i + 1)) + ballOn);
            };
            topLeft = corner(1);
            topRight = corner(3);
            botLeft = corner(5);
            botRight = corner(7);
            homePos = corner(9);
            // Negating x trades left for right, so the names are swapped back. Corners at -10 and
            // -2 become 10 and 2, and after the swap topLeft is at 2 and topRight at 10.
            if (flipVal == -1) {
                std::swap(topLeft, topRight);
                std::swap(botLeft, botRight);
            }
            break;
        }
        case 3:
            // Unlike the zone points these are half units: 6 with a flip of -1 lands 3 to the left
            // of the ball.
            target = plat::Vector3(At(p, 1) * 0.5f * static_cast<float>(flipVal) + hashX, 0.0f,
                                   ballOn + At(p, 2) * 0.5f);
            break;
        case 4: target = here; break;
        default: break;
    }
    inBlockZone = true;
}

}  // namespace kestrune
