/*
 * Drives coroutine routines and the frame clock through an engine, frame by frame. A Waiter hosts
 * the routines, which write to its log or step counter as they pass their waits, so a test starts
 * one, runs a known number of frames and compares what was written. The fixture gives each test
 * its own engine, and the clock tests make theirs inside the test. At the test clock's 1/60 s per
 * frame, 60 frames are one real second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

struct Waiter : Component {
    std::vector<std::string> log;
    int childSteps = 0;

    Routine GameWait(double s) {
        log.push_back("begin");
        co_await WaitGame(s);
        log.push_back("game");
    }
    Routine RealWait(double s) {
        co_await WaitRealSeconds(s);
        log.push_back("real");
    }
    // Never ends by itself, so the tests can show that stopping, deactivating or destroying ends
    // it.
    Routine Frames() {
        for (;;) {
            log.push_back("tick");
            co_await NextFrame();
        }
    }
    // Counts 1 when started, 2 after one frame and 3 after the next.
    Routine Child() {
        ++childSteps;
        co_await NextFrame();
        ++childSteps;
        co_await NextFrame();
        ++childSteps;
    }
    Routine Parent() {
        log.push_back("parent");
        co_await Child();
        log.push_back("after child " + std::to_string(childSteps));
    }
    Routine Instant() { co_return; }
    Routine ParentOfInstant() {
        co_await Instant();
        log.push_back("instant done");
    }
    Routine AtEnd() {
        co_await EndOfFrame();
        log.push_back("end of frame");
    }
};

struct LateLogger : Component {
    // Must be set before the first frame, as OnLateFrame uses it without a check.
    Waiter* w = nullptr;
    void OnLateFrame() override { w->log.push_back("late"); }
};

class Routines : public ::testing::Test {
protected:
    Waiter* Make() {
        Object* o = t->CreateObject("host");
        return o->AddComponent<Waiter>();
    }
    test::TestEngine t;
};

TEST_F(Routines, FirstSegmentRunsSynchronously) {
    Waiter* w = Make();
    w->StartRoutine(w->GameWait(1.0));
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin"}));
}

TEST_F(Routines, GameWaitStopsAtTimeScaleZeroWhileRealWaitGoesOn) {
    Waiter* w = Make();
    w->StartRoutine(w->GameWait(0.5));
    w->StartRoutine(w->RealWait(0.5));
    // The scale drops after both waits have begun; the game clock then stands still while the real
    // clock covers its 0.5 s.
    t->time.timeScale = 0.0f;
    uint64_t steps = t->time.stepCount();
    t->RunFrames(60);  // one real second
    EXPECT_EQ(t->time.stepCount(), steps) << "no physics steps at time scale 0";
    EXPECT_EQ(t->time.deltaTime(), 0.0f);
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin", "real"}));
    t->time.timeScale = 1.0f;
    // The game wait still needs its whole 0.5 s, which is 30 frames: 29 are too few, 31 are
    // enough.
    t->RunFrames(29);
    EXPECT_EQ(w->log.size(), 2u);
    t->RunFrames(2);
    EXPECT_EQ(w->log.back(), "game");
}

TEST_F(Routines, EndsWithItsHostsDeactivation) {
    Waiter* w = Make();
    w->StartRoutine(w->Frames());
    t->RunFrames(3);
    size_t ticks = w->log.size();
    w->object()->SetActive(false);
    w->object()->SetActive(true);
    t->RunFrames(3);
    EXPECT_EQ(w->log.size(), ticks) << "reactivation does not revive a routine";
    // Zero shows the routine was removed from the scheduler, not merely left asleep.
    EXPECT_EQ(t->scheduler.Count(), 0u);
}

TEST_F(Routines, EndsWithItsHostsDestruction) {
    Waiter* w = Make();
    w->StartRoutine(w->Frames());
    t->Destroy(w->object());
    t->RunFrames(3);
    EXPECT_EQ(t->scheduler.Count(), 0u);
}

TEST_F(Routines, StopByHandle) {
    Waiter* w = Make();
    RoutineHandle h = w->StartRoutine(w->Frames());
    EXPECT_TRUE(h.running());
    t->RunFrames(2);
    w->StopRoutine(h);
    EXPECT_FALSE(h.running());
    size_t n = w->log.size();
    t->RunFrames(2);
    EXPECT_EQ(w->log.size(), n);
}

TEST_F(Routines, AwaitingARoutineResumesWhenItEnds) {
    Waiter* w = Make();
    w->StartRoutine(w->Parent());
    EXPECT_EQ(w->childSteps, 1);
    t->RunFrames(1);
    EXPECT_EQ(w->childSteps, 2);
    // In this frame the child takes its third step and ends, and the parent resumes without
    // waiting for another frame.
    t->RunFrames(1);
    EXPECT_EQ(w->log, (std::vector<std::string>{"parent", "after child 3"}));
    w->StartRoutine(w->ParentOfInstant());
    EXPECT_EQ(w->log.back(), "instant done") << "a child that ends at once does not suspend";
}

TEST_F(Routines, EndOfFrameResumesAfterTheLateCallbacks) {
    Waiter* w = Make();
    w->object()->AddComponent<LateLogger>()->w = w;
    t->RunFrame();
    w->log.clear();
    w->StartRoutine(w->AtEnd());
    t->RunFrame();
    EXPECT_EQ(w->log, (std::vector<std::string>{"late", "end of frame"}));
}

TEST_F(Routines, NotStartedOnAnInactiveObject) {
    Waiter* w = Make();
    w->object()->SetActive(false);
    // Calling GameWait only creates the coroutine; its body has not run, so not even "begin" is
    // logged.
    RoutineHandle h = w->StartRoutine(w->GameWait(1));
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(w->log.empty());
    EXPECT_TRUE(t->log.Contains("Routine not started"));
}

TEST(Clock, FixedStepsAccumulateFromScaledFrameTime) {
    struct Case {
        float scale;
        int frames;
        uint64_t steps;
    };
    // 1/60 s frames and 0.02 s steps: 50 steps per game second.
    for (Case c : {Case{1.0f, 60, 50}, Case{2.0f, 60, 100}, Case{0.5f, 60, 25}, Case{0.0f, 60, 0}}) {
        test::TestEngine t;
        t->time.timeScale = c.scale;
        t->RunFrames(c.frames);
        EXPECT_EQ(t->time.stepCount(), c.steps) << "scale " << c.scale;
        // Real time ignores the scale: 60 frames make one second even at scale 0.
        EXPECT_NEAR(t->time.realTime(), 1.0, 1e-9);
    }
}

TEST(Clock, StepsPerFrameAreCapped) {
    test::TestEngine t;
    t->SetClock(std::make_unique<VirtualClock>(5.0));  // a five-second hitch
    t->RunFrame();
    // Uncapped, 5 s in steps of 0.02 s would be 250 steps in this one frame.
    EXPECT_LE(t->time.stepCount(), 17u);
    EXPECT_NEAR(t->time.time(), t->time.maximumDeltaTime, 1e-6);
}

}  // namespace
