#pragma once
#include "platform/sdl/BackEndOnly.h"
// Sends the process's stderr to /dev/null for one scope. The sound and display libraries under
// SDL print their own diagnostics straight to stderr while they probe for devices; the game
// reports the outcome itself, in one line.
#include <fcntl.h>
#include <unistd.h>

namespace kestrune::plat {

class QuietStderr {
public:
    QuietStderr() {
        saved_ = ::dup(2);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, 2);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace kestrune::plat
