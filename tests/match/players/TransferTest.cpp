// Turning a player into a roster row: speed by rating and position code, collision radius,
// body scale, skin, number picture, ratings and stamina.
#include <gtest/gtest.h>

#include "PlayersFixture.h"
#include "data/UniformManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshRenderer.h"

namespace kestrune {
namespace {

// Edits a team's attribute columns in place, calls TransferAttributes for one row and checks what
// the player record, collider, body and materials show afterwards. The attributes are the only
// input that changes, so a test can put several rows of values through the same player. Reusing
// the player matters: a value left over from the case before, such as a radius or a scale, would
// make the next case fail.
struct SpeedCase {
    const char* position;
    int rating;
    float speed;
    float radius;
};

TEST(Transfer, SpeedAndRadiusFollowTheRosterCode) {
    test::PlayersScene s;
    s.CreateTeams(0, 1);
    TeamAttributes& att = *s.players->userTeamAtt;
    // Speed is the rating times 0.0135, with a further factor of 0.9 for "QB", held between 0.9
    // and 1.25. "QB" at 60 gives 60 x 0.9 x 0.0135 = 0.729 and is raised to 0.9, while "OL" at 80
    // gives 1.08 and stays. "K" skips the rating altogether.
    const SpeedCase cases[] = {
        {"WR", 99, 1.25f, 0.1f},          // 1.3365 clamped
        {"QB", 99, 1.20285f, 0.1f},       // 99 x 0.9 x 0.0135
        {"RB", 60, 0.9f, 0.1f},           // 0.81 clamped up
        {"QB", 60, 0.9f, 0.1f},
        {"K", 99, 1.0f, 0.1f},            // a kicker always runs at 1
        {"K", 60, 1.0f, 0.1f},
        {"OL", 80, 1.08f, 0.15f},
        {"DL", 70, 0.945f, 0.2f},
        {"LB", 74, 0.999f, 0.1f},
        {"ol", 80, 1.08f, 0.1f},          // codes compare exactly
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(std::string(c.position) + " " + std::to_string(c.rating));
        att.position[7] = c.position;
        att.speed[7] = c.rating;
        PlayerAI& p = s.User(2);
        TransferAttributes(att, 7, p);
        EXPECT_NEAR(p.speed, c.speed, 1e-5f);
        EXPECT_FLOAT_EQ(p.savedSpeed, p.speed);
        // After "DL" has set 0.2, the "LB" case expects 0.1 on the same collider, so the radius
        // has to be written for ordinary codes as well.
        EXPECT_FLOAT_EQ(p.capCollider->radius, c.radius);
        EXPECT_EQ(p.position, c.position);
    }
}

TEST(Transfer, BodyScaleIsSetAfreshFromHeightAndWeight) {
    test::PlayersScene s;
    s.CreateTeams(0, 1);
    TeamAttributes& att = *s.players->userTeamAtt;
    // The rows fit sy = 0.75 x (1 + (height - 74) / 160) and sx = 0.75 x (1 + (weight - 250) /
    // 1600). For 99 and 400 that is 0.75 x 1.15625 = 0.8671875 and 0.75 x 1.09375 = 0.8203125.
    const struct {
        int height, weight;
        float sx, sy;
    } cases[] = {{66, 170, 0.7125f, 0.7125f},
                 {99, 400, 0.8203125f, 0.8671875f},
                 {74, 250, 0.75f * 1.0f, 0.75f * 1.0f},
                 {66, 170, 0.7125f, 0.7125f}};  // never accumulates
    PlayerAI& p = s.Comp(4);
    for (const auto& c : cases) {
        att.height[0] = c.height;
        att.weight[0] = c.weight;
        TransferAttributes(*s.players->userTeamAtt, 0, p);
        const plat::Vector3 scale = p.playerTrans->localScale;
        EXPECT_NEAR(scale.x, c.sx, 1e-6f) << c.height << "/" << c.weight;
        EXPECT_NEAR(scale.y, c.sy, 1e-6f) << c.height << "/" << c.weight;
        // Depth goes with width, so weight changes x and z while height changes y alone.
        EXPECT_NEAR(scale.z, c.sx, 1e-6f) << c.height << "/" << c.weight;
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.weight, c.weight);
    }
}

TEST(Transfer, CopiesIdentitySkinNumberRatingsAndStamina) {
    test::PlayersScene s;
    s.CreateTeams(0, 1);
    TeamAttributes& att = *s.players->compTeamAtt;
    const int row = 12;
    att.number[row] = 1;
    att.skinColor[row] = 2;
    att.fatigue[row] = 64.5f;
    // The ratings run from 61 to 75 without a repeat, so a rating copied into the wrong field
    // shows up. The array further down must list the fields in this same order.
    att.tackleBreaking[row] = 61;
    att.fumbling[row] = 62;
    att.catching[row] = 63;
    att.blocking[row] = 64;
    att.throwingAccuracy[row] = 65;
    att.throwingPower[row] = 66;
    att.kickingPower[row] = 67;
    att.kickingAccuracy[row] = 68;
    att.blockBreaking[row] = 69;
    att.tackling[row] = 70;
    att.fitness[row] = 71;
    att.awareness[row] = 72;
    att.coverage[row] = 73;
    att.hitPower[row] = 74;
    att.endurance[row] = 75;
    PlayerAI& p = s.Comp(0);
    TransferAttributes(att, row, p);
    EXPECT_EQ(p.indexOnTeam, row);
    EXPECT_EQ(p.playerName, att.playerName[row]);
    EXPECT_FALSE(p.onUserTeam);
    EXPECT_FLOAT_EQ(p.fatigue, 64.5f);
    // Number 1 shows the first number picture.
    EXPECT_EQ(p.number, 1);
    EXPECT_EQ(p.uniManager->numberRend->sharedMaterial()->mainTexture, s.players->jerseyNumbers[0]);
    // The face has its own set of skins; neck and body share the other set at the same index.
    EXPECT_EQ(p.faceRend->sharedMaterial(), s.players->faceSkins[2]);
    EXPECT_EQ(p.neckRend->sharedMaterial(), s.players->bodySkins[2]);
    EXPECT_EQ(p.bodyRend->sharedMaterial(), s.players->bodySkins[2]);
    const int ratings[] = {p.tackleBreaking, p.fumbling, p.catching, p.blocking, p.throwingAccuracy,
                           p.throwingPower, p.kickingPower, p.kickingAccuracy, p.blockBreaking,
                           p.tackling, p.fitness, p.awareness, p.coverage, p.hitPower, p.endurance};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(ratings[i], 61 + i) << "rating " << i;
}

TEST(Transfer, OutOfRangeSkinOrNumberLeavesTheLookAndNeverReadsPastTheArt) {
    test::PlayersScene s;
    s.CreateTeams(0, 1);
    TeamAttributes& att = *s.players->userTeamAtt;
    PlayerAI& p = s.User(1);
    TransferAttributes(att, 3, p);
    const auto face = p.faceRend->sharedMaterial();
    const auto number = p.uniManager->numberRend->sharedMaterial()->mainTexture;
    // The cases lie just outside either end, including a skin equal to the number of face skins,
    // which is one past the last.
    const struct {
        int skin, number;
    } cases[] = {{-1, 0}, {99, 100}, {static_cast<int>(s.players->faceSkins.size()), -5}};
    for (const auto& c : cases) {
        att.skinColor[3] = c.skin;
        att.number[3] = c.number;
        TransferAttributes(att, 3, p);
        EXPECT_EQ(p.faceRend->sharedMaterial(), face);
        EXPECT_EQ(p.uniManager->numberRend->sharedMaterial()->mainTexture, number);
        // Only the look is protected: the record still takes over the number as given, even when
        // there is no picture for it.
        EXPECT_EQ(p.number, c.number);
    }
    TransferAttributes(att, 53, p);  // no such row: nothing changes
    // Rows run from 0 to 52, so the player must still be row 3 from the transfer before.
    EXPECT_EQ(p.indexOnTeam, 3);
}

}  // namespace
}  // namespace kestrune
