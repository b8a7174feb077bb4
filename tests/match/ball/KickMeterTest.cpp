// The kick meter's stages, marker motion and the power and aim they yield, and the pass
// landing marker's fade.
#include <gtest/gtest.h>

#include "match/players/ball/BallFixture.h"

namespace kestrune {
namespace {

// Runs the meter through Activate and Press and reads the two markers, whose positions give the
// kick its power and aim. The players are off, so only the meter is at work.
class KickMeter : public ::testing::Test {
protected:
    KickMeter() { s.players->DeactivatePlayers(); }
    float PowerY() const { return s.kick->powerBar->localPosition.y; }
    float AimX() const { return s.kick->aimBar->localPosition.x; }
    void Steps(int n) { s.t->RunFrames(n); }
    test::BallScene s;
};

TEST_F(KickMeter, PowerRunsUpThirtyStepsTurnsAndFallsToTheFloorIn35) {
    s.kick->SetAimSpeed(80);
    s.kick->Activate();
    EXPECT_TRUE(s.match->IsKick());
    EXPECT_EQ(s.kick->GetKickState(), 1);
    EXPECT_FLOAT_EQ(PowerY(), 90.0f);
    EXPECT_NEAR(s.kick->GetKickPower(), 30.0f / 2.1f, 1e-4f);
    EXPECT_FALSE(s.kick->aimBar->activeSelf());
    // The marker moves 6 units a step between 60 and 270: 30 steps from 90 to the top, then 35 to
    // the floor. Power is (y - 60) / 2.1 but at least 5, so 96 gives 17.1 while 60 and 66 both
    // give 5.
    const struct {
        int steps;
        float y;
        // 1 is up and 2 is down. It changes in the very step that reaches an end, so the row at
        // 270 already shows 2.
        int dir;
        float power;
    } sequence[] = {{1, 96, 1, 36 / 2.1f}, {29, 270, 2, 100}, {1, 264, 2, 204 / 2.1f}, {34, 60, 1, 5}, {1, 66, 1, 5}};
    for (const auto& st : sequence) {
        Steps(st.steps);
        EXPECT_FLOAT_EQ(PowerY(), st.y) << st.steps;
        EXPECT_EQ(s.kick->dir, st.dir) << st.steps;
        EXPECT_NEAR(s.kick->GetKickPower(), st.power, 1e-4f) << st.steps;
    }
}

TEST_F(KickMeter, PowerAndAimFromMarkerPositions) {
    // Aim is x / 55, so 27.5 gives 0.5. A marker at 70 would give a power of 10 / 2.1 = 4.8 and is
    // raised to 5.
    const struct {
        float y, x;
        float power, aim;
    } cases[] = {{60, -55, 5, -1}, {165, 0, 50, 0}, {270, 55, 100, 1}, {70, 35, 5, 35 / 55.0f}, {81, 27.5f, 10, 0.5f}};
    for (const auto& c : cases) {
        s.kick->powerBar->localPosition = {0, c.y, 0};
        s.kick->aimBar->localPosition = {c.x, 365, 0};
        EXPECT_NEAR(s.kick->GetKickPower(), c.power, 1e-4f) << c.y;
        EXPECT_NEAR(s.kick->GetKickAngle(), c.aim, 1e-5f) << c.x;
    }
}

TEST_F(KickMeter, AimSweepsFromTheLeftFasterForStrongKicksAndBetweenItsEnds) {
    // The steps fit (112 - accuracy) / 10, times a factor that grows from 1 at the floor to 2.5 at
    // the top: 80 at half power gives 3.2 * 1.75 = 5.6.
    const struct {
        int accuracy;
        float powerY;
        float step;
    } cases[] = {{99, 60, 1.3f}, {99, 270, 3.25f}, {60, 60, 5.2f}, {60, 270, 13.0f}, {80, 165, 3.2f * 1.75f}};
    for (const auto& c : cases) {
        s.kick->SetAimSpeed(c.accuracy);
        s.kick->Activate();
        // Placed between the two calls, because Activate puts the marker at 90 and the sweep's
        // speed depends on the power reached.
        s.kick->powerBar->localPosition = {0, c.powerY, 0};
        s.kick->Press();
        EXPECT_EQ(s.kick->GetKickState(), 2);
        EXPECT_FLOAT_EQ(AimX(), -55.0f);
        EXPECT_TRUE(s.kick->aimBar->activeSelf());
        Steps(1);
        EXPECT_NEAR(AimX(), -55.0f + c.step, 1e-3f) << c.accuracy << " at " << c.powerY;
        float last = AimX();
        bool turned = false;
        // At the slowest, 1.3 a step, the 110 units across take 85 steps, so 200 are enough for a
        // turn in each case.
        for (int i = 0; i < 200; ++i) {
            Steps(1);
            EXPECT_GE(AimX(), -55.0f);
            EXPECT_LE(AimX(), 55.0f);
            if (AimX() < last) turned = true;
            last = AimX();
        }
        EXPECT_TRUE(turned);
        EXPECT_TRUE(s.kick->Press());
        EXPECT_EQ(s.kick->GetKickState(), 3);
        const float frozen = AimX();
        Steps(5);
        EXPECT_FLOAT_EQ(AimX(), frozen);  // released: the markers stay
        s.kick->Deactivate();
        EXPECT_EQ(s.kick->GetKickState(), 0);
        EXPECT_FALSE(s.match->IsKick());
    }
}

TEST_F(KickMeter, AnOnsideKickHasNoAimStageAndKeepsItsAim) {
    s.match->onsideKick = true;
    s.match->SetOnsideKickAngle();
    s.kick->SetAimSpeed(70);
    s.kick->Activate();
    EXPECT_TRUE(s.kick->aimBar->activeSelf());
    EXPECT_FLOAT_EQ(AimX(), 35.0f);
    Steps(10);
    // Ten steps of 6 from 90: the power marker runs as in other kicks while the aim stands still.
    EXPECT_FLOAT_EQ(PowerY(), 150.0f);
    EXPECT_TRUE(s.kick->Press());  // the first press releases the kick
    EXPECT_EQ(s.kick->GetKickState(), 3);
    EXPECT_FLOAT_EQ(AimX(), 35.0f);
    EXPECT_NEAR(s.kick->GetKickAngle(), 35.0f / 55.0f, 1e-5f);
}

TEST_F(KickMeter, StepsDoNothingWhileTheMeterIsHidden) {
    s.kick->Activate();
    s.kick->Deactivate();
    // Deactivate sets the stage to 0, so it is forced back; otherwise the stage and not the hidden
    // meter could be what holds the marker.
    s.kick->kickState = 1;
    const float y = PowerY();
    Steps(5);
    EXPECT_FLOAT_EQ(PowerY(), y);
}

TEST(LandingSpot, FadesPerFrameWhileItsClipPlaysAndRestartsOpaqueAtTheNextPass) {
    test::BallScene s;
    // Long enough that the clip does not end during the fades below.
    s.landing->anim.length = 10.0f;
    s.landing->ShowPassLocation({3, 0, 30});
    EXPECT_EQ(s.landing->trans->position(), plat::Vector3(3, 0, 30));
    EXPECT_FLOAT_EQ(s.landing->mat->color.a, 1.0f);
    s.t->RunFrames(10);
    EXPECT_NEAR(s.landing->mat->color.a, 1.0f - 10 * 0.038f, 1e-4f);
    s.landing->ShowPassLocation({-2, 0, 20});
    EXPECT_FLOAT_EQ(s.landing->mat->color.a, 1.0f);
    // 27 * 0.038 is 1.026, so the fade has to stop at 0 and not go below it.
    s.t->RunFrames(27);
    EXPECT_FLOAT_EQ(s.landing->mat->color.a, 0.0f);
    // A short clip stops the fade where it ended.
    s.landing->anim.length = 0.1f;
    s.landing->ShowPassLocation({0, 0, 25});
    s.t->RunFrames(20);
    const float left = s.landing->mat->color.a;
    // Uncut, 20 frames would leave 1 - 0.76 = 0.24; above 0.7 means that fewer than eight frames
    // faded.
    EXPECT_GT(left, 0.7f);
    EXPECT_LT(left, 1.0f);
    s.landing->Hide();
    EXPECT_EQ(s.landing->trans->position(), plat::Vector3(1000, 0, 0));
}

}  // namespace
}  // namespace kestrune
