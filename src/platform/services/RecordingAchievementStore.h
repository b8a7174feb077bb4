#pragma once
// Test double: a store that keeps the names of the achievements set, in order, repeats included.
#include <string>
#include <vector>

#include "platform/services/AchievementStore.h"

namespace kestrune::plat {

class RecordingAchievementStore : public AchievementStore {
public:
    std::vector<std::string> set;

    bool SetAchievement(std::string_view name) override;
};

}  // namespace kestrune::plat
