// The season home screen's sub-screens as a player uses them: the league and team schedules
// with their watch buttons, the statistics table and its sorting, the franchise statistics, the
// season options, scrolling, and what the pad and the keys select.
#include <gtest/gtest.h>

#include <string>

#include "SeasonFixture.h"
#include "data/ModManager.h"
#include "data/PersistentData.h"
#include "data/TeamUniformSelector.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "season/FranchiseManager.h"
#include "season/SeasonStore.h"
#include "title/SeasonPanels.h"

namespace kestrune {
namespace {

using plat::ClickResult;
using plat::UiTest;

// The tests begin with a new franchise in slot 1, open one sub-screen at a time from the home
// screen and compare its widgets with the manager's arrays, the shared record and the stored keys.
// Data reaches the widgets by different ways, which decides how a test may change it. Stored
// season keys count after ReopenSlot, and values written to the manager's arrays count after
// RefreshStatsRow. The franchise statistics are read from the store each time their page opens.
// Escape leads from a sub-screen back to the home screen, where the next one can be opened.
class SeasonSubScreens : public test::SeasonFixture {
protected:
    PersistentData& record() { return *PersistentData::pd; }
    SeasonHomePanel& home() { return *UiTest::Find<SeasonHomePanel>(*r.t, "franchiseHome"); }
    // Leaves to the main menu (a sub-screen steps back to the home screen first) and opens
    // slot 1 again, which reloads its season.
    void ReopenSlot() {
        // One Escape is enough from the home screen and a sub-screen needs two. The limit of three
        // keeps a screen that will not close from looping for ever.
        for (int k = 0; k < 3 && !r.Shown("mainMenu"); ++k) r.Tap(plat::Key::Escape);
        Tap("seasonButton");
        Tap("slot1/slotButton1");
    }
    void SimulateWeek() {
        // Entry 3 of the match type simulates the week, so Play moves the season on without
        // loading a match.
        UiTest::Find<plat::Dropdown>(*r.t, "matchType")->SetValue(3);
        Tap("playGameBtn");
    }
    std::string Box(int k, const char* part) { return Text("scheduleBlock" + std::to_string(k) + "/" + part); }
    bool Watchable(int k) { return r.Shown("scheduleBlock" + std::to_string(k) + "/spectateBtn"); }
    // Read from the store at each call, so it is the team that Start wrote for this slot.
    int user() { return Slot(1).GetInt("TeamIndex"); }
    // Positions run downwards from the top, so rows further down have a more negative value.
    float Y(const std::string& path) { return plat::RectTransform::Of(UiTest::Find(*r.t, path))->anchoredPosition().y; }
};

TEST_F(SeasonSubScreens, TheLeagueScheduleOffersToWatchOnlyTheCurrentWeeksOtherGames) {
    NewFranchise(1, 0);
    Tap("seasonScheduleButton");
    EXPECT_EQ(Text("menuTitle"), "SEASON SCHEDULE");
    EXPECT_TRUE(r.Shown("leagueSchedule"));
    EXPECT_FALSE(r.Shown("standingsMenu"));
    EXPECT_EQ(UiTest::Find<plat::Dropdown>(*r.t, "weekSelect")->value(), 0);
    const season::WeekRow& week1 = manager().schedule[0];
    int watchable = 0;
    for (int k = 0; k < 16; ++k) {
        // A week is a flat row of 32 teams in pairs: game k has its home team at 2k and its away
        // team at 2k + 1. Game 3, for example, is teams 6 and 7 of the row.
        const int h = week1[static_cast<size_t>(2 * k)], a = week1[static_cast<size_t>(2 * k + 1)];
        EXPECT_EQ(Box(k, "homeName"), r.menu().GetTeamAbbrev(h)) << k;
        EXPECT_EQ(Box(k, "awayName"), r.menu().GetTeamAbbrev(a)) << k;
        EXPECT_EQ(Box(k, "weekTxt"), "");
        const bool own = h == user() || a == user();
        EXPECT_EQ(Watchable(k), !own) << k;
        // The player's own game shows a dash because it is still to be played. The others leave
        // the score empty, as their watch button is shown instead.
        EXPECT_EQ(Box(k, "homeScoreTxt"), own ? "-" : "") << k;
        watchable += Watchable(k) ? 1 : 0;
    }
    // Sixteen games less the player's own.
    EXPECT_EQ(watchable, 15);

    // Entries count from 0, so 4 is the fifth week.
    UiTest::Find<plat::Dropdown>(*r.t, "weekSelect")->SetValue(4);  // a later week: nothing to watch yet
    for (int k = 0; k < 16; ++k) {
        EXPECT_FALSE(Watchable(k)) << k;
        EXPECT_EQ(Box(k, "awayScoreTxt"), "-") << k;
    }

    // The second week: the first one's games show their results and nothing to watch.
    r.Tap(plat::Key::Escape);
    ASSERT_TRUE(r.Shown("standingsMenu")) << "back from a sub-screen is the home screen";
    SimulateWeek();
    Tap("seasonScheduleButton");
    // The schedule opens at the current week, which is entry 1 after one simulated week.
    EXPECT_EQ(UiTest::Find<plat::Dropdown>(*r.t, "weekSelect")->value(), 1);
    UiTest::Find<plat::Dropdown>(*r.t, "weekSelect")->SetValue(0);
    for (int k = 0; k < 16; ++k) {
        EXPECT_FALSE(Watchable(k)) << k;
        const std::string h = Box(k, "homeScoreTxt"), a = Box(k, "awayScoreTxt");
        EXPECT_NE(h, "-") << k;
        // The two texts are joined, so "00" stands for a 0-0 game, which is how an unplayed one is
        // stored. A 10-0 result reads "100" and passes.
        EXPECT_NE(h + a, "00") << k;
    }
}

// Adding the entries leaves a list's caption as it was: a new season's must still read its value.
TEST_F(SeasonSubScreens, TheListsOfANewSeasonShowTheirChoices) {
    NewFranchise(1, 0);
    EXPECT_EQ(Text("matchType/label"), "PLAY");
    Tap("seasonScheduleButton");
    EXPECT_EQ(Text("weekSelect/label"), "WEEK 1");
}

TEST_F(SeasonSubScreens, AWatchButtonStartsThatGameBetweenTheComputers) {
    NewFranchise(1, 0);
    Tap("seasonScheduleButton");
    // The player's team has one game a week, so the search stops at game 0 or, if that is the
    // player's own, at game 1.
    int k = 0;
    while (!Watchable(k)) ++k;
    const season::WeekRow& week1 = manager().schedule[0];
    Tap("scheduleBlock" + std::to_string(k) + "/spectateBtn");
    EXPECT_TRUE(record().watchingNonUserMatch);
    EXPECT_EQ(record().quickMatchType, QuickMatchType::AIVsAI);
    // The record has no separate fields for a watched game: the home team takes the user's place
    // and the away team the opponent's.
    EXPECT_EQ(record().userTeamIndex, week1[static_cast<size_t>(2 * k)]);
    EXPECT_EQ(record().compTeamIndex, week1[static_cast<size_t>(2 * k + 1)]);
}

// A finished season keeps unplayed-looking 0-0 lists of its last week; none may be offered.
TEST_F(SeasonSubScreens, NoWatchButtonOnceTheSeasonIsOver) {
    const struct {
        int week;
        const char* state;
    } ends[] = {{12, season::kMissedPlayoffs}, {14, season::kLostInPlayoffs}};
    NewFranchise(1, 0);
    for (const auto& e : ends) {
        // The end of a season is written straight into the slot, which saves playing twelve weeks.
        // It takes effect with the reload below.
        Slot(1).SetInt("Week", e.week);
        Slot(1).SetText("SeasonState", e.state);
        // All zeros make the last week look unplayed, so the season's state alone has to keep the
        // watch buttons away.
        Slot(1).SetText("ScoresWeek12", season::ZeroStarList());
        ReopenSlot();
        ASSERT_TRUE(r.Shown("nextSeasonBtn")) << e.state;
        Tap("seasonScheduleButton");
        // The list ends at week 12, entry 11. A stored week of 14 must stop there too and not
        // point past the end.
        EXPECT_EQ(UiTest::Find<plat::Dropdown>(*r.t, "weekSelect")->value(), 11) << e.state;
        for (int k = 0; k < 16; ++k) EXPECT_FALSE(Watchable(k)) << e.state << " " << k;
    }
}

TEST_F(SeasonSubScreens, TheTeamScheduleListsTheUsersTwelveGamesFromEitherSide) {
    NewFranchise(1, 0);
    // One week is played so that the first box has a result to show and the other eleven do not.
    SimulateWeek();
    Tap("seasonScheduleButton");
    Tap("viewTeamSchBtn");
    EXPECT_FALSE(r.Shown("leagueSchedule"));
    EXPECT_TRUE(r.Shown("teamSchedule"));
    // The stored scores are ordered by team number and not by game, hence the look-up by h and a
    // below.
    const auto scores = *season::ReadStarList(Slot(1).GetText("ScoresWeek1"));
    for (int n = 1; n <= 12; ++n) {
        const season::WeekRow& row = manager().schedule[static_cast<size_t>(n - 1)];
        int i = 0;
        while (row[static_cast<size_t>(i)] != user()) ++i;
        // An odd place in the row means the user's team plays away and the host stands just before
        // it. At place 5 the game is row[4] against row[5], and at place 4 the user's team is the
        // host of the same game.
        const int h = i % 2 == 1 ? row[static_cast<size_t>(i - 1)] : user();
        const int a = i % 2 == 1 ? user() : row[static_cast<size_t>(i + 1)];
        const std::string box = "teamScheduleBlock" + std::to_string(n - 1) + "/";
        EXPECT_EQ(Text(box + "weekTxt"), "WEEK " + std::to_string(n));
        EXPECT_EQ(Text(box + "homeName"), r.menu().GetTeamAbbrev(h)) << n;
        EXPECT_EQ(Text(box + "awayName"), r.menu().GetTeamAbbrev(a)) << n;
        // The team's list shows no watch button, since each of its games is the user's own.
        EXPECT_FALSE(r.Shown(box + "spectateBtn")) << n;
        if (n == 1) {
            EXPECT_EQ(Text(box + "homeScoreTxt"), std::to_string(scores[static_cast<size_t>(h)]));
            EXPECT_EQ(Text(box + "awayScoreTxt"), std::to_string(scores[static_cast<size_t>(a)]));
        } else {
            EXPECT_EQ(Text(box + "homeScoreTxt"), "-") << n;
        }
    }
    Tap("viewLeagueSchBtn");
    EXPECT_TRUE(r.Shown("leagueSchedule"));
    EXPECT_EQ(Text("menuTitle"), "SEASON SCHEDULE");
}

// Each field's own column reads in its order down the table, whichever field was sorted before.
TEST_F(SeasonSubScreens, TheTenSortFieldsOrderTheTableByTheirColumn) {
    NewFranchise(1, 0);
    FranchiseManager& fm = manager();
    FranchiseManager::TeamArray FranchiseManager::*fields[] = {
        &FranchiseManager::totalYards, &FranchiseManager::passYards, &FranchiseManager::rushYards,
        &FranchiseManager::totalYardsAllowed, &FranchiseManager::passYardsAllowed, &FranchiseManager::rushYardsAllowed,
        &FranchiseManager::sacks, &FranchiseManager::turnoverMargin, &FranchiseManager::pointsScored,
        &FranchiseManager::pointsAllowed};
    // One flag for each array above, in the same order. Yards and points allowed are better when
    // small, so those columns rise down the table while the others fall.
    const bool largestFirst[] = {true, true, true, false, false, false, true, true, true, false};
    // Each field a different order of the teams, with two teams level in each.
    for (size_t f = 0; f < std::size(fields); ++f)
        for (int t = 0; t < 32; ++t)
            (fm.*fields[f])[static_cast<size_t>(t)] = static_cast<int16_t>((t * 5 + static_cast<int>(f) * 7) % 31 - 8);
    // The values just written run from -8 to 22. Teams 0 and 31 are level in each field, because
    // 31 * 5 is a multiple of 31: for the first field both get -8. The rows take up the new values
    // when they are refreshed.
    for (int t = 0; t < 32; ++t) home().RefreshStatsRow(t);
    Tap("seasonStatsButton");
    EXPECT_EQ(Text("menuTitle"), "SEASON STATS");
    // Going from 10 down to 1 makes each sort start from the order another field has left behind.
    for (int field = 10; field >= 1; --field) {
        Tap("sortField" + std::to_string(field));
        // Buttons and stat columns count from 1, the two arrays above from 0, hence field - 1
        // further down.
        EXPECT_EQ(fm.sortIndex, field);
        std::array<int, 32> at{};  // team at each rank, read from where the rows stand
        for (int t = 0; t < 32; ++t) {
            // Rows stand 30 apart, so a row at -90 is rank 3. Adding a half before the cut to an
            // integer rounds to the nearest rank.
            const int rank = static_cast<int>(-Y("seasonStatsSlot" + std::to_string(t)) / 30.0f + 0.5f);
            // Checked before the rank is used as an index into the array.
            ASSERT_TRUE(rank >= 0 && rank < 32);
            at[static_cast<size_t>(rank)] = t;
            EXPECT_EQ(Text("seasonStatsSlot" + std::to_string(t) + "/rank"), " " + std::to_string(rank + 1) + ".");
        }
        auto shown = [&](int rank) {
            // The figures are read from the screen, so a row that moved without its own text would
            // be noticed. A leading plus sign, as the turnover margin has, is accepted by
            // std::stoi.
            return std::stoi(Text("seasonStatsSlot" + std::to_string(at[static_cast<size_t>(rank)]) + "/stat" +
                                  std::to_string(field)));
        };
        for (int rank = 1; rank < 32; ++rank) {
            const int before = shown(rank - 1), now = shown(rank);
            if (largestFirst[field - 1]) {
                EXPECT_GE(before, now) << "field " << field << " rank " << rank;
            } else {
                EXPECT_LE(before, now) << "field " << field << " rank " << rank;
            }
            if (before == now) {
                // Level teams stand in order of their number, so the result does not depend on the
                // sort that went before.
                EXPECT_LT(at[static_cast<size_t>(rank - 1)], at[static_cast<size_t>(rank)]) << "level teams";
            }
        }
    }
}

TEST_F(SeasonSubScreens, StatisticsWithNoGamesPlayed) {
    NewFranchise(1, 0);
    Tap("seasonStatsButton");
    Tap("sortField10");  // all level: the team order stays
    for (int t = 0; t < 32; ++t) {
        const std::string row = "seasonStatsSlot" + std::to_string(t) + "/";
        // Team t keeps row t: with all values at 0, nothing may change places.
        EXPECT_FLOAT_EQ(Y("seasonStatsSlot" + std::to_string(t)), -30.0f * static_cast<float>(t));
        EXPECT_EQ(Text(row + "rank"), " " + std::to_string(t + 1) + ".");
        for (int f = 1; f <= 10; ++f) EXPECT_EQ(Text(row + "stat" + std::to_string(f)), "0") << t << " " << f;
    }
    EXPECT_EQ(Text("seasonStatsSlot0/teamName"), SeasonTeamText(r.menu(), 0));
    // The franchise was started with no step up, so team 0 is the user's and its name alone of
    // these two has the user colour.
    EXPECT_EQ(UiTest::Find<plat::Text>(*r.t, "seasonStatsSlot0/teamName")->color, StandingSlot::userColor);
    EXPECT_EQ(UiTest::Find<plat::Text>(*r.t, "seasonStatsSlot1/teamName")->color, plat::Color::white());

    r.Tap(plat::Key::Escape);
    Tap("franchiseStatsButton");
    EXPECT_EQ(Text("menuTitle"), "FRANCHISE STATS");
    // With no games, the win share has nothing to divide by and must read "0%". The lowest passing
    // yards, entry 11, read 0 as well until a game has been played.
    const char* expected[] = {"1", "0", "0", "0%", "0", "0", "0-0", "0", "0", "0", "0", "0", "0", "0"};
    for (int k = 0; k < 14; ++k) EXPECT_EQ(Text("fstats_category" + std::to_string(k)), expected[k]) << k;
    EXPECT_EQ(Text("fstats_teamName"), r.menu().GetTeamCity(0) + "\n" + r.menu().GetTeamName(0));
}

// 1 of 8 is 12.5 and goes down to 12, while 3 of 8 is 37.5 and goes up to 38. Rounding halves
// upwards would show 13 for the first. The other cases are not halves: 2 of 3 gives 67.
TEST_F(SeasonSubScreens, FranchiseStatisticsRoundTheWinShareHalvesToEven) {
    NewFranchise(1, 0);
    const struct {
        int wins, losses;
        const char* shown;
    } cases[] = {{1, 7, "12%"}, {3, 5, "38%"}, {1, 1, "50%"}, {2, 1, "67%"}, {5, 0, "100%"}};
    Slot(1).SetInt("LowestPassYards", 180);
    for (const auto& c : cases) {
        Slot(1).SetInt("TotalWins", c.wins);
        Slot(1).SetInt("TotalLosses", c.losses);
        // Opening the page anew is enough for it to take up the changed totals, with no reload of
        // the slot.
        Tap("franchiseStatsButton");
        EXPECT_EQ(Text("fstats_category3"), c.shown) << c.wins << "-" << c.losses;
        EXPECT_EQ(Text("fstats_category11"), "180") << "with games, the stored lowest shows";
        r.Tap(plat::Key::Escape);
    }
}

TEST_F(SeasonSubScreens, TurnoverMarginsReadWithTheirSign) {
    NewFranchise(1, 0);
    const struct {
        int margin;
        const char* shown;
    } cases[] = {{3, "+3"}, {0, "0"}, {-2, "-2"}};
    for (const auto& c : cases) {
        // The margin is the eighth sort field, so it shows in stat8 once the row is refreshed.
        manager().turnoverMargin[4] = static_cast<int16_t>(c.margin);
        home().RefreshStatsRow(4);
        // Zero stands without a sign here, unlike the margin in the standings, which reads "+0".
        EXPECT_EQ(Text("seasonStatsSlot4/stat8"), c.shown);
    }
}

TEST_F(SeasonSubScreens, OpeningTheOptionsWritesTheChoicesBackAndEachButtonStoresItsOwn) {
    NewFranchise(1, 0);
    record().difficulty = 4;
    record().quarterLength = 2;
    record().stadiumIndex = 3;
    // With the keys gone, whatever the checks below find in the slot was written by opening the
    // page.
    for (const char* key : {"Difficulty", "Quarters", "StadiumIndex"}) Slot(1).Delete(key);
    Tap("franchiseOptionsButton");
    EXPECT_EQ(Text("menuTitle"), "FRANCHISE OPTIONS");
    // The record keeps the difficulty as a number and the slot keeps it as a word: 4 is stored as
    // "ALL STAR" and lights button 2.
    EXPECT_EQ(Slot(1).GetText("Difficulty"), "ALL STAR");
    EXPECT_EQ(Slot(1).GetInt("Quarters"), 2);
    EXPECT_EQ(Slot(1).GetInt("StadiumIndex"), 3);
    EXPECT_EQ(Text("fo_stadiumName"), r.menu().GetStadiumName(3));
    for (int k = 0; k < 4; ++k) {
        const plat::ColorBlock& cb = UiTest::Find<plat::Button>(*r.t, "fo_difficultyBtn" + std::to_string(k))->colors;
        // All four buttons are checked, so a second lit one would fail as much as a missing mark.
        EXPECT_EQ(cb.normalColor, (k == 2 ? r.menu().selectedCB : r.menu().normalCB).normalColor) << k;
    }

    // An empty key marks the difficulty rows, whose stored form is a word. That word is checked
    // once after the loop, while the quarter rows compare an integer key at each tap.
    const struct {
        const char* button;
        const char* key;
        int stored;
        int PersistentData::*field;
        int value;
    } choices[] = {
        {"fo_difficultyBtn0", "", 0, &PersistentData::difficulty, 10},
        {"fo_difficultyBtn3", "", 0, &PersistentData::difficulty, 1},
        {"fo_quarterBtn0", "Quarters", 0, &PersistentData::quarterLength, 0},
        {"fo_quarterBtn3", "Quarters", 3, &PersistentData::quarterLength, 3},
    };
    for (const auto& c : choices) {
        Tap(c.button);
        // For the difficulty, the further button gives the smaller number, 10 for button 0 and 1
        // for button 3. Quarters use the button's own number.
        EXPECT_EQ(record().*c.field, c.value) << c.button;
        if (*c.key) {
            EXPECT_EQ(Slot(1).GetInt(c.key), c.stored) << c.button;
        }
    }
    // Button 3 was the last difficulty tapped, and the quarter buttons after it must not have
    // changed the word.
    EXPECT_EQ(Slot(1).GetText("Difficulty"), "HALL OF FAME");
    EXPECT_EQ(UiTest::Find<plat::Button>(*r.t, "fo_quarterBtn3")->colors.normalColor, r.menu().selectedCB.normalColor);

    // The uniform arrows step the user's own list, both ways round.
    TeamUniformSelector& chooser = *ModManager::self->uniformManager;
    const int count = static_cast<int>(chooser.homeUniforms.size());
    // With a single uniform the arrows would lead back to the same one and the steps below would
    // prove nothing.
    ASSERT_GT(count, 1);
    const int first = record().homeUniIndex;
    Tap("fo_nextHomeUniformButton");
    // The remainder brings the step after the last uniform back to 0, so the check holds wherever
    // the list stood before.
    EXPECT_EQ(record().homeUniIndex, (first + 1) % count);
    EXPECT_EQ(Slot(1).GetInt("HomeUniform"), record().homeUniIndex);
    EXPECT_EQ(Text("fo_HomeUniform"), chooser.GetHomeUniformName());
    const int away = record().awayUniIndex;
    Tap("fo_prevAwayUniformButton");
    // Adding count - 1 is one step back without going below zero: with 4 uniforms, 0 becomes 3.
    EXPECT_EQ(record().awayUniIndex, (away + count - 1) % count);
    EXPECT_EQ(Slot(1).GetInt("AwayUniform"), record().awayUniIndex);

    // The choices outlive a reload of the slot.
    ReopenSlot();
    // The word in the slot has to turn back into the number 1 when the season is loaded.
    EXPECT_EQ(record().difficulty, 1);
    EXPECT_EQ(record().quarterLength, 3);
    EXPECT_EQ(record().homeUniIndex, (first + 1) % count);
}

TEST_F(SeasonSubScreens, TheStadiumArrowsStopAtBothEnds) {
    NewFranchise(1, 0);
    const int last = static_cast<int>(r.menu().stadiumNames.size()) - 1;
    // At least three stadiums are needed, so that one step inwards from either end does not land
    // on the other end.
    ASSERT_GT(last, 1);
    const struct {
        int from;
        const char* arrow;
        int to;
    } steps[] = {{0, "fo_prevStadiumButton", 0}, {0, "fo_nextStadiumButton", 1},
                 {last, "fo_nextStadiumButton", last}, {last, "fo_prevStadiumButton", last - 1}};
    for (const auto& s : steps) {
        // The start is set in the record before the page opens, since opening it takes the stadium
        // over from there.
        record().stadiumIndex = s.from;
        Tap("franchiseOptionsButton");
        Tap(s.arrow);
        EXPECT_EQ(record().stadiumIndex, s.to) << s.from << " " << s.arrow;
        // The slot must agree with the record even when the arrow had nowhere to go.
        EXPECT_EQ(Slot(1).GetInt("StadiumIndex"), s.to);
        EXPECT_EQ(Text("fo_stadiumName"), r.menu().GetStadiumName(s.to));
        // Back to the home screen, where the options button for the next case is.
        r.Tap(plat::Key::Escape);
    }
}

// The keyboard user alone turns controller mode on, as a pad does.
TEST_F(SeasonSubScreens, ThePadFocusesThePlayButtonAfterAPauseAndEachScreenItsFirstControl) {
    NewFranchise(1, 0);
    // After 15 frames the button must not be selected yet, and after 20, a third of a second, it
    // must be. The pause therefore ends between the two.
    r.Frames(15);  // 0.25 s
    EXPECT_NE(r.Selected(), UiTest::Find(*r.t, "playGameBtn"));
    r.Frames(5);
    EXPECT_EQ(r.Selected(), UiTest::Find(*r.t, "playGameBtn"));
    const plat::Navigation& nav = UiTest::Find<plat::Button>(*r.t, "seasonStatsButton")->navigation;
    // The side buttons are linked by hand: up leads to Play and down to the next button of the
    // column.
    EXPECT_EQ(nav.selectOnUp.get(), UiTest::Find<plat::Button>(*r.t, "playGameBtn"));
    EXPECT_EQ(nav.selectOnDown.get(), UiTest::Find<plat::Button>(*r.t, "franchiseStatsButton"));

    const struct {
        const char* open;
        const char* selected;
    } screens[] = {{"seasonScheduleButton", "weekSelect"},
                   {"seasonStatsButton", "sortField1"},
                   {"franchiseOptionsButton", "fo_difficultyBtn0"}};
    for (const auto& s : screens) {
        Tap(s.open);
        // A sub-screen selects its first control within the frame that Tap runs. Only the home
        // screen waits.
        EXPECT_EQ(r.Selected(), UiTest::Find(*r.t, s.selected)) << s.open;
        r.Tap(plat::Key::Escape);
        // The pause runs again on each return, so the same 20 frames are needed.
        r.Frames(20);
        EXPECT_EQ(r.Selected(), UiTest::Find(*r.t, "playGameBtn")) << "back on the home screen";
    }
    Tap("seasonScheduleButton");
    Tap("viewTeamSchBtn");
    // The control selected before went away with the league list, so the selection has to move to
    // one on the team list.
    EXPECT_EQ(r.Selected(), UiTest::Find(*r.t, "viewLeagueSchBtn"));
}

TEST_F(SeasonSubScreens, TheScheduleScrollsByKeysWheelAndTheRightStick) {
    NewFranchise(1, 0);
    Tap("seasonScheduleButton");
    plat::Scrollbar& bar = *r.map().scheduleScrollbar;
    // The value 1 is the top of the list, and scrolling down lowers it.
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
    r.Tap(plat::Key::PageDown);
    EXPECT_LT(bar.value(), 1.0f);
    r.Tap(plat::Key::PageUp);
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);

