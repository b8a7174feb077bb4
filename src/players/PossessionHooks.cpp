#include "players/PossessionHooks.h"

#include "players/PlayerAI.h"
#include "players/PlayersManager.h"

namespace kestrune::possession {

// Controlled-player switching arrives with human control (SetUserPlayer / SetUserPlayerP2).
void GiveControl(PlayersManager& /*pm*/, bool /*playerTwo*/, int /*index*/) {}

// The computer defence's hand-off reaction (detectHandoff) arrives with the defence.
void DefenderSeesHandoff(PlayerAI& /*defender*/) {}

// Until the catch approach (gotoCatchPos) arrives, the receiver heads straight for the spot.
void SendToCatchSpot(PlayerAI& receiver, plat::Vector3 spot) {
    receiver.target = spot;
    receiver.reachedGoal = false;
}

// Block contests (DisengageBlock) arrive with the block rules.
void LeaveBlock(PlayerAI& /*p*/) {}

}  // namespace kestrune::possession
