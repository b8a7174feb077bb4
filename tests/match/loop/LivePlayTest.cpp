/*
 * Runs a live play through the frame loop and checks what ends it: the ball or its carrier
 * crossing a limit of the field, a touchdown with its statistics, or the watchdog. StartPlay puts
 * the managers into a fresh live play, then a test places ball and carrier and advances the
 * frames. The ball state, the holder and the turnover flag decide which limits apply, so they are
 * set after StartPlay, which resets them. One scene serves all cases of a test, which makes that
 * reset necessary.
 */
#include <gtest/gtest.h>

#include <string>

#include "LoopFixture.h"

using namespace kestrune;

namespace {

class LivePlay : public test::LoopFixture {
protected:
    // Resets what an earlier case may have left behind. The end type starts as OOB, so a case that
    // expects OOB proves its ending by playActive going false, not by the type alone.
    void StartPlay(PlayType type) {
        play->playType = type;
        play->playActive = true;
        play->playEndType = PlayEndType::OOB;
        mm->playTimer = 0;
        mm->afterPlayTimer = 0;
        mm->ballOn = 16.8f;
        mm->checkForEnd = false;
        mm->turnover = false;
        mm->runningPat = false;
        mm->userScore = mm->compScore = 0;
        players->ballThrown = false;
        players->ballHolder.reset();
        players->ballHolderScript.reset();
        mm->SetBallState(BallState::Held);
    }
    void BallAt(plat::Vector3 p) { ball->object()->SetPosition(p); }
};

// One row of the field table. The kicked flag goes into ballThrown, endType is compared only when
// the play ends, and turnover is the state before the step, not a result.
struct LiveCase {
    const char* name;
    PlayType type;
    int ballState;
    plat::Vector3 ball;
    bool kicked;
    bool carrier;  // User(6) holds the ball at `runner`
    plat::Vector3 runner;
    bool turnover;
    bool ends;
    PlayEndType endType;
    int userScore;
};

// Each line and plane of the field, one step of a live play.
TEST_F(LivePlay, BallAndCarrierAgainstTheField) {
    const plat::Vector3 none{0.0f, 0.0f, 0.0f};
    // Several rows come in pairs just either side of a limit: a pass is down at height 0.22 but
    // alive at 0.23, a kick is good at x 1.55 but not at 1.56, and a run scores at z 48 but not at
    // 47.99. A made field goal adds its 3 points within the same step, while a touchdown leaves
    // userScore at 0 here.
    const LiveCase cases[] = {
        {"pass falls to 0.22", PlayType::Pass, BallState::PassInAir, {0, 0.22f, 30}, false, false, none, false, true, PlayEndType::Incomplete, 0},
        {"pass still in the air", PlayType::Pass, BallState::PassInAir, {0, 0.23f, 30}, false, false, none, false, false, PlayEndType::OOB, 0},
        {"any ball beyond x 19", PlayType::Run, BallState::InTransit, {19.01f, 1, 20}, false, false, none, false, true, PlayEndType::Incomplete, 0},
        {"any ball beyond z 59", PlayType::Run, BallState::InTransit, {0, 1, 59.01f}, false, false, none, false, true, PlayEndType::Incomplete, 0},
        {"field goal good", PlayType::FG, BallState::Kicked, {1.55f, 1.6f, 53}, true, false, none, false, true, PlayEndType::MadeFG, 3},
        {"field goal on the post", PlayType::FG, BallState::Kicked, {1.56f, 3, 53}, true, false, none, false, true, PlayEndType::Incomplete, 0},
        {"field goal under the bar", PlayType::FG, BallState::Kicked, {0, 1.59f, 53}, true, false, none, false, true, PlayEndType::Incomplete, 0},
        {"field goal short on the ground", PlayType::FG, BallState::Kicked, {0, 0.2f, 45}, true, false, none, false, true, PlayEndType::Incomplete, 0},
        {"field goal in flight", PlayType::FG, BallState::Kicked, {0, 2, 45}, true, false, none, false, false, PlayEndType::OOB, 0},
        {"kickoff out at the side", PlayType::Kickoff, BallState::Kicked, {12.9f, 1, 30}, true, false, none, false, true, PlayEndType::OOB, 0},
        {"punt into the end zone", PlayType::Punt, BallState::Kicked, {0, 3, 48.1f}, true, false, none, false, true, PlayEndType::OOB, 0},
        {"loose ball past z 53", PlayType::Run, BallState::Loose, {0, 0, 53.1f}, false, false, none, false, true, PlayEndType::OOB, 0},
        {"loose ball behind z -5", PlayType::Run, BallState::Loose, {0, 0, -5.1f}, false, false, none, false, true, PlayEndType::OOB, 0},
        {"loose ball in the field", PlayType::Run, BallState::Loose, {3, 0, 20}, false, false, none, false, false, PlayEndType::OOB, 0},
        {"runner at z 48 scores", PlayType::Run, BallState::Held, {0, 1, 48}, false, true, {0, 0, 48}, false, true, PlayEndType::Touchdown, 0},
        {"runner at 47.99 does not", PlayType::Run, BallState::Held, {0, 1, 47.99f}, false, true, {0, 0, 47.99f}, false, false, PlayEndType::OOB, 0},
        {"interception returned to z 0", PlayType::Pass, BallState::Held, {0, 1, 0}, false, true, {0, 0, 0}, true, true, PlayEndType::Touchdown, 0},
        {"runner out at the side", PlayType::Run, BallState::Held, {12.81f, 1, 30}, false, true, {12.81f, 0, 30}, false, true, PlayEndType::OOB, 0},
        {"runner behind his end zone", PlayType::Run, BallState::Held, {0, 1, -4.81f}, false, true, {0, 0, -4.81f}, false, true, PlayEndType::OOB, 0},
        {"returner out the back", PlayType::Kickoff, BallState::Held, {0, 1, 53.01f}, true, true, {0, 0, 53.01f}, true, true, PlayEndType::OOB, 0},
    };
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartPlay(c.type);
        mm->turnover = c.turnover;
        players->ballThrown = c.kicked;
        mm->SetBallState(c.ballState);
        if (c.carrier) {
            // GiveBall takes only a z, so the runner's full position is set afterwards. The ball
            // is placed last, because the row gives it a spot of its own, such as height 1 above a
            // runner at height 0.
            GiveBall(User(6), c.runner.z);
            User(6)->trans->SetPosition(c.runner);
        }
        BallAt(c.ball);
        Frames(1);
        EXPECT_EQ(!play->playActive, c.ends);
        if (c.ends) {
            EXPECT_EQ(play->playEndType, c.endType);
        }
        EXPECT_EQ(mm->userScore, c.userScore);
        // A returner's row sets turnover itself, so only a kickoff without a carrier can show that
        // the step sets it.
        if (c.type == PlayType::Kickoff && !c.carrier) {
            EXPECT_TRUE(mm->turnover) << "the receivers get the ball";
        }
        // Rows whose play goes on must be stopped by hand, or the next row would start from a play
        // still live.
        play->playActive = false;
        Frames(1);
    }
}

