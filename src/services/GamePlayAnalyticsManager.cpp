/*
 * Sends one analytics event from OnStart, chosen by the match record.
 */
#include "services/GamePlayAnalyticsManager.h"

#include "platform/core/Engine.h"
#include "platform/services/Services.h"

namespace kestrune {

std::string GamePlayAnalyticsManager::MatchTypeName(QuickMatchType kind) {
    switch (kind) {
        case QuickMatchType::PlayerVsPlayer: return "PlayerVsPlayer";
        case QuickMatchType::PlayerVsAI: return "PlayerVsAI";
        case QuickMatchType::CoachMode: return "CoachMode";
        case QuickMatchType::AIVsAI: return "AIVsAI";
    }
    // Reached only by a value outside the cases above. With no default case, compilers can warn
    // when a new kind is left out.
    return "";
}

void GamePlayAnalyticsManager::OnStart() {
    const PersistentData* pd = PersistentData::pd.get();
    // Without a match record no event is sent.
    if (!pd) return;
    plat::AnalyticsService& analytics = engine().Use<plat::Services>().analytics();
    if (pd->gameType != GameType::QuickMatch) {
        analytics.CustomEvent("SeasonModeMatch", {});
        return;
    }
    analytics.CustomEvent("QuickMatch", {{"matchType", MatchTypeName(pd->quickMatchType)}});
}

}  // namespace kestrune
