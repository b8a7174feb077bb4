#pragma once
// Turning a player into one row of a roster: the roster is data and knows nothing of players,
// so the transfer lives with the players.
#include "data/TeamAttributes.h"

namespace kestrune {

class PlayerAI;

// Turns the player into roster row `index` of `team`: identity, skin, number, body size, speed,
// collision radius, ratings and stamina. A row outside the roster is logged and changes nothing.
void TransferAttributes(const TeamAttributes& team, int index, PlayerAI& playerScript);

}  // namespace kestrune
