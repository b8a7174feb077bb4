// What a hostile user or a broken disk leaves where the game reads and saves: special files,
// links, huge files, damaged and partial settings, stale temporaries. Every read ends at once
// with the operating system's reason, and stored settings lose no more than the bad line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "support/HostileFiles.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;
using test::Hostile;

namespace {

// One thing to plant at the settings path, and a piece of text the resulting error must contain;
// the match is a substring, so the rest of the message may vary.
struct ReadCase {
    Hostile kind;
    const char* says;
};

class HostileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(HostileRead, EndsAtOnceWithTheReason) {
    test::TempDir dir;
    Files files;
    files.Configure(dir.path, dir.path);
    const std::string path = dir.path + "/settings.txt";
    // The size handed over is one byte past the text limit, so the Huge case tests the boundary
    // itself and not just some very large file.
    ASSERT_TRUE(test::MakeHostile(GetParam().kind, path, Files::kTextLimit + 1));
    // Opening a pipe that has no writer blocks, and an endless device never reaches its end, so a
    // broken read would hang here instead of failing. The guard starts after the planting and
    // covers both reads below.
    test::HangGuard guard;
    auto r = files.Read(path);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(GetParam().says), std::string::npos) << r.error();
    EXPECT_NE(r.error().find(path), std::string::npos) << "names the file: " << r.error();
    // The size refusal is checked through Read alone. For the other kinds ReadAll must give no
    // value either.
    if (GetParam().kind != Hostile::Huge) {
        EXPECT_FALSE(files.ReadAll(path).has_value());
    }
}

// The last argument turns each kind into the test's name, so a failure shows which planted thing
// caused it. The names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileRead,
    ::testing::Values(ReadCase{Hostile::Fifo, "not a regular file"},
                      ReadCase{Hostile::EndlessDevice, "not a regular file"},
                      ReadCase{Hostile::LinkLoop, "too many levels of links"},
                      ReadCase{Hostile::Folder, "a folder, not a file"},
                      ReadCase{Hostile::Unreadable, "permission denied"},
                      ReadCase{Hostile::Huge, "too large"},
                      ReadCase{Hostile::DanglingLink, "File not found"}),
    [](const auto& info) { return std::string(test::HostileName(info.param.kind)); });

TEST(Files, ReadsARegularFileThroughALinkAndUpToItsLimit) {
    test::TempDir dir;
    Files files;
    files.Configure(dir.path, dir.path);
    const std::string real = dir.path + "/real.txt", link = dir.path + "/link.txt";
    ASSERT_TRUE(files.WriteAll(real, std::string(1000, 'x')));
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    // A failed read becomes an empty string here, which cannot equal the thousand characters, so
    // the comparison also proves that the read succeeded.
    EXPECT_EQ(files.Read(link).value_or(""), std::string(1000, 'x'));
    // The limit is inclusive: a file of 1000 bytes passes with a limit of 1000 and is refused with
    // 999.
    EXPECT_TRUE(files.Read(real, 1000).ok()) << "exactly the limit is allowed";
    EXPECT_NE(files.Read(real, 999).error().find("too large"), std::string::npos);
    EXPECT_EQ(files.Read(dir.path + "/none").error(), "File not found: " + dir.path + "/none");
}

// The limit counts the dots: with a maximum of 12, fifty MiB of k becomes nine letters plus three
// dots. Tab, newline, 0x01 and 0xff each turn into one question mark, so the text stays on one
// line and keeps its length.
TEST(Files, AnExcerptIsShortAndPrintable) {
    const struct {
        std::string in;
        size_t max;
        std::string out;
    } cases[] = {{"Kestrels", 40, "Kestrels"},
                 {std::string(50u << 20, 'k'), 12, "kkkkkkkkk..."},
                 {"a\tb\nc\x01\xff", 40, "a?b?c??"},
                 {"", 40, ""}};
    for (const auto& c : cases) EXPECT_EQ(Excerpt(c.in, c.max), c.out);
}

