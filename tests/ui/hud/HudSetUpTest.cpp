// The HUD's set-up from stored settings, its keyboard shortcuts and its named widgets.
#include <gtest/gtest.h>

#include <limits>

#include "../windows/WindowsFixture.h"
#include "platform/core/Settings.h"

using namespace kestrune;
using kestrune::plat::ClickResult;
using kestrune::plat::UiTest;

namespace {

class HudSetUp : public test::WindowsFixture {};

// Lets a plain TEST build one scene per match kind inside a loop. The empty TestBody makes the
// fixture instantiable as an ordinary object, and the using-declarations make the members the test
// needs public. The test framework does not run SetUp on such an object, so the scene must be
// usable as soon as the constructor returns.
struct KindScene : test::WindowsFixture {
    explicit KindScene(QuickMatchType kind) : WindowsFixture(kind) {}
    void TestBody() override {}
    using WindowsFixture::Tap;
    using MatchFixture::camera;
    using MatchFixture::gui;
};

TEST_F(HudSetUp, WithNoStoredSettingsNothingIsWrittenAndTheDefaultsHold) {
    t->settings.DeleteAll();
    // The HUD takes its values from the store while it is being rebuilt, so the store has to be in
    // its final state before this call.
    RebuildHud();
    EXPECT_EQ(t->settings.size(), 0u) << "values set from code fire no change callbacks";
    EXPECT_TRUE(gui->soundToggle->isOn());
    EXPECT_TRUE(mm->soundOn);
    EXPECT_FLOAT_EQ(announcer->audioSource->volume(), 0.7f);
    EXPECT_FLOAT_EQ(gui->announcerSlider->value(), 0.7f);
    // The two toggles are opposite views of one setting: aimed on and icon off goes with
    // buttonPassing false.
    EXPECT_TRUE(gui->aimedToggleP1->isOn());
    EXPECT_FALSE(gui->iconToggleP1->isOn());
    EXPECT_FALSE(mm->buttonPassing);
    EXPECT_FALSE(gui->sensitivityGOP2->activeSelf());
    EXPECT_FALSE(gui->passTypeGOP2->activeSelf());
    EXPECT_TRUE(gui->sensitivityGOP1->activeSelf());
}

// Out-of-range values land on the nearer end of the slider, 7.5 on 1.0 and -2.0 on 0.0. Text
// stored under the key counts as no stored volume, so the default 0.7 applies, not 0.
TEST_F(HudSetUp, StoredFloatsAreClampedToTheSliderRange) {
    const struct {
        const char* name;
        void (*store)(plat::Settings&);
        float volume;
    } cases[] = {
        {"in range", [](plat::Settings& s) { s.SetFloat("AnnouncerVol", 0.3f); }, 0.3f},
        {"too loud", [](plat::Settings& s) { s.SetFloat("AnnouncerVol", 7.5f); }, 1.0f},
        {"below zero", [](plat::Settings& s) { s.SetFloat("AnnouncerVol", -2.0f); }, 0.0f},
        {"huge", [](plat::Settings& s) { s.SetFloat("AnnouncerVol", std::numeric_limits<float>::max()); }, 1.0f},
        {"not a number", [](plat::Settings& s) { s.SetString("AnnouncerVol", "loud"); }, 0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first keeps one case's entry from reaching the next, which matters because the
        // last case stores a string under the same key as the floats.
        t->settings.DeleteAll();
        c.store(t->settings);
        RebuildHud();
        // The audible volume and the slider are checked separately, as clamping just one of them
        // would leave the two disagreeing.
        EXPECT_FLOAT_EQ(announcer->audioSource->volume(), c.volume);
        EXPECT_FLOAT_EQ(gui->announcerSlider->value(), c.volume);
    }
}

TEST_F(HudSetUp, StoredAimSensitivityAndCameraZoomAreClampedToo) {
    plat::Settings& s = t->settings;
    const plat::Slider& slider = *gui->sensitivitySliderP1;
    s.SetFloat("AimSlider", 12.0f);
    EXPECT_FLOAT_EQ(GUIManager::StoredAimSensitivity(s, "AimSlider", slider), 1.0f);
    s.SetFloat("AimSlider", -1.0f);
    EXPECT_FLOAT_EQ(GUIManager::StoredAimSensitivity(s, "AimSlider", slider), 0.0f);
    // AimSliderP2 was never stored here, so the result must not pick up the -1.0 left under
    // AimSlider.
    EXPECT_FLOAT_EQ(GUIManager::StoredAimSensitivity(s, "AimSliderP2", slider), slider.value())
        << "absent: the slider's own value";

    s.SetFloat(CameraMovement::kHeightZoomKey, 40.0f);
    s.SetFloat(CameraMovement::kDepthZoomKey, -3.0f);
    // The zooms are read when a camera starts, so a second camera is created after the store is
    // filled. The frame that follows starts it, and 40 becomes 1 while -3 becomes 0.
    auto* cam = t->CreateObject("Camera 2")->AddComponent<CameraMovement>();
    t->RunFrame();
    EXPECT_FLOAT_EQ(cam->zoomHeight, 1.0f);
    EXPECT_FLOAT_EQ(cam->zoomDepth, 0.0f);
}

TEST_F(HudSetUp, StoredSoundAndPassSystemApplyAtStart) {
    t->settings.SetInt("SoundOn", 0);
    t->settings.SetInt("ButtonPassingP1", 1);
    t->settings.SetInt("ButtonPassingP2", 0);
    // The crowd sound is set playing first, so that finding it stopped after the rebuild shows the
    // stored 0 at work.
    stadium->audioSrc->Play();
    RebuildHud();
    EXPECT_FALSE(gui->soundToggle->isOn());
    EXPECT_FALSE(mm->soundOn);
    EXPECT_FALSE(stadium->audioSrc->isPlaying());
    EXPECT_TRUE(mm->buttonPassing);
    EXPECT_TRUE(gui->iconToggleP1->isOn());
    EXPECT_FALSE(gui->aimedToggleP1->isOn());
    EXPECT_FALSE(mm->buttonPassingP2) << "0 leaves aimed passing";
}

// The opposite direction to the set-up tests: here the user's changes must reach both the live
// match and the store.
TEST_F(HudSetUp, OptionsWriteTheirStoredSettings) {
    Key(plat::Key::Escape);
    Tap("optionsButton");
    Tap("soundToggle");
    // The fallback of -1 differs from both stored values, so a key that was never written cannot
    // pass for 0.
    EXPECT_EQ(t->settings.GetInt("SoundOn", -1), 0);
    EXPECT_FALSE(mm->soundOn);
    Tap("soundToggle");
    EXPECT_EQ(t->settings.GetInt("SoundOn", -1), 1);
    EXPECT_TRUE(stadium->audioSrc->isPlaying());

    // Unlike the values applied at set-up, SetValue fires the change callback, which both stores
    // the volume and passes it to the announcer.
    gui->announcerSlider->SetValue(0.25f);  // as a drag does
    EXPECT_FLOAT_EQ(t->settings.GetFloat("AnnouncerVol"), 0.25f);
    EXPECT_FLOAT_EQ(announcer->audioSource->volume(), 0.25f);
    gui->sensitivitySliderP1->SetValue(0.9f);
    EXPECT_FLOAT_EQ(t->settings.GetFloat("AimSlider"), 0.9f);

    Tap("iconToggleP1");
    EXPECT_TRUE(mm->buttonPassing);
    EXPECT_EQ(t->settings.GetInt("ButtonPassingP1", -1), 1);
    EXPECT_FALSE(gui->aimedToggleP1->isOn()) << "the pair is one choice";
    // A second tap on the toggle that is already on must leave it on, otherwise neither pass
    // system would be chosen.
    Tap("iconToggleP1");
    EXPECT_TRUE(gui->iconToggleP1->isOn()) << "a choice is replaced, not switched off";
    EXPECT_TRUE(mm->buttonPassing);
    Tap("aimedToggleP1");
    EXPECT_FALSE(mm->buttonPassing);
    EXPECT_EQ(t->settings.GetInt("ButtonPassingP1", -1), 0);
}

TEST_F(HudSetUp, KeyboardShortcuts) {
    const struct {
        plat::Key key;
        // A pointer to member, so that each row names a field and the window is looked up on the
        // live HUD when the row runs.
        plat::Ref<plat::Object> GUIManager::*window;
    } toggles[] = {
        {plat::Key::G, &GUIManager::gameStatsWindow},
        {plat::Key::O, &GUIManager::formationSubs},
        {plat::Key::P, &GUIManager::playerStatsWindow},
        {plat::Key::M, &GUIManager::pauseWindow},
        {plat::Key::Escape, &GUIManager::pauseWindow},
    };
    for (const auto& c : toggles) {
        SCOPED_TRACE(plat::KeyName(c.key));
        Key(c.key);
        EXPECT_TRUE(GUIManager::Shown(gui->*(c.window)));
        // The same key closes what it opened, which also leaves the HUD bare for the next row. M
        // and Escape share the pause window and would otherwise disturb each other.
        Key(c.key);
        EXPECT_FALSE(GUIManager::Shown(gui->*(c.window)));
    }
    // T asks for a timeout even with the pause window open, and leaves that window be.
    Key(plat::Key::Escape);
    // Compared with a count taken just before the key press, so the check does not depend on how
    // many timeouts a match starts with.
    const int before = mm->userTimeouts;
    Key(plat::Key::T);
    EXPECT_EQ(mm->userTimeouts, before - 1);
    EXPECT_TRUE(GUIManager::Shown(gui->pauseWindow));
}

TEST(HudKinds, TheCameraButtonShowsAtSetUpInTheCoachsKinds) {
    for (QuickMatchType kind : {QuickMatchType::PlayerVsPlayer, QuickMatchType::PlayerVsAI, QuickMatchType::CoachMode,
                                QuickMatchType::AIVsAI}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Built afresh for each kind, because the button's visibility is decided at set-up. The
        // scene is torn down at the end of the iteration.
        KindScene s(kind);
        const bool coach = kind == QuickMatchType::CoachMode || kind == QuickMatchType::AIVsAI;
        EXPECT_EQ(s.gui->cameraTypeButton->activeSelf(), coach);
        // In the other kinds the button is inactive, so there is nothing to tap.
        if (!coach) continue;
        const CameraType before = s.camera->cameraType;
        s.Tap("cameraTypeButton");
        EXPECT_NE(s.camera->cameraType, before);
    }
}

TEST_F(HudSetUp, TheScoreBugCarriesTheMatchsTexts) {
    plat::Object* bug = UiTest::Find(*t, "scoreBug");
    ASSERT_NE(bug, nullptr);
    for (const char* name : {"clockTxt", "quarterTxt", "downAndDistTxt", "ballOnTxt", "homeScoreTxt", "awayScoreTxt",
                             "homeAbbrev", "awayAbbrev", "homeIcon", "awayIcon", "ballOnArrow"}) {
        plat::Object* o = UiTest::Find(*t, name);
        // Fatal, because the walk up the parents below needs a real widget to start from. That
        // walk ends either at the score bug or at null, and null fails the comparison.
        ASSERT_NE(o, nullptr) << name;
        while (o && o != bug) o = o->parent();
        EXPECT_EQ(o, bug) << name << " sits in the score bug";
    }
    gui->SetFormationText("SHOTGUN");
    EXPECT_EQ(UiTest::ReadText(*t, "formationInd"), "SHOTGUN");
    // Nothing on the bare HUD covers the camera button.
    gui->cameraTypeButton->SetActive(true);
    // Clicked is the proof that nothing lies on top: a widget under another one would report
    // Covered.
    EXPECT_EQ(UiTest::Tap(*t, "cameraTypeButton"), ClickResult::Clicked);
}

}  // namespace

namespace {

// The match's set-up reaches the HUD through `self` from its own start, so the HUD must be
// registered once the scene's objects are created, before any of them starts.
TEST(HudRegistration, TheHudIsReachableBeforeAnythingStarts) {
    test::TestEngine t;
    // The batch holds creation open, so the checks after EndBatch see a HUD that is registered but
    // has not started.
    t->BeginBatch();
    auto* gui = t->CreateObject("GUI")->AddComponent<GUIManager>();
    gui->BuildDefaultWidgets();
    t->EndBatch();
    EXPECT_EQ(GUIManager::self.get(), gui);
    EXPECT_FALSE(gui->started());
    auto* second = t->CreateObject("GUI 2")->AddComponent<GUIManager>();
    // The second HUD removes itself during this frame, so its pointer must not be dereferenced
    // afterwards.
    t->RunFrame();
    EXPECT_EQ(GUIManager::self.get(), gui) << "the first HUD keeps the field";
    EXPECT_EQ(UiTest::Find(*t, "GUI 2"), nullptr) << "a second HUD removes itself";
    (void)second;
}

}  // namespace
