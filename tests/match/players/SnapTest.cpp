// The pre-snap reset and the snap: staggered stances on game time, the quarterback's stance and
// drop-back window, the end of a backpedal, what the reset clears, and the id table and the
// record's start values.
#include <gtest/gtest.h>

#include <set>

#include "PlayersFixture.h"

namespace kestrune {
namespace {

using test::Hash;

// Takes players through SetPlayInfo, the reset before a play, and setPlayActive, the snap itself,
// then reads the outcome from the player record and from the animator's parameters. The fixture
// creates teams 0 and 1 before each Snap test, so the players already carry roster data. Delays
// are measured as differences of the scene's game clock, which the tests advance by running
// frames; a check with no frame before it therefore proves that the call itself did the work. The
// last tests build their own scene and look at the record's start values and at the shared table
// of animator ids.
class Snap : public ::testing::Test {
protected:
    Snap() { s.CreateTeams(0, 1); }
    int StanceOf(const PlayerAI& p) const { return p.anim->GetInteger(Hash("Stance")); }
    double Now() { return s.t->time.time(); }
    test::PlayersScene s;
};

// Stances 0, 3 and 5 do not reach the animator in the call: "Stance" reads -1 until a wait of up
// to half a second has passed. The same players serve for each seed, so the check for -1 also
// proves that a new SetPlayInfo takes back the stance that landed in the round before.
TEST_F(Snap, DelayedStancesLandWithinHalfASecondOfGameTime) {
    for (uint64_t seed : {1u, 7u, 42u}) {
        s.t->Seed(seed);
        std::vector<PlayerAI*> waiting;
        const int stances[] = {0, 3, 5};
        for (int i = 0; i < PlayersManager::kSlots; ++i)
            for (PlayerAI* p : {&s.User(i), &s.Comp(i)}) {
                // The two sides walk the list one step apart: in slot 4 the user's player gets
                // stances[4 % 3] = 3 and the computer's gets stances[5 % 3] = 5.
                p->SetPlayInfo(stances[(i + (p == &s.User(i) ? 0 : 1)) % 3], 1);
                EXPECT_EQ(StanceOf(*p), -1);
                waiting.push_back(p);
            }
        const double start = Now();
        std::vector<double> landed(waiting.size(), -1.0);
        // Runs past the latest landing accepted below, so a stance that is slightly late is
        // recorded with its time and does not just look missing.
        while (Now() - start < 0.6) {
            s.t->RunFrame();
            for (size_t k = 0; k < waiting.size(); ++k)
                if (landed[k] < 0 && StanceOf(*waiting[k]) != -1) landed[k] = Now() - start;
        }
        // Players whose stance lands in the same frame get the identical clock difference, so
        // comparing doubles exactly is enough to count the separate landing frames.
        std::set<double> distinct;
        for (size_t k = 0; k < waiting.size(); ++k) {
            EXPECT_GE(landed[k], 0.0) << k;
            EXPECT_LE(landed[k], 0.5 + 0.02 + 1e-9) << k;  // within the frame that reaches it
            // While the animator shows -1, the requested stance is held in savedStance, and that
            // is the value that must land.
            EXPECT_EQ(StanceOf(*waiting[k]), waiting[k]->savedStance);
            distinct.insert(landed[k]);
        }
        EXPECT_GT(distinct.size(), 3u);  // staggered, not all at once
    }
}

// No frame runs between the call and the checks, so these stances may not go through the wait. The
// value -1 is not in the list since it marks a waiting stance, while -2 shows that another
// negative value is passed on unchanged.
TEST_F(Snap, OtherStancesApplyAtOnce) {
    for (int stance : {1, 2, 4, 6, 7, 8, 9, -2}) {
        PlayerAI& p = s.User(3);
        p.SetPlayInfo(stance, 2);
        EXPECT_EQ(StanceOf(p), stance);
        EXPECT_EQ(p.anim->GetInteger(Hash("PlayType")), 2);
    }
}

TEST_F(Snap, DelayedStancesWaitWhileTheGameIsPaused) {
    PlayerAI& p = s.Comp(2);
    p.SetPlayInfo(0, 1);
    // At time scale zero frames still run but game time stands still. A wait counted in frames or
    // in real time would run out here and land the stance during the pause.
    s.t->time.timeScale = 0.0f;
    s.t->RunFrames(120);  // two seconds of real time
    EXPECT_EQ(StanceOf(p), -1);
    s.t->time.timeScale = 1.0f;
    s.t->RunFrames(30);
    EXPECT_EQ(StanceOf(p), 0);
}

TEST_F(Snap, QuarterbackStanceAndDropBackWindowByPlayKind) {
    // A pass shows stance 1 from the snap on, even when 2 was saved; a run shows 1 and later 0;
    // the three kicking plays keep the saved stance. Only the pass saved with stance 1 opens the
    // drop-back window, so the play type alone does not decide it.
    const struct {
        const char* what;
        PlayType type;
        int savedStance;
        int stanceAtSnap;    // "Stance" just after the snap
        int stanceLater;     // and a second later
        bool dropBack;
    } cases[] = {
        {"pass from under center", PlayType::Pass, 1, 1, 1, true},
        {"pass from the gun", PlayType::Pass, 2, 1, 1, false},
        {"run", PlayType::Run, 1, 1, 0, false},
        {"field goal", PlayType::FG, 2, 2, 2, false},
        {"punt", PlayType::Punt, 2, 2, 2, false},
        {"kickoff", PlayType::Kickoff, 4, 4, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerAI& qb = s.User(5);
        // Setting the code here makes the cases independent of the roster row that slot 5 was
        // given.
        qb.position = "QB";
        s.play->playType = c.type;
        qb.SetPlayInfo(c.savedStance, 1);
        qb.setPlayActive(true);
        EXPECT_EQ(StanceOf(qb), c.stanceAtSnap);
        EXPECT_TRUE(qb.anim->GetBool(Hash("PlayActive")));
        const double snap = Now();
        // qbDropback is sampled after each frame in three spans: shut before 0.33 s, open at least
        // once between 0.36 and 0.90 s if the case expects it, and shut again after 0.96 s. The
        // gaps between the spans leave room for the exact frame in which the flag changes.
        bool openedEarly = false, openedLate = false, openedMid = false;
        // Going on to 1.1 s lets the run's change from stance 1 to 0 happen before the last check,
        // and lets the window close before the same player starts the next case.
        while (Now() - snap < 1.1) {
            s.t->RunFrame();
            const double t = Now() - snap;
            // The small margin keeps a frame that reaches 0.33 s, give or take rounding, out of
            // the early span.
            if (t < 0.33 - 1e-6) openedEarly = openedEarly || qb.qbDropback;
            if (t > 0.36 && t < 0.90) openedMid = openedMid || qb.qbDropback;
            if (t > 0.96) openedLate = openedLate || qb.qbDropback;
        }
        EXPECT_FALSE(openedEarly);
        EXPECT_FALSE(openedLate);
        EXPECT_EQ(openedMid, c.dropBack);
        EXPECT_EQ(StanceOf(qb), c.stanceLater);
    }
}

TEST_F(Snap, BackpedalEndsAtOnceForAHumanAndLaterForTheComputer) {
    PlayerAI& human = s.User(8);
    PlayerAI& computer = s.Comp(8);
    for (PlayerAI* p : {&human, &computer}) {
        p->SetPlayInfo(5, 2);
        p->backpedal = true;
    }
    human.anim->SetBool(Hash("ControlledByUser"), true);
    // The human's flag must fall inside this call, as no frame runs before it is checked. The
    // computer's must survive the snap and the next 55 frames, then fall within 10 more.
    human.setPlayActive(true);
    computer.setPlayActive(true);
    EXPECT_FALSE(human.backpedal);
    EXPECT_TRUE(computer.backpedal);
    s.t->RunFrames(55);  // 1.1 s
    EXPECT_TRUE(computer.backpedal);
    s.t->RunFrames(10);
    EXPECT_FALSE(computer.backpedal);
}

// Each field is first given a value that differs from the one expected afterwards, so a field the
// reset skips cannot pass by chance. Cleared does not mean zero throughout: stunDur goes from 0 to
// a negative value and tackleTimer from 0 to 30.
TEST_F(Snap, TheResetClearsLastPlaysState) {
    PlayerAI& p = s.Comp(6);
    // The player has to stand here before the reset, which takes startingPos from the current
    // position and points target at the same spot.
    p.trans->SetPosition({3, 0, 30});
    p.velocity = 1;
    p.target = {-10, 0, 5};
    p.stunDur = 0;
    p.blockDirection = 0.015f;
    p.isDiving = true;
    p.isTackled = p.isBlocking = p.lookForBlockers = p.qbDropback = true;
    p.inBlockWithScript = &s.User(6);
    p.inBlockWith = s.User(6).object();
    p.tackleTimer = 0;
    p.tackleType = 5;
    p.anim->SetInteger(Hash("TackleType"), 5);
    p.anim->SetInteger(Hash("RunnerAction"), 4);
    p.anim->SetInteger(Hash("CatchType"), 3);
    p.anim->SetBool(Hash("HasBall"), true);
    p.anim->SetBool(Hash("IsBlocking"), true);
    p.anim->SetBool(Hash("PlayOver"), true);
    p.SetPlayInfo(2, 4);
    EXPECT_EQ(p.startingPos, plat::Vector3(3, 0, 30));
    EXPECT_FLOAT_EQ(p.velocity, 0.0f);
    EXPECT_EQ(p.target, p.startingPos);
    EXPECT_LT(p.stunDur, 0);
    EXPECT_FLOAT_EQ(p.blockDirection, 0.0f);
    EXPECT_FALSE(p.isDiving);
    EXPECT_FALSE(p.isTackled || p.isBlocking || p.lookForBlockers || p.qbDropback);
    EXPECT_FALSE(p.inBlockWith);
    EXPECT_FALSE(p.inBlockWithScript);
    EXPECT_EQ(p.tackleTimer, 30);
    EXPECT_EQ(p.tackleType, 0);
    EXPECT_TRUE(p.disableRotation);  // the decoding clears it again
    EXPECT_EQ(p.anim->GetInteger(Hash("TackleType")), 0);
    EXPECT_EQ(p.anim->GetInteger(Hash("RunnerAction")), 0);
    EXPECT_EQ(p.anim->GetInteger(Hash("CatchType")), 0);
    EXPECT_FALSE(p.anim->GetBool(Hash("HasBall")));
    EXPECT_FALSE(p.anim->GetBool(Hash("IsBlocking")));
    EXPECT_FALSE(p.anim->GetBool(Hash("PlayOver")));
    EXPECT_FALSE(p.anim->GetBool(Hash("PlayActive")));
}

// A tackle type falls back to 0 by itself, after 0.25 s for the negative types tried here and
// after 0.75 s for the positive ones.
TEST_F(Snap, TackleTypeResetsAfterItsTimeButADiverKeepsHis) {
    const struct {
        int type;
        double reset;
    } cases[] = {{-1, 0.25}, {-3, 0.25}, {7, 0.75}, {12, 0.75}};
    for (const auto& c : cases) {
        PlayerAI& p = s.User(1);
        p.SetTackleType(c.type);
        EXPECT_EQ(p.anim->GetInteger(Hash("TackleType")), c.type);
        EXPECT_TRUE(p.disableRotation);
        // The limit of 2 s below ends the loop if the type stays set, and the time check then
        // fails in place of an endless loop. The tolerance of 0.021 allows for the frame in which
        // the reset is noticed.
        const double start = Now();
        while (p.tackleType != 0 && Now() - start < 2) s.t->RunFrame();
        EXPECT_NEAR(Now() - start, c.reset, 0.021) << c.type;
    }
    PlayerAI& diver = s.User(2);
    diver.isDiving = true;
    diver.SetTackleType(3);
    // Straight after a call with 3 the type still reads 0, so a player who is diving does not take
    // on a new tackle type.
    EXPECT_EQ(diver.tackleType, 0);
}

TEST(PlayerRecord, StartValues) {
    test::PlayersScene s;
    const PlayerAI& p = s.User(0);
    EXPECT_FALSE(p.circle->activeSelf());
    EXPECT_EQ(p.flipVal, 1);
    EXPECT_EQ(p.savedStance, 0);
    EXPECT_EQ(p.tackleType, 0);
    EXPECT_FALSE(p.disableRotation);
    EXPECT_EQ(p.pathIndex, 0);
    EXPECT_EQ(p.posInBlockForm, -1);
    EXPECT_FALSE(p.isSprinting);
    EXPECT_TRUE(p.inBlockZone);
    EXPECT_FALSE(p.backpedal);
    EXPECT_EQ(p.velocity, 0.0f);
    EXPECT_EQ(p.distanceToBlocker, 0.0f);
    EXPECT_FLOAT_EQ(PlayerAI::distToAllowTackle, 0.6f);
    EXPECT_FLOAT_EQ(PlayerAI::turnSmoothing, 17.0f);
    EXPECT_FLOAT_EQ(PlayerAI::speedDampTime, 0.1f);
    EXPECT_FLOAT_EQ(PlayerAI::runPlaySpeed, 0.825f);
}

TEST(AnimatorIds, TheFirstTableIsSharedAndEveryNameIsThePlayersController) {
    test::PlayersScene s;
    EXPECT_EQ(HashIDs::self.get(), s.ids);
    // A second table leaves the shared pointer alone, yet it still fills in its own ids, as the
    // check of its speed id shows.
    auto* later = s.t->CreateObject("Later")->AddComponent<HashIDs>();
    s.t->RunFrame();
    EXPECT_EQ(HashIDs::self.get(), s.ids);
    EXPECT_EQ(later->speedFloat.id, Hash("Speed"));
    const HashIDs& h = *s.ids;
    // The two sideline states hold 0 and are left out of the lists below, where 0 would fail both
    // the lookup and the last check.
    EXPECT_EQ(h.rightSidelineState, 0);
    EXPECT_EQ(h.leftSidelineState, 0);
    // State ids are hashes of the name with its layer in front, whereas parameter ids such as
    // "Speed" hash the bare name.
    EXPECT_EQ(h.jumpCatchState, Hash("Base Layer.HighCatch"));
    const int states[] = {h.linemanBeforePlayState, h.locomotionState, h.qbBeforePlayState, h.qbDropBackState,
                          h.qbHasBallIdleState, h.qbThrowState, h.qbThrowEndState, h.idleState,
                          h.divingCatchState, h.runningHighCatchState, h.lowCatchState, h.midCatchState,
                          h.jumpCatchState, h.tackleState, h.tackledFromLeft, h.tackledFromRight,
                          h.tackledFromBehind, h.kickBallEnd, h.backpedalState};
    const plat::AnimatorParameterHandle params[] = {h.speedFloat, h.playActiveBool, h.hasBallBool, h.throwBallBool, h.stanceInt,
                          h.catchTypeInt, h.playTypeInt, h.handBallBool, h.isBlockingBool, h.shiftInt,
                          h.tackleTypeInt, h.defenseTypeInt, h.playOverBool, h.runnerActionInt,
                          h.handoffDirection, h.takeHandoffBool, h.blockTypeInt, h.audibleInt,
                          h.colliderHeightFloat, h.indexInFormation, h.onOffenseBool,
                          h.leftSideOfBallBool, h.leftSideOfBlockerBool, h.controlledByUser};
    std::set<int> all;
    const plat::AnimatorController& c = *s.controller;
    for (int id : states) {
        all.insert(id);
        EXPECT_NE(c.FindStateByHash(id).first, -1) << id;
    }
    for (const plat::AnimatorParameterHandle& p : params) {
        all.insert(p.id);
        EXPECT_NE(c.FindParameter(p.id), -1) << p.id;
    }
    // These two ids are counted for uniqueness but not looked up on the players' controller.
    all.insert(h.ballStateInt.id);
    all.insert(h.cheerActionInt.id);
    // 19 states, 24 parameters and the two ids just added make 45, so two names sharing an id
    // would bring the size below that.
    EXPECT_EQ(all.size(), 45u);
    EXPECT_EQ(all.count(0), 0u);
}

// Once the teams are wired, the table's parameters point straight at the players' controller's
// slots, so a step reaches them without a search (and the values land where the ids say).
TEST(AnimatorIds, TheParametersAreResolvedOnThePlayersController) {
    test::PlayersScene s;
    s.CreateTeams(0, 1);
    const HashIDs& h = *s.ids;
    const plat::AnimatorController& c = *s.controller;
    for (const plat::AnimatorParameterHandle* p : {&h.speedFloat, &h.runnerActionInt, &h.leftSideOfBlockerBool,
                                                   &h.isBlockingBool, &h.colliderHeightFloat}) {
        SCOPED_TRACE(p->id);
        EXPECT_TRUE(p->valid());
        // The serial records which controller the slot was resolved for; a slot number means
        // nothing on another one.
        EXPECT_EQ(p->controller, c.serial());
        // FindParameter returns a position in the parameter list, and the slot is a field of the
        // entry found there, so the two numbers must not be mixed up.
        EXPECT_EQ(p->slot, c.parameters()[c.FindParameter(p->id)].slot);
    }
    plat::Animator& a = *s.User(2).anim;
    // Written through the resolved handle and read back by hash, the value shows that both routes
    // end at the same slot.
    a.SetInteger(h.runnerActionInt, 7);
    EXPECT_EQ(a.GetInteger(Hash("RunnerAction")), 7);
}

}  // namespace
}  // namespace kestrune
