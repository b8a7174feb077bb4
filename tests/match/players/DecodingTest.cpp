// Assignment decoding: waypoints by the side of the ball and the flip, the offensive set-up's
// kinds, speeds and costs, the defensive man, zone, rush and hold data, and a whole built-in
// play set up for the snap.
#include <gtest/gtest.h>

#include <vector>

#include "PlayersFixture.h"
#include "data/UniformManager.h"
#include "data/Uniform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshRenderer.h"

namespace kestrune {
namespace {

using Route = std::vector<int16_t>;
// The ball lies off the middle, so a target that left out the ball's own x would be half a unit
// wrong.
constexpr float kHash = 0.5f;
constexpr float kBallOn = 20.0f;

// The ball's spot is fixed before any decoding, because targets are worked out from it at the
// moment of the call.
class Decoding : public ::testing::Test {
protected:
    Decoding() {
        s.CreateTeams(2, 3);
        s.match->ballOnHash = kHash;
        s.match->ballOn = kBallOn;
        s.match->SetCurrentMatchState(MatchManager::MatchState::userOnOffense);
    }
    test::PlayersScene s;
};

// A route is a block type followed by triples of x, z and speed. Positions are in half units and
// speed in tenths, so 4, 6, 3 from the ball gives a target 2 across, 3 ahead and a speedMod of
// 0.3. The stored x is measured from the ball, so the player's own offset in half units is added
// to it.
TEST_F(Decoding, WaypointsAreMirroredOnceBySideOfBallOrFlip) {
    // Offsets are rounded up to whole half units. At -3.2 the offset is -6.4, taken as -6, and 3 -
    // 6 = -3. At 0.2 it is 0.4, taken as 1, and the mirrored -4 + 1 = -3. Right of the ball x is
    // mirrored and left of it is not, whatever the flip; only a player on the ball depends on the
    // flip.
    const struct {
        const char* what;
        float dx;  // the player's x offset from the ball
        int flip;
        Route route;
        Route path;  // expected decoded array
        float targetX, targetZ, speedMod;
    } cases[] = {
        {"a hair right of the ball is on it", 0.05f, 1, {0, 4, 6, 3}, {0, 4, 6, 3}, kHash + 2, kBallOn + 3, 0.3f},
        {"on the ball and flipped", 0.05f, -1, {0, 4, 6, 3}, {0, -4, 6, 3}, kHash - 2, kBallOn + 3, 0.3f},
        {"left: start offset truncated toward the ball", -3.2f, 1, {0, 3, 2, 0}, {0, -3, 2, 0}, kHash - 1.5f, kBallOn + 1, 0},
        {"left and flipped: no mirroring", -3.2f, -1, {0, 3, 2, 0}, {0, -3, 2, 0}, kHash - 1.5f, kBallOn + 1, 0},
        {"right: mirrored once", 2.0f, 1, {0, 3, 4, 1}, {0, 1, 4, 1}, kHash + 0.5f, kBallOn + 2, 0.1f},
        {"right and flipped: still once", 2.0f, -1, {0, 3, 4, 1}, {0, 1, 4, 1}, kHash + 0.5f, kBallOn + 2, 0.1f},
        {"just past the on-ball width", 0.2f, 1, {0, 4, 0, 0}, {0, -3, 0, 0}, kHash - 1.5f, kBallOn, 0},
        {"exactly on the ball", 0.0f, 1, {2, 4, -2, 0}, {2, 4, -2, 0}, kHash + 2, kBallOn - 1, 0},
        {"several waypoints", -2.0f, 1, {1, 1, -2, 1, 6, -2, 1}, {1, -3, -2, 1, 2, -2, 1}, kHash - 1.5f, kBallOn - 1, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerAI& p = s.User(7);
        p.flipVal = c.flip;
        p.trans->SetPosition({kHash + c.dx, 0, kBallOn - 1});
        p.pathIndex = 5;
        p.SetRecPath(c.route);
        EXPECT_EQ(p.path, c.path);
        EXPECT_EQ(p.blockType, c.route[0]);
        // The target is the first waypoint alone. In the last row the path holds x values -3 and
        // 2, and -3 gives 1.5 left of the ball.
        EXPECT_NEAR(p.target.x, c.targetX, 1e-5f);
        EXPECT_NEAR(p.target.z, c.targetZ, 1e-5f);
        EXPECT_FLOAT_EQ(p.target.y, 0.0f);
        EXPECT_NEAR(p.speedMod, c.speedMod, 1e-6f);
        EXPECT_EQ(p.pathIndex, 5);  // left to the caller
    }
}

TEST_F(Decoding, AShortRouteIsReadAsOneStillWaypoint) {
    PlayerAI& p = s.User(8);
    p.trans->SetPosition({kHash, 0, kBallOn});
    // Each of these is shorter than a block type and one waypoint. The array is filled up to four
    // entries, and an empty route counts as block type 0.
    for (const Route& r : {Route{}, Route{1}, Route{0, 2}}) {
        p.SetRecPath(r);
        ASSERT_EQ(p.path.size(), 4u);
        EXPECT_EQ(p.blockType, r.empty() ? 0 : r[0]);
    }
}

TEST_F(Decoding, OffensiveSetUpByKindSlotAndPosition) {
    // blockType and animBlockType differ in one row: the quarterback on a run becomes type 4 while
    // the animator keeps the 0 of his route.
    const struct {
        const char* what;
        int slot;
        const char* position;
        PlayType play;
        Route route;
        int blockType, animBlockType;
        float passBlockSpeed;
        bool disableRotation, pulls;
        bool runSpeed;
    } cases[] = {
        {"lineman holding his block pays nothing", 2, "OL", PlayType::Run, {1, 0, 0, 0}, 1, 1, 1, false, false, false},
        {"pulling lineman pays", 1, "OL", PlayType::Run, {1, 1, -2, 1, 6, -2, 1}, 1, 1, 1, false, true, false},
        {"a receiver's long route costs nothing", 7, "WR", PlayType::Pass, {0, 1, 4, 0, 4, 10, 0}, 0, 0, 1, false, false, false},
        {"quarterback on a run stands at 0.825", 5, "QB", PlayType::Run, {0, 0, -4, 0}, 4, 0, 1, false, false, true},
        {"quarterback on a pass keeps his route", 5, "QB", PlayType::Pass, {0, 0, -4, 0}, 0, 0, 1, false, false, false},
        {"pass blocker, guard", 1, "OL", PlayType::Pass, {3, 0, -2, 0}, 3, 3, 0.022f, true, false, false},
        {"pass blocker, center", 2, "OL", PlayType::Pass, {3, 0, -2, 0}, 3, 3, 0.02f, true, false, false},
        {"pass blocker, right guard", 3, "OL", PlayType::Pass, {3, 0, -2, 0}, 3, 3, 0.022f, true, false, false},
        {"pass blocker, tackle", 0, "OL", PlayType::Pass, {3, 0, -2, 0}, 3, 3, 0.035f, true, false, false},
        {"pass blocker, back", 8, "RB", PlayType::Pass, {3, 0, -2, 0}, 3, 3, 0.035f, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.play->playType = c.play;
        PlayerAI& p = s.User(c.slot);
        TransferAttributes(*s.players->userTeamAtt, c.slot + 10, p);
        // Set after the attribute transfer, so the table's values stand whatever the transfer
        // writes.
        p.position = c.position;
        p.savedSpeed = 1.1f;
        // The player starts with a wrong height and lying down, so the later checks prove that the
        // set-up restores 1.2 and puts him back on his feet.
        p.capCollider->height = 1.5f;
        p.trans->SetPosition({kHash - 1, 0, kBallOn - 1});
        p.SetOnGround();
        // Read after the transfer, since the entry is found through indexOnTeam.
        const float before = s.players->userTeamAtt->fatigue[p.indexOnTeam];
        p.SetupOffPlay(c.route, 1, c.slot);
        EXPECT_EQ(p.blockType, c.blockType);
        EXPECT_EQ(p.anim->GetInteger(test::Hash("BlockType")), c.animBlockType);
        EXPECT_FLOAT_EQ(p.passBlockSpeed, c.passBlockSpeed);
        EXPECT_EQ(p.disableRotation, c.disableRotation);
        // Players other than the quarterback on a run get their savedSpeed of 1.1 back.
        EXPECT_FLOAT_EQ(p.speed, c.runSpeed ? PlayerAI::runPlaySpeed : 1.1f);
        EXPECT_EQ(s.players->userTeamAtt->fatigue[p.indexOnTeam] < before, c.pulls);
        EXPECT_EQ(p.pathIndex, 1);
        EXPECT_EQ(p.indexInFormation, c.slot);
        EXPECT_EQ(p.anim->GetInteger(test::Hash("IndexInFormation")), c.slot);
        EXPECT_TRUE(p.onOffense);
        EXPECT_TRUE(p.anim->GetBool(test::Hash("OnOffense")));
        EXPECT_EQ(p.sprint, 60);
        EXPECT_EQ(p.posInBlockForm, -1);
        EXPECT_FLOAT_EQ(p.distanceToBlocker, 100.0f);
        EXPECT_FLOAT_EQ(p.capCollider->height, 1.2f);
        EXPECT_FALSE(p.onGround);
        EXPECT_FLOAT_EQ(p.anim->GetLayerWeight(1), 1.0f);
        // Slots 1, 2 and 5 appear in more than one row, so the entry is filled up again for the
        // next.
        s.players->userTeamAtt->fatigue[p.indexOnTeam] = 100.0f;
    }
}

// Switching must change the field and the animator's number together, in both directions. The
// blocking speed is the 0.035 that tackles and backs get.
TEST_F(Decoding, TightEndHotRoutesSwitchBlockingAndRouteRunning) {
    PlayerAI& te = s.User(8);
    te.SetTEPassBlock();
    EXPECT_EQ(te.blockType, 3);
    EXPECT_FLOAT_EQ(te.passBlockSpeed, 0.035f);
    EXPECT_EQ(te.anim->GetInteger(test::Hash("BlockType")), 3);
    te.SetTERunRoute();
    EXPECT_EQ(te.blockType, 0);
    EXPECT_EQ(te.anim->GetInteger(test::Hash("BlockType")), 0);
}

TEST_F(Decoding, DefensiveManZoneRushAndHold) {
    // Two men on receiver 9: the one set up last (the higher slot) is his coverer.
    s.Comp(4).SetupDefPlay({1, 9}, 1, 4);
    s.Comp(6).SetupDefPlay({1, 9}, 1, 6);
    // A receiver keeps one coverer, so the second set-up replaces the first there, yet the first
    // defender still has the receiver as his target.
    EXPECT_EQ(s.Comp(4).coverageOn.get(), s.User(9).trans.get());
    EXPECT_EQ(s.User(9).coveringPlayerScript.get(), &s.Comp(6));
    EXPECT_EQ(s.Comp(6).defType, 1);
    EXPECT_EQ(s.Comp(6).anim->GetInteger(test::Hash("DefenseType")), 1);
    s.Comp(3).SetupDefPlay({1, 11}, 1, 3);  // no such receiver: no coverage, no crash
    EXPECT_FALSE(s.Comp(3).coverageOn);

    // After the type come five x and z pairs: top left, top right, bottom left, bottom right and
    // home. Unlike route waypoints they are in whole units from the ball.
    const Route zone = {2, -6, 12, 2, 14, -5, 4, 1, 5, -3, 8};
    for (int flip : {1, -1}) {
        SCOPED_TRACE(flip);
        PlayerAI& d = s.Comp(9);
        d.SetupDefPlay(zone, flip, 9);
        EXPECT_LT(d.topLeft.x, d.topRight.x);
        EXPECT_LT(d.botLeft.x, d.botRight.x);
        // A flip negates x and also swaps the sides, so left stays the smaller x. The top right
        // corner (2, 14) becomes the top left at -2, and its z of 14 goes with it.
        const float leftTop = flip == 1 ? -6.0f : -2.0f;
        EXPECT_FLOAT_EQ(d.topLeft.x, leftTop + kHash);
        EXPECT_FLOAT_EQ(d.topLeft.z, kBallOn + (flip == 1 ? 12 : 14));
        EXPECT_FLOAT_EQ(d.homePos.x, flip * -3 + kHash);
        EXPECT_FLOAT_EQ(d.homePos.z, kBallOn + 8);
    }

    PlayerAI& rusher = s.Comp(0);
    // The hold case below has the same stance and ends up backpedalling. Here the rush must clear
    // the flag despite that stance.
    rusher.savedStance = 5;
    rusher.backpedal = true;
    for (int flip : {1, -1}) {
        rusher.SetupDefPlay({3, -4, -1}, flip, 0);
        // A rush is in half units like a route: -4 gives a target x of -1.5 as drawn and 2.5 when
        // flipped.
        EXPECT_FLOAT_EQ(rusher.target.x, -4 * 0.5f * flip + kHash);
        EXPECT_FLOAT_EQ(rusher.target.z, kBallOn - 0.5f);
        EXPECT_FLOAT_EQ(rusher.speedMod, -0.2f);
        EXPECT_FALSE(rusher.backpedal);
    }

    PlayerAI& back = s.Comp(7);
    back.savedStance = 5;
    // The position must be set first: a holding defender takes it as his target, and being left of
    // the ball sets LeftSideOfBall.
    back.trans->SetPosition({kHash - 3, 0, kBallOn + 6});
    back.SetupDefPlay({4}, 1, 7);
    EXPECT_TRUE(back.backpedal);
    EXPECT_EQ(back.target, back.trans->position());
    EXPECT_TRUE(back.anim->GetBool(test::Hash("LeftSideOfBall")));
    EXPECT_FALSE(back.onOffense);
    // A defender's array is stored as given, without the filling up to four entries that a short
    // route gets.
    EXPECT_EQ(back.path, Route({4}));
}

// A built-in run play against a built-in defence: 22 dressed players at the layouts' spots,
// each with the assignment its slot's array gives.
TEST(PlaySetUp, TwentyTwoDressedPlayersAtTheLayoutSpots) {
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "as drawn");
        // A new scene for each pass keeps the assignments of the first from showing up in the
        // second.
        test::PlayersScene s;
        s.CreateTeams(6, 11);
        s.match->ballOn = 24.0f;
        // With the ball off the middle, the test shows that a flip mirrors about the ball and not
        // about the field. An x location of 4 lands at 0.8 as drawn and at -3.2 flipped.
        s.match->ballOnHash = -1.2f;
        const PlayDataOff& off = s.plays->ifo_RBLead;
        const PlayDataDef& def = s.plays->fourThree_baseMan;
        s.SetUpPlay(off, def, true, flip);
        const float f = flip ? -1.0f : 1.0f;
        const FormationPositions& of = *off.GetFormation();
        const FormationPositions& df = *def.GetFormation();
        for (int i = 0; i < PlayersManager::kSlots; ++i) {
            SCOPED_TRACE(i);
            PlayerAI& o = s.User(i);
            PlayerAI& d = s.Comp(i);
            const plat::Vector3 op = o.trans->position(), dp = d.trans->position();
            EXPECT_NEAR(op.x, f * (*of.xLocations)[i] * 0.5f - 1.2f, 1e-5f);
            // The offence lines up 0.3 behind the ball and the defence 0.4 beyond it. A z location
            // of 0 gives 23.7 and 24.4, so the two lines start 0.7 apart.
            EXPECT_NEAR(op.z, 24.0f + (*of.zLocations)[i] * 0.5f - 0.3f, 1e-5f);
            EXPECT_NEAR(dp.x, f * (*df.xLocations)[i] * 0.5f - 1.2f, 1e-5f);
            EXPECT_NEAR(dp.z, 24.4f + (*df.zLocations)[i] * 0.5f, 1e-5f);
            EXPECT_EQ(o.startingPos, op);
            for (PlayerAI* p : {&o, &d}) {
                ASSERT_TRUE(p->uniManager->currentCustomUniform);
                // Shirt numbers start at 1 and the textures at 0, so number 1 uses the first
                // texture.
                EXPECT_EQ(p->uniManager->numberRend->sharedMaterial()->mainTexture,
                          s.players->jerseyNumbers[p->number - 1]);
                EXPECT_EQ(p->tackleTimer, 30);
                EXPECT_EQ(p->flipVal, flip ? -1 : 1);
                EXPECT_EQ(p->savedStance, p == &o ? (*of.stances)[i] : (*df.stances)[i]);
            }
            EXPECT_EQ(o.indexOnTeam, (*of.GetPlayers(true))[i]);
            EXPECT_EQ(d.indexOnTeam, (*df.GetPlayers(false))[i]);
            EXPECT_EQ(d.defType, def.GetRoute(i)[0]);
        }
        // The quarterback stands on a run play, whatever his route.
        EXPECT_EQ(s.User(5).position, "QB");
        EXPECT_EQ(s.User(5).blockType, 4);
        EXPECT_FLOAT_EQ(s.User(5).speed, PlayerAI::runPlaySpeed);
        // The animator is given the number of the route itself, which is why it is compared with
        // the play's data and not with the 4 above.
        EXPECT_EQ(s.User(5).anim->GetInteger(test::Hash("BlockType")), off.GetRoute(5)[0]);
        // Four rushers up front; the man defenders cover the receivers their arrays name.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.Comp(i).defType, 3);
        for (int i = 4; i < PlayersManager::kSlots; ++i) {
            const std::vector<int16_t>& r = def.GetRoute(i);
            if (r[0] == 1) {
                // The array names a receiver by slot, and slots do not change with the flip, so
                // the same pairing holds in both passes.
                EXPECT_EQ(s.Comp(i).coverageOn.get(), s.User(r[1]).trans.get()) << i;
            } else if (r[0] == 2) {
                // The corners must stay in order in the flipped pass too, where the sides have
                // been swapped.
                EXPECT_LT(s.Comp(i).topLeft.x, s.Comp(i).topRight.x) << i;
            }
        }
    }
}

}  // namespace
}  // namespace kestrune
