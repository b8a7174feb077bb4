#pragma once
// A private X display for tests and benchmarks that open windows: Xvfb (software GL through
// Mesa's llvmpipe) on a display number Xvfb finds free itself (-displayfd), started once per
// process, with a bounded wait, and stopped when the process ends (also if it dies: the server
// gets SIGTERM with its parent).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace kestrune::test {

class XvfbDisplay {
public:
    // The process's display, started on first use: `ok()` tells whether windows can open.
    static XvfbDisplay& Shared() {
        static XvfbDisplay display;
        return display;
    }

    bool ok() const { return ok_; }
    const std::string& reason() const { return reason_; }
    const std::string& name() const { return name_; }

    ~XvfbDisplay() { Stop(); }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

private:
    XvfbDisplay() {
        if (Start()) {
            setenv("DISPLAY", name_.c_str(), 1);
            ok_ = true;
        } else if (const char* existing = std::getenv("DISPLAY"); existing && *existing) {
            // No Xvfb here, but a display was given: use it.
            name_ = existing;
            ok_ = true;
        }
        if (ok_) {
            // Draw through X even on a Wayland desktop.
            setenv("SDL_VIDEODRIVER", "x11", 1);
            unsetenv("WAYLAND_DISPLAY");
        }
    }

    bool Start() {
        int fds[2];
        if (pipe(fds) != 0) {
            reason_ = "no pipe for Xvfb";
            return false;
        }
        const std::string fd = std::to_string(fds[1]);
        // Screen big enough for the 1920x1080 benchmark window.
        std::vector<std::string> args = {"Xvfb",         "-displayfd", fd,    "-screen", "0",
                                         "1920x1200x24", "-nolisten",  "tcp", "-noreset"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ < 0) {
            reason_ = "cannot fork for Xvfb";
            close(fds[0]);
            close(fds[1]);
            return false;
        }
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) _exit(1);
            close(fds[0]);
            const int null = open("/dev/null", O_RDWR);
            if (null >= 0) {
                dup2(null, 0);
                dup2(null, 1);
                dup2(null, 2);
            }
            execvp("Xvfb", argv.data());
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
            char buf[16];
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, static_cast<size_t>(n));
            if (number.find('\n') != std::string::npos) break;
        }
        close(fds[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == '\r'))
            number.pop_back();
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
            reason_ = "Xvfb did not start (is it installed? tools/bootstrap installs it)";
            Stop();
            return false;
        }
        name_ = ":" + number;
        return true;
    }

    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 200; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    bool ok_ = false;
    std::string name_;
    std::string reason_;
};

}  // namespace kestrune::test
