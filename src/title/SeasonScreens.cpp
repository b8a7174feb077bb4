// What the season's sub-screens share, the home screen's buttons that open them, and the
// schedule screen.
#include "title/SeasonScreens.h"

#include <string>

#include "controls/ControllerManagerTitle.h"
#include "data/PersistentData.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "season/FranchiseManager.h"
#include "title/SeasonPanels.h"
#include "title/ScrollingButton.h"
#include "title/SeasonScreenLayout.h"
#include "title/TitleScreenScript.h"
#include "title/TitleStyle.h"

namespace kestrune {

namespace {

// The gap is the distance from one row's top to the next, not the space between them: 72 - 64
// leaves 8 units, split 4 above and 4 below each box.
constexpr float kBoxHeight = 64.0f;
constexpr float kBoxGap = 72.0f;
// Two of these side by side, centred at -205 and 205, leave 14 units between them and span 806 of
// the list's 820.
constexpr float kLeagueBoxWidth = 396.0f;
constexpr float kTeamBoxWidth = 600.0f;
constexpr plat::Vector2 kListView{820.0f, 400.0f};

// A game box at `x` in row `row` of a list, whose watch button scrolls the list to it.
ScheduleBlock* BuildBlock(const title::ScrollList& list, TitleScreenScript* main, const std::string& name,
                          float x, int row, float width) {
    plat::Object* box = season_layout::ListRow(list.content, name, {width, kBoxHeight});
    // ListRow pins the box by its top edge, so y is measured down from the content's top. Row 2
    // gives -72 * 2 - 4 = -148.
    plat::RectTransform::Of(box)->SetAnchoredPosition({x, -kBoxGap * static_cast<float>(row) - (kBoxGap - kBoxHeight) / 2.0f});
    style::Rect(box, style::kButton, true);
    auto* b = box->AddComponent<ScheduleBlock>();
    b->menu = main;
    // Home widgets are placed from the left edge and away widgets from the right, which lets one
    // builder serve both widths. At width 396 the home logo sits at -198 + 34 = -164.
    const float edge = width / 2.0f;
    b->homeLogo = style::Rect(style::Node(box, "homeLogo", {-edge + 34.0f, 0.0f}, {48.0f, 48.0f}), plat::Color::white());
    b->homeName = style::Label(box, "homeName", "", {-edge + 100.0f, 0.0f}, {70.0f, 40.0f}, style::kBodyFont);
    b->homeScoreTxt = style::Label(box, "homeScoreTxt", "", {-edge + 160.0f, 0.0f}, {50.0f, 40.0f}, style::kTitleFont);
    b->awayScoreTxt = style::Label(box, "awayScoreTxt", "", {edge - 160.0f, 0.0f}, {50.0f, 40.0f}, style::kTitleFont);
    b->awayName = style::Label(box, "awayName", "", {edge - 100.0f, 0.0f}, {70.0f, 40.0f}, style::kBodyFont);
    b->awayLogo = style::Rect(style::Node(box, "awayLogo", {edge - 34.0f, 0.0f}, {48.0f, 48.0f}), plat::Color::white());
    b->weekTxt = style::Label(box, "weekTxt", "", {0.0f, 0.0f}, {110.0f, 40.0f}, style::kSmallFont,
                              plat::TextAnchor::MiddleCenter, style::kAccent);
    // Shares the box's centre with weekTxt. The league view leaves the week text blank, and the
    // team view, which does show it, lists the user's own games, for which SetScores offers no
    // watching.
    plat::Button* watch = style::MakeButton(box, "spectateBtn", "WATCH", {0.0f, 0.0f}, {96.0f, 38.0f}, style::kSmallFont);
    watch->onClick.AddListener([b] { b->WatchMatch(); });
    auto* follow = watch->object()->AddComponent<ScrollingButton>();
    follow->parentTrans = box;
    follow->scrollArea = list.bar;
    // Read from the content, so the list must already have its full height when its boxes are
    // built.
    follow->scrollHeight = static_cast<int>(plat::RectTransform::Of(list.content)->sizeDelta.y);
    b->spectateBtn = watch->object();
    // Hidden until SetScores decides that the game can be watched.
    b->spectateBtn->SetActive(false);
    return b;
}

// Slot of `team` in a week's row, or -1.
int SlotOf(const season::WeekRow& row, int team) {
    // The slot tells more than presence: a week's row holds home and away teams in pairs, so an
    // even slot is a home team and the odd slot after it is its opponent.
    for (size_t i = 0; i < row.size(); ++i)
        if (row[i] == team) return static_cast<int>(i);
    return -1;
}

// The stored scores of week `week` (1 to 12); an unreadable list reads as unplayed.
std::array<int, season::kTeams> WeekScores(FranchiseManager& fm, int week) {
    auto scores = season::ReadStarList(fm.Store().GetText("ScoresWeek" + std::to_string(week)));
    // The all-zero array makes SetScores treat each game of the week as unplayed.
    return scores ? *scores : std::array<int, season::kTeams>{};
}

}  // namespace

// ---- what the sub-screens share ----

FranchiseManager* SeasonSubScreen::manager() const { return home ? home->manager.get() : nullptr; }

void SeasonSubScreen::ShowScreen(const char* title) {
    if (!home) return;
    // Must run before SetActive below, because it hides the sub-screens, this one included.
    home->HideAllMenus();
    if (FranchiseManager* fm = manager()) fm->atHomeScreen = false;
    // A null title keeps the present heading, which the league schedule uses when the user comes
    // back from the team view.
    if (home->menuTitle && title) home->menuTitle->text = title;
    object()->SetActive(true);
}

void SeasonSubScreen::ScrollByKeys(plat::Scrollbar* bar) {
    const plat::InputSystem* input = engine().GetSystem<plat::InputSystem>();
    // The schedule polls both of its scrollbars each frame; the activity test lets the keys move
    // only the list on view.
    if (!bar || !input || !bar->object()->activeInHierarchy()) return;
    // The value grows towards the top of the list, so page up adds. This is also why the lists are
    // reset to 1 when opened.
    if (input->keyboard().GetKeyDown(plat::Key::PageUp)) bar->SetValue(bar->value() + kKeyScrollStep);
    if (input->keyboard().GetKeyDown(plat::Key::PageDown)) bar->SetValue(bar->value() - kKeyScrollStep);
}

namespace season_layout {

// A row placed from the top of a scrolling list's content.
plat::Object* ListRow(plat::Object* content, const std::string& name, plat::Vector2 size) {
    plat::Object* row = style::Node(content, name, {0.0f, 0.0f}, size);
    plat::RectTransform* rt = plat::RectTransform::Of(row);
    // Anchor and pivot both sit at the top centre, so x is an offset from the middle and a
    // negative y moves the row down by its top edge.
    rt->anchorMin = rt->anchorMax = {0.5f, 1.0f};
    rt->pivot = {0.5f, 1.0f};
    return row;
}

}  // namespace season_layout

// ---- the home screen's openers ----

void SeasonHomePanel::BuildSubScreens() {
    // Each Build leaves its screen on this panel; the handlers below look the references up at the
    // time of the click.
    scheduleMenu = SeasonScheduleScreen::Build(*this);
    seasonStats = SeasonStatsScreen::Build(*this);
    franchiseStats = FranchiseStatsScreen::Build(*this);
    options = FranchiseOptionsScreen::Build(*this);
    const plat::Vector2 size{160.0f, 40.0f};
    scheduleButton = style::MakeButton(object(), "seasonScheduleButton", "SCHEDULE", {-532.0f, -195.0f}, size, style::kSmallFont);
    scheduleButton->onClick.AddListener([this] { scheduleMenu->ShowSchedule(); });
    optionsButton = style::MakeButton(object(), "franchiseOptionsButton", "OPTIONS", {-368.0f, -195.0f}, size, style::kSmallFont);
    optionsButton->onClick.AddListener([this] { options->ShowFranchiseOptions(); });
    sStats = style::MakeButton(object(), "seasonStatsButton", "SEASON STATS", {-532.0f, -243.0f}, size, style::kSmallFont);
    sStats->onClick.AddListener([this] { seasonStats->ShowSeasonStats(); });
    fStats = style::MakeButton(object(), "franchiseStatsButton", "FRANCHISE STATS", {-368.0f, -243.0f}, size, style::kSmallFont);
    fStats->onClick.AddListener([this] { franchiseStats->ShowFranchiseStats(); });
}

void SeasonHomePanel::ShowOpeners(bool shown) {
    // Buttons that have not been built yet are skipped, so the call does nothing before
    // BuildSubScreens.
    for (const plat::Ref<plat::Button>* b : {&scheduleButton, &optionsButton, &sStats, &fStats})
        if (*b) (*b)->object()->SetActive(shown);
}

// ---- the schedule ----

SeasonScheduleScreen* SeasonScheduleScreen::Build(SeasonHomePanel& home) {
    auto* s = season_layout::NewScreen<SeasonScheduleScreen>(home, "scheduleMenu");
    plat::Object* screen = s->object();
    // NewScreen has already set home and main, which the views pass on to their boxes. Both views
    // must be built before the controller map below copies their controls.
    s->BuildLeagueView(screen);
    s->BuildTeamView(screen);
    if (ControllerManagerTitle* map = home.main ? home.main->controller.get() : nullptr) {
        map->fs_schedule = s->weekSelect.get();
        map->leagueSchedule = s->leagueSchedule;
        map->teamSchedule = s->teamSchedule;
        map->scheduleScrollbar = s->scheduleScrollbar;
        map->teamScheduleScrollbar = s->teamScheduleScrollbar;
    }
    screen->SetActive(false);
    return s;
}

void SeasonScheduleScreen::BuildLeagueView(plat::Object* screen) {
    plat::Object* view = style::Fill(screen, "leagueSchedule");
    weekSelect = title::MakeDropdown(view, "weekSelect", {-290.0f, 218.0f}, {200.0f, 40.0f});
    std::vector<std::string> weeks;
    for (int w = 1; w <= season::kRegularWeeks; ++w) weeks.push_back("WEEK " + std::to_string(w));
    // The options go in before the listener is attached, so filling the dropdown cannot reach
    // SetScheduleWeek while the boxes do not exist yet.
    weekSelect->AddOptions(weeks);
    weekSelect->RefreshShownValue();
    weekSelect->onValueChanged.AddListener([this](int) { SetScheduleWeek(); });
    viewTeamSchBtn = style::MakeButton(view, "viewTeamSchBtn", "MY TEAM'S SCHEDULE", {290.0f, 218.0f}, {240.0f, 40.0f},
                                       style::kSmallFont);
    viewTeamSchBtn->onClick.AddListener([this] { ShowTeamSchedule(); });
    const int rows = kLeagueBoxes / 2;
    // Two boxes share a row, so the content is half as many rows high. Box 5 goes to the right
    // column (5 % 2 = 1) in row 5 / 2 = 2.
    const auto list = title::MakeScrollList(view, "leagueList", "leagueListScrollbar", {-10.0f, -30.0f}, kListView, kBoxGap * rows);
    for (int k = 0; k < kLeagueBoxes; ++k)
        scheduleBlocks[static_cast<size_t>(k)] = BuildBlock(list, main.get(), "scheduleBlock" + std::to_string(k),
                                                            k % 2 == 0 ? -205.0f : 205.0f, k / 2, kLeagueBoxWidth);
    scheduleScrollbar = list.bar;
    leagueSchedule = view;
}

void SeasonScheduleScreen::BuildTeamView(plat::Object* screen) {
    plat::Object* view = style::Fill(screen, "teamSchedule");
    viewLeagueSchBtn = style::MakeButton(view, "viewLeagueSchBtn", "LEAGUE SCHEDULE", {290.0f, 218.0f}, {240.0f, 40.0f},
                                         style::kSmallFont);
    viewLeagueSchBtn->onClick.AddListener([this] { ShowLeagueSchedule(); });
    const auto list = title::MakeScrollList(view, "teamList", "teamListScrollbar", {-10.0f, -30.0f}, kListView, kBoxGap * kTeamBoxes);
    for (int n = 0; n < kTeamBoxes; ++n)
        teamScheduleBlocks[static_cast<size_t>(n)] =
            BuildBlock(list, main.get(), "teamScheduleBlock" + std::to_string(n), 0.0f, n, kTeamBoxWidth);
    teamScheduleScrollbar = list.bar;
    teamSchedule = view;
    // The league view stays active and is the one seen first; the two views cover the same area
    // and are swapped.
    view->SetActive(false);
}

void SeasonScheduleScreen::OnFrame() {
    ScrollByKeys(scheduleScrollbar.get());
    ScrollByKeys(teamScheduleScrollbar.get());
}

void SeasonScheduleScreen::ShowSchedule() {
    ShowLeagueSchedule();
    // Set after the call, because ShowLeagueSchedule passes no title to ShowScreen.
    if (home && home->menuTitle) home->menuTitle->text = "SEASON SCHEDULE";
}

void SeasonScheduleScreen::ShowLeagueSchedule() {
    const int week = PersistentData::pd ? PersistentData::pd->seasonWeek : 1;
    // Turns the 1-based week into a dropdown index and keeps it within the regular season: week 5
    // gives 4, week 0 gives 0, and a playoff week gives the last regular week.
    const int index = week < season::kFirstPlayoffWeek ? std::max(week, 1) - 1 : season::kRegularWeeks - 1;
    // Set without notifying because the boxes are filled by the next call; a notification would
    // fill them a second time through the listener.
    if (weekSelect) weekSelect->SetValueWithoutNotify(index);
    ShowLeagueScheduleBlocks(index);
    ShowScreen(nullptr);
    leagueSchedule->SetActive(true);
    teamSchedule->SetActive(false);
    if (scheduleScrollbar) scheduleScrollbar->SetValue(1.0f);
    if (main) main->SelectInControllerMode(weekSelect.get());
}

void SeasonScheduleScreen::ShowLeagueScheduleBlocks(int week) {
    FranchiseManager* fm = manager();
    // Here week is a 0-based index, as in the dropdown and fm->schedule. Stored scores and box
    // labels count from 1, hence the week + 1 below.
    if (!fm || week < 0 || week >= season::kRegularWeeks) return;
    const std::array<int, season::kTeams> scores = WeekScores(*fm, week + 1);
    const season::WeekRow& row = fm->schedule[static_cast<size_t>(week)];
    for (size_t k = 0; k < scheduleBlocks.size(); ++k) {
        // Box k shows slots 2k and 2k + 1, so box 3 takes slot 6 as home and slot 7 as away.
        // Scores are looked up by team index, not by slot.
        const int h = row[2 * k];
        const int a = row[2 * k + 1];
        // Teams first: SetScores checks the box's stored indexes to decide on the watch button.
        scheduleBlocks[k]->SetTeams(h, a);
        scheduleBlocks[k]->SetScores(scores[static_cast<size_t>(h)], scores[static_cast<size_t>(a)], week + 1, false);
    }
}

void SeasonScheduleScreen::SetScheduleWeek() {
    if (weekSelect) ShowLeagueScheduleBlocks(weekSelect->value());
}

void SeasonScheduleScreen::ShowTeamSchedule() {
    FranchiseManager* fm = manager();
    if (!fm) return;
    // Only swaps the views inside the screen. It does not call ShowScreen, so it expects the
    // schedule to be open already, as it is when its button is clicked.
    leagueSchedule->SetActive(false);
    teamSchedule->SetActive(true);
    const int user = fm->Store().GetInt("TeamIndex");
    for (int n = 1; n <= kTeamBoxes; ++n) {
        const season::WeekRow& row = fm->schedule[static_cast<size_t>(n - 1)];
        const int i = SlotOf(row, user);
        // A week without the user's team leaves its box as it was.
        if (i < 0) continue;
        // An odd slot means the user plays away and the opponent is one slot before; otherwise it
        // is one slot after. In slot 7 the home team is row[6] and the user is the away team.
        const bool away = i % 2 == 1;
        const int other = row[static_cast<size_t>(away ? i - 1 : i + 1)];
        const int h = away ? other : user;
        const int a = away ? user : other;
        const std::array<int, season::kTeams> scores = WeekScores(*fm, n);
        ScheduleBlock& box = *teamScheduleBlocks[static_cast<size_t>(n - 1)];
        box.SetTeams(h, a);
        box.SetScores(scores[static_cast<size_t>(h)], scores[static_cast<size_t>(a)], n, true);
    }
    if (teamScheduleScrollbar) teamScheduleScrollbar->SetValue(1.0f);
    // The button that had the focus went away with the league view, so the selection moves to its
    // counterpart here.
    if (main) main->SelectInControllerMode(viewLeagueSchBtn.get());
}

}  // namespace kestrune
