/*
 * Builds the set-up controls and, when the page opens, resets the choices and fills the match
 * record for the two chosen teams. A choice goes into PersistentData as soon as it is made, so
 * Start has little left to do before the fade. Uniform choices live in the mod manager's selector
 * as well, and the arrow handlers copy its index into the record after a step. `main` supplies
 * team indices, names, logos and row highlights and is used unchecked, so it must be set before
 * Build runs.
 */
#include "title/GameSetupPanel.h"

#include <algorithm>
#include <string>

#include "controls/ControllerManagerTitle.h"
#include "data/AssetManager.h"
#include "data/ModManager.h"
#include "data/PersistentData.h"
#include "data/SceneNames.h"
#include "data/StadiumAssetManager.h"
#include "data/TeamUniformSelector.h"
#include "platform/core/Engine.h"
#include "services/ScreenFader.h"
#include "title/TeamSelectPanel.h"
#include "title/TitleScreenScript.h"
#include "title/TitleStyle.h"

namespace kestrune {

namespace {

constexpr float kRowButtonWidth = 170.0f;

const TeamAssetManager* Teams() {
    return AssetManager::instance ? AssetManager::instance->teamAssetManager.get() : nullptr;
}

}  // namespace

void GameSetupPanel::Build() {
    // This row is kept on the title screen object, not here, so SelectDifficulty highlights it
    // through main.
    main->difficultyBtns = BuildRow("difficulty", "DIFFICULTY", 170.0f, {"ROOKIE", "PRO", "ALL STAR", "HALL OF FAME"},
                                    &GameSetupPanel::SelectDifficulty);
    weatherBtns = BuildRow("weather", "WEATHER", 118.0f, {"CLEAR", "RAIN", "SNOW", "OVERCAST"}, &GameSetupPanel::SelectWeather);
    timeBtns = BuildRow("time", "TIME OF DAY", 66.0f, {"DAY", "NIGHT"}, &GameSetupPanel::SelectTime);
    quarterBtns = BuildRow("quarters", "QUARTERS", 14.0f, {"3 MIN", "5 MIN", "10 MIN", "15 MIN"},
                           &GameSetupPanel::SelectQuarters);
    BuildStadium();
    BuildUniforms(true);
    BuildUniforms(false);
    startButton = style::MakeButton(object(), "startButton", "START", {0.0f, -262.0f}, {260.0f, style::kButtonHeight});
    startButton->onClick.AddListener([this] { StartQuickMatch(); });
    // Controller focus starts on button 1, PRO, the same one SetDefaults picks. BuildRow made four
    // buttons, so index 1 exists.
    if (main->controller && !main->difficultyBtns.empty()) main->controller->fs_gameOptions = main->difficultyBtns[1].get();
}

std::vector<plat::Ref<plat::Button>> GameSetupPanel::BuildRow(const char* name, const char* label, float y,
                                                              std::initializer_list<const char*> choices,
                                                              void (GameSetupPanel::*select)(int)) {
    plat::Object* row = style::Node(object(), name, {0.0f, y}, {1100.0f, 44.0f});
    style::Label(row, "label", label, {-420.0f, 0.0f}, {200.0f, 40.0f}, style::kBodyFont, plat::TextAnchor::MiddleRight,
                 style::kTextDim);
    std::vector<plat::Ref<plat::Button>> buttons;
    // Centres run -230, -60, 110, 280; a row of two choices fills the first two places.
    float x = -230.0f;
    int index = 0;
    for (const char* choice : choices) {
        plat::Button* b = style::MakeButton(row, std::string(name) + "Btn" + std::to_string(index), choice, {x, 0.0f},
                                            {kRowButtonWidth - 10.0f, 40.0f}, style::kSmallFont);
        b->onClick.AddListener([this, select, index] { (this->*select)(index); });
        buttons.emplace_back(b);
        x += kRowButtonWidth;
        ++index;
    }
    return buttons;
}

// The name starts empty; SelectStadium(0) fills it and the picture when the page opens.
void GameSetupPanel::BuildStadium() {
    plat::Object* box = style::Panel(object(), "stadium", {0.0f, -118.0f}, {420.0f, 200.0f}, style::kPanelStrong);
    stadiumPreview = style::Rect(style::Node(box, "stadiumPreview", {0.0f, 14.0f}, {260.0f, 140.0f}), plat::Color::white());
    stadiumName = style::Label(box, "stadiumName", "", {0.0f, -78.0f}, {400.0f, 34.0f}, style::kBodyFont);
    style::MakeButton(box, "prevStadiumButton", "<", {-175.0f, 14.0f}, {50.0f, 50.0f})
        ->onClick.AddListener([this] { SelectPrevStadium(); });
    style::MakeButton(box, "nextStadiumButton", ">", {175.0f, 14.0f}, {50.0f, 50.0f})
        ->onClick.AddListener([this] { SelectNextStadium(); });
}

void GameSetupPanel::BuildUniforms(bool home) {
    const float x = home ? -440.0f : 440.0f;
    const std::string side = home ? "home" : "away";
    plat::Object* box = style::Panel(object(), side + "UniformBox", {x, -118.0f}, {330.0f, 200.0f}, style::kPanelStrong);
    plat::Image* logo = style::Rect(style::Node(box, side + "Logo", {0.0f, 30.0f}, {110.0f, 110.0f}), plat::Color::white());
    plat::Text* name = style::Label(box, side + "Uniform", "", {0.0f, -60.0f}, {200.0f, 34.0f}, style::kSmallFont);
    plat::Button* prev = style::MakeButton(box, side + "PrevUniformButton", "<", {-130.0f, -60.0f}, {46.0f, 40.0f});
    plat::Button* next = style::MakeButton(box, side + "NextUniformButton", ">", {130.0f, -60.0f}, {46.0f, 40.0f});
    if (home) {
        homeLogo = logo;
        homeUniform = name;
        prev->onClick.AddListener([this] { PrevHomeUniform(); });
        next->onClick.AddListener([this] { NextHomeUniform(); });
    } else {
        awayLogo = logo;
        awayUniform = name;
        prev->onClick.AddListener([this] { PrevAwayUniform(); });
        next->onClick.AddListener([this] { NextAwayUniform(); });
    }
}

// The page is brought up to date here, not in Build, because the teams can differ from one opening
// to the next.
void GameSetupPanel::Opened() {
    SetDefaults();
    CopyTeamsIntoRecord();
    DressUniforms();
    ShowLogos();
    if (main->controller) main->SelectInControllerMode(main->controller->fs_gameOptions.get());
}

// Drops the controller's selectComp flag before going back to the team choice, and returns true
// even when teamSelect is not set.
bool GameSetupPanel::StepBack() {
    if (main->controller) main->controller->selectComp = false;
    if (teamSelect) teamSelect->ProceedToTeamSelect();
    return true;
}

// Goes through the select methods so that highlight and record change together: PRO (7), CLEAR,
// DAY, 5 MIN and the first stadium.
void GameSetupPanel::SetDefaults() {
    SelectDifficulty(1);
    SelectWeather(0);
    SelectTime(0);
    SelectQuarters(1);
    SelectStadium(0);
}

// Needs main's homeIndex and awayIndex to be chosen already. Names and abbreviations are written
// whenever there is a record; the art also needs the team assets and otherwise stays as it was.
void GameSetupPanel::CopyTeamsIntoRecord() {
    PersistentData* pd = PersistentData::pd.get();
    if (!pd) return;
    const int home = main->homeIndex, away = main->awayIndex;
    pd->homeTeamCity = main->GetTeamCity(home);
    pd->homeTeamName = main->GetTeamName(home);
    pd->awayTeamCity = main->GetTeamCity(away);
    pd->awayTeamName = main->GetTeamName(away);
    pd->homeTeamAbbrev = main->GetTeamAbbrev(home);
    pd->awayTeamAbbrev = main->GetTeamAbbrev(away);
    if (const TeamAssetManager* teams = Teams()) {
        pd->midfieldGraphic = teams->LoadMidfieldGraphic(home);
        pd->endzoneGraphic = teams->LoadEndzoneGraphic(home);
        pd->crowdGraphic = teams->LoadCrowdGraphic(home);
        // This one follows the user's team, while the field and crowd art above follow the home
        // team.
        pd->cheerleaderGraphic = teams->LoadCheerleaderUniforms(pd->userTeamIndex);
        pd->awayHelmet = teams->LoadHelmetGraphic(away);
        // The home helmet prefers the R graphic and falls back to the plain one when that load
        // gives nothing.
        ArtRef right = teams->LoadHelmetGraphicR(home);
        pd->homeHelmet = right ? right : teams->LoadHelmetGraphic(home);
        pd->homeTile = teams->LoadLogoGraphics(home);
        pd->awayTile = teams->LoadLogoGraphics(away);
        pd->homeIcon = teams->LoadScoreclockIcon(home);
        pd->awayIcon = teams->LoadScoreclockIcon(away);
    }
}

TeamUniformSelector* GameSetupPanel::Chooser() {
    ModManager* mods = ModManager::self.get();
    return mods ? mods->uniformManager.get() : nullptr;
}

// Indices kept from an earlier set-up are brought inside the new teams' lists.
void GameSetupPanel::DressUniforms() {
    TeamUniformSelector* chooser = Chooser();
    PersistentData* pd = PersistentData::pd.get();
    if (!chooser || !pd) return;
    // SetTeams goes first: the clamping below reads the sizes of homeUniforms and awayUniforms,
    // which must already be the new teams' lists.
    chooser->SetTeams(pd->userIsHome);
    // Index 4 with a list of 3 becomes 2. An empty list is handled apart because std::clamp needs
    // a low bound no greater than the high one, and count - 1 would be -1.
    auto clamp = [](int index, size_t count) { return count == 0 ? 0 : std::clamp(index, 0, static_cast<int>(count) - 1); };
    chooser->SetUniformIndicies(clamp(chooser->homeUniIndex, chooser->homeUniforms.size()),
                                clamp(chooser->awayUniIndex, chooser->awayUniforms.size()));
    pd->homeUniIndex = chooser->GetCurHomeUni();
    pd->awayUniIndex = chooser->GetCurAwayUni();
    if (homeUniform) homeUniform->text = chooser->GetHomeUniformName();
    if (awayUniform) awayUniform->text = chooser->GetAwayUniformName();
}

void GameSetupPanel::ShowLogos() {
    if (homeLogo) homeLogo->sprite = main->GetTeamLogo(main->homeIndex);
    if (awayLogo) awayLogo->sprite = main->GetTeamLogo(main->awayIndex);
}

// Records the table's value, not the button: index 0 stores 10 and index 3 stores 1. An index
// outside the table leaves the recorded value alone.
void GameSetupPanel::SelectDifficulty(int index) {
    main->HighlightRow(main->difficultyBtns, index);
    if (index < 0 || index >= static_cast<int>(std::size(kDifficulties))) return;
    if (PersistentData* pd = PersistentData::pd.get()) pd->difficulty = kDifficulties[index];
}

// The record keeps the button's position, so the order of the choices in Build defines the values:
// RAIN is 1, SNOW is 2.
void GameSetupPanel::SelectWeather(int index) {
    main->HighlightRow(weatherBtns, index);
    if (PersistentData* pd = PersistentData::pd.get()) pd->weather = index;
}

void GameSetupPanel::SelectTime(int index) {
    main->HighlightRow(timeBtns, index);
    if (PersistentData* pd = PersistentData::pd.get()) pd->timeOfDay = index;
}

// Stores the position, not minutes; the season options use the same order, so 1 means 5 MIN in
// both.
void GameSetupPanel::SelectQuarters(int index) {
    main->HighlightRow(quarterBtns, index);
    if (PersistentData* pd = PersistentData::pd.get()) pd->quarterLength = index;
}

int GameSetupPanel::StadiumCount() const {
    const AssetManager* assets = AssetManager::instance.get();
    return assets && assets->stadiumAssetManager ? static_cast<int>(assets->stadiumAssetManager->stadiumAssets.size()) : 0;
}

// The arrows find the current stadium in the record, so it is written here along with the preview
// and name; without a record the arrows do nothing.
void GameSetupPanel::SelectStadium(int i) {
    if (PersistentData* pd = PersistentData::pd.get()) pd->stadiumIndex = i;
    if (stadiumPreview) stadiumPreview->sprite = main->GetStadiumPreview(i);
    if (stadiumName) stadiumName->text = main->GetStadiumName(i);
}

// With three stadiums, index 1 goes to 2 and index 2 stays. With no stadium assets the limit is -1
// and index 0 stays.
void GameSetupPanel::SelectNextStadium() {
    const PersistentData* pd = PersistentData::pd.get();
    if (pd && pd->stadiumIndex < StadiumCount() - 1) SelectStadium(pd->stadiumIndex + 1);
}

void GameSetupPanel::SelectPrevStadium() {
    const PersistentData* pd = PersistentData::pd.get();
    if (pd && pd->stadiumIndex > 0) SelectStadium(pd->stadiumIndex - 1);
}

// The selector does the step and returns the new index; the name is read after it, so the label
// shows the uniform just reached. The next three handlers do the same for the other arrow and
// side.
void GameSetupPanel::NextHomeUniform() {
    TeamUniformSelector* chooser = Chooser();
    PersistentData* pd = PersistentData::pd.get();
    if (!chooser || !pd) return;
    pd->homeUniIndex = chooser->NextHomeUniform();
    if (homeUniform) homeUniform->text = chooser->GetHomeUniformName();
}

void GameSetupPanel::PrevHomeUniform() {
    TeamUniformSelector* chooser = Chooser();
    PersistentData* pd = PersistentData::pd.get();
    if (!chooser || !pd) return;
    pd->homeUniIndex = chooser->PrevHomeUniform();
    if (homeUniform) homeUniform->text = chooser->GetHomeUniformName();
}

void GameSetupPanel::NextAwayUniform() {
    TeamUniformSelector* chooser = Chooser();
    PersistentData* pd = PersistentData::pd.get();
    if (!chooser || !pd) return;
    pd->awayUniIndex = chooser->NextAwayUniform();
    if (awayUniform) awayUniform->text = chooser->GetAwayUniformName();
}

void GameSetupPanel::PrevAwayUniform() {
    TeamUniformSelector* chooser = Chooser();
    PersistentData* pd = PersistentData::pd.get();
    if (!chooser || !pd) return;
    pd->awayUniIndex = chooser->PrevAwayUniform();
    if (awayUniform) awayUniform->text = chooser->GetAwayUniformName();
}

// simulateWeek is cleared before the fade begins, so the record is complete by the time the match
// scene loads. The load belongs to the fader: without one the button does nothing more.
void GameSetupPanel::StartQuickMatch() {
    if (PersistentData* pd = PersistentData::pd.get()) pd->simulateWeek = false;
    if (ScreenFader* fader = ScreenFader::self.get()) fader->FadeOut(kGameScene, true);
}

}  // namespace kestrune
