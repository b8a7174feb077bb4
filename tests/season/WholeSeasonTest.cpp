/*
 * Plays franchise seasons headless in temporary data folders and checks the JSON summary, the
 * saved settings and the shared PersistentData record. RunSeason opens a season on a folder,
 * decides weeks and returns the summary. Running it again on the same folder carries on from what
 * the earlier run stored, which the split and killed-run tests depend on. Whole seasons are
 * compared by JSON equality, so runs meant to match need the same team and seed. The last two
 * tests step a watched game through the engine instead.
 */
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/PersistentData.h"
#include "platform/core/Engine.h"
#include "scenes/HeadlessSeason.h"
#include "season/FranchiseManager.h"
#include "season/SeasonReport.h"
#include "support/TestEngine.h"
#include "ui/GUIManager.h"

namespace kestrune::test {
namespace {

// Team 13 is strong enough to go through the bracket on these seeds.
constexpr int kTeam = 13;
constexpr uint64_t kSeed = 1;

// Zero weeks means playing on until the season is over: in the first test such a run decides the 3
// weeks left after the first 12.
HeadlessSeasonOptions Options(const std::string& dir, int weeks = 0, uint64_t seed = kSeed) {
    HeadlessSeasonOptions o;
    o.team = kTeam;
    o.teamGiven = true;
    o.seed = seed;
    o.weeks = weeks;
    o.dataDir = dir;
    return o;
}

// The season object is gone when this returns, so a later call on the same folder has only the
// stored files to start from. The check on Open is an EXPECT because ASSERT needs a void function.
nlohmann::json RunSeason(const HeadlessSeasonOptions& o, int* decided = nullptr) {
    HeadlessSeason run(o);
    plat::Status opened = run.Open();
    EXPECT_TRUE(opened.ok()) << opened.error();
    const int n = run.DecideWeeks(o.weeks);
    if (decided) *decided = n;
    return SeasonJson(run.manager());
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each of the 32 teams plays 12 games, and a game gives one win and one loss: 32 * 12 / 2 = 192 of
// each.
void ExpectWholeRegularSeason(const nlohmann::json& season) {
    int wins = 0, losses = 0;
    for (const nlohmann::json& row : season["standings"]) {
        EXPECT_EQ(row["wins"].get<int>() + row["losses"].get<int>(), 12) << row["name"];
        wins += row["wins"].get<int>();
        losses += row["losses"].get<int>();
    }
    EXPECT_EQ(wins, 192);
    EXPECT_EQ(losses, 192);
}

TEST(WholeSeason, TwelveWeeksThenTheSeededBracketThenOneChampion) {
    TempDir dir;
    int decided = 0;
    const nlohmann::json regular = RunSeason(Options(dir.path, 12), &decided);
    EXPECT_EQ(decided, 12);
    EXPECT_EQ(regular["week"], 13);
    ExpectWholeRegularSeason(regular);
    // Seeds s4 at s3, s5 at s2, s6 at s1, s7 at s0: the better seed at home.
    const nlohmann::json& standings = regular["standings"];
    // Read in pairs, away then home, as indexes into the standings: k = 2 takes entries 4 and 5,
    // so standings[6] visits standings[1].
    const int seeds[] = {4, 3, 5, 2, 6, 1, 7, 0};
    const nlohmann::json& round1 = regular["bracket"]["round1"];
    // Fatal, because the loop below indexes four games of a const JSON array, which has no bounds
    // check.
    ASSERT_EQ(round1.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(round1[k]["away"], standings[seeds[2 * k]]["team"]) << "game " << k;
        EXPECT_EQ(round1[k]["home"], standings[seeds[2 * k + 1]]["team"]) << "game " << k;
    }

    // Same folder as above, so only the three bracket rounds are left: weeks 13, 14 and 15, with
    // the counter ending on 16.
    const nlohmann::json end = RunSeason(Options(dir.path), &decided);
    EXPECT_EQ(decided, 3);
    EXPECT_TRUE(end["over"].get<bool>());
    EXPECT_EQ(end["week"], 16);
    EXPECT_EQ(end["state"], "Regular Season");
    EXPECT_EQ(end["champion"], kTeam);
    EXPECT_EQ(end["bracket"]["final"][0]["winner"], kTeam);
    // The champion plays every round, so its record holds 12 + 3 games.
    EXPECT_EQ(end["record"]["wins"].get<int>() + end["record"]["losses"].get<int>(), 15);
    // The standings must still show 12 games a team, as bracket games don't count there.
    ExpectWholeRegularSeason(end);
}

TEST(WholeSeason, TheSameSeedGivesTheSameSeasonInOneRunOrTwo) {
    TempDir one, again, split, other;
    const nlohmann::json whole = RunSeason(Options(one.path));
    EXPECT_EQ(RunSeason(Options(again.path)), whole);
    // Stops after six weeks; the next line finishes the season from the same folder.
    RunSeason(Options(split.path, 6));
    EXPECT_EQ(RunSeason(Options(split.path)), whole);
    EXPECT_EQ(FileText(split.path + "/settings.txt"), FileText(one.path + "/settings.txt"));
    // Another seed must give another season, or the equalities above would prove little.
    EXPECT_NE(RunSeason(Options(other.path, 0, kSeed + 1)), whole);
}

TEST(WholeSeason, AKilledRunLeavesASlotTheNextRunFinishes) {
    TempDir reference;
    const nlohmann::json whole = RunSeason(Options(reference.path));
    // Killed just before the n-th file replacement of the run (its new copy written, the old
    // one still in place), or at a moment in time.
    struct Kill {
        int beforeWrite;
        int afterMicroseconds;
    };
    // The first eight kills are counted in file replacements, the last four timed in microseconds.
    const Kill kills[] = {{1, 0}, {2, 0}, {3, 0}, {5, 0}, {8, 0}, {13, 0}, {21, 0}, {30, 0},
                          {0, 0}, {0, 2000}, {0, 20000}, {0, 200000}};
    for (const Kill& k : kills) {
        SCOPED_TRACE(testing::Message() << "write " << k.beforeWrite << ", " << k.afterMicroseconds << " us");
        TempDir dir;
        // Empties the stdio buffers before the fork, so the child holds no copy of pending output
        // that could be printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            HeadlessSeason run(Options(dir.path));
            // Counts down in the hook: with 3, the first two replacements go through and the third
            // raises SIGKILL. That signal can't be caught, so no destructor tidies up and the
            // folder stays as it was at that moment.
            int left = k.beforeWrite;
            if (left > 0)
                run.engine().files.beforeRename = [&left](const std::string&) {
                    if (--left == 0) ::raise(SIGKILL);
                    return true;
                };
            // The child has to leave through _exit, or it would go on with the parent's test loop
            // and exit handlers and delete the folder the parent still needs.
            if (run.Open().ok()) run.DecideWeeks(0);
            ::_exit(0);
        }
        // A child that has already finished keeps its process id until waitpid, so a late kill
        // can't hit another process.
        if (k.beforeWrite == 0) {
            ::usleep(static_cast<useconds_t>(k.afterMicroseconds));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Only counted kills must end by signal; a timed one may come after the child has
        // finished.
        if (k.beforeWrite > 0) {
            EXPECT_TRUE(WIFSIGNALED(status)) << "the run ended before that write";
        }
        EXPECT_EQ(RunSeason(Options(dir.path)), whole);
    }
}

TEST(WholeSeason, AWatchedGameIsPlayedAndFoldedInOnce) {
    TempDir dir;
    HeadlessSeasonOptions o = Options(dir.path, 1);
    o.watch = true;
    HeadlessSeason run(o);
    ASSERT_TRUE(run.Open().ok());
    // Set after Open, with Init run again before the week is decided.
    run.engine().settings.SetInt("s1-Quarters", 0);  // short quarters keep the test quick
    ASSERT_TRUE(run.manager().Init().ok());
    EXPECT_EQ(run.DecideWeeks(1), 1);
    EXPECT_EQ(run.unfinishedMatches(), 0);
    EXPECT_GT(run.matchSeconds(), 0.0);
    const nlohmann::json season = SeasonJson(run.manager());
    EXPECT_EQ(season["week"], 2);
    int games = 0;
    for (const nlohmann::json& row : season["standings"]) games += row["wins"].get<int>() + row["losses"].get<int>();
    // One week is 16 games, each adding a win and a loss, so a watched game booked twice or left
    // out would miss 32.
    EXPECT_EQ(games, 32);
    plat::Settings& s = run.engine().settings;
    EXPECT_EQ(s.GetInt("s1-Wins") + s.GetInt("s1-Losses"), 1);
    EXPECT_EQ(s.GetInt("s1-TotalWins") + s.GetInt("s1-TotalLosses"), 1);
    EXPECT_FALSE(PersistentData::pd->simulateWeek);
    // A further Init must not book the same game again: the week stays 2 and the totals stay at
    // one game.
    ASSERT_TRUE(run.manager().Init().ok());
    EXPECT_EQ(PersistentData::pd->seasonWeek, 2);
    EXPECT_EQ(s.GetInt("s1-TotalWins") + s.GetInt("s1-TotalLosses"), 1);
}

TEST(WholeSeason, AWatchedGameLeftEarlyBooksNothing) {
    TempDir dir;
    HeadlessSeason run(Options(dir.path));
    ASSERT_TRUE(run.Open().ok());
    run.manager().matchType = 2;
    run.manager().PlayWeek();
    plat::Engine& e = run.engine();
    e.RunFrame();
    GUIManager* gui = GUIManager::self.get();
    ASSERT_NE(gui, nullptr);
    gui->StartAIVsAIGame();
    for (int i = 0; i < 600; ++i) e.RunFrame();
    // Makes sure the exit below really comes before the end of the game; otherwise the test would
    // prove nothing about leaving early.
    ASSERT_FALSE(gui->gameIsOver);
    gui->ExitGame();
    e.RunFrame();
    // A new manager in the same engine shows what the abandoned game left behind: still week 1,
    // with no win or loss.
    auto* fm = e.CreateObject("Franchise")->AddComponent<FranchiseManager>();
    ASSERT_TRUE(fm->Init().ok());
    EXPECT_EQ(PersistentData::pd->seasonWeek, 1);
    EXPECT_EQ(e.settings.GetString("s1-TeamRecords"), std::string(128, '0'));
    EXPECT_EQ(e.settings.GetInt("s1-TotalWins") + e.settings.GetInt("s1-TotalLosses"), 0);
}

}  // namespace
}  // namespace kestrune::test
