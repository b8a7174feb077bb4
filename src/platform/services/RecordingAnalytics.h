#pragma once
// Test double: keeps every event sent, in order.
#include <string>
#include <vector>

#include "platform/services/AnalyticsService.h"

namespace kestrune::plat {

class RecordingAnalytics : public AnalyticsService {
public:
    struct Event {
        std::string name;
        AnalyticsValues values;
    };

    std::vector<Event> events;

    bool CustomEvent(std::string_view name, const AnalyticsValues& values) override;
};

}  // namespace kestrune::plat
