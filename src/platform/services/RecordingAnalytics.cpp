/*
 * Refuses an event with an empty name and keeps copies of the name and values otherwise.
 */
#include "platform/services/RecordingAnalytics.h"

namespace kestrune::plat {

bool RecordingAnalytics::CustomEvent(std::string_view name, const AnalyticsValues& values) {
    if (name.empty()) return false;
    events.push_back({std::string(name), values});
    return true;
}

}  // namespace kestrune::plat
