// Once the kicker's foot meets the ball nobody carries it: the kicker is no ball carrier for
// the think steps or the touchdown check.
#include <gtest/gtest.h>

#include "match/players/ai/AiFixture.h"

namespace kestrune::test {
namespace {

TEST(KickRelease, TheKickerNoLongerCarriesTheBall) {
    for (const PlayType type : {PlayType::Punt, PlayType::FG, PlayType::Kickoff}) {
        AiScene s;
        s.record->quickMatchType = QuickMatchType::AIVsAI;
        s.play->playActive = true;
        s.play->playType = type;
        PlayerAI& kicker = s.User(6);
        AiScene::Place(kicker, 0.0f, 12.0f);
        s.GiveBall(kicker);
        s.players->ExecuteKick();
        EXPECT_TRUE(s.players->ballThrown) << static_cast<int>(type);
        EXPECT_FALSE(s.players->ballHolder) << static_cast<int>(type);
        EXPECT_FALSE(s.players->ballHolderScript) << static_cast<int>(type);
    }
}

}  // namespace
}  // namespace kestrune::test

namespace kestrune::test {
namespace {

TEST(LooseBall, APlayerStandingOnABallOnTheGroundTouchesIt) {
    AiScene s;
    s.play->playActive = true;
    s.play->playType = PlayType::Punt;
    s.players->ballThrown = true;
    s.match->ballState = BallState::Loose;
    s.ball->Transform()->SetPosition({3.0f, 0.08f, 40.0f});
    PlayerAI& returner = s.Comp(9);
    returner.onOffense = false;
    s.Snap();
    for (int i = 0; i < 5; ++i) s.t->RunFrame();  // out of the stance into the standing state
    AiScene::Place(returner, 3.0f, 40.0f, 180.0f);
    for (int i = 0; i < 3 && !s.players->ballHolderScript; ++i) s.t->RunFrame();
    EXPECT_EQ(s.players->ballHolderScript.get(), &returner);
}

}  // namespace
}  // namespace kestrune::test
