/*
 * Refuses an empty name and appends a copy of any other to the list.
 */
#include "platform/services/RecordingAchievementStore.h"

namespace kestrune::plat {

bool RecordingAchievementStore::SetAchievement(std::string_view name) {
    if (name.empty()) return false;
    set.emplace_back(name);
    return true;
}

}  // namespace kestrune::plat
