// The season's sub-screens as the window shows them (Xvfb, Mesa's software GL).
#include <gtest/gtest.h>

#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/TestWindow.h"
#include "platform/sdl/XvfbDisplay.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/UiTest.h"
#include "scenes/TitleScene.h"
#include "scenes/window/ReferencePictures.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

constexpr int kShrink = 4;

class SeasonWindow : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& display = test::XvfbDisplay::Shared();
        if (!display.ok()) GTEST_SKIP() << "no X display: " << display.reason();
    }

    test::TestEngine t;
};

// The league schedule of a new season's first week: fifteen games to watch, the user's own
// with its dashes.
TEST_F(SeasonWindow, TheLeagueScheduleOfTheFirstWeek) {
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
    plat::GlRenderer& renderer = *installed->renderer;
    renderer.CaptureNextFrame();
    t->RunFrame();
    ASSERT_TRUE(renderer.hasCapture());
    (void)renderer.WriteCapture(test::TempPath("season-schedule-full"));
    const test::Picture shot =
        test::Shrink(renderer.capture(), renderer.captureWidth(), renderer.captureHeight(), kShrink);
    test::ExpectMatchesReference(shot, "season-schedule", {"season-home", "title", "substitutions"});
}

}  // namespace
}  // namespace kestrune