// Saves go through a temporary beside the file; whatever is left at the temporary's name
// must neither block the save nor redirect it.
struct StaleCase {
    const char* name;
    // Puts something at the temporary's name. The victim is a file with known content that a
    // planted link can point to. A plain function pointer is enough because the lambdas below
    // capture nothing.
    void (*plant)(const std::string& temp, const std::string& victim);
};

class StaleTemporary : public ::testing::TestWithParam<StaleCase> {};

TEST_P(StaleTemporary, NeitherBlocksNorRedirectsTheSave) {
    test::TempDir dir;
    Files files;
    files.Configure(dir.path, dir.path);
    const std::string path = dir.path + "/settings.txt", victim = dir.path + "/victim.txt";
    ASSERT_TRUE(files.WriteAll(victim, "precious"));
    // The plant must sit at the very name the save uses for its temporary. If that suffix changes
    // in WriteFileAtomic, change it here too, or these cases pass without testing anything.
    GetParam().plant(path + ".tmp", victim);
    Status s = files.WriteFileAtomic(path, "new");
    ASSERT_TRUE(s.ok()) << s.error();
    EXPECT_EQ(files.Read(path).value_or(""), "new");
    EXPECT_EQ(files.Read(victim).value_or(""), "precious") << "the write went through a link";
    struct stat st;
    // lstat reports on the link itself, whereas stat would follow it and call a link to a regular
    // file regular.
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << "the saved file is a file, not the planted thing";
    // The next save works as well.
    ASSERT_TRUE(files.WriteFileAtomic(path, "newer").ok());
    EXPECT_EQ(files.Read(path).value_or(""), "newer");
}

