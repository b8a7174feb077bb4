/*
 * Checks how a quarter ends once the clock shows 0:00: the change of quarter, halftime, the end of
 * the match and the extensions of a level fourth quarter. ReachPeriodEnd sets up the moment and
 * the next frame acts on it. After that the clock has to run down again before another period can
 * end, which the extension tests do with RunDown. The guard cases set the shown clock and the
 * flags directly, to hold the period open.
 */
#include <gtest/gtest.h>

#include <string>

#include "LoopFixture.h"

using namespace kestrune;

namespace {

struct PeriodCase {
    const char* name;
    int quarter;
    int userScore;
    int compScore;
    int quarterAfter;
    const char* quarterText;  // "" when unchanged
    bool halftime;
    bool gameOver;
};

class PeriodEnd : public test::LoopFixture, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(PeriodEnd, EndsAtZeroShownByQuarter) {
    const PeriodCase& c = GetParam();
    mm->quarter = c.quarter;
    mm->userScore = c.userScore;
    mm->compScore = c.compScore;
    // These start as true so that finding them false after one frame shows the period end switched
    // them off.
    mm->runClock = true;
    mm->allowSnap = true;
    User(0)->object()->SetActive(true);
    ReachPeriodEnd();
    Frames(1);

    EXPECT_EQ(mm->quarter, c.quarterAfter);
    // An empty text skips the check, as at the final whistle, where the quarter stays 4.
    if (*c.quarterText) {
        EXPECT_EQ(gui->quarterTxt->text, c.quarterText);
    }
    EXPECT_EQ(GUIManager::Shown(gui->gsw_halftimeButton), c.halftime);
    EXPECT_EQ(gui->gameIsOver, c.gameOver);
    EXPECT_EQ(GUIManager::Shown(gui->gsw_endGameButton), c.gameOver);
    EXPECT_FALSE(mm->runClock);
    EXPECT_FALSE(mm->allowSnap);
    EXPECT_FALSE(User(0)->object()->activeSelf()) << "the players leave the field";
    EXPECT_EQ(hud->displayMinutes, 4.0f) << "the check cannot fire again before the clock runs";
    EXPECT_EQ(mm->clockTimer, 0.0f);
    if (c.halftime) {
        EXPECT_TRUE(mm->timeoutCalled);
        // The margin is the computer's lead: 17 - 3 = 14 in the halftime case, and it would be
        // negative with the user ahead.
        EXPECT_EQ(mm->halftimeMargin, c.compScore - c.userScore);
        EXPECT_EQ(mm->ballOn, field::kKickoffSpot);
        EXPECT_EQ(gui->downAndDistTxt->text, "1st & 10");
    }
}

// The score matters only in the fourth quarter: 7 to 7 in the third simply moves on. The names
// become part of the test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Quarters, PeriodEnd,
                         ::testing::Values(PeriodCase{"FirstToSecond", 1, 0, 0, 2, "2nd", false, false},
                                           PeriodCase{"Halftime", 2, 3, 17, 3, "3rd", true, false},
                                           PeriodCase{"ThirdToFourth", 3, 7, 7, 4, "4th", false, false},
                                           PeriodCase{"FinalWhistle", 4, 10, 3, 4, "", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class PeriodGuards : public test::LoopFixture {};

// The period waits for the clean-up, a pending try and the clock shown at 0:00.
TEST_F(PeriodGuards, NoPeriodEndsEarly) {
    // Each row breaks one condition and leaves the others met, so a failing row names the guard
    // that was lost.
    const struct {
        const char* name;
        bool checkForEnd;
        bool extendTime;
        float minutes;
        float seconds;
    } cases[] = {
        {"play not cleaned up", false, false, 0.0f, 0.0f},
        {"try pending", true, true, 0.0f, 0.0f},
        {"one second shown", true, false, 0.0f, 1.0f},
        {"a minute shown", true, false, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In quarter 2 an early end would show twice, as quarter 3 and as the halftime button.
        mm->quarter = 2;
        mm->checkForEnd = c.checkForEnd;
        mm->extendTime = c.extendTime;
        hud->displayMinutes = c.minutes;
        hud->displaySeconds = c.seconds;
        Frames(3);
        EXPECT_EQ(mm->quarter, 2);
        EXPECT_FALSE(GUIManager::Shown(gui->gsw_halftimeButton));
    }
}

class LevelFourthQuarter : public test::LoopFixture {
protected:
    LevelFourthQuarter() {
        mm->quarter = 4;
        mm->userScore = mm->compScore = 14;
    }
    // The clock runs down from 0:59 to 0:00 shown again.
    void RunDown() {
        mm->runClock = true;
        RunClockDownTo(0);
        // Stopping the clock leaves it at 0:00, so the next frame decides on the period without
        // another tick.
        mm->runClock = false;
    }
};

TEST_F(LevelFourthQuarter, GoesOnWithFiftyNineSecondsAsOftenAsLevel) {
    ReachPeriodEnd();
    Frames(5);
    // clockTimer counts up to gameLength, so setting it 59 short leaves 0:59 to play.
    EXPECT_EQ(mm->clockTimer, static_cast<float>(mm->gameLength - 59));
    EXPECT_EQ(gui->clockTxt->text, "0:59");
    EXPECT_EQ(mm->levelExtensions, 1) << "frames at 0:00 before the clock runs again are one extension";
    EXPECT_FALSE(gui->gameIsOver);

    RunDown();
    EXPECT_EQ(hud->displaySeconds, 0.0f);
    Frames(1);
    EXPECT_EQ(mm->levelExtensions, 2);
    EXPECT_EQ(mm->RemainingSeconds(), 59);

    mm->userScore = 17;  // a field goal in the extension
    RunDown();
    Frames(1);
    EXPECT_TRUE(gui->gameIsOver);
    EXPECT_FALSE(mm->matchEndedBySafetyNet);
}

// The score stays at 14 to 14, so nothing but the limit can end the match. Each pass starts one
// extension and plays it out, and the frame after the last one ends the match instead of adding
// another.
TEST_F(LevelFourthQuarter, SafetyNetEndsTheMatchAfterTwentyExtensions) {
    ReachPeriodEnd();
    for (int i = 0; i < MatchManager::kMaxLevelExtensions; ++i) {
        Frames(1);
        ASSERT_FALSE(gui->gameIsOver) << "extension " << i + 1;
        RunDown();
    }
    EXPECT_EQ(mm->levelExtensions, MatchManager::kMaxLevelExtensions);
    Frames(1);
    EXPECT_TRUE(gui->gameIsOver);
    EXPECT_TRUE(mm->matchEndedBySafetyNet);
    EXPECT_EQ(LogCount("extensions of the fourth quarter"), 1);
}

}  // namespace
