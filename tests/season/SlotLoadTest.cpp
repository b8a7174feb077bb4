/*
 * Checks what loading a slot puts into the manager and the kept record, and what playing a week
 * draws. Most tests start a season, change stored keys and then call Reopen and Init, because a
 * new manager has to read the changed store. The last test checks that the uniform data is large
 * enough for the indices a season stores.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/AssetManager.h"
#include "data/StadiumAssetManager.h"
#include "data/TeamUniformSelector.h"
#include "season/SeasonFixture.h"

namespace kestrune::test {
namespace {

using namespace season;

TEST(SlotLoad, DifficultyTextsSetTheRecordAndAnUnknownOneKeepsIt) {
    const struct {
        const char* text;
        int want;
    } cases[] = {{"ROOKIE", 10}, {"PRO", 7}, {"ALL STAR", 4}, {"HALL OF FAME", 1}, {"pro", 3}, {"", 3}};
    for (const auto& c : cases) {
        SeasonFixture f;
        f.StartSeason(5);
        f.settings().SetString(f.Key("Difficulty"), c.text);
        // No known text gives 3, so a 3 after loading shows that the value was kept. It is set
        // after StartSeason, which loads PRO and would overwrite it.
        f.pd().difficulty = 3;
        ASSERT_TRUE(f.Reopen().Init().ok());
        EXPECT_EQ(f.pd().difficulty, c.want) << "\"" << c.text << "\"";
    }
}

TEST(SlotLoad, TheBracketLoadsOnlyTheRoundsReached) {
    SeasonFixture f;
    f.StartSeason(5);
    plat::Settings& s = f.settings();
    // Week 14 is the second playoff round. Round three is stored as well, but it must stay zero in
    // memory because it has not been reached.
    s.SetInt(f.Key("Week"), 14);
    s.SetString(f.Key("PlayoffR1"), "1009201130120805");
    s.SetString(f.Key("PlayoffR2"), "09111205");
    s.SetString(f.Key("PlayoffR3"), "0905");
    ASSERT_TRUE(f.Reopen().Init().ok());
    EXPECT_EQ(f.fm->playoffR1[7], 5);
    EXPECT_EQ(f.fm->playoffR2[3], 5);
    EXPECT_EQ(f.fm->playoffR3, (std::array<int16_t, 2>{}));
    EXPECT_TRUE(f.fm->showPlayoffs);
    EXPECT_EQ(f.pd().compTeamIndex, 12);  // slot 3 of round two: the user at home
    EXPECT_TRUE(f.pd().userIsHome);
}

TEST(SlotLoad, AnOldSlotGetsItsStatisticsKeysButKeepsItsMargins) {
    SeasonFixture f;
    f.StartSeason(5);
    plat::Settings& s = f.settings();
    // One missing key is enough to mark the slot as old: the stored yards of team 3 go back to 0
    // too, while its PlusMinus stays 5.
    s.DeleteKey(f.Key("PassYards0"));
    s.SetInt(f.Key("PassYards3"), 100);
    s.SetInt(f.Key("PlusMinus3"), 5);
    ASSERT_TRUE(f.Reopen().Init().ok());
    EXPECT_TRUE(s.HasKey(f.Key("PassYards0")));
    EXPECT_EQ(s.GetInt(f.Key("PassYards3")), 0);
    EXPECT_EQ(s.GetInt(f.Key("PlusMinus3")), 5);
    // Still 100, so the load reads the statistics before it resets the stored keys.
    EXPECT_EQ(f.fm->passYards[3], 100);  // the memory copy is not touched
}

// Records the ranges asked for.
class RecordingDraws final : public SeasonDraws {
public:
    // Returning the low end is valid for any range, and no script has to match the number of
    // draws.
    int Range(int lo, int hi) override {
        ranges.emplace_back(lo, hi);
        return lo;
    }
    std::vector<std::pair<int, int>> ranges;
};

TEST(SlotLoad, AwayAndWatchedGamesDrawTheirStadiumFromTheBuiltInOnes) {
    SeasonFixture f;
    f.StartSeason(5);
    const int stadiums = static_cast<int>(AssetManager::instance->stadiumAssetManager->stadiumAssets.size());
    // The first week in which the user plays away.
    while (f.pd().userIsHome) f.SimulateTo(f.pd().seasonWeek + 1);
    RecordingDraws draws;
    // Set only after the weeks before have been simulated, so the list holds just the draws of
    // this one game.
    f.fm->draws = &draws;
    f.fm->matchType = 1;
    f.fm->PlayWeek();
    ASSERT_EQ(draws.ranges.size(), 2u);
    // The upper end is exclusive, so every value drawn is a valid index into the stadium list.
    EXPECT_EQ(draws.ranges[1], std::make_pair(0, stadiums));
    EXPECT_EQ(f.pd().quickMatchType, QuickMatchType::CoachMode);
}

TEST(SlotLoad, EveryTeamWearsTheSeasonsUniformIndices) {
    SeasonFixture f;
    const TeamUniformSelector& uniforms = *ModManager::self->uniformManager;
    // A new season stores uniform 2 for home and 1 for away, and index 2 needs at least three
    // entries.
    for (int t = 0; t < kTeams; ++t) EXPECT_GE(uniforms.HandleTeamSelect(t).size(), 3u) << "team " << t;
}

}  // namespace
}  // namespace kestrune::test
