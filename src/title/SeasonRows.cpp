/*
 * Turns saved season data and the live manager's arrays into text, colours and sprites on five
 * kinds of row widget. The save-slot button opens the store of its own slot, so it needs no
 * running season, while the statistics and schedule rows read FranchiseManager::self. A widget
 * reference that is unset is skipped. Some calls build on earlier ones: SetTeamText comes before
 * SetSlot, SetIndex before Init, and SetTeams before SetScores.
 */
#include "title/SeasonRows.h"

#include <cstdlib>

#include "controls/ControllerManagerTitle.h"
#include "data/PersistentData.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "season/FranchiseManager.h"
#include "season/SeasonStore.h"
#include "title/TitleScreenScript.h"

namespace kestrune {

namespace {

void Show(const plat::Ref<plat::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    // A blank string has no first character to keep, and substr at npos would throw, so it returns
    // early. For "  AB " the bounds are 2 and 3, which gives substr(2, 2), "AB".
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

bool IsUser(int team) {
    const PersistentData* pd = PersistentData::pd.get();
    // With no match record no team counts as the user's, so rows fall back to white.
    return pd && pd->userTeamIndex == team;
}

}  // namespace

std::string SeasonTeamText(TitleScreenScript& menu, int team) {
    std::string city = Trim(menu.GetTeamCity(team));
    // The comparison needs the trimmed city, since padding would make it fail. A team name
    // starting with G gives "NEW YORK (G)"; an empty name leaves the city alone.
    if (city == "NEW YORK") {
        const std::string name = menu.GetTeamName(team);
        if (!name.empty()) city += " (" + name.substr(0, 1) + ")";
    }
    return city;
}

// ---- the save-slot button ----

void FranchiseFileSelect::Init(int s) {
    slot = s;
    prefix = "s" + std::to_string(s) + "-";
    season::SeasonStore store(engine().settings, std::to_string(s));
    // The presence of TeamIndex is what marks a slot as used. Without it the button gets its empty
    // look and no other key is read.
    if (!store.Has("TeamIndex")) {
        if (status) status->text = kEmpty;
        if (logo) {
            logo->sprite = nullptr;
            logo->color = gray;
        }
        Show(deleteBtn, false);
        return;
    }
    if (logo && menu) {
        logo->sprite = menu->GetTeamLogo(store.GetInt("TeamIndex"));
        logo->color = plat::Color::white();
    }
    Show(deleteBtn, true);
    if (status)
        status->text = "SEASON " + std::to_string(store.GetInt("SeasonNumber")) + "\n" + StateText() + "\nRECORD " +
                       std::to_string(store.GetInt("Wins")) + "-" + std::to_string(store.GetInt("Losses")) +
                       "\nDIFFICULTY: " + store.GetText("Difficulty");
}

std::string FranchiseFileSelect::StateText() const {
    season::SeasonStore store(const_cast<FranchiseFileSelect*>(this)->engine().settings, std::to_string(slot));
    const std::string state = store.GetText("SeasonState");
    // The stored outcome is tested before the week, because the week may still be in range: "Lost
    // In Playoffs" with week 14 must read SEASON OVER, not PLAYOFF ROUND 2.
    if (state == "Lost In Playoffs" || state == "Didn't Make Playoffs") return "SEASON OVER";
    const int week = store.GetInt("Week");
    if (week >= 1 && week <= 12) return "WEEK " + std::to_string(week);
    if (week == 13) return "PLAYOFF ROUND 1";
    if (week == 14) return "PLAYOFF ROUND 2";
    if (week == 15) return "VORN BOWL";
    // Weeks outside 1 to 15, such as 0 or 16, end up here.
    return "SEASON OVER";
}

void FranchiseFileSelect::ShowConfirmDelete() {
    Show(confirmDeleteGO, true);
    // Pad focus starts on cancel, so a repeated press backs out instead of deleting.
    if (menu) menu->SelectInControllerMode(cancelBtn.get());
}

void FranchiseFileSelect::HideConfirmDelete() {
    Show(confirmDeleteGO, false);
    if (menu) menu->SelectInControllerMode(selectBtn.get());
}

void FranchiseFileSelect::DeleteSlot() {
    // The stored season goes first, then the widgets are reset by hand to the look Init gives an
    // empty slot. A change to that look has to be made in both places.
    FranchiseManager::DeleteSlot(engine(), slot);
    if (logo) {
        logo->sprite = nullptr;
        logo->color = gray;
    }
    if (status) status->text = kEmpty;
    Show(deleteBtn, false);
    // Also moves the selection to selectBtn, which matters because the delete button has just been
    // hidden.
    HideConfirmDelete();
}

// ---- a standings row ----

void StandingSlot::SetSlot(int rank) {
    for (const auto* t : {&teamName, &wins, &loses, &margin})
        if (*t) (*t)->fontSize = fontSize;
    slot = rank;
    // Ranks count from 0. Rank 17 is in the right column at x 490, second row: -50 - 1 * 35 = -85.
    if (trans) {
        const float x = rank < 16 ? 10.0f : 490.0f;
        plat::RectTransform::Of(trans.get())->SetAnchoredPosition({x, -50.0f - static_cast<float>(rank % 16) * spacing});
    }
    // Uses the name that SetTeamText stored. SetTeamText does not touch the label itself, so a new
    // team appears only after the next SetSlot.
    if (teamName) teamName->text = std::to_string(rank + 1) + ". " + team;
}

void StandingSlot::SetTeamText(int teamIndex) {
    if (menu) team = SeasonTeamText(*menu, teamIndex);
    const plat::Color c = IsUser(teamIndex) ? userColor : plat::Color::white();
    for (const auto* t : {&teamName, &wins, &loses, &margin})
        if (*t) (*t)->color = c;
}

void StandingSlot::SetValues(int w, int l, int plusMinus) {
    if (wins) wins->text = std::to_string(w);
    if (loses) loses->text = std::to_string(l);
    // The sign is written separately and abs keeps a minus from doubling: -7 gives "-7", 7 gives
    // "+7" and 0 gives "+0".
    if (margin) margin->text = (plusMinus < 0 ? "-" : "+") + std::to_string(std::abs(plusMinus));
}

// ---- a statistics row ----

namespace {

// Init and SetStats both walk this table, and its order is the sort-field order, so moving a line
// changes what a sort field means. False marks the columns where a smaller number ranks better,
// the ones allowed to opponents.
constexpr SeasonStatColumn kStatColumns[] = {
    {&FranchiseManager::totalYards, &SeasonStatsSlot::totalYards, true},
    {&FranchiseManager::passYards, &SeasonStatsSlot::passYards, true},
    {&FranchiseManager::rushYards, &SeasonStatsSlot::rushYards, true},
    {&FranchiseManager::totalYardsAllowed, &SeasonStatsSlot::yardsAllowed, false},
    {&FranchiseManager::passYardsAllowed, &SeasonStatsSlot::passYardsAllowed, false},
    {&FranchiseManager::rushYardsAllowed, &SeasonStatsSlot::rushYardsAllowed, false},
    {&FranchiseManager::sacks, &SeasonStatsSlot::sacks, true},
    {&FranchiseManager::turnoverMargin, &SeasonStatsSlot::turnoverMargin, true},
    {&FranchiseManager::pointsScored, &SeasonStatsSlot::pointsScored, true},
    {&FranchiseManager::pointsAllowed, &SeasonStatsSlot::pointsAllowed, false},
};

}  // namespace

std::span<const SeasonStatColumn> SeasonStatColumns() { return kStatColumns; }

void SeasonStatsSlot::Init() {
    if (teamName && menu) teamName->text = SeasonTeamText(*menu, teamIndex);
    if (rank) rank->alignment = plat::TextAnchor::MiddleLeft;
    // Rows start in team-index order; a later SetPosition call moves them and renumbers the rank.
    SetPosition(teamIndex);
    const plat::Color c = IsUser(teamIndex) ? userColor : plat::Color::white();
    for (const auto* t : {&rank, &teamName})
        if (*t) (*t)->color = c;
    for (const SeasonStatColumn& col : kStatColumns)
        if (this->*col.text) (this->*col.text)->color = c;
}

void SeasonStatsSlot::SetPosition(int i) {
    if (rank) rank->text = " " + std::to_string(i + 1) + ".";
    // Spacing is negative, so rows run downwards: i = 3 sits at y -90 and shows " 4.".
    if (trans) plat::RectTransform::Of(trans.get())->SetAnchoredPosition({0.0f, static_cast<float>(i) * spacing});
}

void SeasonStatsSlot::SetStats() {
    const FranchiseManager* fm = FranchiseManager::self.get();
    // The range test comes before the cast, since a negative index would become a huge size_t.
    if (!fm || teamIndex < 0 || teamIndex >= season::kTeams) return;
    const size_t t = static_cast<size_t>(teamIndex);
    for (const SeasonStatColumn& col : kStatColumns)
        if (this->*col.text) (this->*col.text)->text = std::to_string((fm->*col.values)[t]);
    const int margin = fm->turnoverMargin[t];
    // Replaces the plain number the loop has just written, adding a plus to gains: 3 gives "+3",
    // while 0 and -2 stay as they are.
    if (turnoverMargin) turnoverMargin->text = margin > 0 ? "+" + std::to_string(margin) : std::to_string(margin);
}

// ---- a schedule game box ----

void ScheduleBlock::SetTeams(int hIndex, int aIndex) {
    // Stored before the menu test because SetScores and WatchMatch rely on both indexes even when
    // no names or logos can be drawn.
    homeIndex = hIndex;
    awayIndex = aIndex;
    if (!menu) return;
    if (homeLogo) homeLogo->sprite = menu->GetScoreclockIcon(hIndex);
    if (awayLogo) awayLogo->sprite = menu->GetScoreclockIcon(aIndex);
    if (homeName) homeName->text = menu->GetTeamAbbrev(hIndex);
    if (awayName) awayName->text = menu->GetTeamAbbrev(aIndex);
}

void ScheduleBlock::SetScores(int homeScore, int awayScore, int week, bool showWeekTxt) {
    if (weekTxt) weekTxt->text = showWeekTxt ? "WEEK " + std::to_string(week) : "";
    // There is no separate played flag: 0-0 stands for a game not yet played and shows dashes,
    // while 7-0 counts as played.
    const bool played = homeScore != 0 || awayScore != 0;
    if (homeScoreTxt) homeScoreTxt->text = played ? std::to_string(homeScore) : "-";
    if (awayScoreTxt) awayScoreTxt->text = played ? std::to_string(awayScore) : "-";
    const PersistentData* pd = PersistentData::pd.get();
    const FranchiseManager* fm = FranchiseManager::self.get();
    // A finished season has no game left to watch, whatever its last week's scores read.
    const bool open = pd && fm && !fm->seasonOver && fm->damage.empty() && week == pd->seasonWeek && !played &&
                      !IsUser(homeIndex) && !IsUser(awayIndex);
    // Watching is offered only for an unplayed game of the current week between two teams that are
    // not the user's, with an undamaged season still running.
    Show(spectateBtn, open);
    if (!open) return;
    if (homeScoreTxt) homeScoreTxt->text = "";
    if (awayScoreTxt) awayScoreTxt->text = "";
}

void ScheduleBlock::WatchMatch() {
    if (FranchiseManager* fm = FranchiseManager::self.get()) fm->WatchMatch(homeIndex, awayIndex);
}

// ---- a bracket box ----

void PlayoffSlot::SetInfo(int index) {
    if (logo) {
        // Undoes the grey tint that Clear leaves, which would otherwise darken the new logo.
        logo->color = plat::Color::white();
        logo->sprite = menu ? menu->GetTeamLogo(index) : nullptr;
    }
    if (teamName) {
        teamName->text = menu ? menu->GetTeamAbbrev(index) : "";
        teamName->color = IsUser(index) ? userColor : plat::Color::white();
    }
}

void PlayoffSlot::Clear() {
    if (logo) {
        logo->color = {0.5f, 0.5f, 0.5f, 1.0f};
        logo->sprite = nullptr;
    }
    if (teamName) teamName->text = "";
}

}  // namespace kestrune
