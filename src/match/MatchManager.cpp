#include "match/MatchManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"

namespace kestrune {

void MatchManager::OnCreate() {
    if (!plat::ClaimFirst(instance, this)) return;
}

int MatchManager::GameLengthFor(int quarterLength) {
    // A stored setting out of range would end the match at once or make it endless.
    int q = std::clamp(quarterLength, 0, 3);
    return q == 0 ? 180 : 300 * q;
}

int MatchManager::UserDifficultyFor(int difficulty, QuickMatchType kind) {
    if (kind == QuickMatchType::CoachMode || kind == QuickMatchType::AIVsAI) return difficulty / 3 + 1;
    return difficulty;
}

QuickMatchType MatchManager::MatchKind() {
    return PersistentData::pd ? PersistentData::pd->quickMatchType : QuickMatchType::PlayerVsAI;
}

void MatchManager::CopySetup(const PersistentData& setup) {
    userTeamIndex = setup.userTeamIndex;
    compTeamIndex = setup.compTeamIndex;
    userIsHomeTeam = setup.userIsHome;
    difficulty = setup.difficulty;
    userDifficulty = UserDifficultyFor(setup.difficulty, setup.quickMatchType);
    gameLength = GameLengthFor(setup.quarterLength);
}

int MatchManager::RemainingSeconds() const {
    return gameLength - static_cast<int>(std::ceil(clockTimer));
}

int MatchManager::MinutesLeft() const { return (RemainingSeconds() / 60) % 60; }

}  // namespace kestrune
