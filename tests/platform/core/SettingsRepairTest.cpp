// Repairing a damaged settings file: a whole settings file exists at every moment (a full disk
// or a kill at any step loses nothing), a start that finds only the leftovers of a cut-short
// save or repair recovers from them, and the set-aside copies stay few.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

// Many good keys around one bad line: the cleaned file is nearly as large as the damaged one.
std::string DamagedText() {
    std::string text = "kestrune-settings 1\n";
    for (int i = 0; i < 40; ++i) text += "i\tkey" + std::to_string(i) + "\t" + std::to_string(i) + "\n";
    return text + "i\tbroken\tnine\n";
}

bool HasAllGoodKeys(const Settings& s) {
    for (int i = 0; i < 40; ++i)
        if (s.GetInt("key" + std::to_string(i), -1) != i) return false;
    return !s.HasKey("broken");
}

class SettingsRepair : public ::testing::Test {
protected:
    void Reset() {
        for (const std::string& n : t->files.ListFiles(t.dir.path)) t->files.Delete(t.dir.path + "/" + n);
        t->log.Clear();
    }
    // The settings file as it stands is whole: the damaged original or the cleaned file.
    void ExpectWholeFile() {
        auto text = t->files.Read(path);
        ASSERT_TRUE(text.ok()) << "no settings file: " << text.error();
        if (*text == DamagedText()) return;
        Files quiet;
        quiet.Configure(t.dir.path, t.dir.path);
        const std::string copy = t.dir.path + "/copy.txt";
        ASSERT_TRUE(quiet.WriteAtomic(copy, *text));
        Settings s;
        s.Open(quiet, copy);
        EXPECT_TRUE(HasAllGoodKeys(s)) << *text;
        quiet.Delete(copy);
    }
    size_t SetAsideCount() {
        size_t n = 0;
        for (const std::string& name : t->files.ListFiles(t.dir.path))
            if (name.find(".damaged") != std::string::npos && name.find(".tmp") == std::string::npos) ++n;
        return n;
    }

    test::TestEngine t;
    std::string path = t.dir.path + "/settings.txt";
};

TEST_F(SettingsRepair, AFullDiskLeavesTheDamagedFileWhole) {
    // The limit applies to every file written in a child process: the copy and the cleaned
    // file both fail as they would on a full disk.
    for (rlim_t limit : {rlim_t{0}, rlim_t{DamagedText().size() / 2}}) {
        SCOPED_TRACE(limit);
        Reset();
        ASSERT_TRUE(t->files.WriteAtomic(path, DamagedText()));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{limit, limit};
            if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ::_exit(3);
            Settings s;
            s.Open(t->files, path);
            ::_exit(HasAllGoodKeys(s) ? 0 : 4);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the good keys are in memory all the same";
        EXPECT_EQ(t->files.Read(path).value_or(""), DamagedText()) << "left in place, not overwritten";
        // With room again, the next start repairs it.
        Settings s;
        s.Open(t->files, path);
        EXPECT_TRUE(HasAllGoodKeys(s));
        ExpectWholeFile();
    }
}

struct Killed {};

TEST_F(SettingsRepair, AKillAtAnyStepLeavesAWholeFileAndTheNextStartRepairs) {
    // Each write of the repair is stopped, as a kill would stop it, before its rename.
    bool reached = true;
    for (int step = 1; reached; ++step) {
        SCOPED_TRACE(step);
        Reset();
        ASSERT_TRUE(t->files.WriteAtomic(path, DamagedText()));
        int calls = 0;
        reached = false;
        t->files.beforeRename = [&](const std::string&) {
            if (++calls == step) {
                reached = true;
                throw Killed{};
            }
            return true;
        };
        try {
            Settings s;
            s.Open(t->files, path);
        } catch (const Killed&) {
        }
        t->files.beforeRename = nullptr;
        ExpectWholeFile();
        Settings next;
        next.Open(t->files, path);
        EXPECT_TRUE(HasAllGoodKeys(next));
        EXPECT_EQ(SetAsideCount(), 1u) << "one copy of the damaged bytes, however often the repair ran";
        ExpectWholeFile();
    }
}

TEST_F(SettingsRepair, AStartWithOnlyLeftoversRecoversWhatItCanAndSaysSo) {
    const std::string good = "kestrune-settings 1\ni\tweek\t7\ns\tname\tnew\n";
    const std::string older = "kestrune-settings 1\ni\tweek\t3\ni\tbad\tnine\n";
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;  // suffix, bytes
        int week;                                                 // -1: nothing to recover
        const char* says;
    } cases[] = {
        {"UnfinishedSave", {{".tmp", good}}, 7, "from the unfinished save " },
        {"SetAsideOnly", {{".damaged", older}}, 3, "from the set-aside file "},
        {"NewestSetAside", {{".damaged", good}, {".damaged-1", older}}, 3, ".damaged-1 (1 unreadable line"},
        {"RepairCutShort", {{".damaged", older}, {".tmp", good}}, 7, "from the unfinished save "},
        {"NothingReadable", {{".damaged", "junk"}, {".tmp", ""}}, -1, "started empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        for (const auto& [suffix, bytes] : c.files) ASSERT_TRUE(t->files.WriteAtomic(path + suffix, bytes));
        Settings s;
        s.Open(t->files, path);
        EXPECT_EQ(s.GetInt("week", -1), c.week);
        EXPECT_TRUE(t->log.Contains(c.says)) << (t->log.Lines().empty() ? "" : t->log.Lines().back());
        if (c.week < 0) continue;
        // Written back: the next start is quiet.
        t->log.Clear();
        Settings again;
        again.Open(t->files, path);
        EXPECT_EQ(again.GetInt("week", -1), c.week);
        EXPECT_TRUE(t->log.Lines().empty());
    }
}

TEST_F(SettingsRepair, SetAsideFilesAreBoundedOldestDroppedWithALogLine) {
    const size_t kept = Settings::kSetAsideKept;
    const struct {
        size_t present;
        const char* dropped;  // "" when nothing is dropped
    } cases[] = {
        {0, ""},
        {kept - 1, ""},
        {kept, "dropped the oldest 1 set-aside file (" },
        {1000, "dropped the oldest 993 set-aside files ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.present);
        Reset();
        for (size_t i = 0; i < c.present; ++i)
            ASSERT_TRUE(t->files.WriteAll(path + (i ? ".damaged-" + std::to_string(i) : ".damaged"), "old"));
        ASSERT_TRUE(t->files.WriteAtomic(path, DamagedText()));
        Settings s;
        s.Open(t->files, path);
        EXPECT_EQ(SetAsideCount(), std::min(c.present + 1, kept));
        const std::string newest = c.present ? path + ".damaged-" + std::to_string(c.present) : path + ".damaged";
        EXPECT_EQ(t->files.Read(newest).value_or(""), DamagedText()) << "the new copy is the newest";
        if (*c.dropped) {
            EXPECT_TRUE(t->log.Contains(c.dropped));
            EXPECT_FALSE(t->files.Exists(path + ".damaged")) << "the oldest goes first";
        } else {
            EXPECT_FALSE(t->log.Contains("dropped the oldest"));
        }
    }
}

}  // namespace
