/*
 * Checks who may call a timeout, what a booked one changes on the screen, and when the computer
 * asks for one itself. CallTimeOut applies the guards; a booking takes one from the caller's
 * count, stops the clock, puts out a light and sets timeoutCalled. That flag blocks further calls
 * by player one and the computer until EndTimeOut clears it, so the tests with several calls in a
 * row use EndTimeOut in between. CheckForTimeout adds the rules on quarter, score, down, field
 * position and time left, and its result is read from the same flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MatchFixture.h"

using namespace kestrune;

namespace {

using Team = MatchManager::Team;

class Timeouts : public test::MatchFixture {
protected:
    // 200 seconds left show as 3:20. A clock text of 0:00 would have requests refused outside a
    // try.
    Timeouts() {
        mm->gameLength = 300;
        ShowRemaining(200);
        hud->RunClock(mm->clockTimer);
    }
    // Indexes of the lights that are out, in ascending order. 0 to 2 belong to the home side, 3 to
    // 5 to the away side.
    std::vector<int> HiddenIcons() const {
        std::vector<int> out;
        for (int i = 0; i < 6; ++i)
            if (!gui->timeouts[static_cast<size_t>(i)]->enabled()) out.push_back(i);
        return out;
    }
};

// The state before one request and whether it should be booked. userLeft is player one's count;
// compLeft serves both the computer and player two.
struct GuardCase {
    const char* name;
    Team team;
    bool userAttacks;
    bool playActive;
    int userLeft, compLeft;
    bool calledBefore, calledBeforeP2;
    bool clockAtZero, runningPat;
    bool booked;
};

TEST_F(Timeouts, GuardsOfARequest) {
    // Player one and the computer are stopped by a timeout of either side, player two just by his
    // own: with timeoutCalled set and timeoutCalledP2 clear, player two still gets his. The
    // computer also needs the ball. A clock at 0:00 refuses the call unless a try is being run.
    const GuardCase cases[] = {
        {"player one between plays", Team::player1, true, false, 3, 3, false, false, false, false, true},
        {"during a play", Team::player1, true, true, 3, 3, false, false, false, false, false},
        {"none left", Team::player1, true, false, 0, 3, false, false, false, false, false},
        {"second before the set-up", Team::player1, true, false, 2, 3, true, false, false, false, false},
        {"after player two's", Team::player1, false, false, 3, 2, true, true, false, false, false},
        {"at 0:00", Team::player1, true, false, 3, 3, false, false, true, false, false},
        {"at 0:00 during a try", Team::player1, true, false, 3, 3, false, false, true, true, true},
        {"computer with the ball", Team::computer, false, false, 3, 3, false, false, false, false, true},
        {"computer on defence", Team::computer, true, false, 3, 3, false, false, false, false, false},
        {"computer none left", Team::computer, false, false, 3, 0, false, false, false, false, false},
        {"computer after one booked", Team::computer, false, false, 3, 2, true, false, false, false, false},
        {"player two after player one", Team::player2, true, false, 2, 3, true, false, false, false, true},
        {"player two twice", Team::player2, true, false, 3, 2, true, true, false, false, false},
        {"player two none left", Team::player2, true, false, 3, 0, false, false, false, false, false},
        {"player two during a play", Team::player2, false, true, 3, 3, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mm->SetCurrentMatchState(c.userAttacks ? MatchManager::MatchState::userOnOffense
                                               : MatchManager::MatchState::userOnDefense);
        play->playActive = c.playActive;
        mm->userTimeouts = c.userLeft;
        mm->compTimeouts = c.compLeft;
        mm->timeoutCalled = c.calledBefore;
        mm->timeoutCalledP2 = c.calledBeforeP2;
        mm->runningPat = c.runningPat;
        // Start with a running clock, so that a stopped one afterwards proves a booking and a
        // running one a refusal.
        mm->runClock = true;
        // The guard goes by the text on show, so setting the text is enough to put the clock at
        // zero.
        gui->clockTxt->text = c.clockAtZero ? "0:00" : "3:20";
        // A refused call shows nothing, so a message left from the row before must be gone.
        message->lastMessage.clear();
        mm->CallTimeOut(c.team);
        // Player two draws on the computer's count.
        const int left = c.team == Team::player1 ? mm->userTimeouts : mm->compTimeouts;
        const int before = c.team == Team::player1 ? c.userLeft : c.compLeft;
        EXPECT_EQ(left, c.booked ? before - 1 : before);
        EXPECT_EQ(mm->runClock, !c.booked);
        EXPECT_EQ(message->lastMessage, c.booked ? "TIMEOUT" : "");
        if (c.booked) {
            EXPECT_TRUE(mm->timeoutCalled) << "every booking stops the computer's snap timer";
            EXPECT_EQ(mm->timeoutCalledP2, c.team == Team::player2 || c.calledBeforeP2);
        }
    }
}

TEST_F(Timeouts, EndTimeOutAllowsTheNextOne) {
    mm->CallTimeOut(Team::player1);
    // Being in the timeout doesn't free the next call: the second request is refused and the count
    // stays at 2. After EndTimeOut the third one is booked and leaves 1.
    mm->SetTimeOut(1);
    mm->CallTimeOut(Team::player1);
    EXPECT_EQ(mm->userTimeouts, 2);
    mm->EndTimeOut();
    EXPECT_FALSE(mm->IsInTimeOut());
    mm->CallTimeOut(Team::player1);
    EXPECT_EQ(mm->userTimeouts, 1);
}

TEST_F(Timeouts, SetTimeOutKnowsOnlyTheThreeCallers) {
    // Numbers outside 1 to 3, negative ones included, fall back to none. Starting from a set
    // state, rows such as 4 also show that the old state is overwritten.
    const struct {
        int player;
        MatchManager::TimeOutState state;
    } cases[] = {{0, MatchManager::TimeOutState::none},
                 {1, MatchManager::TimeOutState::timeOutCalledP1},
                 {2, MatchManager::TimeOutState::timeOutCalledP2},
                 {3, MatchManager::TimeOutState::computerTimeOut},
                 {4, MatchManager::TimeOutState::none},
                 {-1, MatchManager::TimeOutState::none}};
    for (const auto& c : cases) {
        mm->SetTimeOut(c.player);
        EXPECT_EQ(mm->currentTimeOutState, c.state) << c.player;
        EXPECT_EQ(mm->IsInTimeOut(), c.state != MatchManager::TimeOutState::none);
    }
}

// hiddenInOrder holds the lights in the order they go out, one per booking.
struct LightCase {
    const char* name;
    Team team;
    bool userIsHome;
    std::vector<int> hiddenInOrder;
};

TEST_F(Timeouts, EachBookingPutsOutTheCallersNextLight) {
    // Each side's lights go out from the highest index down. The caller's side of the board
    // follows from userIsHome: player two and the computer use the half that player one doesn't.
    const LightCase cases[] = {
        {"player one at home", Team::player1, true, {2, 1, 0}},
        {"player one away", Team::player1, false, {5, 4, 3}},
        {"computer away", Team::computer, true, {5, 4, 3}},
        {"computer at home", Team::computer, false, {2, 1, 0}},
        {"player two, player one at home", Team::player2, true, {5, 4, 3}},
        {"player two, player one away", Team::player2, false, {2, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lights and counts are restored together, since a booking changes both.
        for (auto& light : gui->timeouts) light->SetEnabled(true);
        mm->userTimeouts = mm->compTimeouts = 3;
        mm->userIsHomeTeam = c.userIsHome;
        // The computer can book only with the ball, so the user side defends; the two players may
        // call either way.
        mm->SetCurrentMatchState(MatchManager::MatchState::userOnDefense);
        std::vector<int> order;
        for (int i = 0; i < 4; ++i) {
            // Comparing the lights before and after the call gives the newly hidden one. The
            // fourth call must add nothing, which keeps the list at three entries.
            std::vector<int> before = HiddenIcons();
            mm->EndTimeOut();
            mm->CallTimeOut(c.team);
            for (int icon : HiddenIcons())
                if (std::find(before.begin(), before.end(), icon) == before.end()) order.push_back(icon);
        }
        EXPECT_EQ(order, c.hiddenInOrder) << "a fourth call finds none left";
    }
}

TEST_F(Timeouts, BetweenPlaysTheCallReopensThePanelsAndPutsTheMeterAway) {
    for (QuickMatchType kind : {QuickMatchType::PlayerVsAI, QuickMatchType::PlayerVsPlayer}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The same match is switched between the two kinds, so the timeout and the count from the
        // first pass are reset below.
        record->quickMatchType = kind;
        mm->EndTimeOut();
        mm->userTimeouts = 3;
        mm->checkForEnd = true;
        // Everything the call should undo is put in the opposite state first: panels closed, plays
        // chosen, kick meter and buttons showing.
        p1Panel->hidePlaysUI();
        p2Panel->hidePlaysUI();
        play->playSelectedOff = play->playSelectedDef = true;
        kick->kickMeter->SetActive(true);
        kick->kickState = 2;
        hud->ShowSnapButton();
        hud->audibleSelection->ShowAudibleBtn();
        // Without this the later check that IsKick is false would prove nothing.
        ASSERT_TRUE(mm->IsKick());
        mm->CallTimeOut(Team::player1);
        EXPECT_TRUE(p1Panel->open());
        // The second panel belongs to a human just in a two-player match; against the computer it
        // stays closed.
        EXPECT_EQ(p2Panel->open(), kind == QuickMatchType::PlayerVsPlayer);
        EXPECT_FALSE(play->playSelectedOff);
        EXPECT_FALSE(play->playSelectedDef);
        EXPECT_FALSE(mm->IsKick());
        EXPECT_EQ(kick->kickState, 0);
        EXPECT_FALSE(hud->snapButton->activeSelf());
        EXPECT_FALSE(hud->audibleSelection->audibleBtn->activeSelf());
    }
}

TEST_F(Timeouts, AKickPageShownLosesItsFlipButtons) {
    // Graphics 7 and 8 are the kick pages. Each panel is judged by its own graphics: with 8 on the
    // first panel and none on the second, the second keeps its flip buttons.
    const struct {
        int p1Graphic, p2Graphic;  // -1: none of 7 and 8 shown
        bool p1Flips, p2Flips;
    } cases[] = {{7, 8, false, true}, {8, -1, false, true}, {-1, 7, true, false}, {-1, -1, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p1Graphic << " " << c.p2Graphic);
        mm->EndTimeOut();
        mm->userTimeouts = 3;
        for (PlaybookManager* p : {p1Panel, p2Panel}) {
            // Turn the buttons on and all graphics off, because the row before may have left
            // either changed.
            p->flipBtns->SetActive(true);
            for (auto& g : p->offPlayGraphics) g->SetActive(false);
        }
        if (c.p1Graphic >= 0) p1Panel->offPlayGraphics[static_cast<size_t>(c.p1Graphic)]->SetActive(true);
        if (c.p2Graphic >= 0) p2Panel->offPlayGraphics[static_cast<size_t>(c.p2Graphic)]->SetActive(true);
        mm->CallTimeOut(Team::player1);
        EXPECT_EQ(p1Panel->flipBtns->activeSelf(), c.p1Flips);
        EXPECT_EQ(p2Panel->flipBtns->activeSelf(), c.p2Flips);
    }
}

// The situation seen from the side that calls: callerScore and opponentScore are swapped into the
// user's and the computer's scores as needed. The caller has three timeouts in every row, so a
// refusal comes from the rules or from who has the ball.
struct RuleCase {
    const char* name;
    Team team;
    bool userAttacks;
    int quarter;
    int callerScore, opponentScore;
    int down;
    float ballOn;
    int opponentTimeouts;
    float minsLeft;
    bool requested;
};

// Rules for the side that calls; player one stands for a computer-run user side, whose
// defending rules can book (the computer books only with the ball).
TEST_F(Timeouts, ComputerTimeoutRules) {
    // The rows come in pairs around a limit. In the fourth quarter a trailing side with the ball
    // calls at 1 minute but not at 2; when tied it calls on second down but not on third. A
    // defence that leads by 2 calls on third down at 30 if the opponent has a timeout left, but
    // not at 29, on second down or with a lead of 3; tied or trailing it needs none of that. In
    // the second quarter the attack's limit moves with the down: 21 is enough on second down, not
    // on third.
    const RuleCase cases[] = {
        {"q4 with the ball trailing", Team::computer, false, 4, 10, 14, 3, 20, 3, 1, true},
        {"q4 with the ball trailing, two minutes", Team::computer, false, 4, 10, 14, 3, 20, 3, 2, false},
        {"q4 with the ball tied on second", Team::computer, false, 4, 14, 14, 2, 20, 3, 0, true},
        {"q4 with the ball tied on third", Team::computer, false, 4, 14, 14, 3, 20, 3, 0, false},
        {"q4 with the ball leading", Team::computer, false, 4, 17, 14, 1, 20, 3, 0, false},
        {"q4 defending, third down deep", Team::player1, false, 4, 16, 14, 3, 30, 1, 1, true},
        {"q4 defending, no opposing timeouts", Team::player1, false, 4, 16, 14, 3, 30, 0, 1, false},
        {"q4 defending, second down deep", Team::player1, false, 4, 16, 14, 2, 30, 1, 1, false},
        {"q4 defending, up by three", Team::player1, false, 4, 17, 14, 3, 30, 1, 1, false},
        {"q4 defending, third down at 29", Team::player1, false, 4, 16, 14, 3, 29, 1, 1, false},
        {"q4 defending, tied", Team::player1, false, 4, 14, 14, 1, 10, 0, 1, true},
        {"q4 defending, trailing", Team::player1, false, 4, 7, 14, 1, 10, 0, 0, true},
        {"q2 with the ball past 30", Team::computer, false, 2, 0, 0, 4, 31, 3, 1, true},
        {"q2 with the ball past 20 early down", Team::computer, false, 2, 0, 0, 2, 21, 3, 1, true},
        {"q2 with the ball past 20 third down", Team::computer, false, 2, 0, 0, 3, 21, 3, 1, false},
        {"q2 with the ball at 20", Team::computer, false, 2, 0, 0, 1, 20, 3, 1, false},
        {"q2 defending short of 28", Team::player1, false, 2, 0, 0, 3, 27, 3, 1, true},
        {"q2 defending at 28", Team::player1, false, 2, 0, 0, 3, 28, 3, 1, false},
        {"q1 never", Team::computer, false, 1, 0, 21, 1, 40, 3, 0, false},
        {"q3 never", Team::player1, false, 3, 0, 21, 1, 10, 3, 0, false},
        {"player one attacking in q4 trailing", Team::player1, true, 4, 3, 7, 1, 20, 3, 1, true},
        {"computer defending in q4 trailing", Team::computer, true, 4, 3, 7, 1, 20, 3, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mm->EndTimeOut();
        mm->SetCurrentMatchState(c.userAttacks ? MatchManager::MatchState::userOnOffense
                                               : MatchManager::MatchState::userOnDefense);
        const bool computer = c.team == Team::computer;
        // Translate caller and opponent into user and computer.
        mm->compScore = computer ? c.callerScore : c.opponentScore;
        mm->userScore = computer ? c.opponentScore : c.callerScore;
        mm->userTimeouts = computer ? c.opponentTimeouts : 3;
        mm->compTimeouts = computer ? 3 : c.opponentTimeouts;
        mm->quarter = c.quarter;
        mm->down = c.down;
        mm->ballOn = c.ballOn;
        // A booking in the row before has stopped the clock, and with a stopped clock no request
        // is made.
        mm->runClock = true;
        mm->CheckForTimeout(c.team, c.minsLeft);
        EXPECT_EQ(mm->timeoutCalled, c.requested);
    }
    mm->EndTimeOut();
    // The computer has the ball, trails 0-14 and has no time left in the fourth quarter, so the
    // stopped clock is the one thing that holds the call back.
    mm->runClock = false;
    mm->quarter = 4;
    mm->SetCurrentMatchState(MatchManager::MatchState::userOnDefense);
    mm->userScore = 14;
    mm->compScore = 0;
    mm->CheckForTimeout(Team::computer, 0);
    EXPECT_FALSE(mm->timeoutCalled) << "a stopped clock needs no timeout";
}

// Trailing by four with the ball and a minute to go, the computer stops the clock after every
// play that leaves it running, as long as it has timeouts.
TEST_F(Timeouts, TrailingComputerStopsTheClockAfterEveryRunningPlay) {
    mm->quarter = 4;
    mm->SetCurrentMatchState(MatchManager::MatchState::userOnDefense);
    mm->userScore = 14;
    mm->compScore = 10;
    mm->down = 1;
    play->playType = PlayType::Run;
    // left is the computer's count after the play: three bookings take it from 3 to 0, and the
    // fourth play finds none and leaves the clock running.
    const struct {
        int left;
        bool booked;
    } plays[] = {{2, true}, {1, true}, {0, true}, {0, false}};
    for (const auto& p : plays) {
        // End the last timeout and restart the clock, or the next play could not lead to a
        // booking.
        mm->EndTimeOut();
        mm->runClock = true;
        // 90 seconds are inside the final two minutes in which a trailing side calls.
        ShowRemaining(90);
        hud->RunClock(mm->clockTimer);
        GiveBall(Comp(6), 30.0f);
        mm->EndPlay(PlayEndType::Tackle);
        EXPECT_EQ(mm->compTimeouts, p.left);
        EXPECT_EQ(mm->timeoutCalled, p.booked);
        EXPECT_EQ(mm->runClock, !p.booked);
    }
    mm->EndTimeOut();
    // Give the timeouts back, so that the lead of 21-14 and not an empty count explains why no
    // call is made.
    mm->compTimeouts = 3;
    mm->compScore = 21;
    mm->runClock = true;
    GiveBall(Comp(6), 30.0f);
    mm->EndPlay(PlayEndType::Tackle);
    EXPECT_EQ(mm->compTimeouts, 3) << "leading, it lets the clock run";
}

class TimeoutsTwoPlayers : public test::MatchFixture {
protected:
    TimeoutsTwoPlayers() : MatchFixture(QuickMatchType::PlayerVsPlayer) {}
};

TEST_F(TimeoutsTwoPlayers, NoComputerTimeoutsBetweenTwoHumans) {
    mm->gameLength = 300;
    ShowRemaining(50);
    hud->RunClock(mm->clockTimer);
    mm->quarter = 4;
    // The second side has the ball and trails 10-14 with 50 seconds left, a situation in which the
    // computer would call. Here a human plays that side, so the count and the running clock must
    // stay as they are.
    mm->SetCurrentMatchState(MatchManager::MatchState::userOnDefense);
    mm->userScore = 14;
    mm->compScore = 10;
    GiveBall(Comp(6), 30.0f);
    mm->EndPlay(PlayEndType::Tackle);
    EXPECT_EQ(mm->compTimeouts, 3);
    EXPECT_TRUE(mm->runClock);
}

}  // namespace
