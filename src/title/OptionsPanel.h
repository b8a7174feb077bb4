#pragma once
// The title menu's options page: screen resolution and full screen, the menu music's volume and
// switch, the (inert) quality list and the touch tutorial's switch. The stored keys live beside
// the operations that write them; the music volume is applied as the title scene starts.
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "title/TitlePanel.h"

namespace kestrune {

class OptionsPanel : public TitlePanel {
public:
    static constexpr const char* kMusicVolumeKey = "MenuMusicVol";
    static constexpr const char* kMusicOnKey = "musicOn";
    static constexpr const char* kWidthKey = "Screenmanager Resolution Width";
    static constexpr const char* kHeightKey = "Screenmanager Resolution Height";
    static constexpr const char* kFullScreenKey = "Screenmanager Is Fullscreen mode";

    plat::Ref<plat::Dropdown> opt_resolutions;
    plat::Ref<plat::Toggle> fullScreenToggle;
    plat::Ref<plat::Slider> opt_musicLevel;
    plat::Ref<plat::Toggle> musicToggle;
    plat::Ref<plat::Dropdown> opt_quality;
    plat::Ref<plat::Toggle> tutorialToggle;

    OptionsPanel();
    void Build() override;
    plat::Selectable* FirstControl() const override;
    void Opened() override;
    void TitleStarted() override;

    void SetResolutionOptions();
    // Applies the listed resolution at the dropdown's value and the full-screen toggle; with no
    // listed resolution there (an empty or changed list) nothing changes.
    void SelectResolution();
    void ChangeDisplayMonitor();
    void ChangeGraphicsQuality() {}
    void ChangeMusicVolume();
    void ToggleMusic();

    static std::string ResolutionText(int width, int height);
};

}  // namespace kestrune
