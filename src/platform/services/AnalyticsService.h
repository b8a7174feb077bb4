#pragma once
// The analytics service: custom events, each a name and a map of named values.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace kestrune::plat {

using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;
using AnalyticsValues = std::map<std::string, AnalyticsValue, std::less<>>;

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // False when the event was refused (an empty name) or could not be recorded.
    virtual bool CustomEvent(std::string_view name, const AnalyticsValues& values) = 0;
};

}  // namespace kestrune::plat
