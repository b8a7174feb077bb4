#include "platform/core/Log.h"

#include "platform/core/Engine.h"

namespace kestrune::plat {

LogSink::LogSink() = default;

LogSink::~LogSink() {
    if (file_) std::fclose(file_);
}

bool LogSink::OpenFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (path.empty()) return true;
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

void LogSink::Write(std::string_view text) {
    lines_.emplace_back(text);
    if (toStderr) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (file_) {
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fputc('\n', file_);
        std::fflush(file_);
    }
}

bool LogSink::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Log(std::string_view text) {
    if (Engine* e = Engine::Current()) {
        e->log.Write(text);
    } else {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
}

}  // namespace kestrune::plat
