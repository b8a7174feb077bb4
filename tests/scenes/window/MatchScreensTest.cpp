// The match against the computer as the window shows it (Xvfb, Mesa's software GL): the HUD with
// the play-call panel open, a pass play under way with its receiver buttons, and the halftime
// window. Each is played to from the matchup window headless, then the window is opened and
// the frame compared with its committed reference (ReferencePictures.h).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "data/PlayDataOff.h"
#include "data/FormationData.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/TestWindow.h"
#include "platform/sdl/XvfbDisplay.h"
#include "scenes/PlayerMatch.h"
#include "scenes/window/ReferencePictures.h"

namespace kestrune {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kShrink = 4;  // references of 320 x 180

class MatchScreens : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& display = test::XvfbDisplay::Shared();
        if (!display.ok()) GTEST_SKIP() << "no X display: " << display.reason();
    }

    // Opens the window on the match as it stands and takes its next frame.
    std::optional<test::Picture> Shoot(test::PlayerMatch& m, const std::string& name) {
        plat::Result<plat::SdlPlatform> installed = test::InstallTestWindow(m.engine(), kWidth, kHeight);
        EXPECT_TRUE(installed) << installed.error();
        if (!installed) return std::nullopt;
        plat::GlRenderer& renderer = *installed->renderer;
        m.Frames(1);
        renderer.CaptureNextFrame();
        m.Frames(1);
        EXPECT_TRUE(renderer.hasCapture());
        if (!renderer.hasCapture()) return std::nullopt;
        // The whole frame too, to look at.
        (void)renderer.WriteCapture(test::TempPath(name + "-full"));
        return test::Shrink(renderer.capture(), renderer.captureWidth(), renderer.captureHeight(), kShrink);
    }

    void MatchesReference(const test::Picture& shot, const std::string& name) {
        test::ExpectMatchesReference(shot, name, {"playcall-panel", "receiver-buttons", "halftime", "substitutions", "title"});
    }

    static bool IsPass(PlaybookManager& panel, int slot) {
        const auto* p = panel.formation ? dynamic_cast<const PlayDataOff*>(panel.formation->GetPlay(slot)) : nullptr;
        return p && p->playType == 2;
    }
};

TEST_F(MatchScreens, TheHudWithThePlayCallPanelOpen) {
    test::PlayerMatch m;
    m.Click("matchupWindow/panel/receiveButton");
    // The kick return, then the first play call of the drive.
    m.PlayUntil([&] { return m.picks > 0 && m.panel().open() && m.mm->IsUserOnOffense(); }, 60 * 60);
    ASSERT_TRUE(m.panel().open());
    const std::optional<test::Picture> shot = Shoot(m, "playcall-panel");
    ASSERT_TRUE(shot);
    MatchesReference(*shot, "playcall-panel");
}

TEST_F(MatchScreens, APassPlayWithItsReceiverButtons) {
    test::PlayerMatch m;
    m.Click("matchupWindow/panel/receiveButton");
    // Icon passing from the pause window's options: a button over each receiver.
    m.Tap(plat::Key::Escape);
    m.Click("mainPauseWindow/optionsButton");
    m.Click("passTypeGOP1/iconToggleP1");
    m.Click("returnToPauseBtn");
    m.Click("mainPauseWindow/resumeButton");
    ASSERT_TRUE(m.mm->buttonPassing);
    m.pickSlot = [&] {
        for (int slot = 0; slot < 8; ++slot)
            if (IsPass(m.panel(), slot)) return slot;
        return 0;
    };
    m.PlayUntil([&] { return m.mm->IsUserOnOffense() && m.play().playActive && m.play().playType == PlayType::Pass; },
                60 * 120);
    ASSERT_TRUE(m.play().playActive);
    m.Frames(30);
    const std::optional<test::Picture> shot = Shoot(m, "receiver-buttons");
    ASSERT_TRUE(shot);
    MatchesReference(*shot, "receiver-buttons");
}

TEST_F(MatchScreens, TheHalftimeWindow) {
    test::PlayerMatch m;
    m.Click("matchupWindow/panel/receiveButton");
    ASSERT_TRUE(m.PlayUntil([&] { return GUIManager::Shown(m.gui->gsw_halftimeButton); }, 60 * 60 * 30));
    m.Frames(60);
    const std::optional<test::Picture> shot = Shoot(m, "halftime");
    ASSERT_TRUE(shot);
    MatchesReference(*shot, "halftime");
}

TEST_F(MatchScreens, TheSubstitutionScreenWithTheStarterAndTheBench) {
    test::PlayerMatch m;
    m.Click("matchupWindow/panel/receiveButton");
    m.PlayUntil([&] { return m.picks > 0 && m.panel().open() && m.mm->IsUserOnOffense(); }, 60 * 60);
    m.Tap(plat::Key::O);
    ASSERT_TRUE(m.Shown("formationSubs/panel"));
    m.Click("playerIcon5");
    m.Click("playerIcon5");
    m.Click("benchDownBtn");
    m.Frames(2);
    const std::optional<test::Picture> shot = Shoot(m, "substitutions");
    ASSERT_TRUE(shot);
    MatchesReference(*shot, "substitutions");
}

}  // namespace
}  // namespace kestrune
