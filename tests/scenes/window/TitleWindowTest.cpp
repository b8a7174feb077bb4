// The title as the window shows it (Xvfb, Mesa's software GL), and a whole visit from the title
// to a match and back in the window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/PersistentData.h"
#include "match/MatchManager.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/TestWindow.h"
#include "platform/sdl/XvfbDisplay.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/UiTest.h"
#include "scenes/GameScene.h"
#include "scenes/TitleScene.h"
#include "scenes/RoundTrip.h"
#include "scenes/window/ReferencePictures.h"
#include "services/ScreenFader.h"
#include "support/TestEngine.h"
#include "title/TitleScreenScript.h"
#include "ui/GUIManager.h"

namespace kestrune {
namespace {

constexpr int kShrink = 4;

class TitleWindow : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& display = test::XvfbDisplay::Shared();
        if (!display.ok()) GTEST_SKIP() << "no X display: " << display.reason();
    }

    // The next frame, shrunk, against reference `name` (the full frame goes to a temporary file).
    void ExpectNextFrameMatches(plat::GlRenderer& renderer, const std::string& name,
                                std::initializer_list<const char*> others) {
        renderer.CaptureNextFrame();
        t->RunFrame();
        ASSERT_TRUE(renderer.hasCapture());
        (void)renderer.WriteCapture(test::TempPath(name + "-full"));
        const test::Picture shot =
            test::Shrink(renderer.capture(), renderer.captureWidth(), renderer.captureHeight(), kShrink);
        test::ExpectMatchesReference(shot, name, others);
    }

    test::TestEngine t;
};

TEST_F(TitleWindow, TheTitleLooksAsItsReference) {
    plat::Result<plat::SdlPlatform> installed = test::InstallTestWindow(*t, 1280, 720);
    ASSERT_TRUE(installed) << installed.error();
    RegisterTitleScene(*t);
    t->LoadScene(kTitleScene);
    // Past the fade-in, the camera a second into its first leg.
    t->RunFrames(100);
    plat::GlRenderer& renderer = *installed->renderer;
    renderer.CaptureNextFrame();
    t->RunFrame();
    ASSERT_TRUE(renderer.hasCapture());
    (void)renderer.WriteCapture(test::TempPath("title-full"));
    const test::Picture shot =
        test::Shrink(renderer.capture(), renderer.captureWidth(), renderer.captureHeight(), kShrink);
    test::ExpectMatchesReference(shot, "title", {"playcall-panel", "receiver-buttons", "halftime", "substitutions", "quickmatch-night-rain"});
}

// The visit of RoundTrip.h in the window: everything of the first title and of the match is
// gone, and the second title is built as the first.
TEST_F(TitleWindow, FromTheTitleToAMatchAndBack) {
    plat::Result<plat::SdlPlatform> installed = test::InstallTestWindow(*t, 320, 180);
    ASSERT_TRUE(installed) << installed.error();
    test::RoundTrip trip(*t);
    trip.Run();
    EXPECT_EQ(t->ObjectCount(), trip.titleObjects);
}


// A match set up on the title's pages at night, in the rain, in the third stadium, watched: the
// dark sky, the rain and that stadium's field are what the window shows.
TEST_F(TitleWindow, AQuickMatchSetUpAtNightInTheRainLooksSo) {
    plat::Result<plat::SdlPlatform> installed = test::InstallTestWindow(*t, 1280, 720);
    ASSERT_TRUE(installed) << installed.error();
    RegisterTitleScene(*t);
    RegisterGameScene(*t);
    t->LoadScene(kTitleScene);
    t->RunFrames(5);
    for (const char* b : {"quickMatchButton", "aivaiButton", "homeTeamDownButton", "homeTeamDownButton",
                          "teamSelectNextButton", "weatherBtn1", "timeBtn1", "nextStadiumButton", "nextStadiumButton",
                          "awayNextUniformButton", "startButton"}) {
        ASSERT_EQ(plat::UiTest::Click(*t, b), plat::ClickResult::Clicked) << b;
        t->RunFrame();
    }
    for (int i = 0; i < 200 && !MatchManager::instance; ++i) t->RunFrame();
    ASSERT_TRUE(MatchManager::instance);
    t->RunFrames(5);
    GUIManager::self->StartAIVsAIGame();
    t->RunFrames(240);
    EXPECT_EQ(MatchManager::instance->userTeamIndex, 2);
    plat::GlRenderer& renderer = *installed->renderer;
    renderer.CaptureNextFrame();
    t->RunFrame();
    ASSERT_TRUE(renderer.hasCapture());
    (void)renderer.WriteCapture(test::TempPath("quickmatch-night-rain-full"));
    const test::Picture shot =
        test::Shrink(renderer.capture(), renderer.captureWidth(), renderer.captureHeight(), kShrink);
    test::ExpectMatchesReference(shot, "quickmatch-night-rain",
                                 {"playcall-panel", "receiver-buttons", "halftime", "substitutions", "title"});
}


// A new season's home screen after a simulated week: the week's game, the standings, the buttons.
TEST_F(TitleWindow, TheSeasonHomeScreenWithItsStandings) {
    plat::Result<plat::SdlPlatform> installed = test::InstallTestWindow(*t, 1280, 720);
    ASSERT_TRUE(installed) << installed.error();
    RegisterTitleScene(*t);
    t->LoadScene(kTitleScene);
    t->RunFrames(5);
    for (const char* b : {"seasonButton", "slot1/slotButton1", "franchiseStartButton"}) {
        ASSERT_EQ(plat::UiTest::Click(*t, b), plat::ClickResult::Clicked) << b;
        t->RunFrame();
    }
    plat::UiTest::Find<plat::Dropdown>(*t, "matchType")->SetValue(3);
    ASSERT_EQ(plat::UiTest::Click(*t, "playGameBtn"), plat::ClickResult::Clicked);
    t->RunFrames(100);
    ExpectNextFrameMatches(*installed->renderer, "season-home",
                           {"playcall-panel", "receiver-buttons", "halftime", "substitutions", "title"});
}

// The league schedule of a new season's first week: fifteen games to watch, the user's own
// with its dashes.
TEST_F(TitleWindow, TheLeagueScheduleOfTheFirstWeek) {
    plat::Result<plat::SdlPlatform> installed = test::InstallTestWindow(*t, 1280, 720);
    ASSERT_TRUE(installed) << installed.error();
    RegisterTitleScene(*t);
    t->LoadScene(kTitleScene);
    t->RunFrames(5);
    for (const char* b : {"seasonButton", "slot1/slotButton1", "franchiseStartButton", "seasonScheduleButton"}) {
        ASSERT_EQ(plat::UiTest::Click(*t, b), plat::ClickResult::Clicked) << b;
        t->RunFrame();
    }
    t->RunFrames(30);
    ExpectNextFrameMatches(*installed->renderer, "season-schedule", {"season-home", "title", "substitutions"});
}

}  // namespace
}  // namespace kestrune