// The scorer and the thrower are credited separately. Statistics are looked up by index on the
// team, not by slot, so slots 6 and 5 get the distinct indexes 20 and 2 before the step that
// scores.
TEST_F(LivePlay, TouchdownBooksTheCarrierAndTheThrower) {
    StartPlay(PlayType::Pass);
    players->ballThrown = true;
    User(6)->indexOnTeam = 20;
    User(5)->indexOnTeam = 2;
    GiveBall(User(6), 49.0f);
    BallAt({0, 1, 49});
    Frames(1);
    EXPECT_EQ(play->playEndType, PlayEndType::Touchdown);
    EXPECT_EQ(TeamStats::Get(stats->userTeamStats.tds, 20), 1);
    EXPECT_EQ(TeamStats::Get(stats->userTeamStats.qbTds, 2), 1);
    EXPECT_EQ(message->lastMessage, "TOUCHDOWN");
}

TEST_F(LivePlay, WatchdogEndsAPlayStillLiveAfterNinetySeconds) {
    const struct {
        const char* name;
        bool held;
        PlayEndType endType;
    } cases[] = {{"carrier never brought down", true, PlayEndType::Tackle},
                 {"snap that missed everyone", false, PlayEndType::OOB}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter runs on through both cases, so each compares with its own starting value.
        const int hungBefore = mm->hungPlays;
        StartPlay(PlayType::Run);
        mm->SetBallState(c.held ? BallState::Held : BallState::InTransit);
        if (c.held) GiveBall(User(6), 22.0f);
        BallAt({0.5f, c.held ? 1.0f : 0.1f, 22.0f});
        // Stopping one step short and then adding one pins the exact step. At 0.02 s a step, 90 s
        // is 4500 steps, and StartPlay has set playTimer to 0.
        Frames(mm->WatchdogSteps() - 1);
        EXPECT_TRUE(play->playActive);
        Frames(1);
        EXPECT_FALSE(play->playActive);
        EXPECT_EQ(play->playEndType, c.endType);
        EXPECT_EQ(mm->hungPlays, hungBefore + 1);
        // The spot comes 30 steps after the end. StartPlay left ballOn at 16.8, so 22 can only
        // come from where the ball lay.
        Frames(30);
        EXPECT_FLOAT_EQ(mm->ballOn, 22.0f) << "dead at the ball's spot";
        // With the 30 steps before, this passes the clean-up at step 115, so the next case does
        // not start in the middle of it.
        Frames(100);
    }
    // The log is not cleared between the cases, so two lines mean one for each.
    EXPECT_EQ(LogCount("Play still live after 90 s"), 2);
}

}  // namespace
