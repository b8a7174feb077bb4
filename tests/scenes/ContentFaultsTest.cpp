// Content the match cannot do without: a damaged players' controller stops the command with
// its file and line instead of playing a match of hung plays, and a team asked for by number
// that could not be loaded is refused with its file, never replaced by the next team.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "data/ContentLoader.h"
#include "scenes/CommandLine.h"
#include "support/HostileFiles.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;
using test::Hostile;

// A copy of the built-in content, named by the content variable while the case runs.
class ContentCopy {
public:
    // The order matters: the old value is saved and the source folder copied before the variable
    // is pointed at the copy. From then on, code that finds its content through the variable reads
    // the copy.
    ContentCopy() : root(dir.path + "/content") {
        const char* was = std::getenv(plat::Files::kContentEnv);
        // Kept as a string of its own, because the pointer from getenv may no longer hold after
        // setenv changes the variable.
        saved_ = was ? was : "";
        fs::copy(plat::Files().ContentFolder(), root, fs::copy_options::recursive);
        setenv(plat::Files::kContentEnv, root.c_str(), 1);
    }
    // Runs before the members are destroyed, so the variable stops naming the copy before dir
    // goes.
    ~ContentCopy() {
        if (saved_.empty()) unsetenv(plat::Files::kContentEnv);
        else setenv(plat::Files::kContentEnv, saved_.c_str(), 1);
    }
    std::string Path(const std::string& relative) const { return root + "/" + relative; }
    // Takes the old file away first, so the bytes go into a new one. A failed ASSERT leaves only
    // this function, and the calling test goes on with the failure recorded.
    void Replace(const std::string& relative, const std::string& bytes) const {
        fs::remove(Path(relative));
        ASSERT_TRUE(plat::Files().WriteAll(Path(relative), bytes));
    }
    // Gives an empty text when the file cannot be read.
    std::string Text(const std::string& relative) const { return plat::Files().Read(Path(relative)).value_or(""); }

    // Must stay declared before root: members are built in this order, and root is made from
    // dir.path.
    test::TempDir dir;
    std::string root;

private:
    std::string saved_;
};

// Rewinds first, since the stream stands at the end of what the command wrote. The text is
// appended by byte count, so a zero byte does not cut it short.
std::string ReadBack(std::FILE* f) {
    std::rewind(f);
    std::string s;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
    return s;
}

TEST(ContentFaults, ADamagedPlayersControllerStopsTheMatchWithItsFileAndLine) {
    const std::string file = "animation/players.controller";
    const struct {
        const char* name;
        std::function<void(const ContentCopy&)> spoil;
        const char* says;
    } cases[] = {
        {"Truncated", [&](const ContentCopy& c) { c.Replace(file, c.Text(file).substr(0, c.Text(file).size() / 2)); },
         "players.controller:"},
        {"RandomBytes", [&](const ContentCopy& c) { c.Replace(file, "controller Players\n\x93\x11\xfe\x02 7 q\n"); },
         "players.controller:2:"},
        {"Fifo",
         [&](const ContentCopy& c) {
             // The regular file has to go before something else can be made under its name.
             fs::remove(c.Path(file));
             ASSERT_TRUE(test::MakeHostile(Hostile::Fifo, c.Path(file)));
         },
         "players.controller: not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each row, so one row's damage does not reach the next. Its destructor
        // also puts the variable back at the end of the pass.
        ContentCopy content;
        c.spoil(content);
        // Opening a FIFO to read normally waits for a writer, and none comes here. The guard
        // therefore stands before the command is run.
        test::HangGuard guard;
        CommandLineOptions o;
        o.match = "aivsai";
        o.headless = true;
        o.quarters = 0;
        o.matches = 3;
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        EXPECT_EQ(RunMatchCommand(o, out, err), 1);
        const std::string said = ReadBack(err);
        EXPECT_NE(said.find("cannot play the match"), std::string::npos) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(ReadBack(out).find("final"), std::string::npos) << "no match is reported as played";
        std::fclose(out);
        std::fclose(err);
    }
}

// Each row spoils team 0 or something it needs, then asks for it by number. Where only the roster
// was spoiled, teams 1 and 2 must still be playable under their own numbers.
TEST(ContentFaults, ATeamThatCouldNotBeLoadedIsRefusedByItsNumberAndTheOthersKeepTheirs) {
    const std::string roster = "teams/Foxhounds/Roster.txt";  // team 0
    const struct {
        const char* name;
        std::function<void(const ContentCopy&)> spoil;
        const char* says;  // of team 0
    } cases[] = {
        {"LinkToAnEndlessDevice",
         [&](const ContentCopy& c) {
             fs::remove(c.Path(roster));
             ASSERT_TRUE(test::MakeHostile(Hostile::EndlessDevice, c.Path(roster)));
         },
         "Foxhounds/Roster.txt: not a regular file"},
        {"Empty", [&](const ContentCopy& c) { c.Replace(roster, ""); }, "Foxhounds/Roster.txt"},
        {"Truncated", [&](const ContentCopy& c) { c.Replace(roster, c.Text(roster).substr(0, 200)); },
         "Foxhounds/Roster.txt"},
        {"SkinTonesUnreadable",
         [](const ContentCopy& c) {
             // A folder cannot be created while a file holds the name, so the file is removed
             // first.
             fs::remove(c.Path("players/Skin Tones.txt"));
             fs::create_directory(c.Path("players/Skin Tones.txt"));
         },
         "Skin Tones.txt: a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ContentCopy content;
        c.spoil(content);
        CommandLineOptions o;
        o.home = 0;
        o.away = 1;
        plat::Result<HeadlessMatchOptions> refused = MatchOptionsFrom(o);
        ASSERT_FALSE(refused.ok());
        EXPECT_NE(refused.error().find("team 0 could not be loaded"), std::string::npos) << refused.error();
        EXPECT_NE(refused.error().find(c.says), std::string::npos) << refused.error();
        if (std::string(c.name) == "SkinTonesUnreadable") continue;  // every team needs the tones
        // Teams 1 and 2 are still the teams of lines 2 and 3 of the list.
        o.home = 1;
        o.away = 2;
        plat::Result<HeadlessMatchOptions> played = MatchOptionsFrom(o);
        ASSERT_TRUE(played.ok()) << played.error();
        plat::Files files;
        // Loads the same damaged copy to turn the numbers into names. If the list closed up over
        // the missing team, number 1 would give "Stonewalls" instead of "Sluicemen".
        const ContentLoader::Content loaded = ContentLoader::Load(files, content.root);
        EXPECT_EQ(loaded.teams.at(static_cast<size_t>(played->home)).teamName, "Sluicemen");
        EXPECT_EQ(loaded.teams.at(static_cast<size_t>(played->away)).teamName, "Stonewalls");
    }
}

// Default options are enough here, as the list itself cannot be read and the refusal does not
// depend on which teams are asked for.
TEST(ContentFaults, AnUnreadableTeamListSaysWhichFileAndWhy) {
    ContentCopy content;
    fs::remove(content.Path("teams/Teams.txt"));
    fs::create_directory(content.Path("teams/Teams.txt"));
    plat::Result<HeadlessMatchOptions> refused = MatchOptionsFrom(CommandLineOptions{});
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("no teams could be read"), std::string::npos) << refused.error();
    EXPECT_NE(refused.error().find("teams/Teams.txt: a folder, not a file"), std::string::npos) << refused.error();
}

}  // namespace
}  // namespace kestrune
