#pragma once
// What the players read of the current play and charge to the stamina rules, in one place, so
// the player code needs only these few questions of the match.
#include <memory>

#include "match/MatchTypes.h"

namespace kestrune::plat {
class Material;
}

namespace kestrune {

class PlayerAI;

namespace players {

// The play is live (between the snap and its end).
bool PlayActive(const PlayerAI& p);
PlayType CurrentPlayType(const PlayerAI& p);
// p is the runner the current run play hands the ball to.
bool IsHandOffTarget(const PlayerAI& p);
// How many times in a row the user has called the same offensive play.
int SamePlayCounter(const PlayerAI& p);
// The stamina ring's material for a stamina value; null when there is none.
std::shared_ptr<plat::Material> FatigueMaterial(float fatigue);
// The stamina cost of a pulling lineman.
void ChargePullingLineman(PlayerAI& p);

}  // namespace players
}  // namespace kestrune
