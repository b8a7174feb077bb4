// Web pages go to the desktop's opener as one argument, never through a shell.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/sdl/DesktopOpener.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

using plat::DesktopOpener;

void WriteFile(const std::string& path, const std::string& text, bool executable) {
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // mode is set and the script can be run. chmod sets the bits whatever the umask is.
    std::ofstream(path) << text;
    chmod(path.c_str(), executable ? 0755 : 0644);
}

// PATH set for one test, and set back.
struct ScopedPath {
    explicit ScopedPath(const std::string& value) {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("PATH")) saved = old;
        setenv("PATH", value.c_str(), 1);
    }
    ~ScopedPath() { setenv("PATH", saved.c_str(), 1); }
    std::string saved;
};

TEST(DesktopOpener, IsFoundOnlyAsAnExecutableFileInAnAbsoluteFolder) {
    test::TempDir d;
    const std::string a = d.path + "/a", b = d.path + "/b", c = d.path + "/c";
    for (const auto& dir : {a, b, c}) std::filesystem::create_directories(dir);
    WriteFile(a + "/xdg-open", "#!/bin/sh\n", false);          // not executable
    std::filesystem::create_directories(b + "/xdg-open");      // a folder
    WriteFile(c + "/xdg-open", "#!/bin/sh\n", true);
    // The search passes over the plain file in a, the folder in b and the empty entry between the
    // two colons, and goes on to c.
    EXPECT_EQ(DesktopOpener::FindOnPath("xdg-open", a + ":" + b + "::" + c), c + "/xdg-open");
    EXPECT_EQ(DesktopOpener::FindOnPath("xdg-open", a + ":" + b), std::nullopt);
    // A relative or empty entry (the current folder) is never searched.
    const auto here = std::filesystem::current_path();
    // Moving into c, which holds a valid opener, means that searching "." or an empty entry would
    // find one. The working folder belongs to the whole process, so it is put back afterwards.
    std::filesystem::current_path(c);
    EXPECT_EQ(DesktopOpener::FindOnPath("xdg-open", ".::"), std::nullopt);
    std::filesystem::current_path(here);
}

TEST(DesktopOpener, TheAddressReachesTheOpenerAsItsOneArgument) {
    test::TempDir d;
    const std::string got = d.path + "/args";
    WriteFile(d.path + "/xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " + got + ".tmp\nmv " +
                                        got + ".tmp " + got + "\n",
              true);
    // The test's folder comes first so that its script is found before an installed opener. The
    // other two let the script find mv.
    ScopedPath path(d.path + ":/usr/bin:/bin");
    // A shell would run the $(touch ...) part and create the file ran, and would also split the
    // command at the &. The test looks for both effects.
    const std::string url = "https://kestrune.example/a?b=1&c=$(touch " + d.path + "/ran)";
    ASSERT_TRUE(DesktopOpener::Open(url));
    // The opener runs as a separate process, so its file is awaited for up to 500 * 10 ms = 5 s.
    for (int i = 0; i < 500 && !std::filesystem::exists(got); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(got);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(d.path + "/ran"));
}

TEST(DesktopOpener, WithoutAnOpenerNothingStarts) {
    test::TempDir d;
    // PATH holds nothing but an empty folder, so an opener installed on the machine cannot be
    // found.
    ScopedPath path(d.path);
    EXPECT_FALSE(DesktopOpener::Open("https://kestrune.example/"));
}

}  // namespace
}  // namespace kestrune
