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
    test::ExpectMatchesReference(shot, "title", {"playcall-panel", "receiver-buttons", "halftime", "substitutions"});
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

}  // namespace
}  // namespace kestrune
