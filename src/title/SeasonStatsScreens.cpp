// The season statistics table of all teams, sorted on one of its ten columns, and the
// franchise's career statistics.
#include <cmath>
#include <string>

#include "controls/ControllerManagerTitle.h"
#include "platform/ui/RectTransform.h"
#include "season/FranchiseManager.h"
#include "title/SeasonPanels.h"
#include "title/SeasonScreenLayout.h"
#include "title/SeasonScreens.h"
#include "title/TitleScreenScript.h"
#include "title/TitleStyle.h"

namespace kestrune {

namespace {

// The slot's spacing is negated to give a positive height, which sizes the cells and, times the
// number of teams, the scrolled content.
constexpr float kRowHeight = -SeasonStatsSlot::spacing;
constexpr float kRowWidth = 820.0f;
constexpr float kRankX = -385.0f;
constexpr float kTeamX = -280.0f;
constexpr float kFirstColumnX = -150.0f;
constexpr float kColumnStep = 60.0f;
constexpr int kStatsFont = 14;

// Entry i heads the column that entry i of SeasonStatColumns fills and sorts, so the two lists
// must keep the same order and length.
constexpr const char* kColumnLabels[] = {"TOTAL\nYDS", "PASS\nYDS", "RUSH\nYDS", "TOTAL\nALW", "PASS\nALW",
                                         "RUSH\nALW", "SACKS",     "TO\n+/-",   "PTS\nFOR",   "PTS\nALW"};

// Paired by index with the texts in SetFranchiseStats: a category moved here has to move there
// too, or a number appears beside the wrong label.
constexpr const char* kCategoryLabels[FranchiseStatsScreen::kCategories] = {
    "SEASONS",          "TOTAL WINS",      "TOTAL LOSSES",           "WIN PERCENTAGE",        "CHAMPIONSHIPS",
    "PLAYOFF SEASONS",  "BEST RECORD",     "LARGEST WIN",            "MOST PASS YARDS",       "MOST RUSH YARDS",
    "MOST TOTAL YARDS", "FEWEST PASS YARDS ALLOWED", "FEWEST RUSH YARDS ALLOWED", "FEWEST TOTAL YARDS ALLOWED"};

// Column 0 stands at -150 and column 9 at -150 + 9 * 60 = 390. The cells and the sort buttons both
// take their x from here, which keeps them in line.
float ColumnX(size_t i) { return kFirstColumnX + kColumnStep * static_cast<float>(i); }

SeasonStatsSlot* BuildRow(plat::Object* content, TitleScreenScript* main, int t) {
    plat::Object* row = season_layout::ListRow(content, "seasonStatsSlot" + std::to_string(t), {kRowWidth, kRowHeight});
    auto* s = row->AddComponent<SeasonStatsSlot>();
    s->menu = main;
    s->trans = row;
    s->rank = style::Label(row, "rank", "", {kRankX, 0.0f}, {50.0f, kRowHeight}, kStatsFont, plat::TextAnchor::MiddleLeft);
    s->teamName = style::Label(row, "teamName", "", {kTeamX, 0.0f}, {160.0f, kRowHeight}, kStatsFont,
                               plat::TextAnchor::MiddleLeft);
    // The column table names each text as a pointer to member, so one loop creates the statistic
    // cells, and SortOnField reads the same table for the values behind them.
    const auto columns = SeasonStatColumns();
    for (size_t i = 0; i < columns.size(); ++i)
        s->*columns[i].text = style::Label(row, "stat" + std::to_string(i + 1), "0", {ColumnX(i), 0.0f},
                                           {kColumnStep - 2.0f, kRowHeight}, kStatsFont);
    // The team texts come with the first season loaded: the title's caches are not filled yet.
    s->SetIndex(t);
    // Position starts equal to the team index; sorting later changes the position alone.
    s->SetPosition(t);
    return s;
}

// Selection sort from team order: a later team replaces the best so far only when strictly
// better, so equal teams keep the order the swaps leave them in.
std::array<int, season::kTeams> SortedOn(const FranchiseManager::TeamArray& values, bool largestFirst) {
    // order[r] is the team at rank r, starting as 0, 1, 2 and so on.
    std::array<int, season::kTeams> order{};
    for (int t = 0; t < season::kTeams; ++t) order[static_cast<size_t>(t)] = t;
    // After step i the first i + 1 places are final, so the last place needs no step of its own.
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < order.size(); ++j) {
            const int v = values[static_cast<size_t>(order[j])];
            const int b = values[static_cast<size_t>(order[best])];
            if (largestFirst ? v > b : v < b) best = j;
        }
        // With the values 3, 3, 5 and the largest first, team 2 changes places with team 0, giving
        // 2, 1, 0. Team 0 is then not strictly better than team 1, so team 1 stays ranked above
        // it.
        std::swap(order[i], order[best]);
    }
    return order;
}

}  // namespace

