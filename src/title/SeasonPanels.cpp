/*
 * Leads the player into a season: a list of save slots, then a team and difficulty page for a slot
 * that holds none. Picking a slot records it in PersistentData first, because the season store and
 * the team page both work on the recorded slot. A stored TeamIndex sends the player to the season
 * home screen, its absence to the team page. There the team is kept in main->homeIndex, shared
 * with the title, and the difficulty in the panel, until the start button hands both to the
 * franchise manager.
 */
#include "title/SeasonPanels.h"

#include "controls/ControllerManagerTitle.h"
#include "data/DepthChart.h"
#include "data/PersistentData.h"
#include "data/Plays.h"
#include "data/SceneNames.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "season/FranchiseManager.h"
#include "season/SeasonStore.h"
#include "services/ScreenFader.h"
#include "title/TitleScreenScript.h"
#include "title/TitleStyle.h"
#include "ui/FormationSubs.h"

namespace kestrune {

namespace {

constexpr int kLeagueTeams = season::kTeams;

void SetText(const plat::Ref<plat::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

// Builds a labelled row of six dots, from x = -100 to -100 + 30 * 5 = 50, with the number to their
// right at 110. The row starts without a rating; ShowHomeTeamFranchise sets it for the team on
// show.
TeamSelectRatings* RatingRow(plat::Object* parent, const char* name, const char* label, float y) {
    plat::Object* row = style::Node(parent, name, {0.0f, y}, {600.0f, 30.0f});
    auto* r = row->AddComponent<TeamSelectRatings>();
    style::Label(row, "label", label, {-200.0f, 0.0f}, {140.0f, 30.0f}, style::kSmallFont, plat::TextAnchor::MiddleRight,
                 style::kTextDim);
    for (int k = 0; k < 6; ++k)
        r->homeRating.emplace_back(
            style::Rect(style::Node(row, "dot" + std::to_string(k), {-100.0f + 30.0f * static_cast<float>(k), 0.0f}, {20.0f, 20.0f}),
                        style::kAccent));
    r->homeValue = style::Label(row, "homeValue", "", {110.0f, 0.0f}, {60.0f, 30.0f}, style::kBodyFont);
    return r;
}

}  // namespace

// ---- the slot list ----

SeasonSlotsPanel::SeasonSlotsPanel() {
    statusText = "SELECT FRANCHISE MODE FILE SLOT";
    firstControl = FirstControlSelect::AfterDelay;
}

void SeasonSlotsPanel::Build() {
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = std::to_string(i + 1);
        // Boxes stand 380 apart: slot 1 at x = -380, slot 2 at 0.
        const float x = -380.0f + 380.0f * static_cast<float>(i);
        plat::Object* box = style::Panel(object(), "slot" + n, {x, -20.0f}, {340.0f, 380.0f}, style::kPanelStrong);
        auto* file = box->AddComponent<FranchiseFileSelect>();
        file->menu = main;
        file->selectBtn = style::MakeButton(box, "slotButton" + n, "SLOT " + n, {0.0f, 150.0f}, {300.0f, 44.0f});
        file->logo = style::Rect(style::Node(box, "logo", {0.0f, 60.0f}, {110.0f, 110.0f}), FranchiseFileSelect::gray);
        file->status = style::Label(box, "status", "", {0.0f, -60.0f}, {320.0f, 120.0f}, style::kSmallFont);
        plat::Button* del = style::MakeButton(box, "deleteButton", "DELETE", {0.0f, -160.0f}, {160.0f, 38.0f}, style::kSmallFont);
        file->deleteBtn = del->object();
        // The question has the full size of the slot's box, so it covers the slot's own buttons
        // while it is up. It stays hidden until the delete button asks for it.
        plat::Object* confirm = style::Panel(box, "confirmDelete", {0.0f, 0.0f}, {340.0f, 380.0f}, style::kPanelStrong);
        style::Label(confirm, "question", "DELETE THIS SEASON?", {0.0f, 60.0f}, {320.0f, 40.0f});
        plat::Button* yes = style::MakeButton(confirm, "confirmDeleteButton", "DELETE", {0.0f, 0.0f}, {200.0f, 40.0f});
        file->cancelBtn = style::MakeButton(confirm, "cancelDeleteButton", "CANCEL", {0.0f, -56.0f}, {200.0f, 40.0f});
        file->confirmDeleteGO = confirm;
        confirm->SetActive(false);
        // The listener passes the index from 0, while the names, Init and the stored slot count
        // from 1.
        file->selectBtn->onClick.AddListener([this, i] { SelectSlot(i); });
        del->onClick.AddListener([file] { file->ShowConfirmDelete(); });
        yes->onClick.AddListener([file] { file->DeleteSlot(); });
        file->cancelBtn->onClick.AddListener([file] { file->HideConfirmDelete(); });
        saveSlots[static_cast<size_t>(i)] = file;
    }
    if (main && main->controller) main->controller->fs_franchiseFileSelect = saveSlots[0]->selectBtn.get();
}

plat::Selectable* SeasonSlotsPanel::FirstControl() const {
    return main && main->controller ? main->controller->fs_franchiseFileSelect.get() : nullptr;
}

// Every opening runs Init again on the slots, so a season started or deleted since the last visit
// can show.
void SeasonSlotsPanel::Opened() {
    for (int i = 0; i < kSlots; ++i)
        if (saveSlots[static_cast<size_t>(i)]) saveSlots[static_cast<size_t>(i)]->Init(i + 1);
}

void SeasonSlotsPanel::SelectSlot(int i) {
    object()->SetActive(false);
    PersistentData* pd = PersistentData::pd.get();
    if (!pd) return;
    // Stored before the branch because both ways on depend on it: index 1 becomes "2", and the
    // store below reads that slot.
    pd->saveSlot = std::to_string(i + 1);
    season::SeasonStore store(engine().settings, pd->saveSlot);
    // TeamIndex is what marks a slot as holding a season; no other key is asked for.
    if (store.Has("TeamIndex")) {
        if (home) home->ShowFranchise();
    } else if (teamSelect) {
        main->HideAllMenus();
        main->Open(*teamSelect);
    }
}

// ---- the new franchise ----

FranchiseTeamSelectPanel::FranchiseTeamSelectPanel() {
    statusText = "SELECT NEW FRANCHISE TEAM";
    firstControl = FirstControlSelect::AtOnce;
}

void FranchiseTeamSelectPanel::Build() {
    style::Panel(object(), "box", {0.0f, 20.0f}, {640.0f, 300.0f}, style::kPanelStrong);
    franchiseTeamHelmet = style::Rect(style::Node(object(), "franchiseTeamHelmet", {0.0f, 110.0f}, {150.0f, 110.0f}),
                                      plat::Color::white());
    franchiseTeamName = style::Label(object(), "franchiseTeamName", "", {0.0f, 30.0f}, {600.0f, 34.0f}, style::kBodyFont);
    style::MakeButton(object(), "franchiseTeamUpButton", "<", {-200.0f, 110.0f}, {50.0f, 50.0f})
        ->onClick.AddListener([this] { FranchiseTeamUp(); });
    style::MakeButton(object(), "franchiseTeamDownButton", ">", {200.0f, 110.0f}, {50.0f, 50.0f})
        ->onClick.AddListener([this] { FranchiseTeamDown(); });
    ovr = RatingRow(object(), "ovr", "OVERALL", -10.0f);
    off = RatingRow(object(), "off", "OFFENSE", -40.0f);
    def = RatingRow(object(), "def", "DEFENSE", -70.0f);
    spc = RatingRow(object(), "spc", "SPECIAL", -100.0f);
    for (int k = 0; k < 4; ++k) {
        plat::Button* b = style::MakeButton(object(), "franchiseDiffBtn" + std::to_string(k), kDifficultyTexts[k],
                                            {-255.0f + 170.0f * static_cast<float>(k), -170.0f}, {160.0f, 40.0f},
                                            style::kSmallFont);
        b->onClick.AddListener([this, k] { SelectFranchiseDifficulty(k); });
        franchiseDiffBtns.emplace_back(b);
    }
    confirmButton = style::MakeButton(object(), "franchiseStartButton", "START SEASON", {0.0f, -250.0f},
                                      {260.0f, style::kButtonHeight});
    confirmButton->onClick.AddListener([this] { ProceedToFranchiseHome(); });
}

plat::Selectable* FranchiseTeamSelectPanel::FirstControl() const { return confirmButton.get(); }

void FranchiseTeamSelectPanel::Opened() {
    main->homeIndex = 0;
    ShowHomeTeamFranchise();
    // Uses the same path as a click, so the highlight, the difficulty field and the stored text
    // agree before the player touches anything.
    SelectFranchiseDifficulty(1);
}

// Goes back to the slot list itself and returns true, so the caller has nothing more to do.
bool FranchiseTeamSelectPanel::StepBack() {
    main->HideAllMenus();
    main->ShowFranchiseFileSelect();
    return true;
}

void FranchiseTeamSelectPanel::ShowHomeTeamFranchise() {
    const int i = main->homeIndex;
    if (franchiseTeamHelmet) franchiseTeamHelmet->sprite = main->GetHelmetGraphic(i);
    SetText(franchiseTeamName, main->GetTeamCity(i) + " " + main->GetTeamName(i));
    // Ratings are matched by position: r[0] goes to the overall row, then offense, defense and
    // special.
    const auto r = main->GetTeamRating(i);
    TeamSelectRatings* rows[] = {ovr.get(), off.get(), def.get(), spc.get()};
    for (size_t k = 0; k < 4; ++k)
        if (rows[k]) rows[k]->SetHomeRating(r[k]);
}

// The season's league is always 32 teams, whatever the registry holds.
void FranchiseTeamSelectPanel::FranchiseTeamUp() {
    // Up steps to the lower index and wraps at the start: from team 0 it goes to 31.
    // FranchiseTeamDown mirrors it, from 31 back to 0.
    main->homeIndex = main->homeIndex <= 0 ? kLeagueTeams - 1 : main->homeIndex - 1;
    ShowHomeTeamFranchise();
}

void FranchiseTeamSelectPanel::FranchiseTeamDown() {
    main->homeIndex = main->homeIndex + 1 >= kLeagueTeams ? 0 : main->homeIndex + 1;
    ShowHomeTeamFranchise();
}

void FranchiseTeamSelectPanel::SelectFranchiseDifficulty(int index) {
    main->HighlightRow(franchiseDiffBtns, index);
    // The highlight has been passed the index by now, but one outside 0 to 3 changes neither the
    // field nor the store and is not used to look up a text.
    if (index < 0 || index > 3) return;
    difficulty = index;
    // SelectSlot looks for TeamIndex, not for this key, so a difficulty stored before the player
    // backs out does not make the slot count as a season.
    if (const PersistentData* pd = PersistentData::pd.get())
        season::SeasonStore(engine().settings, pd->saveSlot).SetText("Difficulty", kDifficultyTexts[index]);
}

void FranchiseTeamSelectPanel::ProceedToFranchiseHome() {
    FranchiseManager* fm = home ? home->manager.get() : nullptr;
    // Without a manager nothing happens and the page stays open, since this test comes before the
    // panel is hidden.
    if (!fm) return;
    // A new franchise starts from the default chart, not one a slot opened earlier left behind.
    if (DepthChart* chart = DepthChart::self.get()) chart->SetDefaultPlayers(true);
    object()->SetActive(false);
    // The season must be started before ShowFranchise, which has the manager run Init and then
    // shows the result.
    fm->StartFranchise(main->homeIndex, kDifficultyTexts[difficulty]);
    home->ShowFranchise();
}

}  // namespace kestrune
