/*
 * Records each event as one JSON object on its own line at the end of a file. CustomEvent makes
 * the folder, FormatLine builds the text through Quote and AppendValue, and AppendLine opens,
 * writes and closes the file for that one event. No file stays open between events. Quote escapes
 * line breaks, which is what keeps an event on a single line.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include "platform/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

#include "platform/core/Log.h"

namespace kestrune::plat {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0.
size_t Utf8Length(std::string_view s, size_t i) {
    // Bytes are read as unsigned, since a plain char may be negative from 0x80 up and would fail
    // the range tests. The caller must pass i below s.size().
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    size_t n = 0;
    uint32_t cp = 0;
    if (c < 0x80) return 1;
    // C0 and C1 are left out because they could only start overlong forms. The mask keeps the lead
    // byte's payload: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; }
    else return 0;
    // A sequence cut off by the end of the text is invalid, and this check keeps the loop below
    // inside it.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

void AppendValue(std::string& out, const AnalyticsValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) {
        out += JsonLinesAnalytics::Quote(*s);
    } else if (const auto* i = std::get_if<int64_t>(&value)) {
        out += std::to_string(*i);
    } else if (const auto* d = std::get_if<double>(&value)) {
        if (!std::isfinite(*d)) {
            out += "null";  // JSON has no NaN or infinity
        } else {
            char buf[32];
            // Gives the shortest digits that read back as the same double, whatever the locale:
            // 0.1 stays 0.1 and 1.0 becomes 1. Such text is at most 24 characters, so 32 are
            // enough.
            auto r = std::to_chars(buf, buf + sizeof buf, *d);
            out.append(buf, r.ptr);
        }
    } else {
        out += std::get<bool>(value) ? "true" : "false";
    }
}

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    // The reentrant form fills the local tm rather than a buffer shared between threads.
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

bool AppendLine(const std::string& path, const std::string& line) {
    const int fd = Files::OpenForAppend(path);
    if (fd < 0) return false;
    size_t written = 0;
    bool ok = true;
    // write may take only part of the line, so the loop goes on from what was written; a signal
    // interruption is simply tried again.
    while (written < line.size()) {
        const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    // close runs even after a failed write, so the descriptor is not leaked, and its own failure
    // counts too.
    return ::close(fd) == 0 && ok;
}

}  // namespace

// path_ is built from the member folder_, as the parameter has been moved from by then. folder_
// must therefore stay declared before path_.
JsonLinesAnalytics::JsonLinesAnalytics(std::string folder, std::string fileName)
    : folder_(std::move(folder)), path_(folder_ + "/" + fileName) {}

// The result is valid JSON and valid UTF-8 whatever bytes come in, quotes included.
std::string JsonLinesAnalytics::Quote(std::string_view text) {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            // continue here belongs to the for loop, so a handled character skips everything below
            // the switch.
            case '"': out += "\\\""; ++i; continue;
            case '\\': out += "\\\\"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            case '\b': out += "\\b"; ++i; continue;
            case '\f': out += "\\f"; ++i; continue;
            default: break;
        }
        if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
            ++i;
            continue;
        }
        const size_t n = Utf8Length(text, i);
        if (n == 0) {
            // Only one byte is skipped, so valid text right after a bad byte is kept.
            out += "\\ufffd";
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    out += '"';
    return out;
}

std::string JsonLinesAnalytics::FormatLine(std::string_view name, const AnalyticsValues& values,
                                           std::string_view time) {
    // An event "start" with level 3 ends in "values":{"level":3}}. Keys come out sorted, as the
    // map holds them.
    std::string line = "{\"event\":" + Quote(name) + ",\"time\":" + Quote(time) + ",\"values\":{";
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!first) line += ',';
        first = false;
        line += Quote(key);
        line += ':';
        AppendValue(line, value);
    }
    line += "}}";
    return line;
}

bool JsonLinesAnalytics::CustomEvent(std::string_view name, const AnalyticsValues& values) {
    if (name.empty()) {
        Log("Analytics: an event needs a name; nothing recorded");
        return false;
    }
    std::error_code ec;
    // Repeated for each event, so a folder removed during the run comes back. The error code is
    // not read: without a folder the append fails and is logged.
    std::filesystem::create_directories(folder_, ec);
    if (!AppendLine(path_, FormatLine(name, values, UtcNow()) + "\n")) {
        Log("Analytics: could not append to " + path_ + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace kestrune::plat
