/*
 * Passes the two stamina calls straight to FatigueManager, whose header is needed here only and
 * not by the player code.
 */
#include "match/players/PlayerMatchLinks.h"

#include "match/FatigueManager.h"
#include "match/PlayManager.h"
#include "match/players/PlayerAI.h"

namespace kestrune::players {

std::shared_ptr<plat::Material> FatigueMaterial(float fatigue) {
    return FatigueManager::GetFatigueMaterial(fatigue);
}

void ChargePullingLineman(PlayerAI& p) { FatigueManager::PullLineman(&p); }

}  // namespace kestrune::players
