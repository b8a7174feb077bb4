/*
 * Checks the match manager's setup and its smaller duties. Two static functions turn stored
 * settings into a quarter length and an aid level, and are tested without a scene. The fixture
 * tests then call CopySetup, SetBallState, the kick angle calls, ShakeCamera and AfterAdvert, and
 * read the result from the component each one acts on.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"

using namespace kestrune;

namespace {

TEST(MatchSetup, QuarterLengthFromTheStoredSetting) {
    // Settings outside 0 to 3 take the nearest valid one: -2 gives the 180 seconds of 0, and 4 or
    // 1000000 the 900 of 3.
    const struct {
        int setting;
        int seconds;
    } cases[] = {{0, 180}, {1, 300}, {2, 600}, {3, 900}, {-2, 180}, {4, 900}, {1000000, 900}};
    for (const auto& c : cases) EXPECT_EQ(MatchManager::GameLengthFor(c.setting), c.seconds) << c.setting;
}

TEST(MatchSetup, AidsDifficultyByMatchKind) {
    // Coach mode and computer against computer halve the difficulty, rounding down and staying
    // within 1 to 4: 7 gives 3, 10 / 2 = 5 is held at 4, and 1 / 2 = 0 is raised to 1. With a
    // human playing, 7 stays 7.
    const struct {
        int difficulty;
        QuickMatchType kind;
        int aids;
    } cases[] = {{7, QuickMatchType::CoachMode, 3}, {7, QuickMatchType::PlayerVsAI, 7},
                 {10, QuickMatchType::AIVsAI, 4},   {4, QuickMatchType::AIVsAI, 2},
                 {1, QuickMatchType::CoachMode, 1}, {1, QuickMatchType::PlayerVsPlayer, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(MatchManager::UserDifficultyFor(c.difficulty, c.kind), c.aids)
            << c.difficulty << " kind " << static_cast<int>(c.kind);
}

class MatchState : public test::MatchFixture {};

TEST_F(MatchState, SetupIsCopiedFromTheRecord) {
    record->userTeamIndex = 5;
    record->compTeamIndex = 9;
    record->userIsHome = false;
    record->difficulty = 4;
    record->quarterLength = 9;  // an edited save
    record->quickMatchType = QuickMatchType::CoachMode;
    // The fixture has already copied the defaults once, so this call also has to overwrite earlier
    // values.
    mm->CopySetup(*record);
    EXPECT_EQ(mm->userTeamIndex, 5);
    EXPECT_EQ(mm->compTeamIndex, 9);
    EXPECT_FALSE(mm->userIsHomeTeam);
    EXPECT_EQ(mm->difficulty, 4);
    EXPECT_EQ(mm->userDifficulty, 2);
    EXPECT_EQ(mm->gameLength, 900);
}

TEST_F(MatchState, BallStateReachesTheBallsAnimator) {
    auto c = test::RefereeController(true);
    mm->ballAnim = ball->object()->AddComponent<plat::Animator>(c);
    t->RunFrame();
    // Zero comes last because an integer parameter starts at 0; tested first, it would pass
    // without any write.
    for (int s : {6, 1, 0}) {
        mm->SetBallState(s);
        EXPECT_EQ(mm->ballState, s);
        EXPECT_EQ(mm->ballAnim->GetInteger(plat::Animator::StringToHash("BallState")), s);
    }
}

TEST_F(MatchState, KickMeterCameraAndASecondManager) {
    EXPECT_FALSE(mm->IsKick());
    kick->kickMeter->SetActive(true);
    EXPECT_TRUE(mm->IsKick());
    kick->aimBar = t->CreateObject("aim");
    // Hidden beforehand, so the check below proves that setting the angle also shows the bar.
    kick->aimBar->SetActive(false);
    mm->SetOnsideKickAngle();
    EXPECT_FLOAT_EQ(kick->aimBar->localPosition.x, 35.0f);
    EXPECT_TRUE(kick->aimBar->activeSelf());
    mm->SetNormalKickAngle();
    EXPECT_FLOAT_EQ(kick->aimBar->localPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(kick->aimBar->localPosition.y, 365.0f);

    mm->ShakeCamera();
    EXPECT_FLOAT_EQ(camera->shakeMagn, 0.75f);
    EXPECT_FLOAT_EQ(camera->shakeDur, 0.2f);
    EXPECT_FLOAT_EQ(camera->shakeSmooth, 0.05f);

    // A Ref, unlike a raw pointer, can still be tested once the component is gone. The duplicate
    // has disappeared by the end of one frame, and instance still names the first manager.
    plat::Ref<MatchManager> second = t->CreateObject("Match2")->AddComponent<MatchManager>();
    t->RunFrame();
    EXPECT_FALSE(second);
    EXPECT_EQ(MatchManager::instance.get(), mm);
}

TEST_F(MatchState, AfterTheAdvertThePlayIsCleanedUpAndTheBallPutBackOnTheTee) {
    for (bool onTee : {false, true}) {
        SCOPED_TRACE(onTee);
        field->ballOnTee = onTee;
        mm->ballOn = 16.8f;
        // Moved away on each pass, so a ball that was simply left alone would fail.
        ball->object()->SetPosition({3, 0.1f, 30});
        const int before = play->cleanUps;
        mm->AfterAdvert(true);
        EXPECT_EQ(play->cleanUps, before + 1);
        const plat::Vector3 p = ball->object()->position();
        // Off the tee the clean-up spots the ball on the line.
        EXPECT_FLOAT_EQ(p.x, onTee ? -0.2f : 0.1f);
        EXPECT_FLOAT_EQ(p.z, onTee ? 16.8f - 0.197f : 16.8f);
    }
}

}  // namespace
