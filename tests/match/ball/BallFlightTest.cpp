// The ball's flight: launches land on their aim point, the pass and kick angles, what a launch
// records, a pitch homing on a moving runner, and the ball's body table.
#include <gtest/gtest.h>

#include <cmath>

#include "match/players/ball/BallFixture.h"

namespace kestrune {
namespace {

// Flies the ball of a BallScene with the players switched off, so that no body gets in its way
// unless a test turns a player back on.
class BallFlight : public ::testing::Test {
protected:
    BallFlight() { s.players->DeactivatePlayers(); }

    // Frees the ball at `from`, as a launch out of a hand would find it.
    void Release(plat::Vector3 from) {
        s.ball->PlaceAtRest(from, {0, 0, 0});
        s.ball->Transform()->localScale = plat::Vector3(0.8f, 0.8f, 0.8f);
    }

    // Where the ball first comes down through height 1 (interpolated between steps).
    std::optional<plat::Vector3> Landing(int limit = 400) {
        plat::Vector3 prev = s.BallPos();
        for (int i = 0; i < limit; ++i) {
            s.t->RunFrame();
            const plat::Vector3 now = s.BallPos();
            // NaN compares false with everything, so without this exit a broken launch would run
            // on to the step limit.
            if (!std::isfinite(now.x) || !std::isfinite(now.y) || !std::isfinite(now.z)) return std::nullopt;
            // Only a step from height 1 or more to below it counts, so a kick released at 0.15 is
            // not taken as landed on its way up.
            if (prev.y >= 1.0f && now.y < 1.0f && now.y < prev.y) {
                // The share of the step spent above height 1: falling from 1.3 to 0.8 gives 0.3 /
                // 0.5 = 0.6, so the point lies six tenths of the way from prev to now.
                const float k = (prev.y - 1.0f) / (prev.y - now.y);
                return prev + (now - prev) * k;
            }
            prev = now;
        }
        return std::nullopt;
    }

