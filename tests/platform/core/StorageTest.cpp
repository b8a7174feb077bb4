/*
 * Checks settings and file handling against real temporary folders. What a save wrote is read back
 * through a second Settings or a second Engine on the same path, so those results come from the
 * file and not from memory. Failure is brought on in two ways: a hook that stops a save just
 * before its rename, and hand-written damaged text placed where the settings file belongs.
 */
#include <gtest/gtest.h>

#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

TEST(Settings, RoundTripThroughTheFile) {
    test::TempDir dir;
    Files files;
    files.Configure(dir.path, dir.path);
    std::string path = dir.path + "/settings.txt";
    {
        Settings s;
        s.Open(files, path);
        s.SetInt("s1-week", 7);
        s.SetFloat("AimSlider", 0.37f);
        // Tabs and line ends separate fields and entries in the file, so a value holding both,
        // with a backslash at its end, comes back whole only if saving escapes them and opening
        // undoes it.
        s.SetString("Screenmanager Resolution Width", "odd\tkey\nvalue\\");
        s.SetString("s1-teamsPlaying", "0102*03");
        EXPECT_TRUE(s.Save());
    }
    Settings s;
    s.Open(files, path);
    EXPECT_EQ(s.GetInt("s1-week"), 7);
    // Compared exactly, not nearly: the saved text must carry enough digits to give back the same
    // float.
    EXPECT_EQ(s.GetFloat("AimSlider"), 0.37f);
    EXPECT_EQ(s.GetString("Screenmanager Resolution Width"), "odd\tkey\nvalue\\");
    EXPECT_EQ(s.GetInt("missing"), 0);
    EXPECT_FALSE(s.HasKey("missing"));
    EXPECT_EQ(s.GetInt("AimSlider", -1), -1) << "a float key read as int gives the default";
    s.DeleteKey("s1-week");
    EXPECT_FALSE(s.HasKey("s1-week"));
}

TEST(Settings, InterruptedSaveLeavesThePreviousFileIntact) {
    test::TempDir dir;
    Files files;
    files.Configure(dir.path, dir.path);
    std::string path = dir.path + "/settings.txt";
    Settings s;
    s.Open(files, path);
    s.SetInt("a1", 1);
    ASSERT_TRUE(s.Save());
    // One changed key and one new key, so the reread below would show either half of the stopped
    // save if it reached the file.
    s.SetInt("a1", 0);
    s.SetInt("a2", 1);
    files.beforeRename = [](const std::string&) { return false; };  // crash before the rename
    EXPECT_FALSE(s.Save());
    files.beforeRename = nullptr;
    Settings reread;
    reread.Open(files, path);
    EXPECT_EQ(reread.GetInt("a1"), 1);
    EXPECT_FALSE(reread.HasKey("a2"));
}

TEST(Settings, DamagedFileIsSetAsideAndLogged) {
    test::TestEngine t;
    std::string path = t.dir.path + "/settings.txt";
    // The texts fail in different ways: no header, a value that is no number, an unknown type
    // letter, and a line without its value. None holds a good key, so size is 0 each time.
    const struct {
        const char* text;
        bool rewritten;  // a file with a readable header is written back with its good keys
    } cases[] = {{"garbage", false},
                 {"kestrune-settings 1\ni\tx\tnot-a-number\n", true},
                 {"kestrune-settings 1\nz\tx\t1\n", true},
                 {"kestrune-settings 1\ni\tx\n", true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(t->files.WriteAll(path, c.text));
        Settings s;
        t->log.Clear();
        s.Open(t->files, path);
        EXPECT_EQ(s.size(), 0u) << c.text;
        EXPECT_EQ(t->files.Exists(path), c.rewritten) << "moved aside, not left to be overwritten";
        EXPECT_TRUE(t->log.Contains("set it aside")) << c.text;
        // The folder is shared by the four rounds. Removing the rewritten file leaves just the
        // set-aside copies for the count of 4 below.
        t->files.Delete(path);
    }
    auto names = t->files.ListFiles(t.dir.path);
    EXPECT_EQ(names.size(), 4u) << "every damaged copy kept";
}

TEST(Files, ListingsAreSortedAndSplitIntoFilesAndFolders) {
    test::TestEngine t;
    const std::string root = t->files.persistentDataPath() + "/Mods";
    for (const char* f : {"b.txt", "a.txt", "C.txt"}) ASSERT_TRUE(t->files.WriteAll(root + "/" + f, "x"));
    ASSERT_TRUE(t->files.CreateDirectory(root + "/Team Mods"));
    // Sorting is by byte value: 'C' (67) comes before 'a' (97).
    EXPECT_EQ(t->files.ListFiles(root), (std::vector<std::string>{"C.txt", "a.txt", "b.txt"}));
    EXPECT_EQ(t->files.ListDirectories(root), (std::vector<std::string>{"Team Mods"}));
    EXPECT_TRUE(t->files.ListFiles(root + "/none").empty());
    EXPECT_EQ(t->files.ReadAll(root + "/a.txt").value_or(""), "x");
    EXPECT_FALSE(t->files.ReadAll(root + "/none.txt").has_value());
    EXPECT_TRUE(t->files.Delete(root + "/a.txt"));
    EXPECT_FALSE(t->files.Exists(root + "/a.txt"));
}

TEST(Files, PersistentSettingsLiveInTheDataFolder) {
    test::TempDir dir;
    {
        test::TestEngine t;
        EngineOptions o = test::TestEngine::MakeOptions(dir.path, 1, true);
        Engine e(std::move(o));
        e.settings.SetInt("SoundOn", 1);
        EXPECT_TRUE(e.settings.Save());
    }
    Engine e(test::TestEngine::MakeOptions(dir.path, 1, true));
    EXPECT_EQ(e.settings.GetInt("SoundOn"), 1);
}

}  // namespace
