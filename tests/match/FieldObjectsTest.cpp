/*
 * Checks what FieldObjectsManager shows on the field and the HUD for a given ball spot, and how it
 * handles the tee, the goal posts and the stadium art. The spot tests write ballOn, down or
 * firstDown on the match manager, call SetFirstDown or SetYardline, then read the GUI texts and
 * marker objects. The goal lines are 48 units apart, 0.48 to a yard, so 4.8 is ten yards and 24 is
 * midfield. Where both calls are made SetFirstDown goes first, because the distance text depends
 * on the target it sets.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "data/AssetManager.h"
#include "data/StadiumAssetManager.h"
#include "data/StadiumManager.h"
#include "platform/physics/Rigidbody.h"

using namespace kestrune;

namespace {

class FieldObjects : public test::MatchFixture {};

TEST_F(FieldObjects, BallOnNumberAndArrow) {
    // Yards are ballOn / 0.48, counted back from 100 past midfield: 36 / 0.48 = 75 shows as 25.
    // The number is rounded, so 23.9 (49.8 yards) shows 50, but the arrow goes by the unrounded
    // spot and flips only from 24 on.
    const struct {
        float ballOn;
        const char* number;
        bool flipped;
    } cases[] = {{16.8f, "35", false}, {24.0f, "50", true}, {36.0f, "25", true}, {45.6f, "5", true},
                 {12.0f, "25", false}, {23.9f, "50", false}, {47.9f, "0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ballOn);
        mm->ballOn = c.ballOn;
        field->SetFirstDown();
        field->SetYardline();
        EXPECT_EQ(gui->ballOnTxt->text, c.number);
        EXPECT_FLOAT_EQ(gui->ballOnArrow->localScale.y, c.flipped ? -1.0f : 1.0f);
    }
}

TEST_F(FieldObjects, NewSetOfDownsHidesTheLineAtTheGoal) {
    // The line is hidden once ballOn + 4.8 reaches 48: 43.2 gives 48 and reads "Gl", while 43.0
    // gives 47.8 and keeps both the line and the "10".
    const struct {
        float ballOn;
        bool lineShown;
        const char* text;
    } cases[] = {{43.5f, false, "1st & Gl"}, {43.2f, false, "1st & Gl"}, {43.0f, true, "1st & 10"},
                 {16.8f, true, "1st & 10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ballOn);
        mm->ballOn = c.ballOn;
        // A stale down, so the check for 1 below proves that SetFirstDown resets it.
        mm->down = 3;
        field->SetFirstDown();
        field->SetYardline();
        EXPECT_EQ(mm->down, 1);
        EXPECT_FLOAT_EQ(mm->firstDown, c.ballOn + 4.8f);
        EXPECT_EQ(field->firstDownLine->activeSelf(), c.lineShown);
        if (c.lineShown) {
            EXPECT_FLOAT_EQ(field->firstDownLine->position().z, c.ballOn + 4.8f);
        }
        EXPECT_EQ(gui->downAndDistTxt->text, c.text);
    }
}

TEST_F(FieldObjects, DownAndDistanceText) {
    // Distance in yards is toGo / 0.48, so 3.36 is 7. The short rows pin the edges: 0.234 is still
    // "In", 0.236 shows 0 and 0.2402, just over half a yard, shows 1. 1.199 is 2.498 yards but
    // must show 3, so plain rounding to the nearest yard would fail that row. Down 5 reads as 1st.
    const struct {
        int down;
        float toGo;  // units
        const char* text;
    } cases[] = {{2, 0.02f, "2nd & In"}, {3, 4.8f, "3rd & 10"}, {4, 3.36f, "4th & 7"}, {5, 4.8f, "1st & 10"},
                 {1, 0.234f, "1st & In"}, {2, 0.236f, "2nd & 0"}, {2, 0.2402f, "2nd & 1"}, {3, 1.199f, "3rd & 3"}};
    // SetFirstDown is not called in this test, so the line is switched on by hand; a hidden line
    // goes with the "Gl" text.
    field->firstDownLine->SetActive(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        mm->ballOn = 20.0f;
        mm->firstDown = 20.0f + c.toGo;
        mm->down = c.down;
        field->SetYardline();
        EXPECT_EQ(gui->downAndDistTxt->text, c.text);
    }
}

TEST_F(FieldObjects, BallWaitsOnTheTeeUntilTheKick) {
    auto* body = ball->object()->AddComponent<plat::Rigidbody>();
    ball->rigidbd = body;
    mm->ballOn = 16.8f;
    field->SetBallOnTee();
    EXPECT_TRUE(field->ballOnTee);
    EXPECT_TRUE(field->tee->activeSelf());
    EXPECT_FLOAT_EQ(field->tee->position().z, 16.8f - 0.145f);
    EXPECT_TRUE(body->isKinematic);
    // Sixty frames are one second. A ball that fell or drifted in that time would miss the offsets
    // checked below.
    for (int f = 0; f < 60; ++f) t->RunFrame();
    const plat::Vector3 p = ball->object()->position();
    EXPECT_NEAR(p.x, -0.2f, 1e-5f);
    EXPECT_NEAR(p.y, 0.1485f, 1e-5f);
    EXPECT_NEAR(p.z, 16.8f - 0.197f, 1e-5f);
}

TEST_F(FieldObjects, GoalPostsAndNetsShowTogether) {
    auto* stadium = t->CreateObject("Stadium")->AddComponent<StadiumManager>();
    stadium->fgUprights = t->CreateObject("uprights");
    stadium->fgNets = t->CreateObject("nets");
    // Off comes first, so the second pass has to switch both objects back on.
    for (bool on : {false, true}) {
        field->SetFieldGoalsActive(on);
        EXPECT_EQ(stadium->fgUprights->activeSelf(), on);
        EXPECT_EQ(stadium->fgNets->activeSelf(), on);
    }
}

TEST_F(FieldObjects, StadiumAndHomeTeamArtGoOntoTheFieldMaterials) {
    // The painter does nothing because only the names of the images are compared.
    auto art = [](const char* name) {
        return std::make_shared<ArtImage>(name, 2, 2, [](std::vector<uint8_t>&, int, int) {});
    };
    auto* assets = t->CreateObject("Assets")->AddComponent<AssetManager>();
    auto* stadiums = assets->object()->AddComponent<StadiumAssetManager>();
    assets->stadiumAssetManager = stadiums;
    stadiums->stadiumAssets.push_back({"Old Bowl", art("preview0"), art("field0"), art("ads0"), art("nets0"), art("screen0")});
    stadiums->stadiumAssets.push_back({"New Bowl", art("preview1"), art("field1"), art("ads1"), art("nets1"), art("screen1")});
    record->endzoneGraphic = art("endzone");
    record->midfieldGraphic = art("midfield");
    record->crowdGraphic = art("crowd");
    // New materials carry no texture, so nothing left over from an earlier Init can satisfy the
    // checks.
    auto fresh = [&] {
        for (auto* m : {&field->stadiumAds, &field->fieldGoalNets, &field->jumbotron, &field->field,
                        &field->endZoneGraphic, &field->midfieldGraphic, &field->crowdGraphic})
            *m = std::make_shared<plat::Material>();
    };
    auto name = [](const std::shared_ptr<plat::Material>& m) { return m->mainTexture ? m->mainTexture->name : ""; };

    fresh();
    // Picks the second list entry, so a default of 0 cannot pass. The end zone, midfield and crowd
    // art come from the record instead of the stadium list.
    record->stadiumIndex = 1;
    field->Init();
    EXPECT_EQ(name(field->stadiumAds), "ads1");
    EXPECT_EQ(name(field->fieldGoalNets), "nets1");
    EXPECT_EQ(name(field->jumbotron), "screen1");
    EXPECT_EQ(name(field->field), "field1");
    EXPECT_EQ(name(field->endZoneGraphic), "endzone");
    EXPECT_EQ(name(field->midfieldGraphic), "midfield");
    EXPECT_EQ(name(field->crowdGraphic), "crowd");
    EXPECT_EQ(field->matchManager.get(), mm);
    EXPECT_EQ(field->ballScript.get(), ball);

    // A stadium index from an edited save: the scene keeps its own field, and says why.
    fresh();
    // Two stadiums are listed, so 2 is the first index past the end. The stadium textures are
    // skipped, yet the crowd art from the record is still applied.
    record->stadiumIndex = 2;
    field->Init();
    EXPECT_EQ(name(field->field), "");
    EXPECT_EQ(name(field->crowdGraphic), "crowd");
    EXPECT_TRUE(t->log.Contains("Stadium index out of range: 2"));
}

}  // namespace
