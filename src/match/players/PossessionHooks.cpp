/*
 * Forwards four ball events to the players manager or to a single player; the only choice made
 * here is which of the two user slots receives the index.
 */
#include "match/players/PossessionHooks.h"

#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"

namespace kestrune::possession {

void GiveControl(PlayersManager& pm, bool playerTwo, int index) {
    if (playerTwo)
        pm.SetUserPlayerP2(index);
    else
        pm.SetUserPlayer(index);
}

void DefenderSeesHandoff(PlayerAI& defender) { defender.detectHandoff(); }

void SendToCatchSpot(PlayerAI& receiver, plat::Vector3 spot) { receiver.gotoCatchPos(spot); }

void LeaveBlock(PlayerAI& p) { p.DisengageBlock(); }

}  // namespace kestrune::possession
