#pragma once
// The debug log: to stderr (when asked) and a log file; tests read the captured lines. Errors
// (something the player loses or will not see: a save, a setting, content) go to stderr always.
// The file is
// written through a buffer, flushed at the end of every frame, on Flush, on an assertion and when
// the log closes; memory keeps the latest kMaxLines lines (a long headless run cannot grow it).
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

    static constexpr size_t kMaxLines = 4096;

    void Write(std::string_view text);
    // A line the player must see even with the terminal copy off.
    void Error(std::string_view text);
    // Lines written since the start or the last Clear, the latest kMaxLines of them (older ones
    // are dropped in halves, so Lines() may hold fewer right after a drop).
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

    bool toStderr = true;  // every line, not only errors, to stderr
    // Off where nothing reads the lines from memory (a headless match): then a line goes only
    // where it is read, and with neither a file nor stderr it is not kept at all.
    bool keepLines = true;
    // Some reader gets a debug line: callers skip formatting one nobody gets.
    bool heard() const { return keepLines || toStderr || file_; }
    // Opens (appends to) a log file; an empty path closes it.
    bool OpenFile(const std::string& path);
    // Writes out what the file buffer holds.
    void Flush();
    // Lines dropped from memory so far.
    size_t droppedLines() const { return dropped_; }

private:
    void Keep(std::string_view text, bool toStderr);

    std::vector<std::string> lines_;
    std::FILE* file_ = nullptr;
    bool pending_ = false;  // the file buffer holds unwritten lines
    size_t dropped_ = 0;
};

// Writes one line to the current engine's log (stderr when there is no engine).
void Log(std::string_view text);
// The same for an error, which also goes to stderr.
void LogError(std::string_view text);
// Whether a Log line reaches anyone (see LogSink::heard).
bool LogHeard();

}  // namespace kestrune::plat
