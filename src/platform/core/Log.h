#pragma once
// The debug log: one level, to stderr and a log file; tests read the captured lines.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::plat {

class LogSink {
public:
    LogSink();
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    void Write(std::string_view text);
    // Lines written since the start or the last Clear.
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

    bool toStderr = true;
    // Opens (appends to) a log file; an empty path closes it.
    bool OpenFile(const std::string& path);

private:
    std::vector<std::string> lines_;
    std::FILE* file_ = nullptr;
};

// Writes one line to the current engine's log (stderr when there is no engine).
void Log(std::string_view text);

}  // namespace kestrune::plat
