#pragma once
// Reports each match once to the analytics service when the match scene starts: a season game
// as "SeasonModeMatch", a quick match as "QuickMatch" with its kind under "matchType".
#include <string>

#include "data/PersistentData.h"
#include "platform/core/Component.h"

namespace kestrune {

class GamePlayAnalyticsManager : public plat::Component {
public:
    void OnStart() override;

    static std::string MatchTypeName(QuickMatchType kind);
};

}  // namespace kestrune