    // The wheel needs a point over the list, and a game's box in the middle of the view gives one.
    plat::Object* box = UiTest::Find(*r.t, "scheduleBlock2");
    plat::Canvas* root = nullptr;
    // The walk goes on to the top without stopping at the first canvas, so root ends up as the
    // outermost one.
    for (plat::Object* p = box; p; p = p->parent())
        if (auto* c = p->GetComponent<plat::Canvas>()) root = c;
    plat::Vector2 at;
    // The layout is brought up to date first, or the box's centre might be read from an older
    // position.
    r.t->Use<plat::UISystem>().Layout();
    ASSERT_TRUE(plat::UISystem::WorldToScreen(root, plat::RectTransform::Of(box)->WorldCenter(), at));
    // A negative amount turns the wheel down, which must move the list away from its top.
    r.t->Use<plat::EventSystem>().Scroll(at, {0.0f, -3.0f});
    r.Frames(1);
    EXPECT_LT(bar.value(), 1.0f) << "the wheel over the list";

    // Moving the selection onto a game further down brings it into view.
    bar.SetValue(1.0f);
    r.t->Use<plat::EventSystem>().SetSelected(UiTest::Find<plat::Button>(*r.t, "scheduleBlock14/spectateBtn"));
    // No frame runs in between, so the list has to follow within the change of selection itself.
    EXPECT_LT(bar.value(), 0.3f) << "the last row's watch button";

    // Starting in the middle leaves room in both directions, so a push upwards can show as a rise.
    bar.SetValue(0.5f);
    const float before = bar.value();
    r.JoinPad();
    r.pad->Next().Stick(plat::Stick::Right, {0.0f, 1.0f});
    // The stick is not released, so the list keeps moving over these five frames.
    r.Frames(5);
    EXPECT_GT(bar.value(), before) << "the right stick";
}

}  // namespace
}  // namespace kestrune
