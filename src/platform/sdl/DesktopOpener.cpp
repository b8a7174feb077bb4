/*
 * Looks the opener up in PATH, spawns it directly and returns without waiting for it. Success
 * means only that the process started; its exit status is not looked at.
 */
#include "platform/sdl/DesktopOpener.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace kestrune::plat {

std::optional<std::string> DesktopOpener::FindOnPath(const std::string& program, const std::string& searchPath) {
    size_t from = 0;
    // The bound includes size() so that one pass takes the last entry, which has no colon after
    // it; from then becomes size() + 1 and ends the loop.
    while (from <= searchPath.size()) {
        size_t to = searchPath.find(':', from);
        if (to == std::string::npos) to = searchPath.size();
        // An empty entry would mean the current folder: never look there.
        if (to > from && searchPath[from] == '/') {
            const std::string candidate = searchPath.substr(from, to - from) + "/" + program;
            struct stat st {};
            if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        from = to + 1;
    }
    return std::nullopt;
}

bool DesktopOpener::Open(const std::string& url) {
    const char* path = std::getenv("PATH");
    const std::optional<std::string> opener = FindOnPath(kOpener, path ? path : "");
    if (!opener) {
        Log(std::string("No desktop opener (") + kOpener + ") to open " + url);
        return false;
    }
    std::string arg0 = kOpener;
    // argv needs writable characters, hence the copies; they live until posix_spawn has returned.
    std::string arg1 = url;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    pid_t pid = 0;
    // posix_spawn returns the error number itself, so the message is built from that and not from
    // errno.
    if (const int error = posix_spawn(&pid, opener->c_str(), nullptr, nullptr, argv, environ); error != 0) {
        Log("Cannot start " + *opener + ": " + std::strerror(error));
        return false;
    }
    // An ended child stays a zombie until it is waited for. The thread takes pid by value because
    // it outlives this call, and it waits again when a signal interrupts it.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace kestrune::plat
