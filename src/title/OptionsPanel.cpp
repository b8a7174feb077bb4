/*
 * Lays out the options page and turns each change into a stored setting plus its effect on the
 * screen or the menu music. Build wires the listeners; Opened and TitleStarted then bring the
 * controls into line with the current state through the WithoutNotify setters, so that showing a
 * value does not apply it. Resolution and full screen share one path, SelectResolution, which
 * reads both controls, saves the choice and then switches the mode. The volume and the music
 * switch each write their own key and then act on the title's audio source, if there is one.
 */
#include "title/OptionsPanel.h"

#include "controls/ControllerManagerTitle.h"
#include "data/PersistentData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "title/TitleScreenScript.h"
#include "title/TitleStyle.h"

namespace kestrune {

namespace {

constexpr float kLabelX = -170.0f;
constexpr float kControlX = 120.0f;
constexpr float kRowGap = 58.0f;
constexpr float kTop = 150.0f;

// Rows run downward from kTop: Row(0) is 150, Row(2) is 150 - 116 = 34 and Row(5) is -140.
float Row(int i) { return kTop - kRowGap * static_cast<float>(i); }

}  // namespace

OptionsPanel::OptionsPanel() {
    statusText = "KESTRUNE OPTIONS";
    firstControl = FirstControlSelect::AtOnce;
}

std::string OptionsPanel::ResolutionText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

void OptionsPanel::Build() {
    plat::Object* box = style::Panel(object(), "box", {0.0f, -10.0f}, {640.0f, 420.0f}, style::kPanelStrong);
    const char* const labels[] = {"RESOLUTION", "FULL SCREEN", "MUSIC VOLUME", "MUSIC", "QUALITY", "TUTORIAL"};
    for (int i = 0; i < 6; ++i)
        style::Label(box, std::string("label") + std::to_string(i), labels[i], {kLabelX, Row(i)}, {240.0f, 40.0f},
                     style::kBodyFont, plat::TextAnchor::MiddleLeft);
    // Each listener captures a Ref to the panel and tests it before use, so a callback that finds
    // it empty does nothing.
    const plat::Ref<OptionsPanel> self(this);
    opt_resolutions = title::MakeDropdown(box, "opt_resolutions", {kControlX, Row(0)}, {240.0f, 38.0f});
    opt_resolutions->onValueChanged.AddListener([self](int) {
        if (self) self->ChangeDisplayMonitor();
    });
    // The offset puts the toggles at x = 120 - 107 = 13, in one column.
    fullScreenToggle = style::MakeToggle(box, "fullScreenToggle", "", {kControlX - 107.0f, Row(1)}, 10.0f);
    fullScreenToggle->SetIsOnWithoutNotify(false);
    fullScreenToggle->onValueChanged.AddListener([self](bool) {
        if (self) self->SelectResolution();
    });
    opt_musicLevel = style::MakeSlider(box, "opt_musicLevel", {kControlX, Row(2)}, {240.0f, 14.0f}, 0.0f, 1.0f, 1.0f);
    opt_musicLevel->onValueChanged.AddListener([self](float) {
        if (self) self->ChangeMusicVolume();
    });
    musicToggle = style::MakeToggle(box, "musicToggle", "", {kControlX - 107.0f, Row(3)}, 10.0f);
    musicToggle->onValueChanged.AddListener([self](bool) {
        if (self) self->ToggleMusic();
    });
    opt_quality = title::MakeDropdown(box, "opt_quality", {kControlX, Row(4)}, {240.0f, 38.0f});
    opt_quality->AddOptions(std::vector<std::string>{"LOW", "MEDIUM", "HIGH"});
    opt_quality->SetValueWithoutNotify(2);
    opt_quality->onValueChanged.AddListener([self](int) {
        if (self) self->ChangeGraphicsQuality();
    });
    tutorialToggle = style::MakeToggle(box, "tutorialToggle", "", {kControlX - 107.0f, Row(5)}, 10.0f);
    // The order follows the rows from top to bottom, so moving through the linked column matches
    // what is on screen.
    plat::Selectable* const order[] = {opt_resolutions.get(), fullScreenToggle.get(), opt_musicLevel.get(),
                                       musicToggle.get(),     opt_quality.get(),      tutorialToggle.get()};
    title::LinkColumn(order, 6);
    // FirstControl reads this field back, so the resolution list is where the selection starts.
    if (main && main->controller) main->controller->fs_optionsMenu = opt_resolutions.get();
}

plat::Selectable* OptionsPanel::FirstControl() const {
    return main && main->controller ? main->controller->fs_optionsMenu.get() : nullptr;
}

void OptionsPanel::Opened() {
    // The toggle shows what the screen is, without applying anything.
    const bool full = engine().Use<plat::Screen>().fullScreen();
    if (fullScreenToggle) fullScreenToggle->SetIsOnWithoutNotify(full);
    SetResolutionOptions();
}

// With no stored volume the slider keeps the 1.0 that Build gave it; with no PersistentData the
// music toggle shows on.
void OptionsPanel::TitleStarted() {
    const plat::Settings& s = engine().settings;
    if (opt_musicLevel && s.HasKey(kMusicVolumeKey)) opt_musicLevel->SetValueWithoutNotify(s.GetFloat(kMusicVolumeKey));
    if (musicToggle) musicToggle->SetIsOnWithoutNotify(!PersistentData::pd || PersistentData::pd->musicOn);
}

// Entry i of the list is mode i of the screen; SelectResolution depends on that match when it
// turns the dropdown's value back into a mode.
void OptionsPanel::SetResolutionOptions() {
    plat::Dropdown* d = opt_resolutions.get();
    if (!d) return;
    const plat::Screen& screen = engine().Use<plat::Screen>();
    d->ClearOptions();
    std::vector<std::string> texts;
    texts.reserve(screen.resolutions().size());
    for (const plat::Resolution& r : screen.resolutions()) texts.push_back(ResolutionText(r.width, r.height));
    d->AddOptions(texts);
    int chosen = -1;
    for (size_t i = 0; i < screen.resolutions().size(); ++i) {
        const plat::Resolution& r = screen.resolutions()[i];
        // There is no break, so the last match wins: if modes 3 and 4 are both the current size
        // and differ only in refresh rate, 4 is chosen.
        if (r.width == screen.width() && r.height == screen.height()) chosen = static_cast<int>(i);
    }
    if (chosen >= 0) d->SetValueWithoutNotify(chosen);
    // Also when no listed mode is the current one.
    if (d->captionText) d->captionText->text = ResolutionText(screen.width(), screen.height());
}

void OptionsPanel::SelectResolution() {
    plat::Screen& screen = engine().Use<plat::Screen>();
    // The index must lie inside both the screen's modes and the options on show, and the two texts
    // must agree. If entry 2 reads 1280x720 but mode 2 is now 1920x1080, the choice is refused
    // before anything is saved.
    const int at = opt_resolutions ? opt_resolutions->value() : -1;
    const std::vector<plat::Resolution>& modes = screen.resolutions();
    // The list on show may be empty (no display modes) or older than the display's.
    if (at < 0 || at >= static_cast<int>(modes.size()) || !opt_resolutions ||
        at >= static_cast<int>(opt_resolutions->options().size()) ||
        opt_resolutions->options()[static_cast<size_t>(at)].text !=
            ResolutionText(modes[static_cast<size_t>(at)].width, modes[static_cast<size_t>(at)].height)) {
        plat::Log("Options: no listed screen resolution at " + std::to_string(at) + "; the screen is left as it is");
        return;
    }
    // This is a copy, so r does not depend on the mode list while the screen is being switched.
    const plat::Resolution r = modes[static_cast<size_t>(at)];
    const bool full = fullScreenToggle && fullScreenToggle->isOn();
    plat::Settings& s = engine().settings;
    s.SetInt(kWidthKey, r.width);
    s.SetInt(kHeightKey, r.height);
    s.SetInt(kFullScreenKey, full ? 1 : 0);
    s.Save();
    screen.SetResolution(r.width, r.height, full, r.refreshRate);
}

// Rebuilding the list after the attempt brings the dropdown and caption back to the size the
// screen reports, also when the choice was refused. The rebuilt selection is set without
// notifying, so it does not lead back here.
void OptionsPanel::ChangeDisplayMonitor() {
    SelectResolution();
    SetResolutionOptions();
}

void OptionsPanel::ChangeMusicVolume() {
    if (!opt_musicLevel) return;
    const float v = opt_musicLevel->value();
    engine().settings.SetFloat(kMusicVolumeKey, v);
    engine().settings.Save();
    if (main && main->musicAudioSource) main->musicAudioSource->SetVolume(v);
}

// The stored flag is flipped rather than read from the toggle, so the two must start out equal,
// which TitleStarted sees to. With the flag true and the toggle on, a click makes the flag false,
// stores 0 and stops the song.
void OptionsPanel::ToggleMusic() {
    PersistentData* pd = PersistentData::pd.get();
    if (!pd) return;
    pd->musicOn = !pd->musicOn;
    engine().settings.SetInt(kMusicOnKey, pd->musicOn ? 1 : 0);
    engine().settings.Save();
    plat::AudioSource* song = main ? main->themeSong.get() : nullptr;
    if (!song) return;
    if (pd->musicOn) song->Play();
    else song->Stop();
}

}  // namespace kestrune
