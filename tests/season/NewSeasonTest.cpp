/*
 * Checks what a new franchise writes, what the next season resets or keeps, and how a damaged slot
 * is treated. The tests start a season through the fixture, then read the values back, often
 * through OnDisk, which opens a second store on the same path and so sees only what was saved. The
 * damage tests spoil a stored value, open a new manager on it and expect Init to fail. A refused
 * slot must then stay unchanged until it is deleted.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "season/SeasonSchedule.h"
#include "season/SeasonFixture.h"

namespace kestrune::test {
namespace {

using namespace season;

TEST(NewSeason, FirstValuesAreOnDiskWhenTheStartReturns) {
    SeasonFixture f;
    f.fm->StartFranchise(5, "PRO");
    // Opened after StartFranchise and with no Save in between, so the start itself must have
    // written the file.
    plat::Settings disk = f.OnDisk();
    const auto key = [&](const std::string& n) { return f.Key(n); };
    const struct {
        const char* name;
        int value;
    } ints[] = {
        {"TeamIndex", 5},     {"SeasonNumber", 1},     {"MatchType", 0},        {"Week", 1},
        {"PlayoffR4", 0},     {"Wins", 0},             {"Losses", 0},           {"Quarters", 1},
        {"StadiumIndex", 0},  {"HomeUniform", 2},      {"AwayUniform", 1},      {"TotalWins", 0},
        {"TotalLosses", 0},   {"Championships", 0},    {"ReachedPlayoffs", 0},  {"BestWins", 0},
        {"BestLosses", 0},    {"LargestWin", 0},       {"MostPassYards", 0},    {"MostTotalYards", 0},
        {"LowestPassYards", 9999}, {"LowestRushYards", 9999}, {"LowestTotalYards", 9999},
    };
    for (const auto& c : ints) {
        // A missing integer normally reads as 0, which many of these keys hold. HasKey and the
        // default of -1 tell a stored 0 from a key that was never written.
        EXPECT_TRUE(disk.HasKey(key(c.name))) << c.name;
        EXPECT_EQ(disk.GetInt(key(c.name), -1), c.value) << c.name;
    }
    // Teams are stored as two digits each, so the rounds of 16, 8 and 4 characters hold 8, 4 and 2
    // teams.
    const struct {
        std::string name;
        std::string value;
    } texts[] = {
        {"Difficulty", "PRO"},
        {"SeasonState", "Regular Season"},
        {"TeamRecords", std::string(128, '0')},
        {"PlayoffR1", std::string(16, '0')},
        {"PlayoffR2", std::string(8, '0')},
        {"PlayoffR3", std::string(4, '0')},
        {"ScoresWeek1", ZeroStarList()},
        {"ScoresWeek12", ZeroStarList()},
    };
    for (const auto& c : texts) EXPECT_EQ(disk.GetString(key(c.name), "missing"), c.value) << c.name;
    // Samples the first, a middle and the last team; the team number is appended without padding,
    // as in PassYards0 and PassYards17.
    for (int t : {0, 17, 31})
        for (const char* stat : {"PlusMinus", "PassYards", "RushYards", "PassYardsAllowed", "RushYardsAllowed", "Sacks",
                                 "TurnoverMargin", "PointsScored", "PointsAllowed"})
            EXPECT_EQ(disk.GetInt(key(stat) + std::to_string(t), -1), 0) << stat << t;
    // Four weeks x 32 teams x 2 digits = 256.
    EXPECT_EQ(disk.GetString(key("ScheduleBlock1")).size(), 256u);
}

TEST(NewSeason, ShufflesOnlyTheFirstFourWeeks) {
    SeasonFixture f(77);
    f.StartSeason();
    // A copy, because StartNextSeason puts the new schedule into the same member.
    const Schedule first = f.fm->schedule;
    ASSERT_TRUE(f.fm->StartNextSeason().ok());
    const Schedule second = f.fm->schedule;
    for (int w = 0; w < kRegularWeeks; ++w) {
        const size_t i = static_cast<size_t>(w);
        // Shuffled or not, a week must hold each team exactly once.
        EXPECT_TRUE(IsPermutation(first[i])) << "week " << w + 1;
        if (w >= kShuffledWeeks) {
            EXPECT_EQ(first[i], ScheduleTemplate()[i]) << "week " << w + 1;
            EXPECT_EQ(second[i], ScheduleTemplate()[i]) << "week " << w + 1;
        }
    }
    // Two shuffles could come out equal by chance; the fixed seed keeps the outcome the same from
    // run to run.
    EXPECT_NE(first[0], second[0]);
    EXPECT_NE(first[0], ScheduleTemplate()[0]);
    // Slot 0 of week 1 leads the stored block with its two digits.
    const std::string block = f.settings().GetString(f.Key("ScheduleBlock1"));
    EXPECT_EQ(std::stoi(block.substr(0, 2)), second[0][0]);
}

TEST(NewSeason, NextSeasonKeepsTheCareerAndTheOptions) {
    SeasonFixture f;
    f.StartSeason();
    f.SimulateTo(16);
    ASSERT_TRUE(f.fm->seasonOver);
    plat::Settings& s = f.settings();
    // Both values differ from those of a new franchise, 1 and PRO, so a next season that reset the
    // options would be noticed.
    s.SetInt(f.Key("Quarters"), 2);
    s.SetString(f.Key("Difficulty"), "ALL STAR");
    const int totalWins = s.GetInt(f.Key("TotalWins"));
    const int totalLosses = s.GetInt(f.Key("TotalLosses"));
    // Twelve regular weeks book at least 12 results for the user. It is a lower bound because
    // playoff games may come on top.
    EXPECT_GE(totalWins + totalLosses, 12);
    ASSERT_TRUE(f.fm->StartNextSeason().ok());
    plat::Settings disk = f.OnDisk();
    EXPECT_EQ(disk.GetInt(f.Key("SeasonNumber")), 2);
    EXPECT_EQ(disk.GetInt(f.Key("TotalWins")), totalWins);
    EXPECT_EQ(disk.GetInt(f.Key("TotalLosses")), totalLosses);
    EXPECT_EQ(disk.GetInt(f.Key("Quarters")), 2);
    EXPECT_EQ(disk.GetString(f.Key("Difficulty")), "ALL STAR");
    EXPECT_EQ(disk.GetInt(f.Key("Wins")) + disk.GetInt(f.Key("Losses")), 0);
    EXPECT_EQ(disk.GetString(f.Key("TeamRecords")), std::string(128, '0'));
    // These read the same manager without reopening it, so the next season must reset the state in
    // memory as well as the store.
    EXPECT_FALSE(f.fm->seasonOver);
    EXPECT_EQ(f.pd().seasonWeek, 1);
    EXPECT_EQ(f.pd().difficulty, 4);
}

// Most rows pass the simpler checks and fail just one rule. 256 ones have the right length and
// read as team 11 in every place, so only the repeat gives them away; the bracket text has its
// full 16 digits but starts with team 40. "1*2" holds two scores where 32 are needed.
TEST(DamagedSlot, IsReportedNeverDecidedAndCanBeDeleted) {
    const struct {
        const char* name;
        std::string key;
        std::string text;  // empty: an integer
        int value;
    } cases[] = {
        {"short schedule", "ScheduleBlock2", std::string(255, '0'), 0},
        {"team twice in a week", "ScheduleBlock1", std::string(256, '1'), 0},
        {"team out of range", "TeamIndex", "", 40},
        {"week 0", "Week", "", 0},
        {"quarters 5", "Quarters", "", 5},
        {"stadium far away", "StadiumIndex", "", 1000},
        {"uniform far away", "HomeUniform", "", 50},
        {"scores cut short", "ScoresWeek4", "1*2", 0},
        {"unknown state", "SeasonState", "Won It All", 0},
        {"bracket team 40", "PlayoffR1", "4000000000000000", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeasonFixture f;
        f.StartSeason();
        if (c.text.empty()) f.settings().SetInt(f.Key(c.key), c.value);
        else f.settings().SetString(f.Key(c.key), c.text);
        f.settings().Save();
        FranchiseManager& fm = f.Reopen();
        EXPECT_FALSE(fm.Init().ok());
        EXPECT_FALSE(fm.damage.empty());
        // Taken after the failed Init, so the comparison below covers just the two attempts to
        // play on.
        const std::string before = f.settings().GetString(f.Key("ScoresWeek1"));
        fm.matchType = 3;
        fm.PlayWeek();
        fm.SimulateWeek(true);
        EXPECT_EQ(f.settings().GetString(f.Key("ScoresWeek1")), before);
        // Slot 1 is the one behind the "s1-" keys. The check goes to the disk, so the deletion has
        // to be saved too.
        FranchiseManager::DeleteSlot(f.engine(), 1);
        EXPECT_FALSE(f.OnDisk().HasKey(f.Key("TeamIndex")));
    }
}

// The team is in range, but the season number is 0 and no week or schedule is stored. Init must
// not take the team key alone as a playable franchise.
TEST(DamagedSlot, AFranchiseWithoutItsFirstSeasonIsNotAGoodSlot) {
    SeasonFixture f;
    f.settings().SetInt(f.Key("TeamIndex"), 3);
    f.settings().SetInt(f.Key("SeasonNumber"), 0);
    EXPECT_FALSE(f.fm->Init().ok());
}

}  // namespace
}  // namespace kestrune::test
