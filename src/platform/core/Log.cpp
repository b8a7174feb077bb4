/*
 * Sends each line to as many as three places: memory, stderr and a buffered file. Log and LogError
 * pick the current engine's sink, or bare stderr without an engine. Write skips lines that nobody
 * would get, Error does not, and both end in Keep.
 */
#include "platform/core/Log.h"

#include "platform/core/Engine.h"

namespace kestrune::plat {

LogSink::LogSink() = default;

LogSink::~LogSink() {
    if (file_) std::fclose(file_);
}

bool LogSink::OpenFile(const std::string& path) {
    // Closing writes out the old buffer first. If the new open fails, the sink is left without a
    // file.
    if (file_) std::fclose(file_);
    file_ = nullptr;
    pending_ = false;
    if (path.empty()) return true;
    file_ = std::fopen(path.c_str(), "a");
    // setvbuf has to come before any other operation on the stream.
    if (file_) std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
    return file_ != nullptr;
}

void LogSink::Flush() {
    if (file_ && pending_) std::fflush(file_);
    pending_ = false;
}

void LogSink::Write(std::string_view text) {
    if (heard()) Keep(text, toStderr);
}

void LogSink::Error(std::string_view text) { Keep(text, true); }

void LogSink::Keep(std::string_view text, bool echo) {
    if (keepLines) {
        if (lines_.size() >= kMaxLines) {
            // Drop the older half at once, so a log that keeps growing costs O(1) per line.
            const size_t drop = kMaxLines / 2;
            lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
            dropped_ += drop;
        }
        lines_.emplace_back(text);
    }
    if (echo) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (file_) {
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fputc('\n', file_);
        pending_ = true;
    }
}

bool LogSink::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

namespace {

void ToCurrentLog(std::string_view text, bool error) {
    if (Engine* e = Engine::Current()) {
        if (error) e->log.Error(text);
        else e->log.Write(text);
    } else {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
}

}  // namespace

void Log(std::string_view text) { ToCurrentLog(text, false); }
void LogError(std::string_view text) { ToCurrentLog(text, true); }

// Without an engine the answer is yes, because ToCurrentLog then writes to stderr.
bool LogHeard() {
    const Engine* e = Engine::Current();
    return !e || e->log.heard();
}

}  // namespace kestrune::plat
