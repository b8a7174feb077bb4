#pragma once
// A visit from the title to a computer match and back, as the player makes it: the title, a
// match started through the fader, its last seconds, the end-of-game button, the title again.
// The same steps headless and in the window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/PersistentData.h"
#include "match/MatchManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiTest.h"
#include "scenes/GameScene.h"
#include "scenes/TitleScene.h"
#include "services/ScreenFader.h"
#include "title/TitleScreenScript.h"
#include "ui/GUIManager.h"

namespace kestrune::test {

class RoundTrip {
public:
    explicit RoundTrip(plat::Engine& engine) : e(engine) {
        RegisterTitleScene(e);
        RegisterGameScene(e);
    }

    bool Until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) e.RunFrame();
        return done();
    }
    bool TitleLoaded() const {
        const std::vector<std::string> s = e.LoadedScenes();
        return !s.empty() && s.front() == kTitleScene && TitleScreenScript::self;
    }

    // Runs the whole visit; the objects of the first title, kept in `titleObjects`.
    void Run() {
        e.LoadScene(kTitleScene);
        ASSERT_TRUE(Until([&] { return TitleLoaded(); }, 5));
        e.RunFrames(100);
        titleObjects = e.ObjectCount();

        PersistentData& record = *PersistentData::pd;
        record.quickMatchType = QuickMatchType::AIVsAI;
        record.gameType = GameType::QuickMatch;
        record.quarterLength = 0;
        ScreenFader::self->FadeOut(kGameScene, true);
        ASSERT_TRUE(Until([&] { return static_cast<bool>(MatchManager::instance); }, 120));
        EXPECT_FALSE(TitleScreenScript::self);
        e.RunFrames(5);
        GUIManager::self->StartAIVsAIGame();
        // The last seconds of the fourth quarter, not tied (a tie plays on).
        MatchManager& mm = *MatchManager::instance;
        mm.quarter = 4;
        mm.userScore = 7;
        mm.clockTimer = static_cast<float>(mm.gameLength) - 2.0f;
        ASSERT_TRUE(Until([&] { return GUIManager::self->gameIsOver && GUIManager::Shown(GUIManager::self->gsw_endGameButton); },
                          60 * 240));
        ASSERT_EQ(plat::UiTest::Click(e, "gsw_endButton"), plat::ClickResult::Clicked);
        ASSERT_TRUE(Until([&] { return TitleLoaded(); }, 120));
        EXPECT_FALSE(MatchManager::instance);
        EXPECT_FALSE(record.showFranchise);
        e.RunFrames(100);
    }

    plat::Engine& e;
    size_t titleObjects = 0;
};

}  // namespace kestrune::test
