/*
 * Sets the fixed local rotations and positions the manager holds for arm, hand and pass when it is
 * built; its other methods change nothing.
 */
#include "players/PlayersManager.h"

#include "data/TeamAttributes.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "players/PlayerAI.h"

namespace kestrune {

PlayersManager::PlayersManager()
    : armRotation(plat::Quaternion::Euler(325.0f, 175.0f, 275.0f)),
      handRotation(plat::Quaternion::Euler(43.0f, 172.0f, 248.0f)),
      passRotation(plat::Quaternion::Euler(0.0f, 252.0f, 90.0f)),
      armPosition(0.0f, 0.0004f, 0.0012f),
      handPosition(0.0f, 0.001f, 0.001f),
      passPosition(0.00034f, 0.00016f, 0.001f) {}

PlayersManager::~PlayersManager() = default;

void PlayersManager::CreateTeamPlayers(int, int) {}
void PlayersManager::ResetPlayerCollisions() {}
void PlayersManager::ResetIgnoreCollision() {}
void PlayersManager::DeactivatePlayers() {}
// Returns -1 for any object, which is no valid index, so callers must test it before indexing a
// list.
int PlayersManager::GetPlayerIndex(const plat::Object*) const { return -1; }
void PlayersManager::OnCreate() {}
void PlayersManager::OnStart() {}

}  // namespace kestrune
