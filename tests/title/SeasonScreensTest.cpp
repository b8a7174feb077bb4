// The season's screens of the title as a player goes through them: the slot list, a new
// franchise, the home screen with its standings, a simulated week, a damaged slot, and the rows'
// layout and texts.
#include <gtest/gtest.h>

#include <string>

#include "SeasonFixture.h"
#include "data/DepthChart.h"
#include "data/PersistentData.h"
#include "data/SavedGameManager.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "season/FranchiseManager.h"
#include "season/SeasonStore.h"
#include "title/SeasonPanels.h"

namespace kestrune {
namespace {

using plat::ClickResult;
using plat::UiTest;

// The tests start franchises through the title's own buttons and check each step twice: in the
// widgets' texts and in the slot's stored keys. Choosing an empty slot leads to the team page and
// Start leads to the home screen, while a slot in use opens its home screen directly. Escape from
// there returns to the main menu, from which the slot list is opened again with its texts brought
// up to date. The tests for a damaged slot and for the depth chart change stored data between
// these steps to see what the next opening makes of it.
class SeasonScreens : public test::SeasonFixture {};

TEST_F(SeasonScreens, ANewFranchiseFromAnEmptySlotToItsHomeScreen) {
    Tap("seasonButton");
    EXPECT_EQ(r.Status(), "SELECT FRANCHISE MODE FILE SLOT");
    // Slots count from 1, in the widget paths as well as in the stored keys.
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(Text("slot" + std::to_string(s) + "/status"), FranchiseFileSelect::kEmpty);
        EXPECT_FALSE(r.Shown("slot" + std::to_string(s) + "/deleteButton"));
    }
    Tap("slot2/slotButton2");
    EXPECT_EQ(r.Status(), "SELECT NEW FRANCHISE TEAM");
    EXPECT_EQ(PersistentData::pd->saveSlot, "2");
    EXPECT_EQ(Slot(2).GetText("Difficulty"), "PRO") << "stored before any button is pressed";
    // The difficulty is stored as soon as the page opens, but the team waits for Start, so a slot
    // left at this point holds no team yet.
    EXPECT_FALSE(Slot(2).Has("TeamIndex"));
    Tap("franchiseTeamUpButton");  // from the first team to the 32nd
    // The step up from team 0 wraps to 31, the last of the 32.
    EXPECT_EQ(r.menu().homeIndex, 31);
    Tap("franchiseDiffBtn2");
    EXPECT_EQ(Slot(2).GetText("Difficulty"), "ALL STAR");
    Tap("franchiseStartButton");

    ASSERT_TRUE(r.Shown("franchiseHome"));
    EXPECT_EQ(Slot(2).GetInt("TeamIndex"), 31);
    // The lowest yardage starts at a high figure so that a real game can fall below it.
    EXPECT_EQ(Slot(2).GetInt("LowestTotalYards"), 9999);
    EXPECT_TRUE(r.t->files.Exists(*SavedGameManager::self->FilePath("2")));
    EXPECT_EQ(Text("menuTitle"), "VORN LEAGUE STANDINGS");
    EXPECT_EQ(Text("playWeekTxt"), "WEEK 1");
    EXPECT_TRUE(r.Shown("playGameBtn"));
    EXPECT_FALSE(r.Shown("nextSeasonBtn"));
    EXPECT_EQ(Text("standingSlot31/wins"), "0");
    EXPECT_EQ(Text("standingSlot31/margin"), "+0");

