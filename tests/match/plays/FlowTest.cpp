// The windows that frame a match: the matchup window and kick choice, the halftime screen with
// its countdown and the second half, the end of the game and leaving the match.
#include "PlaysFixture.h"

using namespace kestrune;
using kestrune::test::PlaysFixture;

namespace {

class Flow : public PlaysFixture {
protected:
    // The kind of match is a parameter so that a derived fixture can reuse the helpers in another
    // kind. The widgets are built here because each test reads or changes them from its first
    // steps.
    explicit Flow(QuickMatchType kind = QuickMatchType::PlayerVsAI) : PlaysFixture(kind) {
        gui->BuildMatchFlowWidgets();
    }
    // Halftime as the match loop leaves it: third quarter, timeouts used, clock at zero.
    void ReachHalftime() {
        // The quarter has already moved on to 3 while the clock still stands at its end.
        // StartSecondHalf is what sets the clock back.
        mm->quarter = 3;
        mm->userTimeouts = 1;
        mm->compTimeouts = 0;
        mm->clockTimer = static_cast<float>(mm->gameLength);
        mm->ballOn = 16.8f;
        // The lights are separate from the timeout counters, so both are used up here and the
        // second half has to restore both.
        for (size_t i : {0u, 1u, 3u}) gui->timeouts[i]->SetEnabled(false);
        gui->ShowHalftime();
    }
    // The halftime and end-of-game screens share the statistics window, so the button is what
    // tells them apart.
    bool HalftimeUp() const { return GUIManager::Shown(gui->gsw_halftimeButton); }
    // Sixty frames make one second, so 10.5 seconds are 630 frames.
    void RunRealSeconds(double s) { t->RunFrames(static_cast<int>(s * 60.0)); }
    // Holds for a start by the button as well as by the countdown, so both ways must leave the
    // same state.
    void ExpectSecondHalfStarted() {
        EXPECT_FALSE(HalftimeUp());
        EXPECT_EQ(mm->userTimeouts, 3);
        EXPECT_EQ(mm->compTimeouts, 3);
        for (auto& light : gui->timeouts) EXPECT_TRUE(light->enabled());
        EXPECT_FLOAT_EQ(mm->clockTimer, 0.0f);
        EXPECT_TRUE(gui->gsw_closeButton->activeSelf());
        EXPECT_FALSE(GUIManager::Shown(gui->gameStatsWindow));
    }
};

class ComputerFlow : public Flow {
protected:
    ComputerFlow() : Flow(QuickMatchType::AIVsAI) {}
};

TEST_F(ComputerFlow, TheHalftimeCountdownStartsTheSecondHalfAfterTwentyRealSeconds) {
    t->time.timeScale = 0.0f;  // real time: it counts while the match is paused too
    ReachHalftime();
    EXPECT_TRUE(HalftimeUp());
    EXPECT_FALSE(GUIManager::Shown(gui->formationInd));
    EXPECT_FALSE(p1Panel->open());
    EXPECT_EQ(gui->secondHalfTimer->text, "SECOND HALF BEGINS IN: 20");
    // The remaining time is shown rounded up: 20 - 10.5 = 9.5 reads 10, and at 19.5 seconds the
    // last half second reads 1.
    RunRealSeconds(10.5);
    EXPECT_EQ(gui->secondHalfTimer->text, "SECOND HALF BEGINS IN: 10");
    RunRealSeconds(9.0);
    EXPECT_EQ(gui->secondHalfTimer->text, "SECOND HALF BEGINS IN: 1");
    EXPECT_TRUE(HalftimeUp());
    // This brings the total to 20.1 seconds, just past the end of the countdown.
    RunRealSeconds(0.6);
    ExpectSecondHalfStarted();
    EXPECT_EQ(gui->secondHalfTimer->text, "");
    // The user's side received the opening kick, so it kicks off now, and the computer has
    // already set that kickoff up.
    EXPECT_TRUE(mm->IsUserOnOffense());
    EXPECT_EQ(play->playType, PlayType::Kickoff);
    EXPECT_TRUE(mm->allowSnap);
}

TEST_F(ComputerFlow, WithThePlayerStatisticsOpenTheHalftimeScreenWaitsForItsButton) {
    ReachHalftime();
    gui->playerStatsWindow->SetActive(true);
    // Five seconds more than the countdown lasts, so the half would have started by now if the
    // open statistics did not hold it back.
    RunRealSeconds(25.0);
    EXPECT_TRUE(HalftimeUp());
    gui->playerStatsWindow->SetActive(false);
    gui->StartSecondHalf();
    ExpectSecondHalfStarted();
}

TEST_F(ComputerFlow, TheButtonStartsTheHalfAtOnceAndOnlyOnce) {
    ReachHalftime();
    RunRealSeconds(5.0);
    gui->StartSecondHalf();
    ExpectSecondHalfStarted();
    EXPECT_FALSE(gui->secondHalfCountdown.running());
    // A marker: starting the half sets the clock to zero, so 42 survives only if neither the old
    // countdown nor the second press starts it again.
    mm->clockTimer = 42.0f;
    // With the first 5 seconds this makes 25, beyond the moment when the stopped countdown would
    // have run out.
    RunRealSeconds(20.0);
    gui->StartSecondHalf();
    EXPECT_FLOAT_EQ(mm->clockTimer, 42.0f) << "no second start of the half";
}

TEST_F(Flow, OnlyTheComputersMatchCountsDown) {
    ReachHalftime();
    RunRealSeconds(25.0);
    EXPECT_TRUE(HalftimeUp());
    EXPECT_FALSE(gui->secondHalfCountdown.running());
    gui->StartSecondHalf();
    ExpectSecondHalfStarted();
    EXPECT_TRUE(p1Panel->open()) << "the second half's kick choice";
}

TEST_F(Flow, TheKickChoiceDecidesTheOpeningKickAndTheSecondHalfs) {
    // Both choices run in the same match, so the second pass also shows that the matchup window
    // can be set up again after a second half has begun.
    for (bool kick : {true, false}) {
        SCOPED_TRACE(kick);
        gui->InitMatchupWindow();
        EXPECT_TRUE(GUIManager::Shown(gui->matchupWindow));
        EXPECT_TRUE(gui->kickButton->activeSelf());
        EXPECT_TRUE(gui->receiveButton->activeSelf());
        EXPECT_FALSE(gui->startAIVsAIGameBtn->activeSelf());
        if (kick) gui->SelectKickoff();
        else gui->SelectKickReturn();
        EXPECT_FALSE(GUIManager::Shown(gui->matchupWindow));
        // Whoever kicks first receives after halftime. With kick true the user is on offence now,
        // as the kicking side, and on defence when the second half starts.
        EXPECT_EQ(mm->getBallAtHalf, kick);
        EXPECT_EQ(mm->IsUserOnOffense(), kick);
        EXPECT_TRUE(p1Panel->open());
        EXPECT_EQ(p1Panel->currentFormation, PlaybookManager::kKickPage);
        EXPECT_EQ(p1Panel->formation, kick ? &lib->kickoffPlays : &lib->kickReturnPlays);
        EXPECT_EQ(camera->cameraType, CameraType::Normal);

        ReachHalftime();
        gui->StartSecondHalf();
        EXPECT_EQ(mm->IsUserOnOffense(), !kick) << "the other side kicks the second half";
        EXPECT_EQ(p1Panel->formation, kick ? &lib->kickReturnPlays : &lib->kickoffPlays);
    }
}

TEST_F(ComputerFlow, TheMatchupOffersOnlyTheStartButton) {
    gui->InitMatchupWindow();
    EXPECT_FALSE(gui->kickButton->activeSelf());
    EXPECT_FALSE(gui->receiveButton->activeSelf());
    EXPECT_TRUE(gui->startAIVsAIGameBtn->activeSelf());
    gui->StartAIVsAIGame();
    EXPECT_FALSE(GUIManager::Shown(gui->matchupWindow));
    EXPECT_TRUE(gui->cameraTypeButton->activeSelf());
    // The camera depends on the kind of match: Coach when the computer plays itself, Normal when a
    // user plays.
    EXPECT_EQ(camera->cameraType, CameraType::Coach);
}

TEST_F(Flow, TheEndOfGameScreen) {
    // The panel and the formation indicator are put up first, so that finding them gone shows
    // ShowEndOfGame took them down.
    p1Panel->showPlaysUI();
    gui->formationInd->SetActive(true);
    gui->ShowEndOfGame();
    EXPECT_TRUE(GUIManager::Shown(gui->gameStatsWindow));
    EXPECT_TRUE(GUIManager::Shown(gui->gsw_endGameButton));
    EXPECT_FALSE(GUIManager::Shown(gui->gsw_halftimeButton));
    EXPECT_FALSE(gui->gsw_closeButton->activeSelf());
    EXPECT_FALSE(GUIManager::Shown(gui->formationInd));
    EXPECT_FALSE(p1Panel->open());
}

// The record carries the result out of the match. Only the finished season game writes its 24 to
// 17; the one left early still returns to the franchise but without a score.
TEST_F(Flow, LeavingTheMatchHandsOverASeasonResult) {
    const struct {
        const char* name;
        GameType type;
        bool over;
        int userScore, compScore;  // written to the record
        bool showFranchise, simulateWeek;
    } cases[] = {{"finished season game", GameType::SeasonMode, true, 24, 17, true, true},
                 {"season game left early", GameType::SeasonMode, false, -1, -1, true, false},
                 {"quick match", GameType::QuickMatch, true, -1, -1, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record->gameType = c.type;
        // The value -1 marks a score that was not written, since no side can reach it in play.
        record->userScore = record->compScore = -1;
        record->simulateWeek = true;
        // In these rows simulateWeek goes in true and must come out equal to this flag, so leaving
        // clears it when the flag is false.
        record->watchingNonUserMatch = c.simulateWeek;
        // Starts as the opposite of the expected value, so ExitGame has to write it in each row.
        record->showFranchise = !c.showFranchise;
        gui->gameIsOver = c.over;
        mm->userScore = 24;
        mm->compScore = 17;
        mobile->ShowOnScreenControls(true);
        gui->ExitGame();
        EXPECT_EQ(record->userScore, c.userScore);
        EXPECT_EQ(record->compScore, c.compScore);
        EXPECT_EQ(record->showFranchise, c.showFranchise);
        EXPECT_EQ(record->simulateWeek, c.simulateWeek);
        EXPECT_FALSE(mobile->onScreenControlsShown);
    }
}

}  // namespace