// ---- the season statistics ----

SeasonStatsScreen* SeasonStatsScreen::Build(SeasonHomePanel& home) {
    auto* s = season_layout::NewScreen<SeasonStatsScreen>(home, "seasonStats");
    plat::Object* screen = s->object();
    // The header has to be built before fs_seasonStats is set below, which takes the front of the
    // sortButtons filled here.
    s->BuildHeader(screen);
    const auto list = title::MakeScrollList(screen, "statsList", "statsListScrollbar", {-10.0f, -30.0f}, {kRowWidth, 400.0f},
                                                     kRowHeight * season::kTeams);
    for (int t = 0; t < season::kTeams; ++t) s->seasonStatsSlots[static_cast<size_t>(t)] = BuildRow(list.content, home.main.get(), t);
    s->scrollbar = list.bar;
    // Flags each row, so that the first RefreshRow of a team also runs SetIndex and Init and not
    // just SetStats.
    s->ReloadRows();
    s->fs_seasonStats = s->sortButtons.front().get();
    // The title menu or its button map may be absent; the screen is then built just the same, only
    // not registered there.
    if (ControllerManagerTitle* map = home.main ? home.main->controller.get() : nullptr) {
        map->seasonStats = screen;
        map->seasonStatsScrollbar = list.bar;
    }
    screen->SetActive(false);
    return s;
}

void SeasonStatsScreen::BuildHeader(plat::Object* screen) {
    style::Label(screen, "teamHeader", "TEAM", {kTeamX - 10.0f, 205.0f}, {200.0f, 44.0f}, style::kSmallFont,
                 plat::TextAnchor::MiddleLeft, style::kTextDim);
    for (size_t i = 0; i < std::size(kColumnLabels); ++i) {
        const int field = static_cast<int>(i) + 1;
        // The 10 units to the left match the list's own x of -10 in Build, so moving one calls for
        // the same move of the other.
        plat::Button* b = style::MakeButton(screen, "sortField" + std::to_string(field), kColumnLabels[i],
                                            {ColumnX(i) - 10.0f, 205.0f}, {kColumnStep - 4.0f, 44.0f}, 12);
        // The field is captured by value because the loop's variable is gone by the time a click
        // arrives.
        b->onClick.AddListener([this, field] { SortOnField(field); });
        sortButtons.emplace_back(b);
    }
}

void SeasonStatsScreen::OnFrame() { ScrollByKeys(scrollbar.get()); }

void SeasonStatsScreen::ShowSeasonStats() {
    ShowScreen("SEASON STATS");
    if (main) main->SelectInControllerMode(fs_seasonStats.get());
}

// Ranks the teams on the manager's values as they are at the call. RefreshRow does not call this,
// so changed numbers alone do not rank the teams anew.
void SeasonStatsScreen::SortOnField(int sortOn) {
    FranchiseManager* fm = manager();
    const auto columns = SeasonStatColumns();
    // Fields count from 1, so field 1 reads columns[0]. A field out of range returns before
    // sortIndex is written and leaves the present order standing.
    if (!fm || sortOn < 1 || sortOn > static_cast<int>(columns.size())) return;
    fm->sortIndex = sortOn;
    const SeasonStatColumn& col = columns[static_cast<size_t>(sortOn - 1)];
    const std::array<int, season::kTeams> order = SortedOn(fm->*col.values, col.largestFirst);
    // The slots stay indexed by team and only their positions change. If order[0] is 7, team 7's
    // row goes to position 0, and RefreshRow(7) still finds it.
    for (size_t r = 0; r < order.size(); ++r) seasonStatsSlots[static_cast<size_t>(order[r])]->SetPosition(static_cast<int>(r));
    if (scrollbar) scrollbar->SetValue(1.0f);
}

