// Headless plays on the built-in layouts: the snap reaches its taker in every layout, a
// hand-off at its distances with its bookings, a pitch onto a moving runner, and clip events
// that come too late.
#include <gtest/gtest.h>

#include "BallFixture.h"

namespace kestrune {
namespace {

using test::Hash;

// Snaps built-in plays, then checks who ends up with the ball, the flags and ball state that go
// with it, and what the team statistics record. A test calls SetUpAndSnap first and then polls
// with RunUntil, whose frame limit turns a ball that never arrives into a failure. GoogleTest
// builds a new scene for each test, but the tests that loop over cases reuse one scene, so what a
// round leaves behind has to be reset before the next.
class RunPlay : public ::testing::Test {
protected:
    RunPlay() {
        s.match->ballOn = 20.0f;
        s.match->ballOnHash = 0.0f;
    }
    // Lets the pre-snap stances land, then snaps.
    void SetUpAndSnap(const PlayDataOff& off, const PlayDataDef& def, bool userOnOffense = true) {
        s.SetUpScrimmage(off, def, userOnOffense);
        s.t->RunFrames(30);
        s.SnapPlay();
    }
    float Dist(PlayerAI& a, PlayerAI& b) { return plat::Vector3::Distance(a.trans->position(), b.trans->position()); }
    test::BallScene s;
};

TEST_F(RunPlay, TheSnapReachesItsTakerInEveryLayout) {
    const struct {
        const char* what;
        const PlayDataOff& off;
        const PlayDataDef& def;
        // Index into the offence: 5 everywhere but in the punt, where slot 6 takes the snap
        // directly.
        int taker;
    } cases[] = {
        {"goal line, under centre", s.plays->gln_dive, s.plays->sixTwo_baseMan, 5},
        {"split backs", s.plays->splt_trap, s.plays->fourThree_baseMan, 5},
        {"I formation", s.plays->ifo_RBLead, s.plays->fourThree_baseMan, 5},
        {"single back", s.plays->sb_weakDive, s.plays->fourFour_baseMan, 5},
        {"shotgun run", s.plays->sho_RBPunch, s.plays->nickle_baseMan, 5},
        {"shotgun pass", s.plays->sho_floodRight, s.plays->dime_baseMan, 5},
        {"trips pass", s.plays->tri_slants, s.plays->nickle_baseMan, 5},
        {"spread pass", s.plays->spr_seamAttack, s.plays->dime_baseMan, 5},
        {"field goal holder", s.plays->spc_fieldGoal, s.plays->dspc_fgBlock, 5},
        {"punter", s.plays->spc_puntProtect, s.plays->dspc_puntBlock, 6},
    };
    for (const auto& c : cases) {
        SetUpAndSnap(c.off, c.def);
        PlayerAI& taker = *s.Offence()[c.taker];
        const plat::Vector3 from = s.BallPos();
        // Has to be read before another frame runs: the state is InTransit while the snap flies
        // and Held once it is taken.
        EXPECT_EQ(s.match->ballState, BallState::InTransit) << c.what;
        // Stops at whoever holds the ball first, so a snap to the wrong man fails on the
        // comparison below and not as a timeout.
        const bool held = s.RunUntil([&] { return s.players->ballHolderScript.get() != nullptr; }, 60);
        ASSERT_TRUE(held) << c.what << ": ball at " << s.BallPos().y << " high, " << from.z - s.BallPos().z
                          << " back; taker " << from.z - taker.trans->position().z << " back";
        EXPECT_EQ(s.players->ballHolderScript.get(), &taker) << c.what;
        EXPECT_EQ(s.match->ballState, BallState::Held) << c.what;
        const PlayerAI& holder = *s.players->ballHolderScript;
        // Compares the parent object itself, so the ball must hang directly from the finger: the
        // left one for play type 3, the right one for the others.
        EXPECT_EQ(s.ball->Transform()->parent(),
                  (c.off.GetPlayType() == 3 ? holder.leftHandFinger : holder.rightHandFinger).get())
            << c.what << ": the holder keeps it in his left hand";
        EXPECT_EQ(s.players->convergeOnBall, c.taker != 5) << c.what;  // everyone converges on a punter
    }
}

TEST_F(RunPlay, HandOffAtItsDistancesThenTheRunnerCarries) {
    s.loop->moveAll = true;
    SetUpAndSnap(s.plays->ifo_RBLead, s.plays->fourThree_baseMan);
    PlayerAI& qb = s.User(5);
    PlayerAI& rb = *s.play->handOffTarget;
    // A magnitude of 2 is the hand-off made at close range, with either sign; the pitch test below
    // requires a value that is neither 2 nor 0.
    ASSERT_EQ(std::abs(qb.anim->GetInteger(Hash("HandoffDirection"))), 2);
    for (int i = 0; i < PlayersManager::kSlots; ++i)
        for (PlayerAI* p : {&s.User(i), &s.Comp(i)}) p->velocity = 0.0f;
    // Stand-in for the computer offence: the quarterback goes to meet his runner.
    s.loop->beforeStep = [&] {
        // He is steered only while he has the ball, and his target is refreshed on each step
        // because the runner keeps moving.
        if (s.players->ballHolderScript.get() == &qb) {
            qb.velocity = 1.0f;
            qb.target = rb.trans->position();
        }
        rb.velocity = 1.0f;
        // Straight up the field: his own x, and a z that lies 20 beyond the ball's spot at 20.
        rb.target = plat::Vector3(rb.trans->position().x, 0, 40);
    };
    ASSERT_TRUE(s.RunUntil([&] { return s.players->ballHolderScript.get() == &qb; }, 30));
    // Taken before the exchange, so the booking is checked as a difference of one.
    const int rushesBefore = TeamStats::Get(s.stats->userTeamStats.rushes, rb.indexOnTeam);
    // -1 means not seen yet. A distance cannot be negative, so the later checks for at least 0
    // prove that the flag was raised at all.
    float primedAt = -1, handAt = -1;
    const bool handedOff = s.RunUntil([&] {
        // The test for a negative value keeps the first reading; without it the distance would be
        // overwritten as the two close in, and the limits below would prove nothing.
        if (primedAt < 0 && rb.anim->GetBool(Hash("TakeHandoff"))) primedAt = Dist(qb, rb);
        if (handAt < 0 && qb.anim->GetBool(Hash("HandBall"))) handAt = Dist(qb, rb);
        return s.players->ballHolderScript.get() == &rb;
    }, 400);
    ASSERT_TRUE(handedOff) << "quarterback " << Dist(qb, rb) << " from the runner";
    EXPECT_GE(primedAt, 0.0f);
    EXPECT_LT(primedAt, 1.5f + 0.1f);  // within the step that crosses 1.5
    EXPECT_GE(handAt, 0.0f);
    // Same allowance as above: a first reading of 1.25 passes, one of 1.35 fails.
    EXPECT_LT(handAt, 1.2f + 0.1f);
    EXPECT_EQ(TeamStats::Get(s.stats->userTeamStats.rushes, rb.indexOnTeam), rushesBefore + 1);
    // Set by a hand-off as well as by a pass, so it does not tell the two apart.
    EXPECT_TRUE(s.players->ballThrown);
    EXPECT_TRUE(s.players->convergeOnBall);
    EXPECT_FALSE(rb.anim->GetBool(Hash("TakeHandoff")));
    EXPECT_FALSE(qb.anim->GetBool(Hash("HasBall")));
    EXPECT_EQ(s.match->ballState, BallState::Held);
    EXPECT_FALSE(s.match->turnover);
    const plat::Object* hand = s.ball->Transform()->parent();
    EXPECT_TRUE(hand == rb.rightHandFinger.get() || hand == rb.rightHand.get());  // in the arm once he runs
    // The runner keeps it: no second hand-off, no second booking.
    s.t->RunFrames(60);
    EXPECT_EQ(s.players->ballHolderScript.get(), &rb);
    EXPECT_EQ(TeamStats::Get(s.stats->userTeamStats.rushes, rb.indexOnTeam), rushesBefore + 1);
}

TEST_F(RunPlay, APitchFliesFromThePitchClipOntoTheMovingRunnerWithoutTheApproach) {
    s.loop->moveAll = true;
    SetUpAndSnap(s.plays->ifo_pitchStrong, s.plays->fourThree_baseMan);
    PlayerAI& qb = s.User(5);
    PlayerAI& rb = *s.play->handOffTarget;
    ASSERT_NE(std::abs(qb.anim->GetInteger(Hash("HandoffDirection"))), 2);
    ASSERT_NE(qb.anim->GetInteger(Hash("HandoffDirection")), 0);
    for (int i = 0; i < PlayersManager::kSlots; ++i)
        for (PlayerAI* p : {&s.User(i), &s.Comp(i)}) p->velocity = 0.0f;
    s.loop->beforeStep = [&] {
        // The target is always 5 across and 2 ahead of where he is now, so he never reaches it and
        // is still running when the ball comes. Nobody steers the quarterback here, so the ball
        // has to cover the gap.
        rb.velocity = 1.0f;
        rb.target = plat::Vector3(rb.trans->position().x + 5.0f, 0, rb.trans->position().z + 2.0f);
    };
    bool tossed = false;
    const bool caught = s.RunUntil([&] {
        // Latched, because the flag is down again by the time the runner has the ball.
        tossed = tossed || s.ball->toss;
        // Checked on every poll, so the hand-off pose may not appear even for a moment on the way.
        EXPECT_FALSE(rb.anim->GetBool(Hash("TakeHandoff")));
        return s.players->ballHolderScript.get() == &rb;
    }, 200);
    ASSERT_TRUE(caught);
    EXPECT_TRUE(tossed);
    EXPECT_FALSE(s.ball->toss);
    // An absolute count works here because the scene, and with it the statistics, is new for this
    // test.
    EXPECT_EQ(TeamStats::Get(s.stats->userTeamStats.rushes, rb.indexOnTeam), 1);
    EXPECT_FLOAT_EQ(s.ball->ballCollider->radius, s.ball->normalColliderSize);
}

TEST_F(RunPlay, ClipEventsOutsideALivePlayOrOfAnInterruptedClipDoNothing) {
    // The first row is the control: it shows that the same steps do release a pass, which gives
    // the other two rows their meaning.
    const struct {
        const char* what;
        bool endPlay;      // the play ends before the event
        bool interrupt;    // a tackle cuts the clip short
    } cases[] = {
        {"throw in time", false, false},
        {"throw after the play ended", true, false},
        {"throw clip cut short by a tackle", false, true},
    };
    for (const auto& c : cases) {
        SetUpAndSnap(s.plays->sho_floodRight, s.plays->dime_baseMan);
        PlayerAI& qb = s.User(5);
        ASSERT_TRUE(s.RunUntil([&] { return s.players->ballHolderScript.get() == &qb; }, 30)) << c.what;
        // Without this the attempt booked by the first row would still be counted in the other
        // two.
        s.stats->userTeamStats = TeamStats();
        s.players->passDestination = plat::Vector3(5, 0, 30);
        s.players->recTarget = nullptr;
        // Starts the throw through the animator alone; the destination was set by hand above, so
        // no player input is involved.
        qb.anim->SetBool(Hash("ThrowBall"), true);
        s.t->RunFrames(5);  // into the throw, before its release
        if (c.endPlay) s.play->playActive = false;
        if (c.interrupt) qb.anim->SetInteger(Hash("TackleType"), 1);
        s.t->RunFrames(60);
        const bool thrown = !c.endPlay && !c.interrupt;
        EXPECT_EQ(s.players->ballThrown, thrown) << c.what;
        EXPECT_EQ(TeamStats::Get(s.stats->userTeamStats.qbAtt, qb.indexOnTeam), thrown ? 1 : 0) << c.what;
        // Compares two truths: after a throw the quarterback must no longer be the holder,
        // otherwise he must still be.
        EXPECT_EQ(s.players->ballHolder.get() == qb.object(), !thrown) << c.what;
        // The animator lives on into the next round, where a leftover tackle or throw flag would
        // disturb the new snap.
        qb.anim->SetInteger(Hash("TackleType"), 0);
        qb.anim->SetBool(Hash("ThrowBall"), false);
    }
}

TEST_F(RunPlay, LateHandOffAndKickReleasesBookNothing) {
    SetUpAndSnap(s.plays->ifo_RBLead, s.plays->fourThree_baseMan);
    PlayerAI& qb = s.User(5);
    ASSERT_TRUE(s.RunUntil([&] { return s.players->ballHolderScript.get() == &qb; }, 30));
    s.play->playActive = false;
    // Calls the releases directly, as a late clip event would. With the play inactive they must
    // leave the count, the holder and the ball state as they were.
    qb.ExecuteHandoff(0);
    qb.ExecuteKick();
    EXPECT_EQ(TeamStats::Get(s.stats->userTeamStats.rushes, s.play->handOffTarget->indexOnTeam), 0);
    EXPECT_FALSE(s.players->ballThrown);
    EXPECT_EQ(s.players->ballHolderScript.get(), &qb);
    EXPECT_EQ(s.match->ballState, BallState::Held);
}

}  // namespace
}  // namespace kestrune
