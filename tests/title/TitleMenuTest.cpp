// The title from the splash on: scene timing, the fader, the back chain and Escape, the quit
// confirmation and the first controls of the pages.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "data/PersistentData.h"
#include "services/ScreenFader.h"
#include "title/SplashScript.h"
#include "title/TitleRun.h"
#include "ui/MatchStyle.h"

namespace kestrune {
namespace {

using test::TitleRun;

// Plays the splash and title scenes frame by frame through TitleRun and checks timing, alphas,
// shown pages and the selected control. Most tests start on the finished title; those that must
// prepare something first use Start::Nothing and load a scene themselves. A LoadScene call takes
// effect in a later frame, so each is followed by at least one RunFrame before anything is read.
// Frame counts stand for time at 60 frames a second. TitleLoaded looks at the first loaded scene
// and answers false when there is none.
bool TitleLoaded(plat::Engine& e) {
    const std::vector<std::string> s = e.LoadedScenes();
    return !s.empty() && s.front() == kTitleScene;
}

TEST(Splash, LoadsTheTitleAtFourAndAHalfSecondsAndGoesASecondLater) {
    TitleRun run(TitleRun::Start::Nothing);
    plat::Engine& e = run.engine();
    e.LoadScene(kSplashScene);
    e.RunFrame();
    const double start = e.time.time();
    // Minus one means not seen yet. If the event never comes, the value stays negative and the
    // check at the end fails.
    double loadedAt = -1.0;
    double splashGoneAt = -1.0;
    // Gives up after 480 frames, or 8 s, so a splash that never leaves can't hang the test.
    for (int i = 0; i < 60 * 8 && splashGoneAt < 0.0; ++i) {
        e.RunFrame();
        if (loadedAt < 0.0 && TitleLoaded(e)) loadedAt = e.time.time() - start;
        // Looked for only once the title is in, because the splash object outlives the scene
        // change by about a second.
        if (loadedAt >= 0.0 && !e.Find("Splash")) splashGoneAt = e.time.time() - start;
    }
    // A request applies at the start of the next frame.
    EXPECT_NEAR(loadedAt, 4.5, 1.5 / 60.0);
    EXPECT_NEAR(splashGoneAt, 5.5, 1.5 / 60.0);
}

TEST(Splash, LogosFadeInOverTheClearingCurtain) {
    TitleRun run(TitleRun::Start::Splash);
    SplashScript* splash = run.engine().FindComponent<SplashScript>();
    ASSERT_NE(splash, nullptr);
    const struct {
        double at;  // seconds after the splash started
        float curtain, top, bottom;
    } samples[] = {{0.5, 0.5f, 0.0f, 0.0f}, {1.0, 0.0f, 0.5f, 0.0f}, {2.0, 0.0f, 1.0f, 0.5f}, {4.0, 0.0f, 1.0f, 1.0f}};
    const double start = run.engine().time.time();
    // The samples must stay in rising order, as the clock only runs forward. The tiny slack in the
    // wait keeps rounding from costing an extra frame.
    for (const auto& s : samples) {
        while (run.engine().time.time() - start < s.at - 1e-6) run.engine().RunFrame();
        // The curtain goes from 1 to 0 in about a second, so 0.05 is worth three frames.
        EXPECT_NEAR(splash->curtain->GetAlpha(), s.curtain, 0.05f) << s.at;
        EXPECT_NEAR(splash->topLogo->GetAlpha(), s.top, 0.05f) << s.at;
        EXPECT_NEAR(splash->bottomLogo->GetAlpha(), s.bottom, 0.05f) << s.at;
    }
}

TEST(ScreenFader, TheTitleFadesInOverOneAndAHalfSecondsThenTheFaderHides) {
    TitleRun run;
    ScreenFader* fader = ScreenFader::self.get();
    ASSERT_NE(fader, nullptr);
    plat::Engine& e = run.engine();
    const double start = e.time.time();
    // Runs the engine up to t and then reads the alpha, so calls must come with rising times. A
    // time already passed would just return the present value.
    const auto alphaAt = [&](double t) {
        while (e.time.time() - start < t - 1e-6) e.RunFrame();
        return fader->background->GetAlpha();
    };
    EXPECT_NEAR(alphaAt(0.0), 1.0f, 0.02f);
    // Half of 1.5 s gives half the alpha. One frame changes it by about 0.011, so the tolerance
    // covers a single frame.
    EXPECT_NEAR(alphaAt(0.75), 0.5f, 0.02f);
    EXPECT_NEAR(alphaAt(1.5), 0.0f, 0.02f);
    // The fader hides once the fade is over, so one more frame is run before looking.
    e.RunFrame();
    EXPECT_FALSE(fader->object()->activeSelf());
}

TEST(ScreenFader, AFadeOutDuringTheFadeInStillLoadsItsScene) {
    TitleRun run;
    plat::Engine& e = run.engine();
    int loads = 0;
    // The scene's builder does nothing but count, so loads tells how often the scene was really
    // built.
    e.RegisterScene("Next", [&](plat::Engine&) { ++loads; });
    run.Frames(30);  // half way into the fade-in
    ScreenFader::self->FadeOut("Next", true);
    run.Frames(60);  // the fade-in's end passes
    // Ninety frames have passed since the start, when the fade-in would have hidden the fader.
    // Hidden now, it could not finish the fade-out.
    EXPECT_TRUE(ScreenFader::self->object()->activeSelf());
    // Sixty frames are 1.0 s of a 1.5 s fade, hence 0.67.
    EXPECT_NEAR(ScreenFader::self->background->GetAlpha(), 0.67f, 0.05f);
    // Brings the fade-out to 92 frames: 90 for its 1.5 s and two more for the load request to be
    // applied.
    run.Frames(32);
    EXPECT_EQ(loads, 1);
}

TEST(ScreenFader, ASecondFaderInTheSceneGoesAndTheFirstServes) {
    TitleRun run;
    ScreenFader* first = ScreenFader::self.get();
    plat::Engine& e = run.engine();
    ScreenFader* second = ScreenFader::Build(e);
    // Taken while the second fader still exists. After the frame the raw pointer may dangle, but
    // the reference can be tested.
    const plat::Ref<ScreenFader> secondRef(second);
    e.RunFrame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(ScreenFader::self.get(), first);
}

TEST(ScreenFader, FadeOutWithoutTheLogoHidesItAndStopsAtTimeScaleZero) {
    TitleRun run;
    // 100 frames are about 1.67 s, so the 1.5 s fade-in is over before the fade-out starts.
    run.Frames(100);
    plat::Engine& e = run.engine();
    int loads = 0;
    e.RegisterScene("Next", [&](plat::Engine&) { ++loads; });
    ScreenFader* fader = ScreenFader::self.get();
    // Switched on first, so that FadeOut has something to hide.
    fader->logo->SetEnabled(true);
    fader->FadeOut("Next", false);
    EXPECT_FALSE(fader->logo->enabled());
    e.time.timeScale = 0.0f;
    // More than twice the length of the fade, yet nothing loads, because the fade follows scaled
    // time.
    run.Frames(200);
    EXPECT_EQ(loads, 0);
    e.time.timeScale = 1.0f;
    // The fade resumes and needs its usual 90 frames plus two for the load.
    run.Frames(92);
    EXPECT_EQ(loads, 1);
}

// Each page opened from the main menu, then Escape: the page, the status line and the frame's
// buttons on the way in and on the way back.
TEST(TitleMenu, EscapeStepsBackFromEveryPageToTheMainMenu) {
    TitleRun run;
    TitleScreenScript& m = run.menu();
    const struct {
        const char* button;  // on the main menu
        plat::Ref<plat::Object> TitleScreenScript::*page;
        const char* status;
    } pages[] = {
        {"quickMatchButton", &TitleScreenScript::quickMatchSelect, "QUICK MATCH"},
        {"seasonButton", &TitleScreenScript::franchiseFileSelect, "SELECT FRANCHISE MODE FILE SLOT"},
        {"optionsButton", &TitleScreenScript::options, "KESTRUNE OPTIONS"},
        {"creditsButton", &TitleScreenScript::credits, "KESTRUNE CREDITS"},
        {"modsButton", &TitleScreenScript::mods, "KESTRUNE MODS CENTER"},
    };
    // All pages share one run, so each round also relies on the Escape before it having restored
    // the main menu.
    for (const auto& p : pages) {
        run.Click(std::string("mainMenu/") + p.button);
        // Checks the parents too: a page that is on under a hidden parent would not be visible.
        EXPECT_TRUE((m.*p.page)->activeInHierarchy()) << p.button;
        EXPECT_EQ(run.Status(), p.status);
        EXPECT_FALSE(m.mainMenu->activeSelf()) << p.button;
        EXPECT_TRUE(m.backButton->activeSelf()) << p.button;
        EXPECT_FALSE(m.quitButton->activeSelf()) << p.button;
        run.Tap(plat::Key::Escape);
        EXPECT_FALSE((m.*p.page)->activeSelf()) << p.button;
        EXPECT_EQ(run.Status(), TitleScreenScript::kWelcome);
        EXPECT_TRUE(m.mainMenu->activeSelf()) << p.button;
        EXPECT_FALSE(m.backButton->activeSelf()) << p.button;
        EXPECT_TRUE(m.quitButton->activeSelf()) << p.button;
        EXPECT_FALSE(m.confirmExitGO->activeSelf()) << "Escape on a page never asks to quit";
    }
}

TEST(TitleMenu, EscapeOnTheMainMenuTogglesTheQuitConfirmation) {
    TitleRun run;
    TitleScreenScript& m = run.menu();
    EXPECT_FALSE(m.confirmExitGO->activeSelf());
    run.Tap(plat::Key::Escape);
    EXPECT_TRUE(m.confirmExitGO->activeSelf());
    // The selection follows the box, to its own first control on opening and back to the main
    // menu's on closing.
    EXPECT_EQ(run.Selected(), run.map().fs_confirmExit->object());
    run.Tap(plat::Key::Escape);
    EXPECT_FALSE(m.confirmExitGO->activeSelf());
    EXPECT_EQ(run.Selected(), run.map().fs_mainMenu->object());
    EXPECT_FALSE(run.engine().quitRequested());
}

TEST(TitleMenu, TheQuitConfirmationsYesEndsTheGameAndNoKeepsIt) {
    TitleRun run;
    run.Click("quitButton");
    // The clicks below need the open box, so stop if it isn't there.
    ASSERT_TRUE(run.Shown("confirmExitGO"));
    run.Click("confirmExitGO/box/noButton");
    EXPECT_FALSE(run.Shown("confirmExitGO"));
    EXPECT_FALSE(run.engine().quitRequested());
    // No comes first and the box is opened again, so the flag is known to be false before Yes sets
    // it.
    run.Click("quitButton");
    run.Click("confirmExitGO/box/yesButton");
    EXPECT_TRUE(run.engine().quitRequested());
}

TEST(TitleMenu, TheBackButtonReturnsToTheMainMenuAndSelectsItsFirstControl) {
    TitleRun run;
    run.Click("mainMenu/creditsButton");
    run.Click("backButton");
    EXPECT_TRUE(run.Shown("mainMenu"));
    EXPECT_EQ(run.Selected(), run.map().fs_mainMenu->object());
}

// The keyboard user alone turns the title's controller mode on: each page selects its first
// control at once, after 0.2 s of real time, or not at all.
TEST(TitleMenu, PagesSelectTheirFirstControlsAtOnceOrAfterTheirDelay) {
    TitleRun run;
    run.Frames(2);
    ASSERT_TRUE(run.map().usingController);
    EXPECT_EQ(run.Selected(), run.map().fs_mainMenu->object());
    TitleScreenScript& m = run.menu();
    // A stand-in for the match types' first control.
    plat::Button* first = style::MakeButton(m.quickMatchSelect.get(), "first", "PVAI", {0, 0}, {100, 40});
    // Replaces the control that the map selects for this page, and must be set before the page is
    // shown.
    run.map().fs_quickMatchTypes = first;
    m.ShowQuickMatchTypes();
    run.Frames(11);  // 0.18 s
    EXPECT_NE(run.Selected(), first->object());
    // Thirteen frames in all are about 0.22 s, just past the 0.2 s wait.
    run.Frames(2);
    EXPECT_EQ(run.Selected(), first->object());

    // Left before the wait is over, the page's control is not selected.
    m.ReturnToMainMenu();
    m.ShowQuickMatchTypes();
    m.ReturnToMainMenu();
    // About 0.33 s, long enough for a selection still pending from the page to show itself.
    run.Frames(20);
    EXPECT_EQ(run.Selected(), run.map().fs_mainMenu->object());

    m.ShowOptions();
    // No frame is run in between, which is what shows that this page selects at once.
    EXPECT_EQ(run.Selected(), run.map().fs_optionsMenu->object());
    m.ReturnToMainMenu();
    m.ShowMods();
    EXPECT_EQ(run.Selected(), run.map().fs_mods->object());
    m.ReturnToMainMenu();
    m.ShowCredits();
    // The selection made by the last return to the main menu simply stays.
    EXPECT_EQ(run.Selected(), run.map().fs_mainMenu->object()) << "the credits select nothing";
}

TEST(TitleMenu, WithoutControllerModeNoPageSelectsAControl) {
    TitleRun run;
    run.Frames(2);
    // The first frames have already turned the mode on and selected a control, so both are undone
    // here. From then on a selection can only come from the page changes.
    run.map().usingController = false;
    run.engine().Use<plat::EventSystem>().ClearSelection();
    TitleScreenScript& m = run.menu();
    m.ShowOptions();
    m.ReturnToMainMenu();
    m.ShowMods();
    run.Tap(plat::Key::Escape);
    EXPECT_EQ(run.Selected(), nullptr);
}

TEST(TitleMenu, BackFromASeasonMatchTheMainMenuMakesWayForTheSeasonScreens) {
    TitleRun run(TitleRun::Start::Nothing);
    plat::Engine& e = run.engine();
    e.LoadScene(kTitleScene);
    e.RunFrame();
    // Set between two loads of the title: the first provides the PersistentData, and the flag has
    // to last into the second, which acts on it.
    PersistentData::pd->showFranchise = true;
    e.LoadScene(kTitleScene);
    e.RunFrames(2);
    const TitleScreenScript& m = run.menu();
    EXPECT_FALSE(m.mainMenu->activeSelf());
    EXPECT_FALSE(m.quitButton->activeSelf());
    EXPECT_TRUE(m.backButton->activeSelf());
}

TEST(TitleMenu, ButtonColoursComeFromTheFirstDifficultyButton) {
    TitleRun run(TitleRun::Start::Nothing);
    plat::Engine& e = run.engine();
    // A scene of its own lets the button join difficultyBtns while the scene is being built,
    // before the menu takes its colours from the row.
    e.RegisterScene("Title With Row", [](plat::Engine& en) {
        TitleSceneObjects o = BuildTitleScene(en);
        // The button goes under the game set-up page if the scene has one, otherwise under the
        // menu's own object.
        plat::Button* b = style::MakeButton(o.menu->gameSetupMenu ? o.menu->gameSetupMenu.get() : o.menu->object(),
                                            "rookie", "ROOKIE", {0, 0}, {100, 40});
        // A colour of its own for the pressed state, so that its move into normalColor can be told
        // apart.
        b->colors.pressedColor = {0.1f, 0.2f, 0.3f, 1.0f};
        o.menu->difficultyBtns.emplace_back(b);
    });
    e.LoadScene("Title With Row");
    e.RunFrame();
    const TitleScreenScript& m = *TitleScreenScript::self;
    const plat::ColorBlock& row = m.difficultyBtns[0]->colors;
    EXPECT_EQ(m.normalCB, row);
    // The selected block is the row's block with one change: its normal colour is the pressed one,
    // here 0.1, 0.2, 0.3.
    plat::ColorBlock expected = row;
    expected.normalColor = row.pressedColor;
    EXPECT_EQ(m.selectedCB, expected);
}

}  // namespace
}  // namespace kestrune
