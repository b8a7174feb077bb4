// Passing: the receiver who runs to the ball, a release with nobody to run to it, the spot of
// a pass at a receiver, the circle's size, and throw requests that may not start.
#include <gtest/gtest.h>

#include "BallFixture.h"
#include "ui/MatchUIManager.h"

namespace kestrune {
namespace {

using test::Hash;

// Checks throwing decisions by placing players by hand and calling the manager's methods directly.
// The constructor plays a real snap until slot 5, the quarterback, holds the ball at the 20, then
// deactivates the players so that they stay where a test puts them. From there the tests take the
// steps apart: choosing the spot, starting the throw, releasing it and picking the receiver who
// runs to it. Each test gets a fresh scene, but the cases inside one share it and overwrite what
// they need.
class Passing : public ::testing::Test {
protected:
    Passing() {
        s.match->ballOn = 20.0f;
        s.SetUpScrimmage(s.plays->sho_floodRight, s.plays->dime_baseMan, true);
        s.t->RunFrames(30);
        s.SnapPlay();
        // Fatal assertions cannot be used in a constructor, so a failed snap is reported here and
        // the test body still runs.
        EXPECT_TRUE(s.RunUntil([&] { return s.players->ballHolderScript.get() == &s.User(5); }, 40));
        s.players->DeactivatePlayers();  // placed by hand below
    }
    test::BallScene s;
};

TEST_F(Passing, TheNearestRouteRunnerOfSlotsSixToTenRunsToTheBall) {
    const struct {
        const char* what;
        // Only 0 counts as a route runner; 1, 2 and 3 are each skipped.
        std::array<int, 5> blockType;  // slots 6..10
        std::array<float, 5> x;        // all at z 30
        int expected;
    } cases[] = {
        {"nearest wins", {0, 0, 0, 0, 0}, {-8, -4, 1, 6, 9}, 8},
        {"a tie goes to the lower slot", {0, 0, 0, 0, 0}, {-8, -1, 1, 6, 9}, 7},
        {"blockers are skipped", {0, 0, 1, 3, 0}, {-8, -4, 0, 0.5f, 9}, 7},
        {"everyone blocks", {1, 1, 2, 3, 1}, {-8, -4, 0, 1, 9}, -1},
    };
    s.players->passDestination = {0, 0, 30};
    for (const auto& c : cases) {
        for (int i = 0; i < 5; ++i) {
            // Both values are written for all five slots in each case, so nothing of the previous
            // case remains.
            s.User(6 + i).blockType = c.blockType[i];
            s.User(6 + i).trans->SetPosition({c.x[i], 0, 30});
        }
        s.User(2).trans->SetPosition({0, 0, 30});  // a lineman on the spot never counts
        // The result is a slot number, or -1 when nobody is free to run. In the tie, slots 7 and 8
        // both stand 1 unit away and 7 wins; with slots 8 and 9 blocking, slot 7 wins from 4 units
        // although both blockers are closer.
        EXPECT_EQ(s.players->FindUserReceiver(s.players->curUserScriptRef), c.expected) << c.what;
    }
}

TEST_F(Passing, AReleaseWithEveryReceiverBlockingFliesToTheSpotAndSendsNobody) {
    for (int i = 6; i <= 10; ++i) s.User(i).blockType = 1;
    // With no intended receiver and five blockers there is nobody to send, yet the release must
    // still go through: the ball flies, the attempt is booked and the marker is shown.
    s.players->recTarget = nullptr;
    s.players->passDestination = {4, 0, 32};
    s.players->ExecuteThrow();
    EXPECT_TRUE(s.players->ballThrown);
    EXPECT_EQ(s.match->ballState, BallState::PassInAir);
    EXPECT_FALSE(s.players->passTarget);
    EXPECT_FALSE(s.players->ballHolder);
    EXPECT_EQ(TeamStats::Get(s.stats->userTeamStats.qbAtt, s.User(5).indexOnTeam), 1);
    EXPECT_EQ(s.User(5).blockType, 1);  // the passer now blocks
    EXPECT_TRUE(s.User(5).lookForBlockers);
    EXPECT_EQ(s.landing->trans->position(), plat::Vector3(4, 0, 32));
    EXPECT_FLOAT_EQ(s.landing->mat->color.a, 1.0f);
    // A second release in the same play books nothing more.
    s.players->ExecuteThrow();
    // Still 1: the attempt is counted per play and not per call.
    EXPECT_EQ(TeamStats::Get(s.stats->userTeamStats.qbAtt, s.User(5).indexOnTeam), 1);
}

TEST_F(Passing, ARouteRunnerIsSentToTheSpot) {
    for (int i = 6; i <= 10; ++i) {
        s.User(i).blockType = 0;
        // Slots 6 to 10 stand at x -10, -6, -2, 2 and 6. Slot 9 is about 1.1 from the spot, and
        // the next nearest, slot 10, about 3.6.
        s.User(i).trans->SetPosition({-10.0f + 4 * (i - 6), 0, 30});
    }
    s.players->recTarget = nullptr;
    s.players->passDestination = {2.5f, 0, 31};
    s.players->ExecuteThrow();
    EXPECT_EQ(s.players->passTarget.get(), s.User(9).object());
}

TEST_F(Passing, PassSpotsLeadTheReceiverStayOnTheFieldAndSpreadOnlyBeyondTheLine) {
    PlayerAI& qb = s.User(5);
    // The quarterback's place is the origin of the lead: a receiver at z 25 is 10 away, so a
    // bullet leads him by 3 and a lob by 3.6.
    qb.trans->SetPosition({0, 0, 15});
    qb.trans->SetRotation(plat::Quaternion::Euler(0, 0, 0));
    qb.throwingAccuracy = 99;
    s.match->userDifficulty = 7;
    PlayerAI& r = s.User(8);
    const struct {
        const char* what;
        plat::Vector3 at;
        // The receiver's facing gives the direction of the lead: 0 is upfield, 90 toward +x and
        // 270 toward -x.
        float yaw;
        bool bullet;
        // The expected spot without spread, after any pull back onto the field. For the receiver
        // at x 12 the distance is 15.6 and the lead 4.7, so 16.7 becomes 13.
        plat::Vector3 spot;
        bool spread;
    } cases[] = {
        {"behind the line: lead 1, no spread", {3, 0, 14}, 90, true, {4, 0, 14}, false},
        {"bullet leads 0.3 of the distance", {0, 0, 25}, 0, true, {0, 0, 28}, true},
        {"lob leads 0.36", {0, 0, 25}, 0, false, {0, 0, 28.6f}, true},
        {"pulled back to 52.5", {5, 0, 50}, 0, true, {5, 0, 52.5f}, true},
        {"pulled in to 13", {12, 0, 25}, 90, true, {13, 0, 25}, true},
        {"pulled in to -13", {-12, 0, 25}, 270, true, {-13, 0, 25}, true},
    };
    for (const auto& c : cases) {
        r.trans->SetPosition(c.at);
        r.trans->SetRotation(plat::Quaternion::Euler(0, c.yaw, 0));
        s.players->bulletPass = c.bullet;
        float worst = 0.0f;
        for (int i = 0; i < 200; ++i) {
            const plat::Vector3 p = s.players->GetPassLocation(r.object());
            EXPECT_EQ(p.y, 0.0f);
            // The largest miss of 200 draws serves both limits: above 0.05 shows that at least one
            // draw was spread, below 2.5 that none went further. Without spread it must stay at
            // practically zero.
            worst = std::max(worst, plat::Vector3::Distance(p, c.spot));
        }
        if (c.spread) {
            EXPECT_GT(worst, 0.05f) << c.what;
            EXPECT_LT(worst, 2.5f) << c.what;
        } else {
            EXPECT_LT(worst, 1e-4f) << c.what;
        }
    }
}

TEST_F(Passing, TheCircleGrowsOrShrinksTowardItsSizeAndStopsWithinAHalfTenth) {
    PlayerAI& qb = s.User(5);
    qb.trans->SetPosition({0, 0, 15});
    qb.trans->SetRotation(plat::Quaternion::Euler(0, 0, 0));
    qb.throwingAccuracy = 99;
    s.match->difficulty = 10;
    plat::Object* circle = s.players->passCircleTrans.get();
    circle->SetActive(true);
    circle->SetPosition({0, 0.15f, 25});  // 10 in front: S = 0.5 + 0.85
    circle->localScale = {0.2f, 0.0125f, 0.2f};
    // SetUpScrimmage left mouseDown false, so these calls resize the circle without starting a
    // throw. Growing from 0.2 to within 0.05 of 1.35 in 40 calls takes an average step of at least
    // 0.0275.
    for (int i = 0; i < 40; ++i) s.players->UsePassCircleToThrow();
    EXPECT_NEAR(circle->localScale.x, 1.35f, 0.05f);
    EXPECT_FLOAT_EQ(circle->localScale.x, circle->localScale.z);
    // Starts too large this time, so the size has to come down to the same value.
    circle->localScale = {4.0f, 0.0125f, 4.0f};
    for (int i = 0; i < 60; ++i) s.players->UsePassCircleToThrow();
    EXPECT_NEAR(circle->localScale.x, 1.35f, 0.05f);
    // The circle is now 10 behind the quarterback, which adds 4 x 0.15 = 0.6 to the 1.35.
    circle->SetPosition({0, 0.15f, 5});  // straight behind: + (14 - 10) x 0.15
    for (int i = 0; i < 40; ++i) s.players->UsePassCircleToThrow();
    EXPECT_NEAR(circle->localScale.x, 1.95f, 0.05f);
}

TEST_F(Passing, ThrowRequestsThatMayNotStart) {
    PlayerAI& qb = s.User(5);
    plat::Object* circle = s.players->passCircleTrans.get();
    {  // beyond the line the request waits
        circle->SetActive(true);
        // The line is at 20; passer and ball are both moved past it.
        qb.trans->SetPosition({0, 0, 21});
        s.ball->Transform()->SetPosition({0, 1, 21});
        s.players->mouseDown = true;
        s.players->UsePassCircleToThrow();
        EXPECT_FALSE(s.players->throwStarted);
        EXPECT_TRUE(s.players->mouseDown);
    }
    {  // a receiver button with nobody on it throws nothing
        circle->SetActive(false);
        plat::Object* hud = s.t->CreateObject("HUD");
        auto* ui = hud->AddComponent<MatchUIManager>();
        s.players->matchUIManager = ui;
        // Back behind the line, so a refusal here comes from the empty button and not from the
        // passer's place. Unlike the request beyond the line, this one is dropped: mouseDown ends
        // false.
        qb.trans->SetPosition({0, 0, 17});
        s.ball->Transform()->SetPosition({0, 1, 17});
        s.players->ThrowBallTo(3);
        s.players->UsePassCircleToThrow();
        EXPECT_FALSE(s.players->throwStarted);
        EXPECT_FALSE(s.players->mouseDown);
        EXPECT_FALSE(qb.anim->GetBool(Hash("ThrowBall")));
    }
    {  // from the circle: the throw starts toward a point inside it
        circle->SetActive(true);
        circle->SetPosition({3, 0.15f, 30});
        circle->localScale = {2.0f, 0.0125f, 2.0f};
        // The previous request was used up, so a new one is made. The quarterback is still at z
        // 17, where a throw may start.
        s.players->mouseDown = true;
        s.players->UsePassCircleToThrow();
        EXPECT_TRUE(s.players->throwStarted);
        EXPECT_FALSE(s.players->mouseDown);
        EXPECT_TRUE(s.players->bulletPass);
        // The scale is the circle's diameter, so 2.0 allows a point up to 1 unit from its centre.
        EXPECT_LE(plat::Vector3::Distance(s.players->passDestination, {3, 0.15f, 30}), 1.0f + 1e-4f);
        EXPECT_TRUE(qb.anim->GetBool(Hash("ThrowBall")));
        EXPECT_FALSE(circle->activeSelf());
    }
}

}  // namespace
}  // namespace kestrune
