/*
 * Runs the title menu by switching page objects on and off. Pages open through OpenPage, which
 * swaps the main menu for the page, and close through ReturnToMainMenu, which first lets the shown
 * panel step back by itself. OnStart expects the frame and panels to be built: it hides the quit
 * confirmation, reads the button colours, sizes the caches and only then tells the panels that the
 * title has started. The art, name and rating getters index those caches, so they work only after
 * that sizing.
 */
#include "title/TitleScreenScript.h"

#include "controls/ControllerManagerTitle.h"
#include "data/AssetManager.h"
#include "data/PersistentData.h"
#include "data/StadiumAssetManager.h"
#include "data/TeamAssetManager.h"
#include "input/MobileControllerManager.h"
#include "platform/core/Singleton.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Application.h"
#include "services/CoroutineUtil.h"
#include "services/ScreenFader.h"
#include "title/TeamSelectPanel.h"
#include "ui/MatchStyle.h"

namespace kestrune {

namespace {

// Counts an object as hidden when a parent is inactive, even if its own switch is on.
bool Shown(const plat::Ref<plat::Object>& o) { return o && o->activeInHierarchy(); }

const TeamAssetManager* Teams() {
    return AssetManager::instance ? AssetManager::instance->teamAssetManager.get() : nullptr;
}

const StadiumAssetManager* Stadiums() {
    return AssetManager::instance ? AssetManager::instance->stadiumAssetManager.get() : nullptr;
}

std::shared_ptr<plat::Sprite> SpriteOf(const ArtRef& art) { return art ? art->Sprite() : nullptr; }

// An entry of a sprite cache, loaded the first time (and again while the registry has none).
template <class Load>
std::shared_ptr<plat::Sprite> Cached(std::vector<std::shared_ptr<plat::Sprite>>& cache, int index, Load load) {
    // `index` is not checked, so it must lie within the size CreateCaches gave the cache. The
    // reference lets the loaded sprite be stored in place.
    std::shared_ptr<plat::Sprite>& entry = cache[static_cast<size_t>(index)];
    if (!entry) entry = load();
    return entry;
}

// Here the empty string means "not loaded yet", so a text that really is empty is asked for again
// on each call.
template <class Load>
std::string CachedText(std::vector<std::string>& cache, int index, Load load) {
    std::string& entry = cache[static_cast<size_t>(index)];
    if (entry.empty()) entry = load();
    return entry;
}

}  // namespace

void TitleScreenScript::OnCreate() { plat::ClaimFirstKeepIdle(self, this); }

// The order matters to the panels: colours, team indices and caches are all ready before the
// TitleStarted calls at the end, where a page may already open itself and use them.
void TitleScreenScript::OnStart() {
    HideConfirmExit();
    CaptureButtonColours();
    homeIndex = 0;
    if (MobileControllerManager* touch = MobileControllerManager::instance.get()) touch->ShowOnScreenControls(false);
    const TeamAssetManager* teams = Teams();
    // The match-up starts with the first team at home and the last one away: with 32 teams, 0 and
    // 31.
    awayIndex = teams ? static_cast<int>(teams->teamAssets.size()) - 1 : 0;
    CreateCaches();
    DressStadium();
    if (ScreenFader* fader = ScreenFader::self.get()) fader->FadeIn();
    ResumeSeason();
    ApplyStoredMusicVolume();
    for (const plat::Ref<TitlePanel>& p : panels)
        if (p) p->TitleStarted();
}

// The chosen look is the normal block with its pressed colour as the resting one, so a marked
// button looks held down. This must run before HighlightRow first recolours the row, or the marked
// colours could be taken for the normal ones.
void TitleScreenScript::CaptureButtonColours() {
    const plat::Button* first = difficultyBtns.empty() ? nullptr : difficultyBtns.front().get();
    if (!first) return;
    normalCB = first->colors;
    selectedCB = first->colors;
    selectedCB.normalColor = first->colors.pressedColor;
}

// Sizes each cache to the registry and empties it; a missing registry counts as zero entries.
// Calling it again drops all that was loaded.
void TitleScreenScript::CreateCaches() {
    const TeamAssetManager* teams = Teams();
    const StadiumAssetManager* stadiums = Stadiums();
    const size_t t = teams ? teams->teamAssets.size() : 0;
    const size_t s = stadiums ? stadiums->stadiumAssets.size() : 0;
    for (auto* sprites : {&helmetGraphics, &helmetGraphicsR, &teamScoreclockIcons, &teamLogos}) sprites->assign(t, nullptr);
    for (auto* texts : {&teamCities, &teamNames, &teamAbbrev}) texts->assign(t, std::string());
    teamRatings.assign(t, {});
    teamRatingLoaded_.assign(t, 0);
    stadiumPreviews.assign(s, nullptr);
    stadiumNames.assign(s, std::string());
}

// The pairs point at the members rather than copying them. A pair lacking its material or its
// texture is skipped, and that material keeps what it had.
void TitleScreenScript::DressStadium() const {
    const std::pair<const std::shared_ptr<plat::Material>*, const std::shared_ptr<plat::Texture2D>*> pairs[] = {
        {&midfieldLogo, &midfield}, {&endzoneLogo, &endzone},   {&crowdMat, &crowd},  {&adsMat, &ads},
        {&jumbotronMat, &jumbotron}, {&fgNetsMat, &fgNets},     {&fieldMat, &field},
    };
    for (const auto& [material, texture] : pairs)
        if (*material && *texture) (*material)->mainTexture = *texture;
}

// Either flag is enough, and neither is cleared here. It runs before the panels' TitleStarted, so
// a season page that opens there finds the main menu already gone.
void TitleScreenScript::ResumeSeason() {
    const PersistentData* pd = PersistentData::pd.get();
    if (!pd || !(pd->simulateWeek || pd->showFranchise)) return;
    // Back from a season match: the season screens open in place of the main menu (their page
    // does the opening in its TitleStarted).
    Show(mainMenu, false);
    Show(quitButton, false);
    Show(backButton, true);
}

// With no stored value the source keeps the volume it was set up with.
void TitleScreenScript::ApplyStoredMusicVolume() {
    constexpr const char* kKey = "MenuMusicVol";
    if (!engine().settings.HasKey(kKey)) return;
    if (musicAudioSource) musicAudioSource->SetVolume(engine().settings.GetFloat(kKey));
}

void TitleScreenScript::OnFrame() {
    const plat::InputSystem* input = engine().GetSystem<plat::InputSystem>();
    if (!input || !input->keyboard().GetKeyDown(plat::Key::Escape)) return;
    // A visible back button means a page is open, so Escape steps back from it; on the main menu
    // Escape opens or closes the quit confirmation instead.
    if (Shown(backButton)) ReturnToMainMenu();
    else if (Shown(mainMenu)) ToggleConfirmExit();
}

plat::Object* TitleScreenScript::NewPage(const std::string& name) {
    return style::Fill(pageRoot ? pageRoot.get() : object(), name);
}

void TitleScreenScript::Show(const plat::Ref<plat::Object>& o, bool shown) const {
    if (o) o->SetActive(shown);
}

// Null for an unset page and for a page that no panel owns; callers then use a plain OpenPage or
// do nothing.
TitlePanel* TitleScreenScript::PanelOf(const plat::Ref<plat::Object>& page) const {
    for (const plat::Ref<TitlePanel>& p : panels)
        if (p && page && p->object() == page.get()) return p.get();
    return nullptr;
}

// Only panels on screen are asked to step back, and the first that answers true ends the call with
// the frame untouched. Otherwise the pages are hidden before the main menu is shown, and its first
// control is selected last, when it is visible.
void TitleScreenScript::ReturnToMainMenu() {
    for (const plat::Ref<TitlePanel>& p : panels)
        if (p && p->object()->activeInHierarchy() && p->StepBack()) return;
    HideAllMenus();
    SetDefaultStatusText();
    Show(quitButton, true);
    Show(backButton, false);
    Show(mainMenu, true);
    if (controller) SelectInControllerMode(controller->fs_mainMenu.get());
}

// Pages are listed by field, not taken from `panels`: a page with a new field must be added here
// too, or it stays on screen behind the main menu.
void TitleScreenScript::HideAllMenus() {
    for (const plat::Ref<plat::Object>* page : {&teamSelectMenu, &quickMatchSelect, &gameSetupMenu, &franchiseFileSelect,
                                                &franchiseTeamSelect, &franchiseHome, &credits, &options, &mods})
        Show(*page, false);
}

void TitleScreenScript::SetStatusText(const std::string& t) {
    if (statusText) statusText->text = t;
}

void TitleScreenScript::SetDefaultStatusText() { SetStatusText(kWelcome); }

void TitleScreenScript::ShowConfirmExit() {
    Show(confirmExitGO, true);
    if (controller) SelectInControllerMode(controller->fs_confirmExit.get());
}

// The focus goes back to the main menu's first entry, not to the control that had it before.
void TitleScreenScript::HideConfirmExit() {
    Show(confirmExitGO, false);
    if (controller) SelectInControllerMode(controller->fs_mainMenu.get());
}

void TitleScreenScript::ToggleConfirmExit() {
    if (Shown(confirmExitGO)) HideConfirmExit();
    else ShowConfirmExit();
}

bool TitleScreenScript::ControllerMode() const { return controller && controller->usingController; }

void TitleScreenScript::SelectInControllerMode(plat::Selectable* control) {
    if (ControllerMode() && control) controller->Select(control);
}

void TitleScreenScript::DelayedButtonSelect(plat::Selectable* b) { StartRoutine(DelayedSelect(b)); }

// The Ref is taken by value, so it is kept in the coroutine across the wait, during which the
// control may disappear. Controller mode is likewise checked after the wait, not when it was
// requested.
plat::Routine TitleScreenScript::DelayedSelect(plat::Ref<plat::Selectable> b) {
    co_await CoroutineUtil::WaitForRealSeconds(kFirstControlDelay);
    // A page left during the wait keeps the focus of the one shown now.
    if (b && b->object()->activeInHierarchy()) SelectInControllerMode(b.get());
}

// Hides the main menu but no other page, so a panel that leads on to another page has to hide its
// own. The status line is set before Opened(), which can therefore replace it. A null `page` still
// swaps the menu for the back button.
void TitleScreenScript::OpenPage(plat::Object* page, const std::string& status, plat::Selectable* first,
                                 FirstControlSelect when) {
    Show(mainMenu, false);
    Show(quitButton, false);
    if (page) page->SetActive(true);
    Show(backButton, true);
    if (!status.empty()) SetStatusText(status);
    if (TitlePanel* panel = PanelOf(plat::Ref<plat::Object>(page))) panel->Opened();
    if (when == FirstControlSelect::AtOnce) SelectInControllerMode(first);
    else if (when == FirstControlSelect::AfterDelay && first) DelayedButtonSelect(first);
}

// FirstControl() is evaluated before the page is shown and before Opened() runs, so it has to name
// a control that exists by then, such as one made in Build().
void TitleScreenScript::Open(TitlePanel& panel) {
    OpenPage(panel.object(), panel.statusText, panel.FirstControl(), panel.firstControl);
}

// A page without a panel still opens, with the fixed caption and the button map's first control.
void TitleScreenScript::ShowQuickMatchTypes() {
    if (TitlePanel* panel = PanelOf(quickMatchSelect)) return Open(*panel);
    OpenPage(quickMatchSelect.get(), "QUICK MATCH", controller ? controller->fs_quickMatchTypes.get() : nullptr,
             FirstControlSelect::AfterDelay);
}

void TitleScreenScript::ShowFranchiseFileSelect() {
    if (TitlePanel* panel = PanelOf(franchiseFileSelect)) return Open(*panel);
    OpenPage(franchiseFileSelect.get(), "SELECT FRANCHISE MODE FILE SLOT",
             controller ? controller->fs_franchiseFileSelect.get() : nullptr, FirstControlSelect::AfterDelay);
}

// Without an options panel nothing happens and the main menu stays; credits and mods work the same
// way.
void TitleScreenScript::ShowOptions() {
    if (TitlePanel* panel = PanelOf(options)) Open(*panel);
}

void TitleScreenScript::ShowCredits() {
    if (TitlePanel* panel = PanelOf(credits)) Open(*panel);
}

void TitleScreenScript::ShowMods() {
    if (TitlePanel* panel = PanelOf(mods)) Open(*panel);
}

// This and the five calls below pass the button map's moves on to the team-select panel and do
// nothing while there is none.
void TitleScreenScript::SwitchHomeTeam() {
    if (teamSelect) teamSelect->SwitchHomeTeam();
}
void TitleScreenScript::HomeTeamUp() {
    if (teamSelect) teamSelect->HomeTeamUp();
}
void TitleScreenScript::HomeTeamDown() {
    if (teamSelect) teamSelect->HomeTeamDown();
}
void TitleScreenScript::AwayTeamUp() {
    if (teamSelect) teamSelect->AwayTeamUp();
}
void TitleScreenScript::AwayTeamDown() {
    if (teamSelect) teamSelect->AwayTeamDown();
}
void TitleScreenScript::ProceedToGameSetup() {
    if (teamSelect) teamSelect->ProceedToGameSetup();
}

void TitleScreenScript::QuitGame() { engine().Use<plat::Application>().Quit(); }

// The loader lambda runs only on a cache miss, so the registry is not touched for a sprite already
// held. The other sprite and text getters follow the same pattern.
std::shared_ptr<plat::Sprite> TitleScreenScript::GetHelmetGraphic(int i) {
    return Cached(helmetGraphics, i, [i] { return SpriteOf(Teams()->LoadHelmetGraphic(i)); });
}

std::shared_ptr<plat::Sprite> TitleScreenScript::GetHelmetGraphicR(int i) {
    return Cached(helmetGraphicsR, i, [i] { return SpriteOf(Teams()->LoadHelmetGraphicR(i)); });
}

std::shared_ptr<plat::Sprite> TitleScreenScript::GetScoreclockIcon(int i) {
    return Cached(teamScoreclockIcons, i, [i] { return SpriteOf(Teams()->LoadScoreclockIcon(i)); });
}

std::shared_ptr<plat::Sprite> TitleScreenScript::GetTeamLogo(int i) {
    return Cached(teamLogos, i, [i] { return SpriteOf(Teams()->LoadLogoGraphics(i)); });
}

std::string TitleScreenScript::GetTeamCity(int i) {
    return CachedText(teamCities, i, [i] { return Teams()->LoadTeamCity(i); });
}

std::string TitleScreenScript::GetTeamName(int i) {
    return CachedText(teamNames, i, [i] { return Teams()->LoadTeamName(i); });
}

std::string TitleScreenScript::GetTeamAbbrev(int i) {
    return CachedText(teamAbbrev, i, [i] { return Teams()->LoadTeamAbbrev(i); });
}

// Loading is tracked by a flag per team because no rating value can stand for "not loaded": even
// four zeros are kept after one load.
std::array<int16_t, 4> TitleScreenScript::GetTeamRating(int i) {
    const size_t k = static_cast<size_t>(i);
    if (!teamRatingLoaded_[k]) {
        teamRatings[k] = Teams()->LoadTeamRating(i);
        teamRatingLoaded_[k] = 1;
    }
    return teamRatings[k];
}

std::string TitleScreenScript::GetStadiumName(int i) {
    return CachedText(stadiumNames, i, [i] { return Stadiums()->LoadStadiumName(i); });
}

std::shared_ptr<plat::Sprite> TitleScreenScript::GetStadiumPreview(int i) {
    return Cached(stadiumPreviews, i, [i] { return SpriteOf(Stadiums()->LoadPreviewImage(i)); });
}

// The whole row is reset before one button is marked, so moving the choice from 1 to 2 leaves just
// 2 marked. An index outside the row, such as -1, leaves none marked.
void TitleScreenScript::HighlightRow(const std::vector<plat::Ref<plat::Button>>& row, int chosen) const {
    for (const plat::Ref<plat::Button>& b : row)
        if (b) b->colors = normalCB;
    if (chosen >= 0 && chosen < static_cast<int>(row.size()) && row[static_cast<size_t>(chosen)])
        row[static_cast<size_t>(chosen)]->colors = selectedCB;
}

}  // namespace kestrune
