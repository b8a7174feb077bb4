#pragma once
// The title scene's menu: pages of which one shows at a time (main menu, quick match, season
// slots, options, credits, mods centre, and the pages that the quick-match and season panels
// add), the status line above them, the back and quit buttons, the quit confirmation and the
// Escape key; in controller mode each opening page selects its first control. It keeps the
// scene's caches of team and stadium art, names and ratings, filled from the content registry
// the first time each is asked for, and the two colour blocks that mark the chosen button of a
// row of option buttons.
//
// Pages are TitlePanel classes (TitlePanel.h says how one is added). One script per title
// scene registers as `self`; the scene must hold the title button map and the frame's objects.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/TitleMenu.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Routine.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Text.h"
#include "title/TitlePanel.h"

namespace kestrune {

class ControllerManagerTitle;
class TeamSelectPanel;

class TitleScreenScript : public TitleMenu {
public:
    static inline plat::Ref<TitleScreenScript> self;
    static constexpr float kFirstControlDelay = 0.2f;  // real seconds
    static constexpr const char* kWelcome = "WELCOME TO KESTRUNE";

    // Pages (mainMenu, teamSelectMenu and credits with the frame, in TitleMenu).
    plat::Ref<plat::Object> quickMatchSelect;
    plat::Ref<plat::Object> gameSetupMenu;
    plat::Ref<plat::Object> franchiseFileSelect;
    plat::Ref<plat::Object> franchiseTeamSelect;
    plat::Ref<plat::Object> franchiseHome;
    plat::Ref<plat::Object> options;
    plat::Ref<plat::Object> mods;
    plat::Ref<plat::Text> statusText;

    // The stadium behind the menus: each material takes the title's texture at start.
    std::shared_ptr<plat::Texture2D> midfield, endzone, crowd, ads, jumbotron, fgNets, field;
    std::shared_ptr<plat::Material> midfieldLogo, endzoneLogo, crowdMat, adsMat, jumbotronMat, fgNetsMat,
        fieldMat;

    // One entry per team (stadium) of the content registry, empty until first asked for.
    std::vector<std::shared_ptr<plat::Sprite>> helmetGraphics, helmetGraphicsR, teamScoreclockIcons, teamLogos;
    std::vector<std::string> teamCities, teamNames, teamAbbrev;
    std::vector<std::array<int16_t, 4>> teamRatings;
    std::vector<std::shared_ptr<plat::Sprite>> stadiumPreviews;
    std::vector<std::string> stadiumNames;

    // The game set-up's difficulty row, whose first button gives the colour blocks.
    std::vector<plat::Ref<plat::Button>> difficultyBtns;
    plat::ColorBlock selectedCB;
    plat::ColorBlock normalCB;
    int homeIndex = 0;
    int awayIndex = 0;
    int userTwo = 1;

    plat::Ref<ControllerManagerTitle> controller;
    // The menu music: one source, which the playlist feeds and the music switch stops.
    plat::Ref<plat::AudioSource> musicAudioSource;
    plat::Ref<plat::AudioSource> themeSong;
    std::vector<plat::Ref<TitlePanel>> panels;
    plat::Ref<TeamSelectPanel> teamSelect;  // takes the title button map's team-select calls

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Builds the frame in code with stable object names (canvas, logo, status line, main menu,
    // back and quit buttons, quit confirmation, the page area) and wires the button map's
    // first controls of the main menu and the quit confirmation.
    void BuildDefaultWidgets();

    // Creates a page of class T named `name` under the menu's pages, built and hidden.
    template <class T>
    T* AddPanel(const std::string& name);

    // The frame.
    void ReturnToMainMenu() override;
    void HideAllMenus();
    void SetStatusText(const std::string& t);
    void SetDefaultStatusText();
    void ShowConfirmExit() override;
    void HideConfirmExit() override;
    void ToggleConfirmExit() override;
    // After kFirstControlDelay of real time, selects `b` in controller mode while it is shown.
    void DelayedButtonSelect(plat::Selectable* b);
    // Shows `page` in place of the main menu with the back button, sets the status line (left as
    // it is when empty) and selects `first` as `when` says.
    void OpenPage(plat::Object* page, const std::string& status, plat::Selectable* first, FirstControlSelect when);
    void Open(TitlePanel& panel);
    bool ControllerMode() const;
    // Selects `control` in controller mode.
    void SelectInControllerMode(plat::Selectable* control);

    // Main-menu entries.
    void ShowQuickMatchTypes();
    void ShowFranchiseFileSelect();
    void ShowOptions();
    void ShowCredits();
    void ShowMods();
    void QuitGame();

    // The team select's, for the title button map.
    void SwitchHomeTeam() override;
    void HomeTeamUp() override;
    void HomeTeamDown() override;
    void AwayTeamUp() override;
    void AwayTeamDown() override;
    void ProceedToGameSetup() override;

    // Caches.
    std::shared_ptr<plat::Sprite> GetHelmetGraphic(int teamIndex);
    std::shared_ptr<plat::Sprite> GetHelmetGraphicR(int teamIndex);
    std::shared_ptr<plat::Sprite> GetScoreclockIcon(int teamIndex);
    std::shared_ptr<plat::Sprite> GetTeamLogo(int teamIndex);
    std::string GetTeamCity(int teamIndex);
    std::string GetTeamName(int teamIndex);
    std::string GetTeamAbbrev(int teamIndex);
    std::array<int16_t, 4> GetTeamRating(int teamIndex);
    std::string GetStadiumName(int stadiumIndex);
    std::shared_ptr<plat::Sprite> GetStadiumPreview(int stadiumIndex);

    // A row of option buttons with button `chosen` marked.
    void HighlightRow(const std::vector<plat::Ref<plat::Button>>& row, int chosen) const;

    // Where pages are made (the menu canvas).
    plat::Ref<plat::Object> pageRoot;
    // An empty page filling the page area, hidden once its builder is done.
    plat::Object* NewPage(const std::string& name);

private:
    void CaptureButtonColours();
    void CreateCaches();
    void DressStadium() const;
    void ResumeSeason();
    void ApplyStoredMusicVolume();
    plat::Routine DelayedSelect(plat::Ref<plat::Selectable> b);
    void Show(const plat::Ref<plat::Object>& o, bool shown) const;
    TitlePanel* PanelOf(const plat::Ref<plat::Object>& page) const;

    std::vector<uint8_t> teamRatingLoaded_;
};

template <class T>
T* TitleScreenScript::AddPanel(const std::string& name) {
    plat::Object* page = NewPage(name);
    T* panel = page->AddComponent<T>();
    panel->main = this;
    panel->Build();
    panels.emplace_back(panel);
    page->SetActive(false);
    return panel;
}

}  // namespace kestrune
