#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LoopFixture.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"

using namespace kestrune;

namespace {

class AfterPlay : public test::LoopFixture {
protected:
    void BallAt(plat::Vector3 p) { ball->object()->SetPosition(p); }
};

// The spot comes at step 30, and only when someone holds the ball or after a kick.
TEST_F(AfterPlay, SpotOnceAtStepThirty) {
    const struct {
        const char* name;
        PlayType type;
        bool held;
        bool turnover;
        plat::Vector3 ball;
        float temp;  // the ball's z at the end of the play
        float spot;
        float hash;
    } cases[] = {
        {"run tackled", PlayType::Run, true, false, {0.5f, 0.0f, 25.0f}, 25.0f, 25.0f, 0.5f},
        {"forward progress", PlayType::Run, true, false, {3.0f, 0.0f, 22.0f}, 24.0f, 24.0f, 1.7f},
        {"turnover takes the nearer", PlayType::Run, true, true, {0.0f, 0.0f, 22.0f}, 24.0f, 22.0f, 0.0f},
        {"out at the side keeps the end spot", PlayType::Run, true, false, {13.0f, 0.0f, 30.0f}, 28.0f, 28.0f, 1.7f},
        {"incomplete keeps the line", PlayType::Pass, false, false, {2.0f, 0.0f, 30.0f}, 0.0f, 16.8f, 0.0f},
        {"punt rolls into the end zone", PlayType::Punt, false, false, {0.0f, 0.0f, 50.0f}, 0.0f, 38.4f, 0.0f},
        {"kickoff returned", PlayType::Kickoff, true, true, {0.0f, 0.0f, 30.0f}, 30.0f, 30.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mm->ballOn = 16.8f;
        mm->ballOnHash = 0.0f;
        mm->checkForEnd = false;  // as the snap leaves it
        mm->turnover = c.turnover;
        play->playType = c.type;
        players->ballHolder.reset();
        players->ballHolderScript.reset();
        if (c.held) GiveBall(User(6), c.ball.z);
        BallAt(c.ball);
        EndPlayNow(PlayEndType::Tackle);
        field->tempBallPos = c.temp;
        Frames(29);
        EXPECT_EQ(mm->ballOn, 16.8f) << "not before step 30";
        Frames(1);
        EXPECT_FLOAT_EQ(mm->ballOn, c.spot);
        EXPECT_FLOAT_EQ(mm->ballOnHash, c.hash);
        const float spotted = mm->ballOn;
        BallAt({0.0f, 0.0f, 40.0f});
        Frames(10);
        EXPECT_EQ(mm->ballOn, spotted) << "spotted once";
        Frames(100);  // past the clean-up
    }
}

TEST_F(AfterPlay, CleanUpAtStepOneFifteenUnlessAWindowIsOpen) {
    EndPlayNow(PlayEndType::Incomplete);
    Frames(114);
    EXPECT_EQ(play->cleanUps, 0);
    Frames(1);
    EXPECT_EQ(play->cleanUps, 1);
    Frames(200);
    EXPECT_EQ(play->cleanUps, 1);

    gui->ShowHalftime();
    EndPlayNow(PlayEndType::Incomplete);
    Frames(200);
    EXPECT_EQ(play->cleanUps, 1) << "the halftime window holds the clean-up back";
}

TEST_F(AfterPlay, FrozenOnceCleanedUpUntilTheSnap) {
    EndPlayNow(PlayEndType::Incomplete);
    Frames(10);
    mm->checkForEnd = true;
    const int at = mm->afterPlayTimer;
    Frames(200);
    EXPECT_EQ(mm->afterPlayTimer, at);
    EXPECT_EQ(play->cleanUps, 0);
}

TEST_F(AfterPlay, ClockRunsThreeHundredthsPerStepAndStopsAtTimeScaleZero) {
    mm->checkForEnd = true;
    mm->runClock = true;
    hud->SetVisibleTimer(-35);
    Frames(10);
    EXPECT_NEAR(mm->clockTimer, 0.30f, 1e-4f);
    EXPECT_EQ(hud->visibleTimer, -25);

    t->time.timeScale = 0.0f;
    mm->forceQBScamble = false;
    mm->StartRoutine(mm->ForceQBToScramble());  // waits 2.5 to 4 s of game time
    Frames(400);
    EXPECT_NEAR(mm->clockTimer, 0.30f, 1e-4f) << "no steps at time scale 0";
    EXPECT_EQ(hud->visibleTimer, 99) << "the frame loop goes on";
    EXPECT_FALSE(mm->forceQBScamble) << "routines wait on game time";
    t->time.timeScale = 1.0f;
    Frames(1);
    EXPECT_NEAR(mm->clockTimer, 0.33f, 1e-4f);
    Frames(200);
    EXPECT_TRUE(mm->forceQBScamble);
}

TEST_F(AfterPlay, PreSnapCounterStopsAtNinetyNine) {
    mm->checkForEnd = true;
    const struct {
        int start;
        int frames;
        int expected;
    } cases[] = {{-35, 36, 1}, {97, 5, 99}, {101, 5, 101}, {-10, 11, 1}};
    for (const auto& c : cases) {
        hud->SetVisibleTimer(c.start);
        Frames(c.frames);
        EXPECT_EQ(hud->visibleTimer, c.expected) << "from " << c.start;
    }
}

// Nothing after the whistle changes the ended play.
TEST_F(AfterPlay, LateEventsDoNotChangeTheEndedPlay) {
    GiveBall(User(6), 30.0f);
    BallAt({0.0f, 0.0f, 30.0f});
    play->playActive = true;
    mm->EndPlay(PlayEndType::OOB);
    mm->EndPlay(PlayEndType::Touchdown);
    EXPECT_EQ(play->playEndType, PlayEndType::Touchdown) << "two ends in one step: the last decides";

    Frames(2);
    mm->EndPlay(PlayEndType::Tackle);
    EXPECT_EQ(play->playEndType, PlayEndType::Touchdown);
    EXPECT_EQ(LogCount("after the whistle ignored"), 1);

    mm->turnover = true;  // a touch of the ball after the whistle
    Frames(1);
    EXPECT_FALSE(mm->turnover);
    EXPECT_EQ(LogCount("turnover after the whistle"), 1);
}

// A receiver who takes an onside kick off the tee keeps it in his hand through the spot: the
// tee must not pull it back, or the spot reads the ball wherever the carrying pose left it.
TEST_F(AfterPlay, BallTakenOffTheTeeIsSpottedInTheHand) {
    play->playType = PlayType::Kickoff;
    mm->onsideKick = true;
    mm->ballOn = 16.8f;
    mm->checkForEnd = false;
    field->SetBallOnTee();
    PlayerAI* receiver = Comp(1);
    receiver->rightHandFinger = t->CreateObject("hand", receiver->object());
    receiver->trans->SetPosition({0.3f, 0.0f, 16.2f});
    play->playActive = true;
    players->SetBallHolder(receiver->object(), false);
    ASSERT_TRUE(mm->turnover);
    mm->EndPlay(PlayEndType::Tackle);
    Frames(30);
    EXPECT_EQ(ball->Transform()->parent(), receiver->rightHandFinger.get());
    EXPECT_NEAR(mm->ballOn, 16.2f, 1e-3f) << "spotted where the receiver went down";
}

// A carrier tackled beyond the goal line scores at the spot: the clock stops there as for any
// touchdown, and with the time gone the try is still played.
TEST_F(AfterPlay, TouchdownAtTheSpotStopsTheClock) {
    const struct {
        const char* name;
        bool turnover;
        float z;
        bool timeUp;
    } cases[] = {
        {"carrier down in the end zone", false, 49.0f, false},
        {"with the time gone", false, 49.0f, true},
        {"return down in the kicking side's end zone, time gone", true, -0.5f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mm->ballOn = 40.0f;
        mm->down = 2;
        mm->checkForEnd = false;
        mm->extendTime = false;
        mm->runningPat = false;
        mm->turnover = c.turnover;
        mm->runClock = true;
        play->playType = PlayType::Run;
        GiveBall(User(6), c.z);
        BallAt({0.0f, 0.0f, c.z});
        if (c.timeUp) ShowRemaining(0);
        else ShowRemaining(100);
        EndPlayNow(PlayEndType::Tackle);
        field->tempBallPos = c.z;
        Frames(30);
        EXPECT_EQ(play->playEndType, PlayEndType::Touchdown);
        EXPECT_FALSE(mm->runClock);
        EXPECT_EQ(mm->extendTime, c.timeUp);
        Frames(100);
    }
}

// The step places the name tags only for frames that are drawn or recorded; a match that shows
// nothing leaves them where they were, during the play and between plays alike.
TEST_F(AfterPlay, NameTagsFollowTheirPlayerWhereFramesAreShown) {
    struct WindowRenderer : plat::Renderer {
        void RenderFrame(const plat::DrawList&) override {}
        bool headless() const override { return false; }
    };
    enum class Shown { Nothing, Recorded, Window };
    const struct {
        const char* name;
        bool live;
        Shown shown;
    } cases[] = {
        {"live, nothing shown", true, Shown::Nothing},   {"live, frames recorded", true, Shown::Recorded},
        {"live, a window", true, Shown::Window},         {"between plays, nothing shown", false, Shown::Nothing},
        {"between plays, frames recorded", false, Shown::Recorded}, {"between plays, a window", false, Shown::Window},
    };
    plat::RenderSystem& render = t->Use<plat::RenderSystem>();
    PlayerAI* controlled = User(3);
    const plat::Vector3 away{-50.0f, 0.0f, -50.0f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        render.recordDrawList = c.shown == Shown::Recorded;
        render.SetRenderer(c.shown == Shown::Window ? std::make_unique<WindowRenderer>() : nullptr);
        players->userPlayerScript = controlled;
        players->userPlayer = controlled->object();
        controlled->object()->SetPosition({4.0f, 0.0f, 20.0f});
        hud->nameHolder->SetPosition(away);
        play->playType = PlayType::Run;
        play->playActive = c.live;
        mm->checkForEnd = false;
        mm->afterPlayTimer = 50;  // clear of the spot and the clean-up
        Frames(1);
        const plat::Vector3 expected = c.shown == Shown::Nothing ? away : controlled->object()->position();
        EXPECT_LT((hud->nameHolder->position() - expected).magnitude(), 0.5f);
    }
}

}  // namespace
