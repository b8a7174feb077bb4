#pragma once
// Where the ball's rules hand over to work that lives with other parts of the players: human
// control switching, the computer defence's reaction to a hand-off, the catch approach and
// leaving a block. Each is one call site, so the owner of that work fills in one line.
#include "platform/math/Vector3.h"

namespace kestrune {

class PlayerAI;
class PlayersManager;

namespace possession {

// The ball's new carrier goes to player one (or player two) to steer.
void GiveControl(PlayersManager& pm, bool playerTwo, int index);
// A defender notices that the ball went to a player other than the quarterback.
void DefenderSeesHandoff(PlayerAI& defender);
// The receiver of a pass runs to the spot where it comes down.
void SendToCatchSpot(PlayerAI& receiver, plat::Vector3 spot);
// A returner leaves any block before he is placed under a punt.
void LeaveBlock(PlayerAI& p);

}  // namespace possession
}  // namespace kestrune
