/*
 * Answers each question about a player's match with a fixed value, whatever player is passed, and
 * hands out a null fatigue material that callers must check.
 */
#include "players/PlayerMatchLinks.h"

#include "players/PlayerAI.h"

namespace kestrune::players {

bool PlayActive(const PlayerAI&) { return false; }
PlayType CurrentPlayType(const PlayerAI&) { return PlayType::Run; }
bool IsHandOffTarget(const PlayerAI&) { return false; }
int SamePlayCounter(const PlayerAI&) { return 0; }
std::shared_ptr<plat::Material> FatigueMaterial(float) { return nullptr; }
void ChargePullingLineman(PlayerAI&) {}

}  // namespace kestrune::players
