// The screenshot file: written whole or not at all, never through a link planted where its
// temporary goes, and a failure gives the system's reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/sdl/PngWriter.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

// A 4 by 4 image at 4 bytes a pixel, 64 bytes in all; the size must match the 4, 4 passed to
// Write.
const std::vector<uint8_t> kPixels(4 * 4 * 4, 200);

TEST(ScreenshotFile, APlantedLinkIsNeverFollowed) {
    test::TempDir dir;
    Files files;
    const std::string victim = dir.path + "/victim.txt", shot = dir.path + "/shot.png";
    ASSERT_TRUE(files.WriteAll(victim, "keep me"));
    for (const std::string& planted : {shot + ".tmp", shot}) {
        SCOPED_TRACE(planted);
        // Both names are cleared first: the pass before leaves a real file at `shot`, and symlink
        // fails on a name that exists.
        files.Delete(shot);
        files.Delete(shot + ".tmp");
        ASSERT_EQ(::symlink(victim.c_str(), planted.c_str()), 0);
        ASSERT_TRUE(PngWriter::Write(shot, 4, 4, kPixels).ok());
        EXPECT_EQ(files.Read(victim).value_or(""), "keep me");
        // A PNG file starts with a non-ASCII byte followed by the letters "PNG", hence the offset
        // of 1.
        EXPECT_EQ(files.Read(shot).value_or("").substr(1, 3), "PNG");
        EXPECT_FALSE(files.Exists(shot + ".tmp"));
    }
}

TEST(ScreenshotFile, AFailureGivesTheSystemsReason) {
    test::TempDir dir;
    Files files;
    ASSERT_TRUE(files.WriteAll(dir.path + "/file.txt", "x"));
    ASSERT_TRUE(files.CreateDirectory(dir.path + "/folder"));
    // The first target is itself a folder; the second treats a plain file as a folder. The message
    // must hold the full path followed by the reason.
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {dir.path + "/folder", "a folder, not a file"},
        {dir.path + "/file.txt/shot.png", "a part of the path is not a folder"},
    };
    for (const auto& c : cases) {
        const Status written = PngWriter::Write(c.path, 4, 4, kPixels);
        ASSERT_FALSE(written.ok()) << c.path;
        EXPECT_NE(written.error().find(c.path + ": " + c.says), std::string::npos) << written.error();
    }
}

}  // namespace
