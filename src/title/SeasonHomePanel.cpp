// The season home screen: the week's game, the standings or the bracket, the end-of-season
// message, the match-type list with the play or next-season button, the substitutions and the
// buttons of the sub-screens (SeasonScreens.h).
#include "data/PersistentData.h"
#include "data/Plays.h"
#include "data/SceneNames.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "season/FranchiseManager.h"
#include "services/ScreenFader.h"
#include "title/SeasonPanels.h"
#include "title/TitleScreenScript.h"
#include "title/TitleStyle.h"
#include "ui/FormationSubs.h"

namespace kestrune {

namespace {

// An empty ref is skipped, so the screen can be switched around while some of its parts do not
// exist.
void Show(const plat::Ref<plat::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

// Takes a component and switches the object that carries it, so whatever sits under that object
// goes with it.
template <class T>
void ShowWidget(const plat::Ref<T>& w, bool on) {
    if (w) w->object()->SetActive(on);
}

void SetText(const plat::Ref<plat::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

constexpr const char* kStandingsTitle = "VORN LEAGUE STANDINGS";
constexpr const char* kPlayoffsTitle = "VORN LEAGUE PLAYOFFS";

// Bracket boxes: the first round's eight, the second round's four, the final's two.
constexpr plat::Vector2 kBoxAt[SeasonHomePanel::kBracketBoxes] = {
    {-330, 180}, {-330, 130}, {-330, 60}, {-330, 10}, {-330, -60}, {-330, -110}, {-330, -180}, {-330, -230},
    {-110, 155}, {-110, 35},  {-110, -85}, {-110, -205}, {110, 95}, {110, -145}};

}  // namespace

SeasonHomePanel::SeasonHomePanel() { statusText = "SEASON"; }

void SeasonHomePanel::Build() {
    menuTitle = style::Label(object(), "menuTitle", kStandingsTitle, {170.0f, 190.0f}, {800.0f, 36.0f},
                             style::kTitleFont, plat::TextAnchor::MiddleCenter, style::kAccent);
    BuildMatchup();
    BuildStandings();
    BuildBracket();
    BuildButtons();
    BuildSubScreens();
    formationSubs = FormationSubs::Build(object());
    // Closing the substitutions goes through ShowFranchiseHome, which restores the title and the
    // atHomeScreen flag that ShowFormationSubs changed.
    formationSubs->onClose = [this] { ShowFranchiseHome(); };
}

void SeasonHomePanel::BuildMatchup() {
    plat::Object* box = style::Panel(object(), "topMatchupSection", {-450.0f, 110.0f}, {330.0f, 170.0f}, style::kPanelStrong);
    playWeekTxt = style::Label(box, "playWeekTxt", "", {0.0f, 62.0f}, {320.0f, 34.0f}, style::kBodyFont,
                               plat::TextAnchor::MiddleCenter, style::kAccent);
    homeTeamIcon = style::Rect(style::Node(box, "homeTeamIcon", {-90.0f, 5.0f}, {90.0f, 60.0f}), plat::Color::white());
    awayTeamIcon = style::Rect(style::Node(box, "awayTeamIcon", {90.0f, 5.0f}, {90.0f, 60.0f}), plat::Color::white());
    style::Label(box, "vs", "VS", {0.0f, 5.0f}, {60.0f, 30.0f});
    homeTeamTxt = style::Label(box, "homeTeamTxt", "", {-90.0f, -55.0f}, {150.0f, 30.0f}, style::kSmallFont);
    awayTeamTxt = style::Label(box, "awayTeamTxt", "", {90.0f, -55.0f}, {150.0f, 30.0f}, style::kSmallFont);
    topMatchupSection = box;
    // This text has the same place and size as the matchup box. ShowSeasonOver and ShowDamagedSlot
    // hide the box before they fill the text, and ResetHomeScreen empties the text when the box
    // returns.
    endOfSeasonText = style::Label(object(), "endOfSeasonText", "", {-450.0f, 110.0f}, {330.0f, 170.0f},
                                   style::kBodyFont, plat::TextAnchor::MiddleCenter, style::kAccent);
}

// Two columns of sixteen rows; each row: rank and city, wins, losses, margin.
void SeasonHomePanel::BuildStandings() {
    plat::Object* menu = style::Panel(object(), "standingsMenu", {170.0f, -90.0f}, {960.0f, 600.0f}, style::kPanelStrong);
    menu->localScale = {0.9f, 0.9f, 1.0f};
    // Rows are indexed by team, not by rank: standingSlots[t] stays with team t. SetSlot(t) only
    // gives it a starting place, and ShowStandings later moves it to its rank.
    for (int t = 0; t < 32; ++t) {
        plat::Object* row = style::Node(menu, "standingSlot" + std::to_string(t), {0.0f, 0.0f}, {460.0f, 32.0f});
        plat::RectTransform* rt = plat::RectTransform::Of(row);
        // Anchoring to the menu's top left corner with the pivot at the row's left edge means a
        // row's position is measured from that corner.
        rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
        rt->pivot = {0.0f, 0.5f};
        auto* s = row->AddComponent<StandingSlot>();
        s->menu = main;
        s->trans = row;
        s->teamName = style::Label(row, "teamName", "", {-120.0f, 0.0f}, {220.0f, 32.0f}, StandingSlot::fontSize,
                                   plat::TextAnchor::MiddleLeft);
        s->wins = style::Label(row, "wins", "", {40.0f, 0.0f}, {50.0f, 32.0f}, StandingSlot::fontSize);
        s->loses = style::Label(row, "loses", "", {100.0f, 0.0f}, {50.0f, 32.0f}, StandingSlot::fontSize);
        s->margin = style::Label(row, "margin", "", {175.0f, 0.0f}, {70.0f, 32.0f}, StandingSlot::fontSize);
        standingSlots[static_cast<size_t>(t)] = s;
        s->SetSlot(t);
    }
    standingsMenu = menu;
}

void SeasonHomePanel::BuildBracket() {
    plat::Object* menu = style::Panel(object(), "playoffMenu", {170.0f, -80.0f}, {960.0f, 520.0f}, style::kPanelStrong);
    // ShowBracket finds the boxes by this index: 0 to 7 for the first round, 8 to 11 for the
    // second, 12 and 13 for the final. Each later box sits midway between the two that feed it:
    // boxes 0 and 1 at heights 180 and 130 lead to box 8 at 155.
    for (int k = 0; k < kBracketBoxes; ++k) {
        plat::Object* box = style::Panel(menu, "playoffSlot" + std::to_string(k), kBoxAt[k], {200.0f, 44.0f}, style::kButton);
        auto* p = box->AddComponent<PlayoffSlot>();
        p->menu = main;
        p->logo = style::Rect(style::Node(box, "logo", {-70.0f, 0.0f}, {40.0f, 40.0f}), plat::Color::white());
        p->teamName = style::Label(box, "teamName", "", {20.0f, 0.0f}, {140.0f, 40.0f}, style::kBodyFont);
        playoffSlots[static_cast<size_t>(k)] = p;
    }
    vornBowlWinnerImg = style::Rect(style::Node(menu, "vornBowlWinnerImg", {340.0f, -25.0f}, {160.0f, 160.0f}), plat::Color::white());
    // The image stays hidden until ShowBracket is given a winner.
    vornBowlWinnerImg->object()->SetActive(false);
    menu->SetActive(false);
    playoffMenu = menu;
}

void SeasonHomePanel::BuildButtons() {
    matchType = title::MakeDropdown(object(), "matchType", {-450.0f, -20.0f}, {330.0f, 44.0f});
    // The chosen index is stored as it is in the manager's matchType, from PLAY as 0 to SIMULATE
    // as 3, so reordering these texts would change what a stored value means.
    matchType->AddOptions(std::vector<std::string>{"PLAY", "COACH", "WATCH", "SIMULATE"});
    matchType->RefreshShownValue();  // adding options leaves the caption empty
    matchType->onValueChanged.AddListener([this](int v) {
        if (manager) manager->matchType = v;
    });
    playGame = style::MakeButton(object(), "playGameBtn", "PLAY WEEK", {-450.0f, -80.0f}, {330.0f, style::kButtonHeight});
    playGame->onClick.AddListener([this] {
        if (manager) manager->PlayWeek();
    });
    // This button shares its place with the play button. EnablePlayGameBtn and DisablePlayGameBtn
    // show one and hide the other; a damaged slot hides both.
    nextSeason = style::MakeButton(object(), "nextSeasonBtn", "NEXT SEASON", {-450.0f, -80.0f}, {330.0f, style::kButtonHeight});
    nextSeason->onClick.AddListener([this] {
        // Only a successful start reopens the screens, and ShowFranchise then runs the manager's
        // Init again for the new season.
        if (manager && manager->StartNextSeason()) ShowFranchise();
    });
    nextSeason->object()->SetActive(false);
    subsButton = style::MakeButton(object(), "subsButton", "PLAYER SUBSTITUTIONS", {-450.0f, -140.0f}, {330.0f, style::kButtonHeight},
                                   style::kSmallFont);
    subsButton->onClick.AddListener([this] { ShowFormationSubs(); });
    deleteButton = style::MakeButton(object(), "deleteDamagedButton", "DELETE SEASON", {-450.0f, -200.0f},
                                     {330.0f, style::kButtonHeight}, style::kSmallFont);
    deleteButton->onClick.AddListener([this] { DeleteDamagedSlot(); });
    deleteButton->object()->SetActive(false);
}

// The play button is the answer even when the season is over; HighlightButton then moves the
// selection to the next-season button.
plat::Selectable* SeasonHomePanel::FirstControl() const { return playGame.get(); }

// Back from a season match: the screens open in place of the main menu.
void SeasonHomePanel::TitleStarted() {
    const PersistentData* pd = PersistentData::pd.get();
    // Either flag asks for the season screens, but without a chosen slot there is no season to
    // open, so the main menu stays.
    if (pd && (pd->simulateWeek || pd->showFranchise) && !pd->saveSlot.empty()) ShowFranchise();
}

void SeasonHomePanel::ShowFranchise() {
    if (!manager || !main) return;
    main->HideAllMenus();
    main->Open(*this);
    // The view is set before Init so that what the manager reports while loading reaches this
    // panel. Init's result is not used: the home screen opens either way, and ShowFranchiseHome
    // runs last because it reads the showPlayoffs flag.
    manager->view = this;
    (void)manager->Init();
    ShowFranchiseHome();
}

// Returning false at the home screen leaves the step to the caller; true means that a sub-screen
// was closed and the step is used up.
bool SeasonHomePanel::StepBack() {
    if (!manager || manager->atHomeScreen) return false;
    ShowFranchiseHome();
    return true;
}

// This hides the panel's own sub-screens and tables, unlike main->HideAllMenus. The matchup box
// and the buttons on the left are not touched.
void SeasonHomePanel::HideAllMenus() {
    ShowWidget(scheduleMenu, false);
    ShowWidget(seasonStats, false);
    ShowWidget(franchiseStats, false);
    ShowWidget(options, false);
    Show(playoffMenu, false);
    Show(standingsMenu, false);
    ShowWidget(formationSubs, false);
}

void SeasonHomePanel::ShowFranchiseHome() {
    HideAllMenus();
    if (manager) {
        manager->atHomeScreen = true;
        // Set without notifying, since the value comes from the manager and need not be written
        // back to it.
        if (matchType) matchType->SetValueWithoutNotify(manager->matchType);
    }
    const bool playoffs = manager && manager->showPlayoffs;
    Show(standingsMenu, !playoffs);
    Show(playoffMenu, playoffs);
    SetText(menuTitle, playoffs ? kPlayoffsTitle : kStandingsTitle);
    StartRoutine(HighlightButton());
}

// The tests come after the wait, because the player may have opened a sub-screen or left
// controller mode in the meantime. Selecting a home button then would pull the selection away from
// what is on show.
plat::Routine SeasonHomePanel::HighlightButton() {
    co_await plat::WaitGame(kHighlightDelay);
    if (!main || !main->ControllerMode() || !manager || !manager->atHomeScreen) co_return;
    plat::Button* first = manager->seasonOver ? nextSeason.get() : playGame.get();
    main->SelectInControllerMode(first);
    // The neighbour is set again each time, because the play and next-season buttons swap and a
    // link to the hidden one would lead nowhere.
    if (sStats) sStats->SetExplicitNavigation(first, fStats.get(), nullptr, nullptr);
}

void SeasonHomePanel::ShowFormationSubs() {
    if (!manager || !formationSubs || !Plays::self) return;
    SetText(menuTitle, "PLAYER SUBSTITUTIONS");
    HideAllMenus();
    // With the flag off, StepBack returns to the home screen instead of leaving the season, and a
    // HighlightButton still waiting gives up.
    if (manager) manager->atHomeScreen = false;
    // Init must follow HideAllMenus, which hides formationSubs along with the other sub-screens.
    formationSubs->Init(Plays::self->offPlaybookP1, manager->userTeamAtt);
}

// The button on show and seasonOver change together here and in DisablePlayGameBtn, since
// HighlightButton picks its target from the flag.
void SeasonHomePanel::EnablePlayGameBtn() {
    ShowWidget(playGame, true);
    ShowWidget(nextSeason, false);
    if (manager) manager->seasonOver = false;
}

void SeasonHomePanel::DisablePlayGameBtn() {
    ShowWidget(playGame, false);
    ShowWidget(nextSeason, true);
    if (manager) manager->seasonOver = true;
}

void SeasonHomePanel::ClearPlayoffBracket() {
    for (const auto& box : playoffSlots)
        if (box) box->Clear();
}

// ---- the manager's view ----

void SeasonHomePanel::ResetHomeScreen() {
    // Undoes what ShowBracket, ShowSeasonOver and ShowDamagedSlot may have left: the bracket and
    // its winner, the message, the delete button, and the hidden match type and openers. A season
    // loaded afterwards then starts from a plain standings screen.
    Show(standingsMenu, true);
    Show(playoffMenu, false);
    Show(topMatchupSection, true);
    SetText(endOfSeasonText, "");
    ShowWidget(vornBowlWinnerImg, false);
    ShowWidget(deleteButton, false);
    ShowWidget(matchType, true);
    ShowOpeners(true);
    if (seasonStats) seasonStats->ReloadRows();
    EnablePlayGameBtn();
    ClearPlayoffBracket();
    SetText(menuTitle, kStandingsTitle);
}

void SeasonHomePanel::ShowMatchup(int homeTeam, int awayTeam, const std::string& heading) {
    if (homeTeamIcon) homeTeamIcon->sprite = main->GetScoreclockIcon(homeTeam);
    if (awayTeamIcon) awayTeamIcon->sprite = main->GetScoreclockIcon(awayTeam);
    SetText(homeTeamTxt, main->GetTeamCity(homeTeam));
    SetText(awayTeamTxt, main->GetTeamCity(awayTeam));
    SetText(playWeekTxt, heading);
}

void SeasonHomePanel::ShowStandings(std::span<const int16_t> sortedTeams) {
    if (!manager) return;
    for (size_t rank = 0; rank < sortedTeams.size() && rank < standingSlots.size(); ++rank) {
        // The position in sortedTeams is the rank and the value is the team. If team 7 comes
        // first, row 7 takes its wins and losses from teamRecords[14] and [15] and its margin from
        // teamPlusMinus[7], then moves to slot 0. A number outside 0 to 31 is passed over.
        const int t = sortedTeams[rank];
        StandingSlot* row = t >= 0 && t < 32 ? standingSlots[static_cast<size_t>(t)].get() : nullptr;
        if (!row) continue;
        row->SetValues(manager->teamRecords[static_cast<size_t>(2 * t)], manager->teamRecords[static_cast<size_t>(2 * t + 1)],
                       manager->teamPlusMinus[static_cast<size_t>(t)]);
        row->SetTeamText(t);
        row->SetSlot(static_cast<int>(rank));
    }
}

// The first round is filled whatever the value of rounds; 2 adds the second round and 3 the final.
// Boxes of rounds not yet reached are left as they are, so clearing old entries is up to
// ClearPlayoffBracket. A negative winner means that there is none yet.
void SeasonHomePanel::ShowBracket(int rounds, int winner) {
    if (!manager) return;
    Show(playoffMenu, true);
    Show(standingsMenu, false);
    SetText(menuTitle, kPlayoffsTitle);
    for (size_t k = 0; k < 8; ++k) playoffSlots[k]->SetInfo(manager->playoffR1[k]);
    if (rounds >= 2)
        for (size_t k = 0; k < 4; ++k) playoffSlots[8 + k]->SetInfo(manager->playoffR2[k]);
    if (rounds >= 3)
        for (size_t k = 0; k < 2; ++k) playoffSlots[12 + k]->SetInfo(manager->playoffR3[k]);
    if (winner >= 0 && vornBowlWinnerImg) {
        vornBowlWinnerImg->object()->SetActive(true);
        vornBowlWinnerImg->sprite = main->GetTeamLogo(winner);
    }
}

// The matchup box goes and the next-season button comes for every outcome, None included; only the
// message depends on how the season ended.
void SeasonHomePanel::ShowSeasonOver(SeasonEnd how) {
    Show(topMatchupSection, false);
    DisablePlayGameBtn();
    const PersistentData* pd = PersistentData::pd.get();
    switch (how) {
        case SeasonEnd::MissedPlayoffs:
            SetText(endOfSeasonText, "YOU DIDN'T MAKE\nTHE PLAYOFFS.\nTRY AGAIN\nNEXT SEASON!");
            break;
        case SeasonEnd::LostInPlayoffs:
            SetText(endOfSeasonText, "LOST IN THE\nPLAYOFFS!\nTRY AGAIN\nNEXT SEASON!");
            break;
        case SeasonEnd::WonFinal:
            // Difficulty 1 gets the short message. Any other value, or no PersistentData, adds the
            // call to try a harder one.
            SetText(endOfSeasonText, pd && pd->difficulty == 1
                                         ? "CONGRATS ON WINNING THE\nVORN BOWL!\n"
                                         : "CONGRATS ON WINNING THE\nVORN BOWL!\nNOW SEE IF YOU CAN WIN\nON A HARDER DIFFICULTY!");
            break;
        case SeasonEnd::None:
            break;
    }
}

// A slot whose stored season cannot be read can only be deleted.
void SeasonHomePanel::ShowDamagedSlot(const std::string& reason) {
    Show(topMatchupSection, false);
    ShowWidget(playGame, false);
    ShowWidget(nextSeason, false);
    ShowWidget(matchType, false);
    ShowOpeners(false);
    ShowWidget(deleteButton, true);
    // The reason is cut to its first 120 characters so that a long one does not flood the small
    // box; a shorter one appears whole.
    SetText(endOfSeasonText, "THIS SEASON'S SAVE\nIS DAMAGED:\n" + reason.substr(0, 120));
}

void SeasonHomePanel::RefreshStatsRow(int team) {
    if (seasonStats) seasonStats->RefreshRow(team);
}

void SeasonHomePanel::DeleteDamagedSlot() {
    const PersistentData* pd = PersistentData::pd.get();
    if (!pd || pd->saveSlot.empty()) return;
    // SelectSlot stores the slot as a number in text, counted from 1, so "2" becomes slot 2 here.
    FranchiseManager::DeleteSlot(engine(), std::stoi(pd->saveSlot));
    // The damage text belonged to the deleted season, so it is cleared before the slot list opens
    // again.
    if (manager) manager->damage.clear();
    main->HideAllMenus();
    main->ShowFranchiseFileSelect();
}

// False tells the caller that there is no fader and no change of scene has begun.
bool SeasonHomePanel::FadeToGame() {
    ScreenFader* fader = ScreenFader::self.get();
    if (!fader) return false;
    fader->FadeOut(kGameScene, true);
    return true;
}

}  // namespace kestrune
