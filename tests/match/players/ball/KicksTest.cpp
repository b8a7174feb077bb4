// Kicks released by the kicker's clip: where computer kickoffs, punts and onside kicks are
// aimed and that they come down there, the returner and the coverage; human kicks from the
// meter; the holder's hand.
#include <gtest/gtest.h>

#include "BallFixture.h"

namespace kestrune {
namespace {

using test::Hash;

// Drives whole kicks through the scene and checks that aim, player placement and flight agree.
// KickFrom sets up the play, lets the stance settle, snaps and runs until ballThrown turns true,
// the moment at which passDestination is read. Landing then runs the same flight on with the
// players deactivated and returns where the ball came down, so checks on the moment of release
// stand before it. The field goal tests place the meter's bars by hand and call ExecuteKick
// themselves. Loops within a test reuse one scene, so each pass sets up its play again.
class Kicks : public ::testing::Test {
protected:
    // Sets up `off` for the kicking side and runs until the kicker's clip releases the kick.
    bool KickFrom(float ballOn, const PlayDataOff& off, const PlayDataDef& def, bool userKicks) {
        s.match->ballOn = ballOn;
        s.match->ballOnHash = 0.0f;
        // Compares addresses, not contents: the flag is set only when the caller passes the
        // scene's own spc_onsideKick, not a copy of it. Because it is assigned on each call, an
        // onside kick leaves nothing behind for the next kick.
        s.match->onsideKick = &off == &s.plays->spc_onsideKick;
        s.SetUpScrimmage(off, def, userKicks);
        // SetUpScrimmage has just laid the ball at rest beside the hash, so the tee must come
        // after it.
        if (s.play->playType == PlayType::Kickoff) s.match->PlaceBallOnTee();
        s.t->RunFrames(100);  // last play's kick motion ends and the stance is taken
        s.SnapPlay();
        // The set-up cleared ballThrown, so true here belongs to this kick and not to the previous
        // one. False means no release within 200 frames.
        return s.RunUntil([&] { return s.players->ballThrown; }, 200);
    }

    // Where the free ball first comes down through height 1, with nobody in its way.
    std::optional<plat::Vector3> Landing() {
        s.players->DeactivatePlayers();
        plat::Vector3 prev = s.BallPos();
        for (int i = 0; i < 400; ++i) {
            s.t->RunFrame();
            const plat::Vector3 now = s.BallPos();
            // The crossing falls between two frames and is interpolated: from height 1.3 to 0.8 it
            // lies 0.3 / 0.5 = 0.6 of the way along. The divisor is above zero because prev.y is
            // at least 1 and now.y is below 1. A ball on its way up from the ground does not match
            // until it has been above 1.
            if (prev.y >= 1.0f && now.y < 1.0f && now.y < prev.y) return prev + (now - prev) * ((prev.y - 1.0f) / (prev.y - now.y));
            prev = now;
        }
        // Not down within 400 frames; callers assert on the result before reading it.
        return std::nullopt;
    }

