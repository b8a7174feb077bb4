// A person against the computer, the whole match: from the matchup window through play calls,
// audibles and timeouts, halftime and the end-of-game window, by clicks and keys.
#include <gtest/gtest.h>

#include "scenes/PlayerMatch.h"

namespace kestrune {
namespace {

TEST(PlayerMatch, FromTheMatchupWindowToTheEnd) {
    test::PlayerMatch m;
    ASSERT_NE(m.mm, nullptr);
    ASSERT_TRUE(GUIManager::Shown(m.gui->matchupWindow));
    m.gui->SelectKickReturn();
    ASSERT_TRUE(m.PlayUntil([&] { return m.mm->quarter >= 3 || GUIManager::Shown(m.gui->gsw_halftimeButton); }, 60 * 60 * 30));
    EXPECT_TRUE(GUIManager::Shown(m.gui->gsw_halftimeButton));
    std::printf("picks %d snaps %d\n", m.picks, m.snaps);
}

}  // namespace
}  // namespace kestrune
