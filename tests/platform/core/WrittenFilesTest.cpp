// Files the game writes (saves, screenshots, the debug log, analytics) never write through a
// link planted where they go, and never block on a FIFO put there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/services/JsonLinesAnalytics.h"
#include "support/HostileFiles.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;
using test::Hostile;

namespace {

TEST(WrittenFiles, APlantedLinkOrFifoIsNeverWrittenThrough) {
    const struct {
        const char* name;
        bool append;        // appended to (logs) rather than replaced whole (saves)
        const char* plant;  // "link" at the file, "tmp-link" at its temporary, "fifo" at the file
    } cases[] = {
        {"SaveOverALink", false, "link"},
        {"SaveThroughItsTemporary", false, "tmp-link"},
        {"AppendThroughALink", true, "link"},
        {"AppendToAFifo", true, "fifo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        Files files;
        const std::string victim = dir.path + "/victim.txt", path = dir.path + "/out.txt";
        ASSERT_TRUE(files.WriteAll(victim, "keep me"));
        const std::string plant = c.plant;
        if (plant == "fifo") ASSERT_TRUE(test::MakeHostile(Hostile::Fifo, path));
        else ASSERT_EQ(::symlink(victim.c_str(), (plant == "tmp-link" ? path + ".tmp" : path).c_str()), 0);
        test::HangGuard guard;
        if (c.append) {
            const int fd = Files::OpenForAppend(path);
            EXPECT_LT(fd, 0) << "refused";
            if (fd >= 0) ::close(fd);
        } else {
            EXPECT_TRUE(files.WriteFileAtomic(path, "new").ok()) << "the link itself is replaced";
            EXPECT_EQ(files.Read(path).value_or(""), "new");
        }
        EXPECT_EQ(files.Read(victim).value_or(""), "keep me");
    }
    // The analytics file is one of them.
    {
        test::TempDir dir;
        Files files;
        const std::string victim = dir.path + "/victim.txt";
        ASSERT_TRUE(files.WriteAll(victim, "keep me"));
        ASSERT_EQ(::symlink(victim.c_str(), (dir.path + "/" + JsonLinesAnalytics::kFileName).c_str()), 0);
        JsonLinesAnalytics analytics(dir.path);
        EXPECT_FALSE(analytics.CustomEvent("matchStarted", {}));
        EXPECT_EQ(files.Read(victim).value_or(""), "keep me");
    }
    // A plain file is appended to.
    test::TempDir dir;
    const std::string log = dir.path + "/log.txt";
    for (const char* line : {"one\n", "two\n"}) {
        const int fd = Files::OpenForAppend(log);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, line, 4), 4);
        ::close(fd);
    }
    EXPECT_EQ(Files().Read(log).value_or(""), "one\ntwo\n");
}

}  // namespace
