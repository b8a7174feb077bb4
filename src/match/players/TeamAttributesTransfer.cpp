/*
 * Copies one roster row into a player and derives the body scale, running speed and collision
 * radius from it. The row index is checked first, so a bad one returns before the player is
 * touched. Materials and the number picture come from the shared players manager; without it the
 * rest is still transferred. Position is set before speed and radius because both depend on it.
 */
#include "match/players/TeamAttributesTransfer.h"

#include "data/TeamAttributes.h"
#include "data/UniformManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/math/Mathf.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshRenderer.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"

namespace kestrune {

void TransferAttributes(const TeamAttributes& team, int index, PlayerAI& playerScript) {
    if (index < 0 || index >= TeamAttributes::playersOnRoster) {
        plat::Log("TransferAttributes: no roster row " + std::to_string(index));
        return;
    }
    PlayerAI& p = playerScript;
    const int row = index;
    p.indexOnTeam = row;
    p.playerName = team.playerName[row];

    // Skin: scene data must hold the roster's tone; an unknown tone keeps the current skin.
    if (PlayersManager* pm = PlayersManager::instance.get()) {
        const int skin = team.skinColor[row];
        if (skin >= 0 && skin < static_cast<int>(pm->faceSkins.size()) && p.faceRend)
            p.faceRend->SetSharedMaterial(pm->faceSkins[skin]);
        // The face and body lists are bounded separately, so a tone present in only one of them
        // changes just that part.
        if (skin >= 0 && skin < static_cast<int>(pm->bodySkins.size())) {
            if (p.neckRend) p.neckRend->SetSharedMaterial(pm->bodySkins[skin]);
            if (p.bodyRend) p.bodyRend->SetSharedMaterial(pm->bodySkins[skin]);
        }
        p.number = team.number[row];
        // Pictures start at number 1: number 12 uses index 11, while number 0 gives -1, which is
        // logged and sets no picture.
        const int numberIndex = p.number - 1;
        if (numberIndex >= 0 && numberIndex < static_cast<int>(pm->jerseyNumbers.size())) {
            if (p.uniManager) p.uniManager->SetNumber(pm->jerseyNumbers[numberIndex]);
        } else {
            plat::Log("TransferAttributes: no number picture for " + std::to_string(p.number));
        }
    } else {
        p.number = team.number[row];
    }

    p.height = team.height[row];
    p.weight = team.weight[row];
    // Weight 250 gives 80 / 160 * 0.1 + 0.95 = 1.0 and height 74 gives 8 * 0.00625 + 0.95 = 1.0,
    // so that player is scaled to 0.75 on each axis.
    const float sx = (static_cast<float>(p.weight) - 170.0f) / 160.0f * 0.1f + 0.95f;
    const float sy = static_cast<float>(p.height - 66) * 0.0625f * 0.1f + 0.95f;
    if (p.playerTrans) p.playerTrans->localScale = plat::Vector3(sx, sy, sx) * 0.75f;

    p.position = team.position[row];
    float s = static_cast<float>(team.speed[row]);
    if (p.position == "QB") s *= 0.9f;
    // A rating of 80 gives 1.08, or 0.972 for a QB after the 0.9 cut; ratings of 66 and below or
    // 93 and above hit the clamp for other positions.
    p.speed = plat::Mathf::Clamp(s * 0.0135f, 0.9f, 1.25f);
    if (p.position == "K") p.speed = 1.0f;

    if (p.capCollider) {
        if (p.position == "OL")
            p.capCollider->radius = 0.15f;
        else if (p.position == "DL")
            p.capCollider->radius = 0.2f;
        else
            p.capCollider->radius = 0.1f;
    }
    // Taken after the clamp and the K override, so it holds the final speed.
    p.savedSpeed = p.speed;

    p.tackleBreaking = team.tackleBreaking[row];
    p.fumbling = team.fumbling[row];
    p.catching = team.catching[row];
    p.blocking = team.blocking[row];
    p.throwingAccuracy = team.throwingAccuracy[row];
    p.kickingPower = team.kickingPower[row];
    p.kickingAccuracy = team.kickingAccuracy[row];
    p.blockBreaking = team.blockBreaking[row];
    p.tackling = team.tackling[row];
    p.throwingPower = team.throwingPower[row];
    p.fitness = team.fitness[row];
    p.awareness = team.awareness[row];
    p.coverage = team.coverage[row];
    p.hitPower = team.hitPower[row];
    p.endurance = team.endurance[row];

    p.onUserTeam = team.onUserTeam;
    p.fatigue = team.fatigue[row];
}

}  // namespace kestrune
