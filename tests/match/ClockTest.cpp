/*
 * Checks the match clock: its text, when it stops between plays, and the two-minute warning. The
 * clock timer counts elapsed time upwards, and what is shown is the game length less that time.
 * Fixture helpers set the remaining time and step the clock, while ending a play decides whether
 * it keeps running. The warning's done flag and the stop-after-play flag carry over between steps,
 * so the tests set them where it matters.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"

using namespace kestrune;

namespace {

class Clock : public test::MatchFixture {};

TEST_F(Clock, TextShowsWholeMinutesAndTwoDigitSeconds) {
    const struct {
        int remaining;
        const char* text;
    } cases[] = {{65, "1:05"}, {600, "10:00"}, {125, "2:05"}, {750, "12:30"}, {9, "0:09"},
                 {10, "0:10"}, {60, "1:00"}, {0, "0:00"}, {-1, "0:00"}, {-75, "0:00"}};
    // Long enough for the 12:30 row, which needs 750 seconds left. Remaining times below zero are
    // shown as 0:00.
    mm->gameLength = 900;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remaining);
        ShowRemaining(c.remaining);
        hud->RunClock(mm->clockTimer);
        EXPECT_EQ(gui->clockTxt->text, c.text);
    }
}

TEST_F(Clock, ShownTimeRoundsTheRunClockUp) {
    mm->gameLength = 300;
    // 0.01 counts as a whole second gone: 300 - 1 = 299, which is 4:59.
    hud->RunClock(0.01f);
    EXPECT_EQ(gui->clockTxt->text, "4:59") << "a started second no longer shows";
    EXPECT_FLOAT_EQ(hud->displayMinutes, 4.0f);
    EXPECT_FLOAT_EQ(hud->displaySeconds, 59.0f);
}

// After a tackle that keeps the clock running, the clock runs on between plays and stops once
// the shown time is 11 seconds below its value at the tackle.
TEST_F(Clock, RunOffStopsElevenShownSecondsAfterARunningClockTackle) {
    mm->gameLength = 300;
    ShowRemaining(200);
    mm->down = 3;
    play->playType = PlayType::Run;
    GiveBall(User(6), 20.0f);
    mm->EndPlay(PlayEndType::Tackle);
    ASSERT_TRUE(mm->runClock);
    EXPECT_EQ(mm->endOfPlayTimer, 200);

    // The target is out of reach, so the clock stops by the game's own rule: 200 - 11 = 189, or
    // 3:09.
    RunClockDownTo(-1000);
    EXPECT_EQ(gui->clockTxt->text, "3:09") << "stops at 189 shown";
    EXPECT_EQ(mm->RemainingSeconds(), 189);
}

TEST_F(Clock, NextSnapBeforeTheRunOffKeepsTheClockRunning) {
    mm->gameLength = 300;
    ShowRemaining(200);
    mm->down = 2;
    play->playType = PlayType::Pass;
    GiveBall(User(8), 25.0f);
    mm->EndPlay(PlayEndType::Tackle);
    // The snap comes at about 197 shown, before the run-off would stop the clock at 189. Thirty
    // more seconds lead to about 167, below the 170 checked.
    for (int i = 0; i < 100; ++i) StepClock();  // three seconds
    play->playActive = true;                     // the snap
    for (int i = 0; i < 1000; ++i) StepClock();  // thirty more
    EXPECT_TRUE(mm->runClock);
    EXPECT_LT(mm->RemainingSeconds(), 170);
}

struct WarningCase {
    int quarter;
    bool duringPlay;
    bool fires;
};

TEST_F(Clock, TwoMinuteWarningInTheSecondAndFourthQuartersOnly) {
    const WarningCase cases[] = {{1, false, false}, {1, true, false}, {2, false, true}, {2, true, true},
                                 {3, false, false}, {3, true, false}, {4, false, true}, {4, true, true}};
    mm->gameLength = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "quarter " << c.quarter << (c.duringPlay ? " in play" : " between"));
        mm->quarter = c.quarter;
        hud->twoMinWarnDone = false;
        mm->stopClockAfterPlay = false;
        mm->runClock = true;
        // With no tackle time recorded, the run-off cannot be what stops the clock in these rows.
        mm->endOfPlayTimer = 0;
        play->playActive = c.duringPlay;
        // Starts above 120 and ends below it, so each row passes the two-minute mark once.
        ShowRemaining(122);
        RunClockDownTo(118);
        EXPECT_EQ(hud->twoMinWarnDone, c.fires);
        // During a play the clock runs on and stops when the play ends; between plays at once.
        EXPECT_EQ(mm->runClock, !c.fires || c.duringPlay);
        EXPECT_EQ(mm->stopClockAfterPlay, c.fires && c.duringPlay);
    }
}

TEST_F(Clock, WarningDuringAPlayStopsTheClockWhenThePlayEnds) {
    mm->gameLength = 300;
    mm->quarter = 4;
    mm->down = 1;
    play->playActive = true;
    play->playType = PlayType::Run;
    ShowRemaining(121);
    RunClockDownTo(115);
    ASSERT_TRUE(mm->runClock);
    GiveBall(User(6), 30.0f);
    mm->EndPlay(PlayEndType::Tackle);  // would keep it running
    // The stop asked for by the warning outranks the tackle rule, and ending the play uses it up.
    EXPECT_FALSE(mm->runClock);
    EXPECT_FALSE(mm->stopClockAfterPlay);
}

TEST_F(Clock, OneWarningAHalf) {
    mm->gameLength = 300;
    mm->quarter = 2;
    play->playActive = false;
    ShowRemaining(121);
    RunClockDownTo(119);
    ASSERT_TRUE(hud->twoMinWarnDone);

    // A later pass through 2:00 in the same half (say after a tied clock was set back).
    mm->runClock = true;
    ShowRemaining(121);
    RunClockDownTo(119);
    EXPECT_TRUE(mm->runClock) << "no second warning in the half";

    // Halftime arms the warning again for the second half.
    gui->ShowHalftime();
    EXPECT_FALSE(hud->twoMinWarnDone);
    mm->quarter = 4;
    ShowRemaining(121);
    RunClockDownTo(119);
    EXPECT_TRUE(hud->twoMinWarnDone);
    EXPECT_FALSE(mm->runClock);
}

}  // namespace
