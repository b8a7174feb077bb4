// The debug log's two kinds of line: both are kept and written to the log file; only errors
// reach the terminal when the terminal copy is off.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "support/TestEngine.h"

using namespace kestrune;

TEST(Log, ErrorsReachTheTerminalWhenTheDebugLinesDoNot) {
    test::TempDir dir;
    const std::string path = dir.path + "/kestrune.log";
    for (bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        plat::LogSink log;
        log.toStderr = verbose;
        ASSERT_TRUE(log.OpenFile(path));
        testing::internal::CaptureStderr();
        log.Write("CreateUser: pad 1");
        log.Error("Could not save settings: disk full");
        const std::string terminal = testing::internal::GetCapturedStderr();
        log.Flush();
        EXPECT_EQ(terminal.find("CreateUser") != std::string::npos, verbose);
        EXPECT_NE(terminal.find("Could not save settings"), std::string::npos);
        EXPECT_TRUE(log.Contains("CreateUser"));
        EXPECT_TRUE(log.Contains("Could not save settings"));
        log.OpenFile("");
        std::ifstream in(path);
        const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(file.find("CreateUser: pad 1\nCould not save settings: disk full\n"), std::string::npos);
    }
}

// Without the memory copy the lines still reach the file, and an error the terminal; with no
// reader at all a debug line is dropped and callers are told not to format one.
TEST(Log, LinesNotKeptStillReachTheirReaders) {
    test::TempDir dir;
    const std::string path = dir.path + "/kestrune.log";
    plat::LogSink log;
    log.toStderr = false;
    log.keepLines = false;
    EXPECT_FALSE(log.heard());
    ASSERT_TRUE(log.OpenFile(path));
    EXPECT_TRUE(log.heard());
    testing::internal::CaptureStderr();
    log.Write("Earning Achievement: 3");
    log.Error("Could not save settings: disk full");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Could not save settings"), std::string::npos);
    EXPECT_TRUE(log.Lines().empty());
    log.OpenFile("");
    std::ifstream in(path);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(file, "Earning Achievement: 3\nCould not save settings: disk full\n");
}
