// The options page against the screen's display modes and the stored settings.
#include <gtest/gtest.h>

#include <vector>

#include "data/PersistentData.h"
#include "platform/render/Screen.h"
#include "title/OptionsPanel.h"
#include "title/TitleRun.h"
#include "title/TitleScreenMusic.h"

namespace kestrune {
namespace {

using plat::Resolution;
using test::TitleRun;

// Each test opens the options page of a loaded title scene and follows a choice to where it ends
// up: the widget, the stored settings, and the request made to the screen or the music source. The
// display's modes are set before ShowOptions, because opening the page is what fills the
// resolution list. page() looks the panel up through TitleScreenScript::self at each call, so it
// finds the one in the current scene. After a LoadScene a test has to fetch its objects again,
// since those taken before belong to the replaced scene.
struct Options {
    Options() { run.Frames(2); }
    OptionsPanel& page() { return *TitleScreenScript::self->options->GetComponent<OptionsPanel>(); }
    plat::Screen& screen() { return run.engine().Use<plat::Screen>(); }
    plat::Settings& settings() { return run.engine().settings; }
    TitleRun run;
};

// In the third case the current 1600x900 stands at index 1 (50 Hz) and index 2 (60 Hz), and the
// later match, 2, is the one chosen.
TEST(Options, TheResolutionListFollowsTheDisplayModes) {
    const struct {
        const char* what;
        std::vector<Resolution> modes;
        int options;
        int value;  // -1: none chosen (the dropdown keeps 0)
    } cases[] = {
        {"no modes", {}, 0, -1},
        {"none of the current size", {{800, 600, 60}, {1024, 768, 60}}, 2, -1},
        {"the current size at two rates: the later", {{1280, 720, 60}, {1600, 900, 50}, {1600, 900, 60}, {1920, 1080, 60}},
         4, 2},
    };
    for (const auto& c : cases) {
        // A new run for each case starts with an empty request list, so the last check speaks for
        // this case alone.
        Options o;
        o.screen().SetSize(1600, 900);
        o.screen().SetAvailableResolutions(c.modes);
        o.run.menu().ShowOptions();
        plat::Dropdown& d = *o.page().opt_resolutions;
        EXPECT_EQ(static_cast<int>(d.options().size()), c.options) << c.what;
        if (c.value >= 0) {
            EXPECT_EQ(d.value(), c.value) << c.what;
        }
        // With no match the value cannot tell "none" from entry 0, so the caption has to name the
        // current size even when the list lacks it or is empty.
        EXPECT_EQ(d.captionText->text, "1600x900") << c.what;
        EXPECT_TRUE(o.screen().requests().empty()) << c.what << ": opening the page changes no screen";
    }
}

TEST(Options, ChoosingAResolutionStoresItAndSetsTheScreen) {
    Options o;
    o.screen().SetAvailableResolutions({{1280, 720, 60}, {1920, 1080, 60}});
    o.run.menu().ShowOptions();
    o.page().opt_resolutions->SetValue(0);  // as the list's pick tells its listeners
    ASSERT_EQ(o.screen().requests().size(), 1u);
    // Index 0 is 1280x720. One pick makes one request that carries size and window mode together,
    // here windowed.
    EXPECT_EQ(o.screen().requests()[0], (plat::ScreenRequest{{1280, 720, 60}, false}));
    EXPECT_EQ(o.settings().GetInt(OptionsPanel::kWidthKey), 1280);
    EXPECT_EQ(o.settings().GetInt(OptionsPanel::kHeightKey), 720);
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(o.settings().GetInt(OptionsPanel::kFullScreenKey, -1), 0);
    o.page().fullScreenToggle->SetIsOn(true);
    // Requests pile up in order, so the toggle's own request is the one at index 1.
    ASSERT_EQ(o.screen().requests().size(), 2u);
    EXPECT_TRUE(o.screen().requests()[1].fullScreen);
    EXPECT_EQ(o.settings().GetInt(OptionsPanel::kFullScreenKey), 1);
}

TEST(Options, AnEmptyOrChangedModeListChangesNothing) {
    Options o;
    o.screen().SetAvailableResolutions({});
    o.run.menu().ShowOptions();
    // Called directly because an empty list has no entry to pick. It must not read entry 0 of
    // nothing.
    o.page().SelectResolution();
    o.page().fullScreenToggle->SetIsOn(true);
    EXPECT_TRUE(o.screen().requests().empty());
    EXPECT_FALSE(o.settings().HasKey(OptionsPanel::kWidthKey));

    // The list shown, then the display's modes change under it.
    o.screen().SetAvailableResolutions({{1280, 720, 60}, {1920, 1080, 60}});
    // Leaving and opening again rebuilds the list from the two new modes.
    o.run.menu().ReturnToMainMenu();
    o.run.menu().ShowOptions();
    // The silent setter moves the list to 1920x1080 without applying it. Once a single mode is
    // left, index 1 lies past the end and SelectResolution must drop it.
    o.page().opt_resolutions->SetValueWithoutNotify(1);
    o.screen().SetAvailableResolutions({{1280, 720, 60}});
    o.page().SelectResolution();
    EXPECT_TRUE(o.screen().requests().empty());
}

TEST(Options, TheFullScreenToggleShowsTheScreenWithoutApplyingIt) {
    for (const bool full : {true, false}) {
        Options o;
        o.screen().SetActualFullScreen(full);
        // The toggle starts out opposite to the screen, so a match afterwards can only come from
        // opening the page.
        o.page().fullScreenToggle->SetIsOnWithoutNotify(!full);
        o.run.menu().ShowOptions();
        EXPECT_EQ(o.page().fullScreenToggle->isOn(), full);
        EXPECT_TRUE(o.screen().requests().empty()) << "no stored key, and the screen was left as it is";
    }
}

TEST(Options, MusicVolumeIsStoredAndAppliedWhenTheTitleLoadsAgain) {
    Options o;
    o.run.menu().ShowOptions();
    o.page().opt_musicLevel->SetValue(0.3f);
    EXPECT_FLOAT_EQ(o.settings().GetFloat(OptionsPanel::kMusicVolumeKey), 0.3f);
    EXPECT_FLOAT_EQ(o.run.menu().musicAudioSource->volume(), 0.3f);
    o.run.engine().LoadScene(kTitleScene);
    // The new scene needs its first frames before its volume and slider are read.
    o.run.Frames(2);
    TitleScreenScript& again = *TitleScreenScript::self;
    EXPECT_FLOAT_EQ(again.musicAudioSource->volume(), 0.3f);
    EXPECT_FLOAT_EQ(again.options->GetComponent<OptionsPanel>()->opt_musicLevel->value(), 0.3f);
}

TEST(Options, TheMusicSwitchStopsAndPlaysTheOneMenuSource) {
    Options o;
    o.run.Frames(2);
    plat::AudioSource& music = *o.run.menu().themeSong;
    ASSERT_TRUE(music.isPlaying()) << "the playlist starts the menu music";
    o.run.menu().ShowOptions();
    plat::Toggle& toggle = *o.page().musicToggle;
    EXPECT_TRUE(toggle.isOn());
    toggle.SetIsOn(false);
    EXPECT_EQ(o.settings().GetInt(OptionsPanel::kMusicOnKey, -1), 0);
    // The switch reaches the settings, the shared record and the source, and each is checked.
    EXPECT_FALSE(PersistentData::pd->musicOn);
    // These frames give the playlist the chance to start the stopped source again.
    o.run.Frames(5);
    EXPECT_FALSE(music.isPlaying()) << "the playlist honours the switch";
    toggle.SetIsOn(true);
    EXPECT_EQ(o.settings().GetInt(OptionsPanel::kMusicOnKey, -1), 1);
    EXPECT_TRUE(music.isPlaying());
}

TEST(Options, TheStoredMusicSwitchKeepsTheTitleSilent) {
    // Start::Nothing leaves the scene unloaded, so the key is already in the settings when the
    // title first reads them. The Options fixture would be too late for that.
    TitleRun run(TitleRun::Start::Nothing);
    run.engine().settings.SetInt(OptionsPanel::kMusicOnKey, 0);
    run.engine().LoadScene(kTitleScene);
    run.Frames(10);
    EXPECT_FALSE(run.menu().themeSong->isPlaying());
    EXPECT_FALSE(run.menu().options->GetComponent<OptionsPanel>()->musicToggle->isOn());
}

TEST(Options, TheTutorialToggleKeepsItsStoredSetting) {
    Options o;
    o.run.menu().ShowOptions();
    plat::Toggle& toggle = *o.page().tutorialToggle;
    EXPECT_TRUE(toggle.isOn());
    toggle.SetIsOn(false);
    // The key holds the opposite of the toggle: switching the tutorial off stores 1.
    EXPECT_EQ(o.settings().GetInt("disableTutorial"), 1);
    o.run.engine().LoadScene(kTitleScene);
    o.run.Frames(2);
    EXPECT_FALSE(TitleScreenScript::self->options->GetComponent<OptionsPanel>()->tutorialToggle->isOn());
}

}  // namespace
}  // namespace kestrune
