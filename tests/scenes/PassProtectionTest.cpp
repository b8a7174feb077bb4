// How long the line keeps the rush off a person's passer who holds the ball: from the snap to
// the first defender within a unit of him, over the pass plays of a scripted match.
#include <gtest/gtest.h>

#include <cstdio>

#include "match/players/PlayerAI.h"
#include "scenes/PlayerMatch.h"

namespace kestrune {
namespace {

constexpr int kQuarterback = 5;
constexpr float kReach = 1.0f;
constexpr int kPassPlays = 12;
constexpr float kTargetSeconds = 2.5f;

// Seconds from the snap until a defender first comes within reach of the passer; the play's
// length when none did.
float SecondsToFirstRusher(test::PlayerMatch& m) {
    MatchManager& mm = *m.mm;
    PlayersManager& pm = *mm.playersManager;
    const float step = m.engine().time.fixedDeltaTime;
    while (m.play().playActive) {
        const PlayerAI* qb = pm.curUserScriptRef[kQuarterback].get();
        if (qb && qb->trans)
            for (const plat::Ref<PlayerAI>& d : pm.curCompScriptRef)
                if (d && d->trans && plat::Vector3::Distance(d->trans->position(), qb->trans->position()) < kReach)
                    return static_cast<float>(mm.playTimer) * step;
        m.Frames(1);
    }
    return static_cast<float>(mm.playTimer) * step;
}

TEST(PassProtection, APasserWhoHoldsTheBallHasTimeBeforeTheRushArrives) {
    test::PlayerMatch m(3, 7);
    m.throwsToFirstReceiver = false;
    MatchManager& mm = *m.mm;
    m.Click("matchupWindow/panel/receiveButton");
    float total = 0.0f;
    int passes = 0;
    for (int frames = 0; passes < kPassPlays && frames < 60 * 60 * 60 && m.titleLoads == 0; ++frames) {
        const bool snapped = m.play().playActive && mm.playTimer > 0 && mm.playTimer < 5;
        if (snapped && mm.IsUserOnOffense() && m.play().playType == PlayType::Pass && !mm.runningPat) {
            total += SecondsToFirstRusher(m);
            EXPECT_FALSE(mm.playersManager->ballThrown) << "the passer held the ball";
            ++passes;
            continue;
        }
        m.PlayOn();
    }
    ASSERT_EQ(passes, kPassPlays);
    const float mean = total / static_cast<float>(passes);
    std::printf("seconds from the snap to the first defender within %.0f unit of the passer: %.2f over %d passes\n",
                static_cast<double>(kReach), static_cast<double>(mean), passes);
    EXPECT_GE(mean, kTargetSeconds);
}

}  // namespace
}  // namespace kestrune
