// Ctrl-C or SIGTERM during a long run of matches: the command finishes the lines it is
// writing, prints the totals of the matches done and exits 130; nothing finished is lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/core/Files.h"
#include "scenes/CommandLine.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

// Resumes one character past each hit, so overlapping hits count too: "aa" occurs twice in "aaa".
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A forked child runs the command while the parent polls its output file, sends the signal and
// reaps it; the totals, the error text and the play log must then agree on one count.
TEST(StopSignal, EndsARunWithTheTotalsOfTheMatchesDone) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        test::TempDir dir;
        const std::string outPath = dir.path + "/out.txt", errPath = dir.path + "/err.txt",
                          logPath = dir.path + "/plays.txt";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves only through _exit, so it never returns into the test runner it was
        // forked from.
        if (child == 0) {
            std::FILE* out = std::fopen(outPath.c_str(), "w");
            std::FILE* err = std::fopen(errPath.c_str(), "w");
            if (!out || !err) ::_exit(3);
            std::setvbuf(out, nullptr, _IONBF, 0);  // the parent watches the matches arrive
            // _exit does not flush stdio buffers, so text still buffered here would be lost.
            std::setvbuf(err, nullptr, _IONBF, 0);
            CommandLineOptions o;
            o.headless = true;
            o.match = "aivsai";
            o.quarters = 0;
            o.matches = 100000;
            o.log = logPath;
            ::_exit(RunMatchCommand(o, out, err));
        }
        const plat::Files files;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        // An output file that can't be read yet counts as empty. Running out of time does not fail
        // here: the child is still signalled and reaped, and the check for two matches fails
        // later.
        while (Count(files.Read(outPath).value_or(""), "Seed ") < 2 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_EQ(::kill(child, signal), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The exit code has meaning only after a normal exit; a child that died of the signal
        // stops here.
        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 130);

        const std::string out = files.Read(outPath).value_or("");
        // Counted after the child is reaped, since more matches may finish between the last poll
        // and the signal.
        const size_t done = Count(out, "Seed ");
        ASSERT_GE(done, 2u);
        EXPECT_EQ(Count(out, "(not finished)"), 0u) << "the match cut short is no result";
        EXPECT_NE(out.find("Totals: " + std::to_string(done) + " matches, " + std::to_string(done) + " finished"),
                  std::string::npos)
            << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
        EXPECT_NE(files.Read(errPath).value_or("").find("stopped by a signal after " + std::to_string(done) +
                                                        " of 100000 matches"),
                  std::string::npos);
        const std::string log = files.Read(logPath).value_or("");
        EXPECT_EQ(Count(log, "# seed "), done) << "every match done is in the play log";
        // back() on an empty string is undefined, so an empty log must stop the test first.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), '\n') << "no line cut short";
    }
}

}  // namespace
}  // namespace kestrune
