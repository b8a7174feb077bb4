/*
 * Tests the text forms in which a season is stored: two-digit lists, star-separated scores, slot
 * keys and schedule blocks. The pattern is to write a value, read it back and compare, then to
 * feed the reader damaged text that it must refuse with an error instead of a partly filled
 * result. No engine or manager is involved; the key test uses a bare Settings object.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Settings.h"
#include "season/SeasonSchedule.h"
#include "season/SeasonStore.h"

namespace kestrune::season {
namespace {

TEST(TwoDigitList, WritesFixedWidthFieldsAndReadsThemBack) {
    const struct {
        std::vector<int16_t> values;
        std::string text;
    } cases[] = {
        {{5}, "05"},
        {{31}, "31"},
        {{0, 10, 99, 9}, "00109909"},
        {std::vector<int16_t>(64, 0), std::string(128, '0')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteTwoDigitList(c.values), c.text);
        // The reader is told how many fields to expect, since the text carries no count of its
        // own.
        auto back = ReadTwoDigitList(c.text, c.values.size());
        ASSERT_TRUE(back.ok()) << c.text << ": " << back.error();
        EXPECT_EQ(*back, c.values);
    }
}

// "-1" and " 1" have the right length and would pass a lenient number parser, so every character
// has to be a digit. 127 characters are one short of 64 fields.
TEST(TwoDigitList, RefusesTextOfTheWrongLengthOrWithNonDigits) {
    const struct {
        std::string text;
        size_t fields;
    } cases[] = {{"0", 1}, {"000", 1}, {"", 1}, {"0a", 1}, {"-1", 1}, {" 1", 1}, {std::string(127, '0'), 64}};
    for (const auto& c : cases) EXPECT_FALSE(ReadTwoDigitList(c.text, c.fields).ok()) << "\"" << c.text << "\"";
}

TEST(StarList, ReadsBothEndingsAsThirtyTwoScores) {
    std::array<int, kTeams> scores{};
    for (int t = 0; t < kTeams; ++t) scores[static_cast<size_t>(t)] = t * 3;
    const std::string written = WriteStarList(scores);
    EXPECT_EQ(written.back(), '*');
    // Once as written, with the closing star, and once without it; both must give 32 scores and
    // not a 33rd empty one.
    for (const std::string& text : {written, written.substr(0, written.size() - 1)}) {
        auto back = ReadStarList(text);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(*back, scores);
    }
    const std::string start = ZeroStarList();
    EXPECT_NE(start.back(), '*');
    auto zeros = ReadStarList(start);
    ASSERT_TRUE(zeros.ok());
    EXPECT_EQ(*zeros, (std::array<int, kTeams>{}));
}

// Each list breaks one rule. Cutting two characters leaves 31 scores, "0**" keeps the count at 32
// but makes the second piece empty, and 99999999999 does not fit a 32-bit int.
TEST(StarList, RefusesShortListsAndPiecesThatAreNotScores) {
    const std::string good = ZeroStarList();
    for (const std::string& text : {std::string(), std::string("1*2*3"), good.substr(0, good.size() - 2),
                                    "x" + good.substr(1), "-1" + good.substr(1), "0**" + good.substr(4),
                                    "99999999999" + good.substr(1)})
        EXPECT_FALSE(ReadStarList(text).ok()) << "\"" << text << "\"";
}

TEST(SeasonStoreKeys, PrefixTheSlotAndAppendTeamsUnpadded) {
    plat::Settings settings;
    SeasonStore two(settings, "2");
    EXPECT_EQ(two.TeamKey("PassYards", 7), "s2-PassYards7");
    EXPECT_EQ(two.TeamKey("PassYards", 10), "s2-PassYards10");
    EXPECT_EQ(SeasonStore(settings, "1").Key("TeamIndex"), "s1-TeamIndex");
    // Written through the store and read from the settings under the full key, so the store must
    // work on the caller's object and not on a copy.
    two.SetTeamInt("PassYards", 7, 212);
    EXPECT_EQ(settings.GetInt("s2-PassYards7"), 212);
    EXPECT_EQ(two.GetTeamInt("PassYards", 70), 0);  // a missing integer reads as 0
}

TEST(Schedule, StoredBlocksReadBackAndDamagedWeeksAreRefused) {
    const Schedule& t = ScheduleTemplate();
    for (const WeekRow& row : t) EXPECT_TRUE(IsPermutation(row));
    std::array<std::string, kScheduleBlocks> blocks;
    for (int b = 0; b < kScheduleBlocks; ++b) blocks[static_cast<size_t>(b)] = WriteScheduleBlock(t, b);
    EXPECT_EQ(blocks[0].substr(0, 4), "1127");  // week 1 opens with teams 11 and 27
    EXPECT_EQ(blocks[0].size(), 256u);
    auto back = ReadSchedule(blocks);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(*back, t);

    // Each damaged set starts from a copy of the good blocks, so a refusal can come only from the
    // one change made to it.
    std::array<std::string, kScheduleBlocks> twice = blocks;
    twice[1].replace(2, 2, twice[1].substr(0, 2));  // week 5 holds its first team twice
    EXPECT_FALSE(ReadSchedule(twice).ok());
    std::array<std::string, kScheduleBlocks> team32 = blocks;
    // Teams run from 0 to 31, so 32 is the first number out of range; the block keeps its 256
    // characters.
    team32[2].replace(0, 2, "32");
    EXPECT_FALSE(ReadSchedule(team32).ok());
    std::array<std::string, kScheduleBlocks> shortBlock = blocks;
    shortBlock[2].pop_back();
    EXPECT_FALSE(ReadSchedule(shortBlock).ok());
}

}  // namespace
}  // namespace kestrune::season
