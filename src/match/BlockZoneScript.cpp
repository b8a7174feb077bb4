/*
 * Scans the slots once for the lowest score and records the choice in blockPosFilled, which
 * spreads successive callers over different slots until the flags are cleared.
 */
#include "match/BlockZoneScript.h"

#include "match/MatchManager.h"

namespace kestrune {

int BlockZoneScript::FindBlockPosition(plat::Vector3 playerPos) {
    const MatchManager* mm = MatchManager::instance.get();
    if (mm && mm->turnover && blockPos[0] && plat::Vector3::Distance(playerPos, blockPos[0]->position()) > 15.0f)
        return 0;
    int best = 0;
    float bestScore = 50.0f;
    for (int i = 0; i < kSlots; ++i) {
        if (blockPosFilled[static_cast<size_t>(i)] || !blockPos[static_cast<size_t>(i)]) continue;
        // Slot 4 at distance 9 scores 11 and loses to slot 0 at distance 10, which scores 10.
        const float score =
            plat::Vector3::Distance(playerPos, blockPos[static_cast<size_t>(i)]->position()) + 0.5f * static_cast<float>(i);
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    blockPosFilled[static_cast<size_t>(best)] = true;
    return best;
}

}  // namespace kestrune