    test::BallScene s;
};

TEST_F(Kicks, ComputerKicksAreAimedByThePowerDrawAndComeDownThere) {
    const struct {
        const char* what;
        float ballOn;
        const PlayDataOff& off;
        const PlayDataDef& def;
        float divisor;  // depth = P / divisor (onside: its own rule)
        float xMin, xMax;
    } cases[] = {
        {"kickoff", 16.8f, s.plays->spc_kickoffMid, s.plays->dspc_kickRetMid, 3.0f, -8, 8},
        {"onside kick", 16.8f, s.plays->spc_onsideKick, s.plays->dspc_kickRetOnside, 0, 2.1f, 6.1f},
        {"punt from own 15", 15.0f, s.plays->spc_puntProtect, s.plays->dspc_puntReturnLeft, 3.75f, -8, 8},
    };
    for (const auto& c : cases) {
        for (uint64_t seed : {3u, 11u}) {
            // Seeding before the set-up starts the whole kick from a known random state, so each
            // case gets two repeatable draws.
            s.t->Seed(seed);
            ASSERT_TRUE(KickFrom(c.ballOn, c.off, c.def, false)) << c.what;
            const plat::Vector3 t = s.players->passDestination;
            const int kp = s.Comp(6).kickingPower;
            // Limits of the power P. With kickingPower 80 and userDifficulty 10, P lies between 80
            // and 89, which puts a kickoff 26.7 to 29.7 units deep (P / 3) and a punt 21.3 to 23.7
            // (P / 3.75).
            const float pMin = (kp + 90 - s.match->userDifficulty) * 0.5f, pMax = (kp + 98) * 0.5f;
            EXPECT_EQ(s.match->ballState, BallState::Kicked) << c.what;
            EXPECT_FALSE(s.players->ballHolder) << c.what;
            EXPECT_GE(t.x, c.xMin) << c.what;
            EXPECT_LE(t.x, c.xMax) << c.what;
            // A divisor of 0 marks the onside kick, whose depth follows the rule in the other
            // branch.
            if (c.divisor > 0) {
                EXPECT_GE(t.z - c.ballOn, pMin / c.divisor - 1e-3f) << c.what;
                EXPECT_LE(t.z - c.ballOn, pMax / c.divisor + 1e-3f) << c.what;
            } else {
                // Recovers P from x and then demands the matching z, which ties both coordinates
                // to one draw: x = 5 gives P = 80 and so a spot 3 + 2 = 5 units past the ball.
                const float p = (t.x - 1.0f) * 20.0f;  // onside: x = P / 20 + 1
                EXPECT_NEAR(t.z, c.ballOn + 3.0f + p / 40.0f, 1e-3f) << c.what;
                EXPECT_GE(p, pMin - 1e-3f);
                EXPECT_LE(p, pMax + 1e-3f);
            }
            if (s.play->playType == PlayType::Kickoff && !s.match->onsideKick) {
                EXPECT_EQ(s.User(9).trans->position(), t) << "the human's returner waits at the spot";
            }
            EXPECT_EQ(s.ball->Transform()->parent(), nullptr) << c.what << ": the kicker never has his own kick";
            // Onside, each slot runs at the spot itself; on the longer kicks only the depth is
            // shared, so x is left unchecked.
            for (int i = 0; i < PlayersManager::kSlots; ++i) {
                const plat::Vector3 cover = s.Comp(i).target;
                if (s.match->onsideKick)
                    EXPECT_EQ(cover, t) << c.what << " slot " << i;
                else
                    EXPECT_NEAR(cover.z, t.z, 1e-4f) << c.what << " slot " << i;
            }
            const plat::Vector3 marker = s.match->landingSpot->position();
            EXPECT_NEAR(marker.x, t.x, 1e-4f);
            EXPECT_NEAR(marker.z, t.z, 1e-4f);
            const auto landed = Landing();
            ASSERT_TRUE(landed.has_value()) << c.what;
            EXPECT_NEAR(landed->x, t.x, 0.1f) << c.what;
            EXPECT_NEAR(landed->z, t.z, 0.1f) << c.what;
        }
    }
}

TEST_F(Kicks, APuntFromMidfieldLosesPowerAimsForASidelineAndPlacesTheReturner) {
    for (uint64_t seed : {1u, 2u, 5u, 9u}) {
        s.t->Seed(seed);
        ASSERT_TRUE(KickFrom(30.0f, s.plays->spc_puntProtect, s.plays->dspc_puntReturnLeft, false));
        const plat::Vector3 t = s.players->passDestination;
        // The absolute value accepts either sideline.
        EXPECT_GE(std::fabs(t.x), 9.0f - 1e-4f);
        EXPECT_LE(std::fabs(t.x), 13.0f + 1e-4f);
        const int kp = s.Comp(6).kickingPower;
        const int d = s.match->difficulty;
        // From the 30 the punt loses between 40 - d and 40 + d of its power, so the smallest loss
        // belongs to the upper limit and the largest to the lower one. With kickingPower 80 and
        // both difficulties 10, P runs from 80 - 50 = 30 to 89 - 30 = 59, or 8 to 15.7 units.
        const float pMax = (kp + 98) * 0.5f - (40.0f - d);
        const float pMin = (kp + 90 - s.match->userDifficulty) * 0.5f - (40.0f + d);
        EXPECT_GE(t.z - 30.0f, pMin / 3.75f - 1e-3f);
        EXPECT_LE(t.z - 30.0f, pMax / 3.75f + 1e-3f);
        const plat::Vector3 at = s.User(9).trans->position();
        // A spot at z 45 puts the returner at 43.1 with the same x; a spot at z 40 puts him just
        // behind it, at 40.1.
        const plat::Vector3 expected = t.z >= 43.1f ? plat::Vector3(t.x, 0, 43.1f) : t + plat::Vector3(0, 0, 0.1f);
        EXPECT_NEAR(at.x, expected.x, 1e-4f);
        EXPECT_NEAR(at.z, expected.z, 1e-4f);
        // A yaw of 180 faces down the field toward the kicker.
        EXPECT_NEAR(s.User(9).trans->rotation().eulerAngles().y, 180.0f, 0.01f);
        const auto landed = Landing();
        ASSERT_TRUE(landed.has_value());
        EXPECT_NEAR(landed->x, t.x, 0.1f);  // out of play or not, it comes down where it was aimed
        EXPECT_NEAR(landed->z, t.z, 0.1f);
    }
}

TEST_F(Kicks, APuntReceivedDeepPlacesTheReturnerAt43NeverDeeper) {
    for (uint64_t seed : {4u, 8u}) {
        s.t->Seed(seed);
        s.match->userDifficulty = 10;
        s.match->ballOn = 20.0f;
        // The steps of KickFrom are spelled out because kickingPower has to be set between the
        // set-up and the snap.
        s.SetUpScrimmage(s.plays->spc_puntProtect, s.plays->dspc_puntReturnLeft, false);
        s.Comp(6).kickingPower = 99;  // P from 89.5 to 98: 23.9 to 26.1 units from the 20
        s.t->RunFrames(100);  // last play's kick motion ends and the stance is taken
        s.SnapPlay();
        ASSERT_TRUE(s.RunUntil([&] { return s.players->ballThrown; }, 200));
        const plat::Vector3 t = s.players->passDestination;
        // Precondition of the checks below. The weakest draw, (99 + 90 - 10) / 2 = 89.5, already
        // carries to 20 + 23.9 = 43.9.
        ASSERT_GE(t.z, 43.1f);
        EXPECT_NEAR(s.User(9).trans->position().z, 43.1f, 1e-4f);
        EXPECT_NEAR(s.User(9).trans->position().x, t.x, 1e-4f);
    }
}

TEST_F(Kicks, AHumanFieldGoalFollowsTheMeter) {
    const struct {
        float aimX, powerY;
        float hash;
    } cases[] = {{0, 165, 0}, {55, 165, 1.2f}, {-55, 270, -1.5f}, {27.5f, 60, 0}};
    for (const auto& c : cases) {
        s.match->ballOnHash = c.hash;
        s.match->ballOn = 30.0f;
        s.SetUpScrimmage(s.plays->spc_fieldGoal, s.plays->dspc_fgBlock, true);
        s.t->RunFrames(30);
        s.SnapPlay();
        ASSERT_TRUE(s.RunUntil([&] { return s.players->ballHolderScript.get() != nullptr; }, 60));
        EXPECT_EQ(s.ball->Transform()->parent(), s.User(5).leftHandFinger.get()) << "the holder's left hand";
        s.kick->Activate();
        // No frame runs between placing the bars and ExecuteKick, so the kick is worked out from
        // exactly these positions.
        s.kick->powerBar->localPosition = {0, c.powerY, 0};
        s.kick->aimBar->localPosition = {c.aimX, 365, 0};
        s.kick->kickState = 3;
        s.players->ExecuteKick();
        // Bar heights 60, 165 and 270 give 0, 50 and 100; the floor lifts the lowest to 5.
        const float power = std::max(5.0f, (c.powerY - 60) / 2.1f);
        // The meter counts twice as much as the kicker: kickingPower 80 with power 50 gives 180 /
        // 3 = 60, a kick 16 units deep.
        const float p = (s.User(6).kickingPower + 2 * power) / 3.0f;
        const plat::Vector3 t = s.players->passDestination;
        (void)t;
        EXPECT_EQ(s.match->ballState, BallState::Kicked);
        EXPECT_EQ(s.kick->GetKickState(), 0);
        EXPECT_FALSE(s.match->IsKick());
        EXPECT_FLOAT_EQ(s.ball->passAngle, 60.0f);
        const auto landed = Landing();
        ASSERT_TRUE(landed.has_value());
        // A full aim of 55 shifts the landing 10 units sideways, added to the hash: 10 + 1.2 =
        // 11.2.
        EXPECT_NEAR(landed->x, c.aimX / 55.0f * 10.0f + c.hash, 0.1f);
        EXPECT_NEAR(landed->z, 30.0f + p / 3.75f, 0.1f);
    }
}


TEST_F(Kicks, FieldGoalsReachTheGoalPlaneOverTheBarOrComeDownShort) {
    const struct {
        const char* what;
        float ballOn;
        float powerY, aimX;
        bool reachesPlane;  // crosses z 53 before it is down to 0.2
        bool good;          // and there above 1.6, inside x +-1.56
    } cases[] = {
        {"full power, centred, from 30", 30, 270, 0, true, true},
        {"full power, aimed wide, from 30", 30, 270, 55, true, false},
        {"weak kick from 30", 30, 60, 0, false, false},
        {"half power from a kicked try", 40.8f, 165, 0, true, true},
    };
    for (const auto& c : cases) {
        s.match->ballOnHash = 0.0f;
        s.match->ballOn = c.ballOn;
        s.SetUpScrimmage(s.plays->spc_fieldGoal, s.plays->dspc_fgBlock, true);
        s.t->RunFrames(30);
        s.SnapPlay();
        ASSERT_TRUE(s.RunUntil([&] { return s.players->ballHolderScript.get() != nullptr; }, 60)) << c.what;
        s.kick->Activate();
        s.kick->powerBar->localPosition = {0, c.powerY, 0};
        s.kick->aimBar->localPosition = {c.aimX, 365, 0};
        s.players->ExecuteKick();
        // Deactivated before the first frame of flight, so no player can touch the ball.
        s.players->DeactivatePlayers();
        bool plane = false, good = false;
        plat::Vector3 prev = s.BallPos();
        for (int i = 0; i < 400 && !plane; ++i) {
            s.t->RunFrame();
            const plat::Vector3 now = s.BallPos();
            if (now.z >= 53.0f) {
                // The ball can pass the plane between frames, so its height and x are interpolated
                // at z 53: from 52.6 to 53.1 that is 0.8 of the step.
                const plat::Vector3 at = prev + (now - prev) * ((53.0f - prev.z) / (now.z - prev.z));
                plane = true;
                good = at.y >= 1.6f && std::fabs(at.x) < 1.56f;
            } else if (now.y <= 0.2f && now.y < prev.y) {
                // The condition also asks for a falling ball, since one just leaving the ground
                // may be below 0.2 too.
                break;  // down short of the plane
            }
            prev = now;
        }
        EXPECT_EQ(plane, c.reachesPlane) << c.what;
        EXPECT_EQ(good, c.good) << c.what;
    }
}

}  // namespace
}  // namespace kestrune
