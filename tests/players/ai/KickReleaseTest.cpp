// Once the kicker's foot meets the ball nobody carries it: the kicker is no ball carrier for
// the think steps or the touchdown check.
#include <gtest/gtest.h>

#include "players/ai/AiFixture.h"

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