    r.Tap(plat::Key::Escape);  // to the main menu; the slot now reads as a season
    Tap("seasonButton");
    EXPECT_EQ(Text("slot2/status"), "SEASON 1\nWEEK 1\nRECORD 0-0\nDIFFICULTY: ALL STAR");
    EXPECT_TRUE(r.Shown("slot2/deleteButton"));
}

TEST_F(SeasonScreens, ASimulatedWeekMovesTheHomeScreenOn) {
    NewFranchise(1, 0);
    plat::Dropdown* kind = UiTest::Find<plat::Dropdown>(*r.t, "matchType");
    ASSERT_NE(kind, nullptr);
    // SetValue tells the listeners, as a pick from the list does, so Play now simulates the week
    // instead of starting a match.
    kind->SetValue(3);  // simulate
    Tap("playGameBtn");
    EXPECT_EQ(Text("playWeekTxt"), "WEEK 2");
    int games = 0;
    for (int t = 0; t < 32; ++t)
        games += std::stoi(Text("standingSlot" + std::to_string(t) + "/wins")) +
                 std::stoi(Text("standingSlot" + std::to_string(t) + "/loses"));
    // Sixteen games give sixteen wins and sixteen losses, which add up to one result for each of
    // the 32 teams.
    EXPECT_EQ(games, 32) << "every team played once";
    // The leader stands in the first row.
    const int leader = manager().sortedTeams[0];
    const auto at = plat::RectTransform::Of(UiTest::Find(*r.t, "standingSlot" + std::to_string(leader)))->anchoredPosition();
    EXPECT_FLOAT_EQ(at.x, 10.0f);
    EXPECT_FLOAT_EQ(at.y, -50.0f);
    EXPECT_EQ(Text("standingSlot" + std::to_string(leader) + "/wins"), "1");
}

TEST_F(SeasonScreens, StandingsRowsAndMarginsAsTheTablesShowThem) {
    Tap("seasonButton");
    const struct {
        int rank;
        float x, y;
    } places[] = {{0, 10, -50}, {15, 10, -575}, {16, 490, -50}, {31, 490, -575}};
    // One row is enough, since SetSlot places it at whatever rank it is given.
    StandingSlot* row = UiTest::Find<StandingSlot>(*r.t, "standingSlot0");
    ASSERT_NE(row, nullptr);
    // Sixteen rows stand 35 apart in each column: rank 15 lies at -50 - 15 * 35 = -575, and rank
    // 16 begins the second column at the top.
    for (const auto& p : places) {
        row->SetSlot(p.rank);
        const auto at = plat::RectTransform::Of(row->object())->anchoredPosition();
        EXPECT_FLOAT_EQ(at.x, p.x) << p.rank;
        EXPECT_FLOAT_EQ(at.y, p.y) << p.rank;
        // The rank shown counts from 1. Rank 15 reads "16. ", so the two digits plus two
        // characters are compared and the name is left out.
        EXPECT_EQ(row->teamName->text.substr(0, std::to_string(p.rank + 1).size() + 2), std::to_string(p.rank + 1) + ". ");
    }
    const struct {
        int margin;
        const char* shown;
    } margins[] = {{-7, "-7"}, {0, "+0"}, {12, "+12"}};
    for (const auto& m : margins) {
        row->SetValues(3, 2, m.margin);
        // Zero carries a plus sign here, so only a loss reads without one.
        EXPECT_EQ(row->margin->text, m.shown);
    }
}

// A second franchise in the same run starts from the default chart, not the first one's.
TEST_F(SeasonScreens, ANewFranchiseStartsFromTheDefaultDepthChart) {
    NewFranchise(1, 0);
    DepthChart& chart = *DepthChart::self;
    const int16_t usual = (*chart.singleBackPlayers)[5];
    (*chart.singleBackPlayers)[5] = static_cast<int16_t>(usual + 1);
    // Slot 1 now has a chart of its own, both in memory and on disk, that differs from the
    // default.
    ASSERT_TRUE(SavedGameManager::self->SaveDepthChart("1"));
    r.Tap(plat::Key::Escape);
    NewFranchise(3, 2);
    EXPECT_EQ((*chart.singleBackPlayers)[5], usual);
    (*chart.singleBackPlayers)[5] = 0;
    // The entry was cleared in memory just before, so the usual value can only come from what slot
    // 3 stored.
    ASSERT_TRUE(SavedGameManager::self->LoadDepthChart("3"));
    EXPECT_EQ((*chart.singleBackPlayers)[5], usual);
}

TEST_F(SeasonScreens, ADamagedSlotShowsAsDamagedAndCanBeDeleted) {
    NewFranchise(2, 0);
    r.Tap(plat::Key::Escape);
    // One unreadable week is enough to count as damage, while the slot still has its team and so
    // does not look empty.
    Slot(2).SetText("ScheduleBlock1", "not a schedule");
    Tap("seasonButton");
    Tap("slot2/slotButton2");
    ASSERT_TRUE(r.Shown("franchiseHome"));
    EXPECT_NE(Text("endOfSeasonText").find("DAMAGED"), std::string::npos);
    // A damaged season cannot be played on. The screen offers to delete it instead.
    EXPECT_FALSE(r.Shown("playGameBtn"));
    Tap("deleteDamagedButton");
    EXPECT_TRUE(r.Shown("franchiseFileSelect"));
    EXPECT_EQ(Text("slot2/status"), FranchiseFileSelect::kEmpty);
    EXPECT_FALSE(Slot(2).Has("TeamIndex"));
}

TEST_F(SeasonScreens, ASlotIsDeletedOnlyAfterItsConfirmation) {
    NewFranchise(1, 0);
    r.Tap(plat::Key::Escape);
    Tap("seasonButton");
    Tap("slot1/deleteButton");
    ASSERT_TRUE(r.Shown("slot1/confirmDelete"));
    Tap("slot1/confirmDelete/cancelDeleteButton");
    // Cancelling must leave the stored season alone and let the question be asked a second time.
    EXPECT_TRUE(Slot(1).Has("TeamIndex"));
    Tap("slot1/deleteButton");
    Tap("slot1/confirmDelete/confirmDeleteButton");
    EXPECT_FALSE(Slot(1).Has("TeamIndex"));
    EXPECT_EQ(Text("slot1/status"), FranchiseFileSelect::kEmpty);
    // The question has to close along with the deletion, or it would stay open over an empty slot.
    EXPECT_FALSE(r.Shown("slot1/confirmDelete"));
}

TEST_F(SeasonScreens, TheSubstitutionScreenOpensFromTheHomeScreenForTheUsersTeam) {
    NewFranchise(1, 0);
    Tap("subsButton");
    EXPECT_TRUE(r.Shown("franchiseHome/formationSubs"));
    EXPECT_EQ(Text("menuTitle"), "PLAYER SUBSTITUTIONS");
    Tap("subsCloseButton");
    EXPECT_FALSE(r.Shown("franchiseHome/formationSubs"));
    // Closing the substitutions gives the home screen its own title back.
    EXPECT_EQ(Text("menuTitle"), "VORN LEAGUE STANDINGS");
}

}  // namespace
}  // namespace kestrune
