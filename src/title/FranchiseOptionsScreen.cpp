// The season options: difficulty and quarter length as rows of buttons, the home stadium with
// arrows that stop at the ends, and the user's home and away uniforms. Every choice goes into
// the match record and the slot at once.
#include <string>

#include "data/AssetManager.h"
#include "data/ModManager.h"
#include "data/PersistentData.h"
#include "data/StadiumAssetManager.h"
#include "data/TeamUniformSelector.h"
#include "season/FranchiseManager.h"
#include "title/GameSetupPanel.h"
#include "title/SeasonPanels.h"
#include "title/SeasonScreenLayout.h"
#include "title/SeasonScreens.h"
#include "title/TitleScreenScript.h"
#include "title/TitleStyle.h"

namespace kestrune {

namespace {

// Distance between button centres in a row; the buttons are 10 narrower, which leaves the gap.
constexpr float kRowButtonWidth = 160.0f;

// Null while there is no mod manager or it has no uniform selector; callers then leave the
// uniforms alone.
TeamUniformSelector* Chooser() {
    ModManager* mods = ModManager::self.get();
    return mods ? mods->uniformManager.get() : nullptr;
}

int StadiumCount() {
    const AssetManager* assets = AssetManager::instance.get();
    return assets && assets->stadiumAssetManager ? static_cast<int>(assets->stadiumAssetManager->stadiumAssets.size()) : 0;
}

// The button of the record's difficulty value, or -1 for a value no button offers.
int DifficultyButton(int difficulty) {
    // Searches the same table the buttons write from: a recorded 4 gives button 2 (ALL STAR), a
    // recorded 5 gives -1.
    for (size_t k = 0; k < std::size(GameSetupPanel::kDifficulties); ++k)
        if (GameSetupPanel::kDifficulties[k] == difficulty) return static_cast<int>(k);
    return -1;
}

// A choice the user made is on disk at once: the slot is otherwise only written by a week.
void Flush(FranchiseManager* fm) {
    if (fm) fm->Store().Flush();
}

}  // namespace

// Builds the whole page hidden. The stadium and uniform names stay empty until
// ShowFranchiseOptions fills them from the match record.
FranchiseOptionsScreen* FranchiseOptionsScreen::Build(SeasonHomePanel& home) {
    auto* s = season_layout::NewScreen<FranchiseOptionsScreen>(home, "franchiseOptions");
    plat::Object* screen = s->object();
    s->fo_difficultyBtns = s->BuildRow(screen, "fo_difficulty", "DIFFICULTY", 215.0f,
                                       {"ROOKIE", "PRO", "ALL STAR", "HALL OF FAME"}, &FranchiseOptionsScreen::FO_SelectDifficulty);
    // The index itself is what the record and the slot keep, so moving a choice would change the
    // meaning of saved seasons.
    s->fo_quarterBtns = s->BuildRow(screen, "fo_quarter", "QUARTERS", 160.0f, {"3 MIN", "5 MIN", "10 MIN", "15 MIN"},
                                    &FranchiseOptionsScreen::FO_SelectQuarters);
    s->BuildStadium(screen);
    s->BuildUniform(screen, true);
    s->BuildUniform(screen, false);
    s->fo_firstSelect = s->fo_difficultyBtns.front().get();
    screen->SetActive(false);
    return s;
}

// Makes one button per choice and ties it to the given select method with its index. The buttons
// come back in index order, the same index the select methods pass to HighlightRow.
std::vector<plat::Ref<plat::Button>> FranchiseOptionsScreen::BuildRow(plat::Object* screen, const char* name,
                                                                      const char* label, float y,
                                                                      std::initializer_list<const char*> choices,
                                                                      void (FranchiseOptionsScreen::*select)(int)) {
    style::Label(screen, std::string(name) + "Label", label, {-340.0f, y}, {150.0f, 40.0f}, style::kBodyFont,
                 plat::TextAnchor::MiddleRight, style::kTextDim);
    std::vector<plat::Ref<plat::Button>> buttons;
    int index = 0;
    for (const char* choice : choices) {
        // Centres for four choices: -170, -10, 150 and 310.
        const float x = -170.0f + kRowButtonWidth * static_cast<float>(index);
        plat::Button* b = style::MakeButton(screen, std::string(name) + "Btn" + std::to_string(index), choice, {x, y},
                                            {kRowButtonWidth - 10.0f, 40.0f}, style::kSmallFont);
        // index is captured by value, so each button keeps its own number while the loop counts
        // on. The flush must follow the select, which is what puts the new value into the store.
        b->onClick.AddListener([this, select, index] {
            (this->*select)(index);
            Flush(manager());
        });
        buttons.emplace_back(b);
        ++index;
    }
    return buttons;
}

void FranchiseOptionsScreen::BuildStadium(plat::Object* screen) {
    fo_stadiumPreview = style::Rect(style::Node(screen, "fo_stadiumPreview", {0.0f, 40.0f}, {240.0f, 130.0f}),
                                    plat::Color::white());
    fo_stadiumName = style::Label(screen, "fo_stadiumName", "", {0.0f, -45.0f}, {400.0f, 34.0f}, style::kBodyFont);
    style::MakeButton(screen, "fo_prevStadiumButton", "<", {-170.0f, 40.0f}, {50.0f, 50.0f})->onClick.AddListener([this] {
        FO_PrevStadium();
        Flush(manager());
    });
    style::MakeButton(screen, "fo_nextStadiumButton", ">", {170.0f, 40.0f}, {50.0f, 50.0f})->onClick.AddListener([this] {
        FO_NextStadium();
        Flush(manager());
    });
}

// Runs once per side; home and away differ in row height, object names, the text field they fill
// and the pair of step methods.
void FranchiseOptionsScreen::BuildUniform(plat::Object* screen, bool homeSide) {
    const std::string side = homeSide ? "Home" : "Away";
    const float y = homeSide ? -130.0f : -190.0f;
    style::Label(screen, "fo_" + side + "UniformLabel", homeSide ? "HOME UNIFORM" : "AWAY UNIFORM", {-260.0f, y},
                 {200.0f, 40.0f}, style::kBodyFont, plat::TextAnchor::MiddleRight, style::kTextDim);
    plat::Text* name = style::Label(screen, "fo_" + side + "Uniform", "", {60.0f, y}, {220.0f, 40.0f}, style::kBodyFont);
    plat::Button* prev = style::MakeButton(screen, "fo_prev" + side + "UniformButton", "<", {-90.0f, y}, {46.0f, 40.0f});
    plat::Button* next = style::MakeButton(screen, "fo_next" + side + "UniformButton", ">", {210.0f, y}, {46.0f, 40.0f});
    (homeSide ? fo_homeUniform : fo_awayUniform) = name;
    // Both branches need the same type, which holds because the four step methods share a
    // signature; first is back, second is forward.
    auto step = homeSide ? std::pair{&FranchiseOptionsScreen::FO_PrevUniformHome, &FranchiseOptionsScreen::FO_NextUniformHome}
                         : std::pair{&FranchiseOptionsScreen::FO_PrevUniformAway, &FranchiseOptionsScreen::FO_NextUniformAway};
    prev->onClick.AddListener([this, f = step.first] {
        (this->*f)();
        Flush(manager());
    });
    next->onClick.AddListener([this, f = step.second] {
        (this->*f)();
        Flush(manager());
    });
}

// Brings the page in line with the match record. Reusing the select methods sets the highlights,
// preview and names, and also writes the same values back to the record and the store, without a
// flush.
void FranchiseOptionsScreen::ShowFranchiseOptions() {
    PersistentData* pd = PersistentData::pd.get();
    if (!pd || !main) return;
    const int difficulty = DifficultyButton(pd->difficulty);
    // For a value without a button the row is passed -1 and the select method is not run, so the
    // recorded difficulty stays.
    if (difficulty >= 0) FO_SelectDifficulty(difficulty);
    else main->HighlightRow(fo_difficultyBtns, -1);
    FO_SelectQuarters(pd->quarterLength);
    FO_SelectStadium(pd->stadiumIndex);
    if (TeamUniformSelector* chooser = Chooser()) {
        // The record leads here: the selector is moved to the recorded uniforms, so the arrows
        // step on from those.
        chooser->SetUniformIndicies(pd->homeUniIndex, pd->awayUniIndex);
        if (fo_homeUniform) fo_homeUniform->text = chooser->GetHomeUniformName();
        if (fo_awayUniform) fo_awayUniform->text = chooser->GetAwayUniformName();
    }
    ShowScreen("FRANCHISE OPTIONS");
    main->SelectInControllerMode(fo_firstSelect.get());
}

// An index outside the table reaches the highlight but not the record or the slot.
void FranchiseOptionsScreen::FO_SelectDifficulty(int index) {
    if (main) main->HighlightRow(fo_difficultyBtns, index);
    if (index < 0 || index >= static_cast<int>(std::size(GameSetupPanel::kDifficulties))) return;
    if (PersistentData* pd = PersistentData::pd.get()) pd->difficulty = GameSetupPanel::kDifficulties[index];
    // The slot holds a text and the record a number, both looked up by button: index 1 puts 7 in
    // the record and kDifficultyTexts[1] in the slot.
    if (FranchiseManager* fm = manager()) fm->Store().SetText("Difficulty", FranchiseTeamSelectPanel::kDifficultyTexts[index]);
}

// Keeps the button's index, not minutes: 10 MIN is 2.
void FranchiseOptionsScreen::FO_SelectQuarters(int index) {
    if (main) main->HighlightRow(fo_quarterBtns, index);
    if (PersistentData* pd = PersistentData::pd.get()) pd->quarterLength = index;
    if (FranchiseManager* fm = manager()) fm->Store().SetInt("Quarters", index);
}

void FranchiseOptionsScreen::FO_SelectStadium(int i) {
    if (PersistentData* pd = PersistentData::pd.get()) pd->stadiumIndex = i;
    if (main && i >= 0 && i < StadiumCount()) {
        if (fo_stadiumPreview) fo_stadiumPreview->sprite = main->GetStadiumPreview(i);
        if (fo_stadiumName) fo_stadiumName->text = main->GetStadiumName(i);
    }
    if (FranchiseManager* fm = manager()) fm->Store().SetInt("StadiumIndex", i);
}

// With five stadiums the step from 3 to 4 is taken and one from 4 is not. Without a record nothing
// happens.
void FranchiseOptionsScreen::FO_NextStadium() {
    const PersistentData* pd = PersistentData::pd.get();
    if (pd && pd->stadiumIndex < StadiumCount() - 1) FO_SelectStadium(pd->stadiumIndex + 1);
}

void FranchiseOptionsScreen::FO_PrevStadium() {
    const PersistentData* pd = PersistentData::pd.get();
    if (pd && pd->stadiumIndex > 0) FO_SelectStadium(pd->stadiumIndex - 1);
}

// Each of these four pairs the selector's move for a side with the record field of the same side;
// a mixed pair would store one team's index for the other.
void FranchiseOptionsScreen::FO_NextUniformHome() { StepUniform(&TeamUniformSelector::NextHomeUniform, &PersistentData::homeUniIndex); }
void FranchiseOptionsScreen::FO_PrevUniformHome() { StepUniform(&TeamUniformSelector::PrevHomeUniform, &PersistentData::homeUniIndex); }
void FranchiseOptionsScreen::FO_NextUniformAway() { StepUniform(&TeamUniformSelector::NextAwayUniform, &PersistentData::awayUniIndex); }
void FranchiseOptionsScreen::FO_PrevUniformAway() { StepUniform(&TeamUniformSelector::PrevAwayUniform, &PersistentData::awayUniIndex); }

// The selector moves first and returns its new index, which goes into the record field the caller
// named. StoreUniforms comes last because it copies the indices from the record and asks the
// selector for its current names.
void FranchiseOptionsScreen::StepUniform(int (TeamUniformSelector::*step)(), int PersistentData::*index) {
    TeamUniformSelector* chooser = Chooser();
    PersistentData* pd = PersistentData::pd.get();
    if (!chooser || !pd) return;
    pd->*index = (chooser->*step)();
    StoreUniforms(*chooser, *pd);
}

// Redraws and stores both sides though one changed, so the slot's pair matches the record after a
// step.
void FranchiseOptionsScreen::StoreUniforms(const TeamUniformSelector& chooser, const PersistentData& pd) {
    if (fo_homeUniform) fo_homeUniform->text = chooser.GetHomeUniformName();
    if (fo_awayUniform) fo_awayUniform->text = chooser.GetAwayUniformName();
    if (FranchiseManager* fm = manager()) {
        fm->Store().SetInt("HomeUniform", pd.homeUniIndex);
        fm->Store().SetInt("AwayUniform", pd.awayUniIndex);
    }
}

}  // namespace kestrune