    test::BallScene s;
};

TEST_F(BallFlight, LaunchesComeDownOnTheirAimPointForEveryAngleDistanceAndReleaseHeight) {
    const float angles[] = {10, 15, 23.25f, 31, 45, 60};
    const float distances[] = {1.5f, 3, 6, 12, 24, 33};
    const float heights[] = {1.0f, 1.6f, 2.2f};  // at, and above, the aim height of 1
    for (float angle : angles)
        for (float d : distances)
            for (float h : heights) {
                const plat::Vector3 from(2.0f, h, 10.0f);
                // 0.6 and 0.8 are the sides of a right triangle with hypotenuse 1, so the ground
                // distance is exactly d: for d = 6 the target is 3.6 across and 4.8 along. The -h
                // puts it on the ground, while Landing() measures where the ball passes height 1.
                const plat::Vector3 target = from + plat::Vector3(d * 0.6f, -h, d * 0.8f);
                Release(from);
                s.ball->LaunchAt(target, angle);
                EXPECT_TRUE(std::isfinite(s.ball->passVelocity));
                const auto landed = Landing();
                ASSERT_TRUE(landed.has_value()) << angle << " deg, " << d << " units from " << h;
                EXPECT_NEAR(landed->x, target.x, 0.05f) << angle << " deg, " << d << " units from " << h;
                EXPECT_NEAR(landed->z, target.z, 0.05f) << angle << " deg, " << d << " units from " << h;
            }
}

TEST_F(BallFlight, AnAimTheAngleCannotReachStillGivesAFiniteLaunch) {
    // At 10 degrees the line from height 0.1 climbs 2 * tan 10 = 0.35 in two units, to 0.45, so no
    // speed can bring it to the aim height of 1. The target straight below has a ground distance
    // of 0.
    const struct {
        const char* what;
        plat::Vector3 from, target;
        float angle;
    } cases[] = {
        {"aim above the launch line", {0, 0.1f, 0}, {0, 0, 2}, 10},
        {"target straight below", {0, 1.6f, 0}, {0, 0, 0}, 30},
        {"short pass released high", {0, 1.6f, 0}, {0, 0, 3}, 10},
    };
    for (const auto& c : cases) {
        Release(c.from);
        const plat::Vector3 v = s.ball->BallisticVel(c.target, c.angle);
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << c.what;
        EXPECT_TRUE(std::isfinite(s.ball->passVelocity)) << c.what;
        // A finite but huge speed would pass the checks above, so the size is bounded as well.
        EXPECT_LE(v.magnitude(), 60.0f) << c.what;
    }
}

TEST_F(BallFlight, PassAnglesByDistanceKindAndPlay) {
    // Lobs from 12 units up follow 15 + distance / 1.5: 24 gives 15 + 16 = 31, and a bullet takes
    // three quarters of that, 23.25. The 6-unit lob sits 6 below its 19, no row goes under 10, and
    // both run rows give 15 whatever the distance or kind.
    const struct {
        float passD;
        bool bullet, run;
        float angle;
    } cases[] = {
        {6, false, false, 13},     {6, true, false, 10},  // 14.25 - 6 = 8.25, raised to 10
        {24, false, false, 31},    {24, true, false, 23.25f},
        {12, false, false, 23},    {12, true, false, 17.25f},
        {3, false, false, 10},     {40, false, false, 15 + 40 / 1.5f},
        {6, false, true, 15},      {24, true, true, 15},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(BallScript::PassAngle(c.passD, c.bullet, c.run), c.angle, 1e-4f)
            << c.passD << (c.bullet ? " bullet" : " lob") << (c.run ? " on a run play" : "");
}

TEST_F(BallFlight, AThrowRecordsItsPassAndHeadingAndLeavesTheBallFreeAtFlightScale) {
    // Headings turn from +z toward +x: seen from the release point (0, 1.5, 20), a target at (10,
    // 0, 20) lies straight along +x and gives 90.
    const struct {
        plat::Vector3 target;
        float heading;
    } cases[] = {{{0, 0, 30}, 0}, {{10, 0, 20}, 90}, {{0, 0, 10}, 180}, {{-10, 0, 20}, 270}};
    for (const auto& c : cases) {
        // Has to come before the throw, since the pass angle checked below is the one for a pass
        // play and a run play has its own.
        s.play->playType = PlayType::Pass;
        Release({0, 1.5f, 20});
        s.ball->throwBall(c.target, 10.0f, true);
        EXPECT_EQ(s.ball->passTarget, c.target);
        EXPECT_FLOAT_EQ(s.ball->passDist, 10.0f);
        EXPECT_NEAR(s.ball->passAngle, BallScript::PassAngle(10, true, false), 1e-4f);
        // Folds the difference into -180 to 180, so a heading of 359.995 against 0 counts as
        // -0.005 and not as almost a full turn.
        EXPECT_NEAR(std::fmod(s.ball->ballRotation - c.heading + 360.0f + 180.0f, 360.0f) - 180.0f, 0.0f, 0.01f);
        // The fold above would accept 360 for 0 or -90 for 270, so the range is checked on its
        // own.
        EXPECT_GE(s.ball->ballRotation, 0.0f);
        EXPECT_LT(s.ball->ballRotation, 360.0f);
        EXPECT_GT(s.ball->passVelocity, 0.0f);
        plat::Rigidbody* body = s.ball->Body();
        EXPECT_FALSE(body->isKinematic);
        EXPECT_TRUE(body->useGravity);
        EXPECT_TRUE(body->detectCollisions);
        EXPECT_EQ(s.ball->Transform()->localScale, plat::Vector3(0.8f, 0.8f, 0.8f));
    }
}

TEST_F(BallFlight, KicksLeaveAtSixtyDegreesAndOnsideKicksAtTwenty) {
    for (bool onside : {false, true}) {
        s.match->onsideKick = onside;
        Release({0, 0.15f, 16.8f});
        s.ball->kickBall({0, 0, 40});
        EXPECT_FLOAT_EQ(s.ball->passAngle, onside ? 20.0f : 60.0f);
        // Read before Landing() runs any steps, because gravity turns the velocity downward from
        // then on.
        const plat::Vector3 v = s.ball->Body()->velocity;
        const float launch = std::atan2(v.y, std::hypot(v.x, v.z)) * plat::Mathf::Rad2Deg;
        EXPECT_NEAR(launch, onside ? 20.0f : 60.0f, 0.5f);  // half a step of gravity added
        const auto landed = Landing();
        ASSERT_TRUE(landed.has_value());
        EXPECT_NEAR(landed->z, 40.0f, 0.05f);
    }
}

TEST_F(BallFlight, APassInFlightPointsAboveItsTargetAndSinksOntoIt) {
    s.play->playType = PlayType::Pass;
    s.match->SetBallState(BallState::PassInAir);
    Release({0, 1.5f, 10});
    s.ball->throwBall({0, 0, 30}, 20.0f, false);
    s.t->RunFrame();
    // The vertical part of the forward vector is the sine of the nose's pitch, so the 0.1 below is
    // close to 6 degrees up.
    const float pitchEarly = s.ball->Transform()->forward().y;
    EXPECT_GT(pitchEarly, 0.1f);  // nose up toward a point above the target
    // Two units short of the target at z 30 the ball is still in flight, but its nose must already
    // have come down.
    ASSERT_TRUE(s.RunUntil([&] { return s.BallPos().z > 28.0f; }, 200));
    EXPECT_LT(s.ball->Transform()->forward().y, pitchEarly);
}

TEST_F(BallFlight, APitchHomesAtTenUnitsASecondOntoAMovingRunnerAndRisesToHandHeight) {
    s.SetUpScrimmage(s.plays->ifo_pitchStrong, s.plays->fourThree_baseMan, true);
    // Read after the scrimmage is set up, since the chosen play decides who the target is.
    PlayerAI& runner = *s.play->handOffTarget;
    for (int i = 0; i < PlayersManager::kSlots; ++i)
        if (&s.User(i) != &runner) s.User(i).object()->SetActive(false);
    s.players->DeactivatePlayers();
    // Switched on last, as DeactivatePlayers would otherwise leave the runner off with the rest.
    runner.object()->SetActive(true);
    s.play->playActive = true;
    runner.trans->SetPosition({4, 0, 12});
    runner.trans->SetRotation(plat::Quaternion::Euler(0, 90, 0));
    runner.rigidbd->isKinematic = true;  // moved by hand below
    Release({0, 1.0f, 16});
    s.ball->tossBall(&runner);
    EXPECT_EQ(s.match->ballState, BallState::InTransit);
    EXPECT_TRUE(s.ball->toss);
    EXPECT_FALSE(s.ball->Body()->useGravity);
    float lastY = s.BallPos().y;
    int steps = 0;
    while (s.players->ballHolderScript.get() != &runner && steps < 150) {
        runner.trans->SetPosition(runner.trans->position() + plat::Vector3(0.06f, 0, 0));  // 3 units a second
        s.t->RunFrame();
        ++steps;
        // The checks below hold for a ball in flight; in the step of the catch it is already in
        // the runner's hand.
        if (s.players->ballHolderScript.get() == &runner) break;
        EXPECT_NEAR(s.ball->Body()->velocity.magnitude(), 10.0f, 1e-3f) << steps;
        EXPECT_LE(s.BallPos().y, 1.2f + 1e-4f);
        // The climb is at most 0.15 a step up to hand height: from 1.0 the expected heights are
        // 1.15 and then 1.2.
        EXPECT_NEAR(s.BallPos().y, std::min(1.2f, lastY + 0.15f), 0.35f) << steps;
        lastY = s.BallPos().y;
    }
    EXPECT_EQ(s.players->ballHolderScript.get(), &runner) << "after " << steps << " steps";
    // The runner starts 5.7 units away, which is 28 steps at 0.2 units a step if it stood still;
    // the bound leaves room for it running away from the ball.
    EXPECT_LT(steps, 60);
    EXPECT_FALSE(s.ball->toss);
    EXPECT_EQ(s.match->ballState, BallState::Held);
}

TEST(BallTable, ReadsTheShippedTableAndRefusesBrokenLines) {
    // A line is a name and a number, and # starts a comment, either alone or after the value. Drag
    // may be 0 but mass may not; a missing value, text, a negative drag and nan are refused.
    const struct {
        const char* text;
        bool ok;
        float mass;
    } cases[] = {
        {"mass 0.5\ndrag 0\n", true, 0.5f},
        {"# comment\nmass 0.42  # a real ball\nsnapReach 7.5\n", true, 0.42f},
        {"mass\n", false, 0},
        {"mass abc\n", false, 0},
        {"mass 0\n", false, 0},
        {"drag -1\n", false, 0},
        {"radius nan\n", false, 0},
    };
    for (const auto& c : cases) {
        const auto r = BallScript::ParseBody(c.text);
        EXPECT_EQ(r.ok(), c.ok) << c.text;
        // The mass of a refused row is a filler, so it is compared only where a table was expected
        // and read.
        if (r.ok() && c.ok) {
            EXPECT_FLOAT_EQ(r.value().mass, c.mass) << c.text;
        }
    }
}

}  // namespace
}  // namespace kestrune
