// A slot handed to a human's steering is left to that steering only where the steering runs:
// in coach and computer-against-computer matches nobody steers player one's slot (a returner
// or a receiver after the catch), so his think step's move order must still drive his body.
#include <gtest/gtest.h>

#include "AiFixture.h"

namespace kestrune {
namespace {

using test::Hash;

struct SteeredCase {
    const char* what;
    QuickMatchType kind;
    bool playerTwo;  // the slot is player two's, else player one's
    bool driven;     // the move order drives "Speed"
};

TEST(SteeredSlot, MovesOnItsOwnOrderWhereNoHumanSteersIt) {
    const SteeredCase cases[] = {
        {"player one against the computer", QuickMatchType::PlayerVsAI, false, false},
        {"player one against player two", QuickMatchType::PlayerVsPlayer, false, false},
        {"player two against player one", QuickMatchType::PlayerVsPlayer, true, false},
        {"player one's slot, computer against computer", QuickMatchType::AIVsAI, false, true},
        {"player one's slot in a coach match", QuickMatchType::CoachMode, false, true},
        {"a stale player-two slot against the computer", QuickMatchType::PlayerVsAI, true, true},
    };
    for (const SteeredCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::AiScene s;
        s.record->quickMatchType = c.kind;
        PlayerAI& p = c.playerTwo ? s.Comp(9) : s.User(9);
        test::AiScene::Place(p, 0.0f, 40.0f, 180.0f);
        if (c.playerTwo)
            s.players->userPlayerScriptP2 = &p;
        else
            s.players->userPlayerScript = &p;
        p.velocity = 1.0f;
        p.target = {0.0f, 0.0f, -2.0f};
        p.anim->SetFloat(Hash("Speed"), 0.0f);
        for (int i = 0; i < 10; ++i) p.MovementManagement();
        if (c.driven)
            EXPECT_GT(p.anim->GetFloat(Hash("Speed")), 1.0f);
        else
            EXPECT_FLOAT_EQ(p.anim->GetFloat(Hash("Speed")), 0.0f);
    }
}

}  // namespace
}  // namespace kestrune
