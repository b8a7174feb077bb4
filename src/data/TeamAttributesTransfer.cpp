/*
 * Copies one roster row onto a player object: identity, skin and number pictures, body size,
 * speed, collider radius, ratings and stamina. The roster is only read, and renderers, collider
 * and managers are used only if present, so a partly built player still gets its plain values.
 * SetAttributes has to fill the row first, since the scaling here counts on the ranges it clamps
 * to.
 */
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

void TeamAttributes::TransferAttributes(int index, PlayerAI& playerScript) const {
    if (index < 0 || index >= playersOnRoster) {
        plat::Log("TransferAttributes: no roster row " + std::to_string(index));
        return;
    }
    PlayerAI& p = playerScript;
    const int row = index;
    p.indexOnTeam = row;
    p.playerName = playerName[row];

    // Skin: scene data must hold the roster's tone; an unknown tone keeps the current skin.
    if (PlayersManager* pm = PlayersManager::instance.get()) {
        const int skin = skinColor[row];
        if (skin >= 0 && skin < static_cast<int>(pm->faceSkins.size()) && p.faceRend)
            p.faceRend->SetSharedMaterial(pm->faceSkins[skin]);
        // Checked apart from the face list because the two may differ in length; neck and body
        // share one material.
        if (skin >= 0 && skin < static_cast<int>(pm->bodySkins.size())) {
            if (p.neckRend) p.neckRend->SetSharedMaterial(pm->bodySkins[skin]);
            if (p.bodyRend) p.bodyRend->SetSharedMaterial(pm->bodySkins[skin]);
        }
        p.number = number[row];
        // Pictures start at number 1: number 12 takes entry 11, while 0 has no picture and is
        // logged.
        const int numberIndex = p.number - 1;
        if (numberIndex >= 0 && numberIndex < static_cast<int>(pm->jerseyNumbers.size())) {
            if (p.uniManager) p.uniManager->SetNumber(pm->jerseyNumbers[numberIndex]);
        } else {
            plat::Log("TransferAttributes: no number picture for " + std::to_string(p.number));
        }
    } else {
        p.number = number[row];
    }

    p.height = height[row];
    p.weight = weight[row];
    // A weight of 170 gives 0.95 and 330 gives 1.05, before the common factor 0.75. Width and
    // depth share this value.
    const float sx = (static_cast<float>(p.weight) - 170.0f) / 160.0f * 0.1f + 0.95f;
    // Each unit of height adds 0.00625: 66 gives 0.95 and 74 gives 1.0.
    const float sy = static_cast<float>(p.height - 66) * 0.0625f * 0.1f + 0.95f;
    if (p.playerTrans) p.playerTrans->localScale = plat::Vector3(sx, sy, sx) * 0.75f;

    p.position = position[row];
    float s = static_cast<float>(speed[row]);
    if (p.position == "QB") s *= 0.9f;
    // A rating of 80 gives 1.08, or 0.972 for a QB, whose rating was cut by a tenth above.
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
    // Taken after the clamp and the K override, so it equals the final speed.
    p.savedSpeed = p.speed;

    // These ratings are copied unscaled, unlike speed.
    p.tackleBreaking = tackleBreaking[row];
    p.fumbling = fumbling[row];
    p.catching = catching[row];
    p.blocking = blocking[row];
    p.throwingAccuracy = throwingAccuracy[row];
    p.kickingPower = kickingPower[row];
    p.kickingAccuracy = kickingAccuracy[row];
    p.blockBreaking = blockBreaking[row];
    p.tackling = tackling[row];
    p.throwingPower = throwingPower[row];
    p.fitness = fitness[row];
    p.awareness = awareness[row];
    p.coverage = coverage[row];
    p.hitPower = hitPower[row];
    p.endurance = endurance[row];

    p.onUserTeam = onUserTeam;
    p.fatigue = fatigue[row];
}

}  // namespace kestrune