INSTANTIATE_TEST_SUITE_P(
    Files, StaleTemporary,
    ::testing::Values(
        StaleCase{"File", [](const std::string& t, const std::string&) {
                      // This overload of copy_file throws on failure, so a plant that did not
                      // happen fails the test instead of letting it pass.
                      std::filesystem::copy_file("/etc/hostname", t);
                  }},
        StaleCase{"EmptyFolder", [](const std::string& t, const std::string&) {
                      std::filesystem::create_directory(t);
                  }},
        StaleCase{"FolderWithFiles", [](const std::string& t, const std::string&) {
                      // Creates the folder and one inside it, because a folder with content cannot
                      // be removed by a plain remove, unlike the empty one above.
                      std::filesystem::create_directories(t + "/inside");
                  }},
        StaleCase{"LinkToAnotherFile", [](const std::string& t, const std::string& victim) {
                      // The assertion leaves this lambda, not the test around it; the test still
                      // counts as failed.
                      ASSERT_EQ(::symlink(victim.c_str(), t.c_str()), 0);
                  }},
        StaleCase{"DanglingLink", [](const std::string& t, const std::string&) {
                      // A plain creating open would follow this link and make the file at its
                      // target, leaving the saved data under a different name.
                      ASSERT_EQ(::symlink((t + ".nowhere").c_str(), t.c_str()), 0);
                  }},
        StaleCase{"Fifo", [](const std::string& t, const std::string&) {
                      // Opening a pipe for writing waits for a reader, so a save that opened what
                      // it found here would not return.
                      ASSERT_EQ(::mkfifo(t.c_str(), 0644), 0);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Files, AFailedSaveSaysWhy) {
    test::TempDir dir;
    Files files;
    files.Configure(dir.path, dir.path);
    const std::string folder = dir.path + "/locked";
    ASSERT_TRUE(files.CreateDirectory(folder));
    // The lock comes after the folder is created, and its object must stay in scope until the save
    // has been tried.
    test::ReadOnlyFolder locked(folder);
    if (!locked.ok()) GTEST_SKIP() << "cannot make a read-only folder here";
    Status s = files.WriteFileAtomic(folder + "/settings.txt", "x");
    ASSERT_FALSE(s.ok());
    // The message must name the file the caller asked for, not the temporary: the colon directly
    // after settings.txt rules out a longer name.
    EXPECT_NE(s.error().find("Cannot write " + folder + "/settings.txt: "), std::string::npos) << s.error();
    EXPECT_NE(s.error().find("permission denied"), std::string::npos) << s.error();
}

// The content folder is looked for in one place, in one order.
TEST(Files, TheContentFolderComesFromTheEnvironmentBesideTheGameOrTheBuildsSourceTree) {
    test::TempDir dir;
    const char* was = std::getenv(Files::kContentEnv);
    // Copied because the pointer from getenv may no longer be valid once the variable is changed.
    // The pointer itself is used later just to tell an unset variable from an empty one.
    const std::string saved = was ? was : "";
    Files files;
    files.Configure(dir.path + "/data", dir.path + "/app");

    // A value inherited from the shell would take precedence and hide the two fallbacks tested
    // next.
    unsetenv(Files::kContentEnv);
    // Run from the build tree, with nothing beside the program: the source tree's folder.
    const std::string fromBuild = files.ContentFolder();
    EXPECT_TRUE(files.Exists(fromBuild + "/teams/Teams.txt")) << fromBuild;
    ASSERT_TRUE(files.CreateDirectory(dir.path + "/app/content"));
    EXPECT_EQ(files.ContentFolder(), dir.path + "/app/content");
    // The folder beside the program still exists at this point, so this shows that the variable
    // wins over it and that its value comes back as given.
    setenv(Files::kContentEnv, "/somewhere/else", 1);
    EXPECT_EQ(files.ContentFolder(), "/somewhere/else");

    // The environment belongs to the whole process, so later tests would see the made-up folder if
    // it were not put back.
    if (was) setenv(Files::kContentEnv, saved.c_str(), 1);
    else unsetenv(Files::kContentEnv);
}

// --- stored settings ---

class SettingsFile : public ::testing::Test {
protected:
    // Writes the raw text without going through Settings, so a test can store lines that Settings
    // would not produce.
    void Write(const std::string& text) { ASSERT_TRUE(t->files.WriteAll(path, text)); }
    // Returns bare file names, not paths; callers put the folder in front before reading one.
    std::vector<std::string> Aside() {
        std::vector<std::string> out;
        for (const std::string& n : t->files.ListFiles(t.dir.path))
            if (n.find(".damaged") != std::string::npos) out.push_back(n);
        return out;
    }

    // Must stay declared before path, whose initializer reads the temporary folder from it;
    // members are initialized in declaration order.
    test::TestEngine t;
    std::string path = t.dir.path + "/settings.txt";
};

// After the header, a line holds a type letter, a key and a value, separated by tabs. The good
// keys a and c surround the bad line in most cases, which shows that loading goes on after it. In
// the Truncated case the last line has no newline: 12 may be the start of a longer number such as
// 123, so b is dropped although 12 would parse.
TEST_F(SettingsFile, ABadLineCostsThatKeyOnly) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> lost;  // keys that do not load
    } cases[] = {
        {"NotANumber", "kestrune-settings 1\ni\ta\t1\ni\tb\tnine\ns\tc\tthree\n", {"b"}},
        {"OutOfRange", "kestrune-settings 1\ni\ta\t1\ni\tb\t99999999999\ns\tc\tthree\n", {"b"}},
        {"NaN", "kestrune-settings 1\ni\ta\t1\nf\tb\tnan\ns\tc\tthree\n", {"b"}},
        {"Infinity", "kestrune-settings 1\ni\ta\t1\nf\tb\t-inf\ns\tc\tthree\n", {"b"}},
        {"UnknownType", "kestrune-settings 1\ni\ta\t1\nq\tb\t1\ns\tc\tthree\n", {"b"}},
        {"BadEscape", "kestrune-settings 1\ni\ta\t1\ns\tb\tx\\q\ns\tc\tthree\n", {"b"}},
        {"NoTabs", "kestrune-settings 1\ni\ta\t1\nbinary junk \x01\x02\ns\tc\tthree\n", {}},
        {"Truncated", "kestrune-settings 1\ni\ta\t1\ns\tc\tthree\ni\tb\t12", {"b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Files from the previous case would spoil this one: an older damaged copy would make the
        // count below two.
        for (const std::string& n : t->files.ListFiles(t.dir.path)) t->files.Delete(t.dir.path + "/" + n);
        Write(c.text);
        t->log.Clear();
        Settings s;
        s.Open(t->files, path);
        EXPECT_EQ(s.GetInt("a"), 1);
        EXPECT_EQ(s.GetString("c"), "three");
        EXPECT_EQ(s.HasKey("b"), false);
        EXPECT_EQ(s.size(), 2u);
        // This has to stop the case on failure, because the next line takes the first element.
        ASSERT_EQ(Aside().size(), 1u) << "the damaged original is kept";
        EXPECT_EQ(t->files.Read(t.dir.path + "/" + Aside()[0]).value_or(""), c.text);
        EXPECT_TRUE(t->log.Contains("unreadable line")) << t->log.Lines().front();
        EXPECT_TRUE(t->log.Contains("set it aside as " + path + ".damaged"));
        // The good keys were written back: the next start is clean and quiet.
        t->log.Clear();
        // A second object starts without values, so what it returns must have come from the disk.
        Settings again;
        again.Open(t->files, path);
        EXPECT_EQ(again.GetInt("a"), 1);
        EXPECT_EQ(again.GetString("c"), "three");
        EXPECT_TRUE(t->log.Lines().empty());
    }
}

TEST_F(SettingsFile, ByteOrderMarkAndWindowsLineEndsAreRead) {
    // The mark in front would spoil a plain comparison with the header, and a carriage return left
    // on a line would turn three into a different string. The third text also has a blank line,
    // which must not count as damage. The last hex escape ends before the k because k is not a hex
    // digit.
    const char* texts[] = {"\xEF\xBB\xBFkestrune-settings 1\ni\ta\t1\ns\tc\tthree\n",
                           "kestrune-settings 1\r\ni\ta\t1\r\ns\tc\tthree\r\n",
                           "\xEF\xBB\xBFkestrune-settings 1\r\ni\ta\t1\r\n\r\ns\tc\tthree\r\n"};
    for (const char* text : texts) {
        Write(text);
        t->log.Clear();
        Settings s;
        s.Open(t->files, path);
        EXPECT_EQ(s.GetInt("a"), 1) << text;
        EXPECT_EQ(s.GetString("c"), "three") << text;
        // The streamed part is evaluated when the check fails, so calling front on an empty log
        // does not happen.
        EXPECT_TRUE(t->log.Lines().empty()) << t->log.Lines().front();
        EXPECT_TRUE(Aside().empty());
    }
}

TEST_F(SettingsFile, NonFiniteFloatsAreNeverStored) {
    Settings s;
    s.Open(t->files, path);
    // A good value goes in first, so the loop can show that a refused write leaves the old value
    // in place.
    s.SetFloat("AimSlider", 0.5f);
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        t->log.Clear();
        s.SetFloat("AimSlider", bad);
        EXPECT_EQ(s.GetFloat("AimSlider"), 0.5f);
        EXPECT_TRUE(t->log.Contains("AimSlider"));
        // A refused value must not create the key either, not even with a default.
        s.SetFloat("Fresh", bad);
        EXPECT_FALSE(s.HasKey("Fresh"));
    }
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(t->files.Read(path).value_or("").find("nan"), std::string::npos);
}

// The first save writes 3 and the second writes 4, which moves the file holding 3 to the backup
// name. The backup is an ordinary settings file that can be opened directly.
TEST_F(SettingsFile, EachSaveKeepsThePreviousGoodFileAsTheBackup) {
    {
        Settings s;
        s.Open(t->files, path);
        s.SetInt("s1-week", 3);
        ASSERT_TRUE(s.Save());
        s.SetInt("s1-week", 4);
        ASSERT_TRUE(s.Save());
    }
    Settings backup;
    backup.Open(t->files, path + ".bak");
    EXPECT_EQ(backup.GetInt("s1-week"), 3);

    // The main file unusable: the backup is loaded, and said so.
    const struct {
        const char* name;
        // Makes the main file unusable in one way. Cutting it to five bytes leaves too little for
        // the header line, while a pipe or a huge file must be refused without hanging.
        void (*damage)(const std::string& path);
    } cases[] = {
        {"Empty", [](const std::string& p) { std::filesystem::resize_file(p, 0); }},
        {"NoHeader", [](const std::string& p) { std::filesystem::resize_file(p, 5); }},
        {"Missing", [](const std::string& p) { std::filesystem::remove(p); }},
        {"Fifo", [](const std::string& p) { ASSERT_TRUE(test::MakeHostile(Hostile::Fifo, p)); }},
        {"Huge", [](const std::string& p) { ASSERT_TRUE(test::MakeHostile(Hostile::Huge, p)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The pair is built anew each time because the previous case ruined the main file.
            // With 4 in the main file and 3 in the backup, reading 3 below proves which one was
            // used.
            Settings s;
            s.Open(t->files, path);
            s.SetInt("s1-week", 3);
            ASSERT_TRUE(s.Save());
            s.SetInt("s1-week", 4);
            ASSERT_TRUE(s.Save());
        }
        c.damage(path);
        t->log.Clear();
        test::HangGuard guard;
        Settings s;
        s.Open(t->files, path);
        EXPECT_EQ(s.GetInt("s1-week"), 3);
        EXPECT_TRUE(t->log.Contains("from the backup " + path + ".bak"));
    }
}

TEST_F(SettingsFile, ADamagedFileInAReadOnlyFolderIsNotSaidToBeMovedAndIsNotOverwritten) {
    const std::string folder = t.dir.path + "/locked";
    ASSERT_TRUE(t->files.CreateDirectory(folder));
    const std::string locked = folder + "/settings.txt";
    const std::string text = "kestrune-settings 1\ni\ta\t1\ni\tb\tnine\n";
    ASSERT_TRUE(t->files.WriteAll(locked, text));
    // The damaged file has to be written before the folder is locked.
    test::ReadOnlyFolder readOnly(folder);
    if (!readOnly.ok()) GTEST_SKIP() << "cannot make a read-only folder here";
    Settings s;
    s.Open(t->files, locked);
    EXPECT_EQ(s.GetInt("a"), 1);
    EXPECT_FALSE(t->log.Contains("set it aside as"));
    // The expected text holds both the target name and the system's reason, so the player's log
    // explains why no copy was made.
    EXPECT_TRUE(t->log.Contains("could not set it aside (Cannot write " + locked + ".damaged: permission denied)"))
        << t->log.Lines().back();
    t->log.Clear();
    // Saving would replace the one copy that still holds the bad line, so it must report failure
    // and leave the text byte for byte the same.
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(t->log.Contains("Could not save settings")) << t->log.Lines().back();
    EXPECT_EQ(t->files.Read(locked).value_or(""), text);
}

TEST_F(SettingsFile, AHugeKeyIsQuotedShortInTheLog) {
    const std::string key(50u << 20, 'K');
    // The unknown type q makes this a bad line, which leads the loader to report it and quote from
    // it.
    Write("kestrune-settings 1\nq\t" + key + "\t1\n");
    t->log.Clear();
    Settings s;
    s.Open(t->files, path);
    ASSERT_FALSE(t->log.Lines().empty());
    for (const std::string& line : t->log.Lines()) EXPECT_LT(line.size(), 1000u);
    // Refusing a non-finite value also logs the key, so this second route to the log needs the
    // same cap.
    s.SetFloat(key, std::nanf(""));
    for (const std::string& line : t->log.Lines()) EXPECT_LT(line.size(), 1000u);
}

}  // namespace
