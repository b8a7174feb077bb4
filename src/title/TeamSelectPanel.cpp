/*
 * Builds the two-column team picker and turns its picks into the settings of a quick match. The
 * arrow handlers step `homeIndex` or `awayIndex` in the title menu and redraw that one column from
 * the index. Switching sides flips a flag and the heading but leaves the indices with their
 * columns. On NEXT, DecideSides swaps the indices if the flag is set and writes the sides to
 * PersistentData, and then the game setup opens. Opened clears the flag and redraws both columns,
 * so each visit starts from the indices the menu holds.
 */
#include "title/TeamSelectPanel.h"

#include "controls/ControllerManagerTitle.h"
#include "data/AssetManager.h"
#include "data/PersistentData.h"
#include "platform/core/Engine.h"
#include "title/GameSetupPanel.h"
#include "title/TitleScreenScript.h"
#include "title/TitleStyle.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

constexpr float kColumnX = 330.0f;

void Show(const plat::Ref<plat::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

TeamSelectPanel::TeamSelectPanel() { statusText = "SELECT TEAMS"; }

void TeamSelectPanel::Build() {
    homeTeamText = style::Label(object(), "homeTeamText", kHomeAway, {0.0f, 170.0f}, {300.0f, 34.0f}, style::kTitleFont,
                                plat::TextAnchor::MiddleCenter, style::kAccent);
    BuildColumn(true);
    BuildColumn(false);
    ratingOvr = BuildRatingRow("ratingOvr", "OVERALL", -70.0f);
    ratingOff = BuildRatingRow("ratingOff", "OFFENSE", -104.0f);
    ratingDef = BuildRatingRow("ratingDef", "DEFENSE", -138.0f);
    ratingSpc = BuildRatingRow("ratingSpc", "SPECIAL", -172.0f);
    switchButton = style::MakeButton(object(), "switchSidesButton", "SWITCH SIDES", {0.0f, 60.0f}, {220.0f, 40.0f},
                                     style::kSmallFont);
    switchButton->onClick.AddListener([this] { SwitchHomeTeam(); });
    confirmButton = style::MakeButton(object(), "teamSelectNextButton", "NEXT", {0.0f, -240.0f}, {260.0f, style::kButtonHeight});
    confirmButton->onClick.AddListener([this] { ProceedToGameSetup(); });
}

void TeamSelectPanel::BuildColumn(bool home) {
    const float x = home ? -kColumnX : kColumnX;
    const std::string side = home ? "home" : "away";
    style::Panel(object(), side + "Column", {x, 40.0f}, {400.0f, 250.0f}, style::kPanelStrong);
    plat::Text* who = style::Label(object(), side + "Player", home ? "P1" : "CPU", {x, 140.0f}, {120.0f, 34.0f},
                                   style::kTitleFont, plat::TextAnchor::MiddleCenter, style::kText);
    plat::Object* marker = style::Panel(object(), side + "TeamInd", {x, 118.0f}, {90.0f, 5.0f}, style::kAccent);
    // Hidden until Opened decides, in controller mode, which column is marked.
    marker->SetActive(false);
    plat::Image* helmet = style::Rect(style::Node(object(), side + "TeamImg", {x, 50.0f}, {150.0f, 110.0f}),
                                      plat::Color::white());
    plat::Text* name = style::Label(object(), side + "TeamName", "", {x, -28.0f}, {390.0f, 34.0f}, style::kBodyFont);
    plat::Button* up = style::MakeButton(object(), side + "TeamUpButton", "<", {x - 160.0f, 50.0f}, {50.0f, 50.0f});
    plat::Button* down = style::MakeButton(object(), side + "TeamDownButton", ">", {x + 160.0f, 50.0f}, {50.0f, 50.0f});
    if (home) {
        homePlayer = who;
        homeTeamImg = helmet;
        homeTeamName = name;
        up->onClick.AddListener([this] { HomeTeamUp(); });
        down->onClick.AddListener([this] { HomeTeamDown(); });
    } else {
        awayPlayer = who;
        awayTeamImg = helmet;
        awayTeamName = name;
        up->onClick.AddListener([this] { AwayTeamUp(); });
        down->onClick.AddListener([this] { AwayTeamDown(); });
    }
    // The button map gets its marker only if `main` and its controller are set before Build runs.
    if (main && main->controller) (home ? main->controller->homeTeamInd : main->controller->awayTeamInd) = marker;
}

// One rating kind: its label in the middle, a row of dots and the number under each column.
TeamSelectRatings* TeamSelectPanel::BuildRatingRow(const char* name, const char* label, float y) {
    plat::Object* row = style::Node(object(), name, {0.0f, y}, {1100.0f, 30.0f});
    auto* r = row->AddComponent<TeamSelectRatings>();
    style::Label(row, "label", label, {0.0f, 0.0f}, {160.0f, 30.0f}, style::kSmallFont, plat::TextAnchor::MiddleCenter,
                 style::kTextDim);
    for (bool home : {true, false}) {
        const float x = home ? -kColumnX : kColumnX;
        // A reference into the rating component, so the loop below fills that side's own list, in
        // the left-to-right order in which Show lights the dots.
        auto& dots = home ? r->homeRating : r->awayRating;
        // The dots stand 30 apart from x - 110: in the home column, at x = -330, they run from
        // -440 to -290, and the number follows at -210.
        for (int k = 0; k < kRatingDots; ++k) {
            plat::Object* dot = style::Node(row, std::string(home ? "home" : "away") + "Dot" + std::to_string(k),
                                            {x - 110.0f + 30.0f * static_cast<float>(k), 0.0f}, {20.0f, 20.0f});
            dots.emplace_back(style::Rect(dot, style::kAccent));
        }
        (home ? r->homeValue : r->awayValue) =
            style::Label(row, home ? "homeValue" : "awayValue", "", {x + 120.0f, 0.0f}, {60.0f, 30.0f}, style::kBodyFont);
    }
    return r;
}

void TeamSelectPanel::SetPlayers(const std::string& home, const std::string& away) {
    if (homePlayer) homePlayer->text = home;
    if (awayPlayer) awayPlayer->text = away;
}

void TeamSelectPanel::ProceedToTeamSelect() {
    KESTRUNE_GUARD(main);
    main->HideAllMenus();
    main->Open(*this);
}

void TeamSelectPanel::Opened() {
    ControllerManagerTitle* pad = main ? main->controller.get() : nullptr;
    if (main && main->ControllerMode() && pad) {
        pad->DisableMove();
        const PersistentData* pd = PersistentData::pd.get();
        // The home column is marked unless two players share the match; with no PersistentData it
        // is marked as well.
        Show(pad->homeTeamInd, !(pd && pd->quickMatchType == QuickMatchType::PlayerVsPlayer));
        Show(pad->awayTeamInd, false);
    }
    if (homeTeamText) homeTeamText->text = kHomeAway;
    // Flag and heading are reset together, so the heading agrees with what DecideSides will do on
    // NEXT.
    homeTeamSwitched = false;
    ShowHomeTeam();
    ShowAwayTeam();
}

// Back to the match types; a pad that had moved on to the away column starts again at home.
bool TeamSelectPanel::StepBack() {
    KESTRUNE_GUARD_OR(main, false);
    if (main->controller) main->controller->selectComp = false;
    main->HideAllMenus();
    main->ShowQuickMatchTypes();
    return true;
}

int TeamSelectPanel::TeamCount() const {
    const AssetManager* assets = AssetManager::instance.get();
    return assets && assets->teamAssetManager ? static_cast<int>(assets->teamAssetManager->teamAssets.size()) : 0;
}

void TeamSelectPanel::ShowHomeTeam() {
    KESTRUNE_GUARD(main);
    const int i = main->homeIndex;
    if (homeTeamImg) homeTeamImg->sprite = main->GetHelmetGraphic(i);
    if (homeTeamName) homeTeamName->text = main->GetTeamCity(i) + " " + main->GetTeamName(i);
    const auto r = main->GetTeamRating(i);
    // Row k shows rating value k, so this order has to follow that of GetTeamRating, here and in
    // ShowAwayTeam.
    TeamSelectRatings* rows[] = {ratingOvr.get(), ratingOff.get(), ratingDef.get(), ratingSpc.get()};
    for (size_t k = 0; k < 4; ++k)
        if (rows[k]) rows[k]->SetHomeRating(r[k]);
}

void TeamSelectPanel::ShowAwayTeam() {
    KESTRUNE_GUARD(main);
    const int i = main->awayIndex;
    // The away column prefers the R graphic and falls back to the one the home column uses when a
    // team has none.
    std::shared_ptr<plat::Sprite> right = main->GetHelmetGraphicR(i);
    if (awayTeamImg) awayTeamImg->sprite = right ? right : main->GetHelmetGraphic(i);
    if (awayTeamName) awayTeamName->text = main->GetTeamCity(i) + " " + main->GetTeamName(i);
    const auto r = main->GetTeamRating(i);
    TeamSelectRatings* rows[] = {ratingOvr.get(), ratingOff.get(), ratingDef.get(), ratingSpc.get()};
    for (size_t k = 0; k < 4; ++k)
        if (rows[k]) rows[k]->SetAwayRating(r[k]);
}

void TeamSelectPanel::HomeTeamUp() {
    KESTRUNE_GUARD(main);
    // Wraps at the front: with 32 teams, index 0 steps to 31. A negative index also lands on the
    // last team.
    main->homeIndex = main->homeIndex <= 0 ? TeamCount() - 1 : main->homeIndex - 1;
    ShowHomeTeam();
}

void TeamSelectPanel::HomeTeamDown() {
    KESTRUNE_GUARD(main);
    // Wraps at the end: with 32 teams, index 31 steps to 0, and so does an index beyond the list.
    main->homeIndex = main->homeIndex >= TeamCount() - 1 ? 0 : main->homeIndex + 1;
    ShowHomeTeam();
}

void TeamSelectPanel::AwayTeamUp() {
    KESTRUNE_GUARD(main);
    main->awayIndex = main->awayIndex <= 0 ? TeamCount() - 1 : main->awayIndex - 1;
    ShowAwayTeam();
}

void TeamSelectPanel::AwayTeamDown() {
    KESTRUNE_GUARD(main);
    main->awayIndex = main->awayIndex >= TeamCount() - 1 ? 0 : main->awayIndex + 1;
    ShowAwayTeam();
}

// The columns keep their teams; the indices are swapped only in DecideSides, so pressing twice
// brings back the first state.
void TeamSelectPanel::SwitchHomeTeam() {
    homeTeamSwitched = !homeTeamSwitched;
    if (homeTeamText) homeTeamText->text = homeTeamSwitched ? kAwayHome : kHomeAway;
}

void TeamSelectPanel::ProceedToGameSetup() {
    KESTRUNE_GUARD(main && gameSetup);
    if (PersistentData* pd = PersistentData::pd.get()) pd->gameType = GameType::QuickMatch;
    // The sides are settled before the setup panel opens, so the indices it finds are already in
    // home and away order.
    DecideSides();
    main->HideAllMenus();
    main->Open(*gameSetup);
}

// After this the home column holds the home team and the away column the away team, whichever
// side the first player took.
void TeamSelectPanel::DecideSides() {
    // Uses `main` unchecked below, relying on the guard in ProceedToGameSetup. Without
    // PersistentData nothing is swapped, even if the sides were switched.
    PersistentData* pd = PersistentData::pd.get();
    if (!pd) return;
    // The first player keeps the team of the left column in both cases. With 3 on the left and 8
    // on the right, a switch leaves homeIndex 8 and awayIndex 3, so the user's team is 3, now
    // playing away. The swap has to come before the two team indices are read.
    if (homeTeamSwitched) {
        pd->userIsHome = false;
        std::swap(main->homeIndex, main->awayIndex);
        pd->userTeamIndex = main->awayIndex;
        pd->compTeamIndex = main->homeIndex;
    } else {
        pd->userIsHome = true;
        pd->userTeamIndex = main->homeIndex;
        pd->compTeamIndex = main->awayIndex;
    }
}

}  // namespace kestrune
