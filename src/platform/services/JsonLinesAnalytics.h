#pragma once
// The desktop's analytics: each event is appended to a file in the data folder as one line of
// JSON, {"event":NAME,"time":UTC-TIME,"values":{KEY:VALUE,...}}, written with a single append so
// lines from a crashed run are never interleaved with half a line.
#include <string>

#include "platform/services/AnalyticsService.h"

namespace kestrune::plat {

class JsonLinesAnalytics : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // The file lives in `folder`, which is created when missing.
    explicit JsonLinesAnalytics(std::string folder, std::string fileName = kFileName);

    bool CustomEvent(std::string_view name, const AnalyticsValues& values) override;

    const std::string& path() const { return path_; }

    // The event's line, without the newline; `time` as it should appear.
    static std::string FormatLine(std::string_view name, const AnalyticsValues& values,
                                  std::string_view time);
    // `text` as a JSON string with its quotes. Quotes, backslashes and control characters are
    // escaped; bytes that are not valid UTF-8 become U+FFFD, so the line always parses.
    static std::string Quote(std::string_view text);

private:
    std::string folder_;
    std::string path_;
};

}  // namespace kestrune::plat
