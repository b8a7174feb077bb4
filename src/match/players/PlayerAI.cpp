/*
 * Covers a player's wiring to the match, the clip events that end a move, and the tackle type with
 * its timed reset. SetReferences copies the match's links; OnEvent sends named events to their
 * handlers, and SetTackleType mirrors its value to the animator.
 */
#include "match/players/PlayerAI.h"

#include "data/AssetManager.h"
#include "match/MatchManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayersManager.h"

namespace kestrune {

plat::Animator* PlayerAI::getAnimator() const { return anim.get(); }

void PlayerAI::OnCreate() {
    if (circle) circle->SetActive(false);
}

void PlayerAI::SetReferences() {
    matchManager = MatchManager::instance;
    if (MatchManager* mm = matchManager.get()) {
        playersManager = mm->playersManager;
        playManager = mm->playManager;
        matchStatsManager = mm->matchStatsManager;
        ballScript = mm->ballScript;
        // `hash` is static, so this sets the table for all players; a match without one leaves the
        // earlier table in place.
        if (mm->hash) hash = mm->hash;
    }
    // Comes after the table is taken from the match, since it resolves that table's handles on
    // this player's animator.
    if (HashIDs* ids = hash.get(); ids && anim) ids->ResolveOn(*anim);
    if (AssetManager* registry = AssetManager::instance.get()) audioPool = registry->GetAudioPool();
}

void PlayerAI::AllowRotation() {
    disableRotation = false;
    SetOffGround();
}

void PlayerAI::ResetDive() {
    PlayersManager* pm = playersManager.get();
    if (pm) pm->ResetBallInArm(this);
    isDiving = false;
}

void PlayerAI::resetSpeed() { speedMod = 0.0f; }

bool PlayerAI::OnEvent(const std::string& name, int arg) {
    if (name == "AllowRotation") {
        AllowRotation();
        return true;
    }
    if (name == "ResetDive") {
        ResetDive();
        return true;
    }
    if (name == "resetSpeed") {
        resetSpeed();
        return true;
    }
    // Names not handled above go to the ball events, whose answer becomes the result.
    return OnBallEvent(name, arg);
}

void PlayerAI::SetTackleType(int t) {
    if (isDiving) return;
    tackleType = t;
    if (anim && hash) {
        anim->SetInteger(hash->tackleTypeInt, t);
        anim->SetInteger(hash->runnerActionInt, 0);
    }
    disableRotation = true;
    // Zero starts no timer, so the reset's own call ends the chain.
    if (t < 0)
        StartRoutine(ResetTackleType(0.25f));
    else if (t > 0)
        StartRoutine(ResetTackleType(0.75f));
}

plat::Routine PlayerAI::ResetTackleType(float delay) {
    co_await plat::WaitGame(delay);
    SetTackleType(0);
}

}  // namespace kestrune