void SeasonStatsScreen::RefreshRow(int t) {
    if (t < 0 || t >= season::kTeams) return;
    SeasonStatsSlot& row = *seasonStatsSlots[static_cast<size_t>(t)];
    // The flag is used up per team, so rows may be refreshed in any sequence after ReloadRows and
    // each is set up again once.
    if (reload_[static_cast<size_t>(t)]) {
        reload_[static_cast<size_t>(t)] = false;
        row.SetIndex(t);
        row.Init();
    }
    row.SetStats();
}

void SeasonStatsScreen::ReloadRows() { reload_.fill(true); }

// ---- the franchise statistics ----

FranchiseStatsScreen* FranchiseStatsScreen::Build(SeasonHomePanel& home) {
    auto* s = season_layout::NewScreen<FranchiseStatsScreen>(home, "franchiseStats");
    plat::Object* screen = s->object();
    s->fstats_logo = style::Rect(style::Node(screen, "fstats_logo", {-250.0f, 90.0f}, {180.0f, 180.0f}), plat::Color::white());
    s->fstats_teamName = style::Label(screen, "fstats_teamName", "", {-250.0f, -60.0f}, {320.0f, 70.0f}, 22);
    for (int k = 0; k < kCategories; ++k) {
        // The lines run from 220 for the first category to 220 - 34 * 13 = -222 for the last, with
        // 2 units between labels 32 high.
        const float y = 220.0f - 34.0f * static_cast<float>(k);
        style::Label(screen, "fstats_label" + std::to_string(k), kCategoryLabels[k], {170.0f, y}, {360.0f, 32.0f},
                     style::kSmallFont, plat::TextAnchor::MiddleLeft, style::kTextDim);
        s->fstats_category[static_cast<size_t>(k)] = style::Label(screen, "fstats_category" + std::to_string(k), "",
                                                                  {330.0f, y}, {120.0f, 32.0f}, style::kBodyFont,
                                                                  plat::TextAnchor::MiddleRight);
    }
    screen->SetActive(false);
    return s;
}

void FranchiseStatsScreen::ShowFranchiseStats() {
    // The texts are read from the store again on each visit and before the screen appears, so old
    // numbers do not show first.
    SetFranchiseStats();
    ShowScreen("FRANCHISE STATS");
}

void FranchiseStatsScreen::SetFranchiseStats() {
    FranchiseManager* fm = manager();
    if (!fm || !main) return;
    const season::SeasonStore store = fm->Store();
    const int team = store.GetInt("TeamIndex");
    if (fstats_logo) fstats_logo->sprite = main->GetTeamLogo(team);
    if (fstats_teamName) fstats_teamName->text = main->GetTeamCity(team) + "\n" + main->GetTeamName(team);
    const int wins = store.GetInt("TotalWins");
    const int losses = store.GetInt("TotalLosses");
    // Guards the division below against a record of no games. With 7 wins and 5 losses the share
    // is 58.33 and reads 58%; 1 win in 8 is 12.5 and reads 12%, while 3 in 8 is 37.5 and reads
    // 38%.
    const bool played = wins + losses > 0;
    // Ties of a half go to the even neighbour (the default rounding mode).
    const int percent = played ? static_cast<int>(std::nearbyint(100.0 * wins / (wins + losses))) : 0;
    auto num = [&](const char* key) { return std::to_string(store.GetInt(key)); };
    // The fewest-yards records start far above any game; with no game they read 0.
    auto lowest = [&](const char* key) { return played ? num(key) : std::string("0"); };
    // The best record joins two keys: 10 wins and 2 losses read 10-2. An entry too few would still
    // compile and leave the last category blank.
    const std::string texts[kCategories] = {
        num("SeasonNumber"), num("TotalWins"), num("TotalLosses"), std::to_string(percent) + "%",
        num("Championships"), num("ReachedPlayoffs"), num("BestWins") + "-" + num("BestLosses"), num("LargestWin"),
        num("MostPassYards"), num("MostRushYards"), num("MostTotalYards"), lowest("LowestPassYards"),
        lowest("LowestRushYards"), lowest("LowestTotalYards")};
    for (size_t k = 0; k < fstats_category.size(); ++k)
        if (fstats_category[k]) fstats_category[k]->text = texts[k];
}

}  // namespace kestrune
