/*
 * Drives the substitution screen: a playbook page is chosen, its eleven starters are placed as
 * icons, one is highlighted, the bench is ranked against him, and the swap is written back.
 * SelectFormation must succeed before the rest has anything to work on, because it sets the active
 * formation, the starter array and the cycle order. HighlightPlayer then fixes the slot, roster
 * row and position that SelectPlayer ranks by and PerformSubstitution replaces. An index of -1
 * means that no starter or bench player is shown, and the clear methods restore it whenever the
 * page changes. Pad input is polled per frame and ends in the same HighlightPlayer call as a
 * click.
 */
#include "ui/FormationSubs.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "data/AssetManager.h"
#include "data/FormationPositions.h"
#include "data/PersistentData.h"
#include "data/Plays.h"
#include "data/SavedGameManager.h"
#include "data/TeamAttributes.h"
#include "input/PadMode.h"
#include "input/UserManager.h"
#include "match/FatigueManager.h"
#include "match/MatchManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/FormationPlayer.h"
#include "ui/PlaybookManager.h"

namespace kestrune {

namespace {

// The order must match the columns in RatingOf, since one rating index reads both tables. A
// rating's card text sits one place later, because text 0 holds the overall: index 3 is "CAT",
// shown in text 4.
constexpr const char* kRatingLabels[TeamAttributes::kRatingCount] = {
    "SPD\n", "TLB\n", "FUM\n", "CAT\n", "BLK\n", "THA\n", "THP\n", "KAC\n", "KPW\n",
    "BLB\n", "TCK\n", "FIT\n", "AWR\n", "COV\n", "HTP\n", "END\n", "AGI\n"};

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Neither index is checked here: rating must lie below kRatingCount and row must be a roster row.
// A new rating needs an entry at the same place here and in kRatingLabels.
int RatingOf(const TeamAttributes& t, int rating, int row) {
    const TeamAttributes::PerPlayer<int>* columns[TeamAttributes::kRatingCount] = {
        &t.speed,         &t.tackleBreaking, &t.fumbling,  &t.catching,   &t.blocking,     &t.throwingAccuracy,
        &t.throwingPower, &t.kickingAccuracy, &t.kickingPower, &t.blockBreaking, &t.tackling, &t.fitness,
        &t.awareness,     &t.coverage,       &t.hitPower,  &t.endurance,  &t.agility};
    return (*columns[rating])[static_cast<size_t>(row)];
}

// An unset widget reference is skipped, so the screen's logic still runs when some of its widgets
// are absent.
void SetText(const plat::Ref<plat::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

void Show(const plat::Ref<plat::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

FormationSubs::IconLayout FormationSubs::LayoutFor(FormationType t) {
    switch (t) {
        case FormationType::Offense: return {1.0f, 1.0f, -55.0f};
        case FormationType::Defense: return {1.0f, 0.9f, -210.0f};
        case FormationType::OffSpecial: return {1.0f, 0.82f, -40.0f};
        case FormationType::DefSpecial: return {0.85f, 0.18f, -230.0f};
        case FormationType::KickBlock: return {1.0f, 0.9f, -210.0f};
        case FormationType::PuntReturn: return {1.0f, 0.8f, -210.0f};
        case FormationType::Kickoff: return {0.8f, 0.4f, -60.0f};
        case FormationType::KickReturn: return {0.85f, 0.18f, -230.0f};
        case FormationType::KickReturnOnside: return {0.85f, 0.28f, -250.0f};
    }
    // Reached only by a value outside the listed enumerators; it gets the same numbers as
    // DefSpecial. The switch has no default, so a compiler can warn when a new formation type is
    // left out.
    return {0.85f, 0.18f, -230.0f};
}

// x runs across 740 units around 452.5: with scale 1, x = -16 gives 82.5, 0 gives 452.5 and 16
// gives 822.5. Depth adds 165 units, times the type's scale, for every 8 of z: a punt return at z
// = 8 gives -210 + 132 = -78. At z = 40 the fixed line gives -45 where the formula would give 450.
plat::Vector2 FormationSubs::IconPosition(FormationType t, int x, int z) {
    const IconLayout l = LayoutFor(t);
    const float px = (l.b * static_cast<float>(x) + 16.0f) / 32.0f * 740.0f + 82.5f;
    // Deep punt returners would fall off the screen: they stand on a fixed line instead.
    const float py = (t == FormationType::PuntReturn && z > 30) ? l.d + 165.0f
                                                                 : l.d + 165.0f * l.c * static_cast<float>(z) / 8.0f;
    return {px, py};
}

void FormationSubs::OnCreate() {
    // The presence of a MatchManager at creation decides the mode for good; it is not looked at
    // again when the screen opens.
    inTitleScreen = !MatchManager::instance;
    // This reference is static and so shared by all icons: the screen created last is the one they
    // report to.
    FormationPlayer::formSubs = this;
}

// ---- opening and closing ----

void FormationSubs::Init(std::vector<FormationData*> p, std::shared_ptr<TeamAttributes> t) {
    object()->SetActive(true);
    playbook = std::move(p);
    teamAttributes = std::move(t);
    benchList.clear();
    // This is only a capacity hint for the usual case of eleven different starters. The list may
    // grow beyond it, for instance when no starter array is set.
    benchList.reserve(TeamAttributes::playersOnRoster - kSlots);
    cycleIndex = 0;
    formationIndex = 0;
    benchIndex = -1;
    starterIndex = -1;
    allowPlayerSelect = true;
    if (!playbook.empty()) SelectFormation(playbook[0]);
    // SelectFormation clears both cards itself, but not when the playbook is empty or the
    // formation has no layout. These calls cover those cases, so no card from an earlier opening
    // stays up.
    ClearStarterData();
    ClearBenchData();
    if (inTitleScreen) {
        const PersistentData* pd = PersistentData::pd.get();
        const AssetManager* assets = AssetManager::instance.get();
        if (pd && assets && assets->teamAssetManager)
            if (ArtRef logo = assets->teamAssetManager->LoadLogoGraphics(pd->userTeamIndex)) teamLogo = logo->Sprite();
    } else {
        ShowMatchPlaybookPage();
    }
    if (IsUsingController() && fs_mainWindow) StartRoutine(SelectButton(fs_mainWindow));
}

// In a match the screen opens on the page the menu player last picked from, offence or defence.
void FormationSubs::ShowMatchPlaybookPage() {
    const PersistentData* pd = PersistentData::pd.get();
    const MatchManager* mm = MatchManager::instance.get();
    const bool userHome = !mm || mm->userIsHomeTeam;
    const bool otherSide = pd && pd->quickMatchType == QuickMatchType::PlayerVsPlayer && menuPlayer == 2;
    if (pd) {
        // The two flags act as an exclusive or: the home tile is used when exactly one holds. With
        // the user at home, player one gets the home tile and player two of a two-player match the
        // away tile; with the user away it is the reverse.
        const ArtRef& tile = (userHome != otherSide) ? pd->homeTile : pd->awayTile;
        teamLogo = tile ? tile->Sprite() : nullptr;
    }
    OpenOnLastPanelPage();
}

void FormationSubs::OpenOnLastPanelPage() {
    const PlaybookManager* panel = (menuPlayer == 2 ? panelP2 : panelP1).get();
    // Before the first play is called the panel has no page yet: stay on page 0.
    if (!panel || !panel->lastFormationUsed) return;
    // Any other formation type leaves the page that Init has already selected. SelectPlaybook
    // checks the panel's index, so one that is out of range opens page 0.
    const FormationType type = panel->lastFormationUsed->GetFormationType();
    if (type == FormationType::Defense) SelectPlaybook(panel->defPlaybook, panel->lastFormationIndex);
    else if (type == FormationType::Offense) SelectPlaybook(panel->offPlaybook, panel->lastFormationIndex);
}

void FormationSubs::Close() {
    // A wired callback replaces the default completely: the object is not hidden here in that
    // case, so the callback has to do it.
    if (onClose) onClose();
    else object()->SetActive(false);
}

// The title screen counts as player one whatever menuPlayer holds. This choice selects the
// playbooks, the starter array and the stick that are used.
bool FormationSubs::IsPlayerOne() const { return inTitleScreen || menuPlayer != 2; }

bool FormationSubs::IsUsingController() const {
    if (!inTitleScreen) return MatchPadState::usingController;
    const TitlePadState* title = TitlePadState::self.get();
    return title && title->usingController;
}

// ---- playbooks and formations ----

const std::vector<FormationData*>* FormationSubs::MenuPlaybook(int which) const {
    // The result points into Plays itself and is null without it. SelectPlaybook takes its
    // argument by value, so the screen keeps its own list of pages, while the FormationData they
    // point to stay shared.
    const Plays* plays = Plays::self.get();
    if (!plays) return nullptr;
    const bool one = IsPlayerOne();
    switch (which) {
        case 0: return one ? &plays->offPlaybookP1 : &plays->offPlaybookP2;
        case 1: return one ? &plays->defPlaybookP1 : &plays->defPlaybookP2;
        default: return one ? &plays->spcPlaybookP1 : &plays->spcPlaybookP2;
    }
}

void FormationSubs::SelectOffPlays() {
    formationIndex = 0;
    if (const auto* p = MenuPlaybook(0)) SelectPlaybook(*p);
}

void FormationSubs::SelectDefPlays() {
    formationIndex = 0;
    if (const auto* p = MenuPlaybook(1)) SelectPlaybook(*p);
}

void FormationSubs::SelectSpecialPlays() {
    formationIndex = 0;
    if (const auto* p = MenuPlaybook(2)) SelectPlaybook(*p);
}

void FormationSubs::SelectPlaybook(std::vector<FormationData*> p) { SelectPlaybook(std::move(p), 0); }

void FormationSubs::SelectPlaybook(std::vector<FormationData*> p, int fIndex) {
    playbook = std::move(p);
    // An index outside the new playbook falls back to the first page; with an empty playbook it
    // ends at 0 and no formation is selected.
    if (fIndex < 0 || fIndex >= static_cast<int>(playbook.size())) fIndex = 0;
    formationIndex = fIndex;
    if (!playbook.empty()) SelectFormation(playbook[static_cast<size_t>(fIndex)]);
    ClearStarterData();
    ClearBenchData();
}

// The pages do not wrap: on the last one the index stays put, yet the bench card is still cleared.
// The increment comes before the lookup, so the index and the shown page move together.
void FormationSubs::SelectNextFormation() {
    ClearBenchData();
    if (formationIndex < static_cast<int>(playbook.size()) - 1) SelectFormation(playbook[static_cast<size_t>(++formationIndex)]);
}

void FormationSubs::SelectPrevFormation() {
    ClearBenchData();
    if (formationIndex > 0) SelectFormation(playbook[static_cast<size_t>(--formationIndex)]);
}

// A null formation or one without a layout is refused before anything changes, so the previous
// formation stays active.
void FormationSubs::SelectFormation(FormationData* fd) {
    FormationPositions* layout = fd ? fd->GetFormationPositions() : nullptr;
    if (!layout) {
        plat::Log("FormationSubs: formation without a layout");
        return;
    }
    activeFormation = fd;
    // The order matters from here: BuildSubList leaves out the rows in playersInForm, which this
    // call sets, and NavigateFormationButtons takes its first icon from the cycle order set on the
    // next line.
    SetPlayersInForm(fd);
    formIndexCycle = layout->indexOrder;
    SetText(formationText, fd->formationName);
    NavigateFormationButtons();
    BuildSubList();
    ClearStarterData();
    ClearBenchData();
}

void FormationSubs::NavigateFormationButtons() {
    // Moving down from either page button lands on the first icon of the cycle order, which
    // matches the cycleIndex of 0 that ClearStarterData sets. If that slot is invalid or has no
    // icon, the link stays empty.
    plat::Selectable* first = nullptr;
    if (formIndexCycle && !formIndexCycle->empty()) {
        const int slot = (*formIndexCycle)[0];
        if (slot >= 0 && slot < kSlots && playerIcons[static_cast<size_t>(slot)])
            first = playerIcons[static_cast<size_t>(slot)]->selectable.get();
    }
    // The stick cycles the icons itself: the widget navigation leaves them only upwards, and
    // for player two (whose stick's vertical value cycles) not at all.
    for (const auto& icon : playerIcons)
        if (icon && icon->selectable)
            icon->selectable->SetExplicitNavigation(IsPlayerOne() ? leftFormBtn.get() : nullptr, nullptr, nullptr, nullptr);
    if (leftFormBtn) leftFormBtn->SetExplicitNavigation(offenseBtn.get(), first, nullptr, rightFormBtn.get());
    if (rightFormBtn) rightFormBtn->SetExplicitNavigation(specialBtn.get(), first, leftFormBtn.get(), nullptr);
}

// Hands out the layout's own array, not a copy: a write through the returned pointer changes the
// layout. Player one edits userPlayers, player two compPlayers.
std::shared_ptr<std::array<int16_t, FormationSubs::kSlots>> FormationSubs::SideArray(
    const FormationPositions& layout) const {
    return IsPlayerOne() ? layout.userPlayers : layout.compPlayers;
}

bool FormationSubs::ValidRow(int row) const { return row >= 0 && row < TeamAttributes::playersOnRoster; }

// The formation must be non-null and have a layout, which SelectFormation has checked. The array
// is set before PlaceIcons, which reads each icon's roster row from it.
void FormationSubs::SetPlayersInForm(FormationData* fd) {
    FormationPositions* layout = fd->GetFormationPositions();
    playersInForm = SideArray(*layout);
    PlaceIcons(*layout, fd->GetFormationType());
    Show(playerNameParent, false);
}

void FormationSubs::PlaceIcons(FormationPositions& layout, FormationType type) {
    for (int i = 0; i < kSlots; ++i) {
        FormationPlayer* icon = playerIcons[static_cast<size_t>(i)].get();
        if (!icon) continue;
        const int x = layout.xLocations ? layout.xLocations->at(static_cast<size_t>(i)) : 0;
        const int z = layout.zLocations ? layout.zLocations->at(static_cast<size_t>(i)) : 0;
        if (icon->trans) icon->trans->SetAnchoredPosition(IconPosition(type, x, z));
        icon->iconIndex = i;
        icon->playerIndex = playersInForm ? (*playersInForm)[static_cast<size_t>(i)] : 0;
        // An entry outside the roster would index past the attribute arrays, so number and tint
        // are left alone; HighlightPlayer ignores such an icon too.
        if (teamAttributes && ValidRow(icon->playerIndex)) {
            const size_t row = static_cast<size_t>(icon->playerIndex);
            icon->SetNumber(teamAttributes->number[row]);
            icon->SetFatigueColor(FatigueManager::GetFatigueColor(teamAttributes->fatigue[row]));
        }
    }
}

// Lists each roster row that does not start in this formation, in roster order. The ranking is
// done later, in SelectPlayer, because it depends on the highlighted position.
void FormationSubs::BuildSubList() {
    benchList.clear();
    for (int row = 0; row < TeamAttributes::playersOnRoster; ++row) {
        const bool starts = playersInForm && std::find(playersInForm->begin(), playersInForm->end(), row) != playersInForm->end();
        if (!starts) benchList.push_back(static_cast<int16_t>(row));
    }
}

// ---- the starter card ----

void FormationSubs::HighlightPlayer(int i) {
    // The argument is a slot from 0 to 10, not a roster row; the row comes from the icon in that
    // slot.
    if (i < 0 || i >= kSlots || !teamAttributes || !activeFormation) return;
    // With a pad, the first highlight while the bench is open only closes the bench and redraws
    // the current starter, whichever slot was asked for. ClearBenchData hides the buttons tested
    // here, so the next call moves normally.
    if (IsUsingController() && subCycleBtns && subCycleBtns->activeSelf()) {
        ClearBenchData();
        i = iconIndex;
    }
    FormationPlayer* icon = playerIcons[static_cast<size_t>(i)].get();
    if (!icon || !ValidRow(icon->playerIndex)) return;
    const size_t row = static_cast<size_t>(icon->playerIndex);
    const TeamAttributes& t = *teamAttributes;
    SetText(playerName, t.playerName[row]);
    if (playerNameTrans && icon->trans) playerNameTrans->SetAnchoredPosition(icon->trans->anchoredPosition() + plat::Vector2{0.0f, 5.0f});
    Show(playerNameParent, true);
    // starterIndex is a roster row and iconIndex a slot: the swap writes to the slot, while the
    // replacement in other formations searches for the row. The position stored next is the one
    // bench players are rated at.
    starterIndex = icon->playerIndex;
    starterPosition = activeFormation->GetFormationPositions()->GetPositions(i);
    iconIndex = i;
    SetText(starterInfo, Upper(t.fullName[row]) + "\nCOLLEGE: COMING SOON\nHEIGHT: " + t.GetStandardHeight(starterIndex) +
                             "  WEIGHT: " + std::to_string(t.weight[row]));
    SetText(starterPosNum, PositionName(starterPosition) + "\n#" + std::to_string(t.number[row]));
    ShowPortrait(starterPortrait, starterIndex);
    ShowLogo(starterTeamLogo);
    Show(starterScrollbar, true);
    // This image doubles as the switch for ScrollCards, which does nothing while it is disabled.
    if (scrollBtnImg) scrollBtnImg->SetEnabled(true);
    SetPlayerAttributes(starterAttributes, starterIndex, starterPosition);
}

void FormationSubs::ShowPortrait(const plat::Ref<plat::Image>& image, int row) const {
    if (!image) return;
    const int skin = teamAttributes->skinColor[static_cast<size_t>(row)];
    // A skin value without a matching portrait gives an empty sprite rather than a read past the
    // end of the list.
    image->sprite = (skin >= 0 && skin < static_cast<int>(playerPortraits.size())) ? playerPortraits[static_cast<size_t>(skin)] : nullptr;
    image->SetEnabled(true);
}

void FormationSubs::ShowLogo(const plat::Ref<plat::Image>& image) const {
    if (!image) return;
    image->sprite = teamLogo;
    // White undoes the grey tint that ClearCard leaves on the logo.
    image->color = plat::Color::white();
}

// Fills text 0 with the overall at position p and text r + 1 with rating r, then moves the texts
// into the order for that position. The row is not checked here, so callers must pass a valid one.
void FormationSubs::SetPlayerAttributes(std::array<plat::Ref<plat::Text>, kCardTexts>& attributes, int playerIndex,
                                        Position p) {
    SetText(attributes[0], "OVR\n" + std::to_string(teamAttributes->GetOverall(playerIndex, p)));
    for (int r = 0; r < TeamAttributes::kRatingCount; ++r)
        SetText(attributes[static_cast<size_t>(r + 1)], kRatingLabels[r] + std::to_string(RatingOf(*teamAttributes, r, playerIndex)));
    SetAttributeOrder(attributes, TeamAttributes::GetAttributeOrder(p));
}

// Only positions change; each text keeps its rating. Column k stands at 5 + 55k, so if order
// starts with 10, text 11 (TCK) moves to x = 60, next to the overall at 5. A rating missing from
// the order keeps its earlier place.
void FormationSubs::SetAttributeOrder(std::array<plat::Ref<plat::Text>, kCardTexts>& attributeList,
                                      const std::vector<int>& order) {
    auto place = [](const plat::Ref<plat::Text>& t, float x) {
        if (t) plat::RectTransform::Of(t->object())->SetAnchoredPosition({x, -40.0f});
    };
    place(attributeList[0], 5.0f);
    for (int k = 1; k < kCardTexts && k - 1 < static_cast<int>(order.size()); ++k) {
        const int r = order[static_cast<size_t>(k - 1)];
        if (r >= 0 && r < TeamAttributes::kRatingCount) place(attributeList[static_cast<size_t>(r + 1)], 5.0f + 55.0f * static_cast<float>(k));
    }
}

// ---- the bench ----

void FormationSubs::SelectPlayer() {
    // The ranking uses starterPosition, which is meaningful only once a starter has been
    // highlighted.
    if (starterIndex < 0 || !teamAttributes) return;
    // Hiding the name also stops CycleIcons, which tests this object, so the stick cannot change
    // the starter while the bench is open. HighlightPlayer shows it again.
    if (IsUsingController()) Show(playerNameParent, false);
    SortBenchByOverall();
    benchIndex = benchList.empty() ? -1 : 0;
    SetBenchPlayers();
    NavigateBenchButtons();
    if (IsUsingController() && fs_benchSection) fs_benchSection->Select();
}

// A selection sort, highest first; among equals the earlier place stays ahead.
void FormationSubs::SortBenchByOverall() {
    std::vector<int> overall(benchList.size());
    // Each overall is computed once and then swapped along with its row, so overall[k] keeps
    // describing benchList[k]. Overalls of 70, 85, 78 become 85, 70, 78 and then 85, 78, 70.
    for (size_t k = 0; k < benchList.size(); ++k) overall[k] = teamAttributes->GetOverall(benchList[k], starterPosition);
    // Writing k + 1 < size() instead of k < size() - 1 matters for an empty bench, where the
    // unsigned subtraction would wrap to a huge number.
    for (size_t k = 0; k + 1 < benchList.size(); ++k) {
        size_t best = k;
        for (size_t j = k + 1; j < benchList.size(); ++j)
            if (overall[j] > overall[best]) best = j;
        std::swap(benchList[k], benchList[best]);
        std::swap(overall[k], overall[best]);
    }
}

void FormationSubs::NavigateBenchButtons() {
    // Up from the bench buttons leads back to the icon of the starter being replaced, so the links
    // must be set anew each time the bench opens.
    plat::Selectable* icon = playerIcons[static_cast<size_t>(iconIndex)] ? playerIcons[static_cast<size_t>(iconIndex)]->selectable.get() : nullptr;
    if (benchUpBtn) benchUpBtn->SetExplicitNavigation(icon, makeSubBtn.get(), benchDownBtn.get(), nullptr);
    if (benchDownBtn) benchDownBtn->SetExplicitNavigation(icon, makeSubBtn.get(), nullptr, benchUpBtn.get());
}

void FormationSubs::SetBenchPlayers() {
    if (benchIndex < 0 || benchIndex >= static_cast<int>(benchList.size())) return;
    const TeamAttributes& t = *teamAttributes;
    const size_t place = static_cast<size_t>(benchIndex);
    const int r = benchList[place];
    SetText(benchCurrent, Upper(t.fullName[static_cast<size_t>(r)]));
    // At either end of the list the neighbour's name is left blank, which also keeps the index
    // inside the list.
    SetText(benchPrev, place == 0 ? "" : Upper(t.fullName[static_cast<size_t>(benchList[place - 1])]));
    SetText(benchNext, place + 1 >= benchList.size() ? "" : Upper(t.fullName[static_cast<size_t>(benchList[place + 1])]));
    ShowPortrait(benchPortrait, r);
    ShowLogo(benchTeamLogo);
    SetText(benchPosNum, t.position[static_cast<size_t>(r)] + "\n#" + std::to_string(t.number[static_cast<size_t>(r)]));
    Show(benchScrollbar, true);
    // The bench player is rated at the starter's position, not his own, so the two cards can be
    // compared directly.
    SetPlayerAttributes(benchAttributes, r, starterPosition);
    // HighlightPlayer takes these buttons being active as the sign that the bench is open.
    Show(subCycleBtns, true);
    if (makeSubBtn) makeSubBtn->interactable = true;
}

void FormationSubs::NextBenchPlayer() {
    // The first test is needed because -1 + 1 would otherwise pass and open the bench without
    // SelectPlayer having sorted it.
    if (benchIndex >= 0 && benchIndex + 1 < static_cast<int>(benchList.size())) {
        ++benchIndex;
        SetBenchPlayers();
    }
}

void FormationSubs::PrevBenchPlayer() {
    if (benchIndex > 0) {
        --benchIndex;
        SetBenchPlayers();
    }
}

// ---- the substitution ----

void FormationSubs::PerformSubstitution() {
    // Nothing to swap until a starter and a bench player are shown.
    if (benchIndex < 0 || benchIndex >= static_cast<int>(benchList.size()) || starterIndex < 0 || !playersInForm) return;
    // Both rows are copied first, because BuildSubList refills benchList and HighlightPlayer
    // overwrites starterIndex before this method ends.
    const int incoming = benchList[static_cast<size_t>(benchIndex)];
    const int outgoing = starterIndex;
    (*playersInForm)[static_cast<size_t>(iconIndex)] = static_cast<int16_t>(incoming);
    if (FormationPlayer* icon = playerIcons[static_cast<size_t>(iconIndex)].get()) {
        icon->playerIndex = incoming;
        icon->SetNumber(teamAttributes->number[static_cast<size_t>(incoming)]);
        icon->SetFatigueColor(FatigueManager::GetFatigueColor(teamAttributes->fatigue[static_cast<size_t>(incoming)]));
    }
    // The current layout already holds the incoming player at this point, so ApplyToAllFormations
    // skips it. Saving comes after both edits so that the depth chart includes them.
    if (allFormSubs && allFormSubs->isOn()) ApplyToAllFormations(incoming, outgoing);
    SaveIfSeason();
    // The outgoing player joins the bench here and the list returns to roster order, so benchIndex
    // no longer names the same player; ClearBenchData resets it at the end.
    BuildSubList();
    // The slot now holds the incoming player, so this redraws the card for him and makes
    // starterIndex his row. A further substitution then starts from the right man.
    HighlightPlayer(iconIndex);
    if (FormationPlayer* icon = playerIcons[static_cast<size_t>(iconIndex)].get())
        if (icon->selectable) icon->selectable->Select();
    ClearBenchData();
}

void FormationSubs::ApplyToAllFormations(int incoming, int outgoing) {
    for (int which = 0; which < 3; ++which) {
        const auto* book = MenuPlaybook(which);
        if (!book) continue;
        for (FormationData* page : *book) {
            FormationPositions* layout = page ? page->GetFormationPositions() : nullptr;
            auto rows = layout ? SideArray(*layout) : nullptr;
            // A formation that already fields the incoming player is skipped, as he would
            // otherwise stand in two slots. With 12 out and 30 in, a lineup with 12 and 5 gets 30
            // and 5, but one with both 12 and 30 stays as it is. Lineups without 12 are not
            // changed by the replacement.
            if (!rows || std::find(rows->begin(), rows->end(), incoming) != rows->end()) continue;
            std::replace(rows->begin(), rows->end(), static_cast<int16_t>(outgoing), static_cast<int16_t>(incoming));
        }
    }
}

void FormationSubs::SaveIfSeason() {
    const PersistentData* pd = PersistentData::pd.get();
    // Edits from the title screen are always saved, those in a match only in season mode. In other
    // modes the swap stays in the layouts in memory.
    const bool season = inTitleScreen || (pd && pd->gameType == GameType::SeasonMode);
    if (!season) return;
    if (SavedGameManager* saves = SavedGameManager::self.get()) saves->SaveDepthChart();
}

// ---- clearing the cards ----

void FormationSubs::ClearCard(const plat::Ref<plat::Image>& portrait, const plat::Ref<plat::Image>& logo,
                              std::array<plat::Ref<plat::Text>, kCardTexts>& texts) const {
    if (portrait) {
        portrait->sprite = nullptr;
        portrait->SetEnabled(false);
    }
    if (logo) {
        logo->sprite = nullptr;
        logo->color = emptyIconColor;
    }
    for (auto& t : texts) SetText(t, "");
}

void FormationSubs::ClearStarterData() {
    // With -1 here, SelectPlayer and PerformSubstitution do nothing until a starter is highlighted
    // again. Resetting cycleIndex makes the next stick step count from the start of the new
    // formation's order.
    starterIndex = -1;
    cycleIndex = 0;
    SetText(starterPosNum, "");
    SetText(starterInfo, "");
    ClearCard(starterPortrait, starterTeamLogo, starterAttributes);
    Show(starterScrollbar, false);
    if (scrollBtnImg) scrollBtnImg->SetEnabled(false);
    Show(playerNameParent, false);
}

void FormationSubs::ClearBenchData() {
    // The bench list itself is kept; -1 is enough to stop paging and substitution until
    // SelectPlayer sorts it again.
    benchIndex = -1;
    SetText(benchPosNum, "");
    SetText(benchCurrent, "");
    SetText(benchPrev, "");
    SetText(benchNext, "");
    Show(subCycleBtns, false);
    ClearCard(benchPortrait, benchTeamLogo, benchAttributes);
    Show(benchScrollbar, false);
    if (makeSubBtn) makeSubBtn->interactable = false;
}

// ---- the pad ----

void FormationSubs::OnFrame() {
    if (!IsUsingController()) return;
    CycleIcons();
    ScrollCards();
}

void FormationSubs::CycleIcons() {
    // Cycling needs a highlighted starter, whose name is then visible, and an expired lock from
    // the previous step.
    if (!playerNameParent || !playerNameParent->activeInHierarchy() || !allowPlayerSelect) return;
    if (!formIndexCycle || formIndexCycle->empty()) return;
    const UserManager* users = UserManager::instance.get();
    if (!users) return;
    const float a = IsPlayerOne() ? users->LeftStickX(userOne) : users->LeftStickY(userTwo);
    if (a <= kStickThreshold && a >= -kStickThreshold) return;
    const int count = static_cast<int>(formIndexCycle->size());
    // Both directions wrap: with 11 entries, 10 steps on to 0 and 0 steps back to 10. Adding count
    // - 1 avoids a negative remainder.
    cycleIndex = a > kStickThreshold ? (cycleIndex + 1) % count : (cycleIndex + count - 1) % count;
    const int slot = (*formIndexCycle)[static_cast<size_t>(cycleIndex)];
    // The index has already moved and no lock is started, so a held stick goes past an unusable
    // entry on the next frame.
    if (slot < 0 || slot >= kSlots) return;
    const int keepCycle = cycleIndex;
    if (FormationPlayer* icon = playerIcons[static_cast<size_t>(slot)].get())
        if (icon->selectable) icon->selectable->Select();
    // Highlight here rather than trusting the focus change to: a slot number must never stand in
    // for a roster row when the substitution runs.
    HighlightPlayer(slot);
    cycleIndex = keepCycle;
    // Without this lock a held stick would move one icon every frame.
    StartRoutine(DisablePlayerSelect());
}

void FormationSubs::ScrollCards() {
    if (!scrollBtnImg || !scrollBtnImg->enabled()) return;
    const UserManager* users = UserManager::instance.get();
    if (!users) return;
    // Both cards move by the same step, which keeps their columns comparable. The step is per
    // frame: a full sweep from 0 to 1 takes about 100 frames.
    const float a = users->RightStickX(IsPlayerOne() ? userOne : userTwo);
    if (a <= kStickThreshold && a >= -kStickThreshold) return;
    const float step = a > kStickThreshold ? kScrollStep : -kScrollStep;
    for (plat::ScrollView* v : {starterScroll.get(), benchScroll.get()})
        if (v) v->SetHorizontalNormalizedPosition(std::clamp(v->horizontalNormalizedPosition() + step, 0.0f, 1.0f));
}

// The reference is taken by value so that the routine owns its copy across the wait, and it is
// tested afterwards because the widget may have gone meanwhile.
plat::Routine FormationSubs::SelectButton(plat::Ref<plat::Selectable> s) {
    co_await plat::WaitRealSeconds(0.2);
    if (s) s->Select();
}

plat::Routine FormationSubs::SelectButtonQuick(plat::Ref<plat::Selectable> s) {
    co_await plat::WaitRealSeconds(0.02);
    if (s) s->Select();
}

// Init also sets the flag to true, so a reopened screen does not start locked.
plat::Routine FormationSubs::DisablePlayerSelect() {
    allowPlayerSelect = false;
    co_await plat::WaitRealSeconds(kCycleLock);
    allowPlayerSelect = true;
}

}  // namespace kestrune
