/*
 * Links three title pages by shared references: the slot list points to the home screen and the
 * team page, the team page points to the home screen, and the home screen points back to the slot
 * list. Season code can drive the home screen through the FranchiseView overrides without knowing
 * its widgets. The schedule and statistics screens hang off the home panel: its buttons open them,
 * and each one hides the other menus through HideAllMenus before it shows itself.
 */
#pragma once
// The season's pages of the title menu: the save-slot list, the new-franchise page (team and
// difficulty) and the season home screen, which is the season manager's view. Reached from the
// main menu's season button; a season match comes back to the home screen.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "season/FranchiseView.h"
#include "title/SeasonRows.h"
#include "title/SeasonScreens.h"
#include "title/TeamSelectRatings.h"
#include "title/TitlePanel.h"

namespace kestrune {

class FranchiseManager;
class FormationSubs;
// Named ahead because SeasonSlotsPanel holds references to both pages before they are defined
// below.
class SeasonHomePanel;
class FranchiseTeamSelectPanel;

class SeasonSlotsPanel : public TitlePanel {
public:
    static constexpr int kSlots = 3;

    std::array<plat::Ref<FranchiseFileSelect>, kSlots> saveSlots;
    plat::Ref<SeasonHomePanel> home;
    plat::Ref<FranchiseTeamSelectPanel> teamSelect;

    SeasonSlotsPanel();
    void Build() override;
    plat::Selectable* FirstControl() const override;
    void Opened() override;

    void SelectSlot(int i);
};

class FranchiseTeamSelectPanel : public TitlePanel {
public:
    static constexpr const char* kDifficultyTexts[] = {"ROOKIE", "PRO", "ALL STAR", "HALL OF FAME"};

    plat::Ref<plat::Image> franchiseTeamHelmet;
    plat::Ref<plat::Text> franchiseTeamName;
    plat::Ref<TeamSelectRatings> ovr, off, def, spc;
    std::vector<plat::Ref<plat::Button>> franchiseDiffBtns;
    plat::Ref<plat::Button> confirmButton;
    plat::Ref<SeasonHomePanel> home;
    int difficulty = 1;

    FranchiseTeamSelectPanel();
    void Build() override;
    plat::Selectable* FirstControl() const override;
    void Opened() override;
    bool StepBack() override;

    void ShowHomeTeamFranchise();
    void FranchiseTeamUp();
    void FranchiseTeamDown();
    void SelectFranchiseDifficulty(int index);
    void ProceedToFranchiseHome();
};

// Two bases with separate roles: the TitlePanel overrides answer the title menu, while the
// FranchiseView overrides take team indexes, ranks and outcomes and turn them into widgets.
class SeasonHomePanel : public TitlePanel, public FranchiseView {
public:
    static constexpr int kBracketBoxes = 14;
    // Game seconds before a pad user's first control of the home screen is selected.
    static constexpr double kHighlightDelay = 0.3;

    // Sub-screens reach this through SeasonSubScreen::manager(), which gives null while it is
    // unset, so their code tests the result before use.
    plat::Ref<FranchiseManager> manager;
    plat::Ref<plat::Text> menuTitle;
    plat::Ref<plat::Object> topMatchupSection;
    plat::Ref<plat::Image> homeTeamIcon, awayTeamIcon;
    plat::Ref<plat::Text> homeTeamTxt, awayTeamTxt, playWeekTxt, endOfSeasonText;
    plat::Ref<plat::Dropdown> matchType;
    plat::Ref<plat::Button> playGame, nextSeason, subsButton, deleteButton;
    plat::Ref<plat::Object> standingsMenu, playoffMenu;
    // StandingSlot::SetSlot folds ranks 0 to 31 into two columns of 16. A 33rd row (rank 32) would
    // land on the same spot as rank 16.
    std::array<plat::Ref<StandingSlot>, 32> standingSlots;
    std::array<plat::Ref<PlayoffSlot>, kBracketBoxes> playoffSlots;
    plat::Ref<plat::Image> vornBowlWinnerImg;
    plat::Ref<FormationSubs> formationSubs;
    plat::Ref<SeasonSlotsPanel> slots;
    // BuildSubScreens fills these four and creates their opener buttons. The click handlers use
    // the references without a null test, so the screens have to exist before a button can be
    // pressed.
    plat::Ref<SeasonScheduleScreen> scheduleMenu;
    plat::Ref<SeasonStatsScreen> seasonStats;
    plat::Ref<FranchiseStatsScreen> franchiseStats;
    plat::Ref<FranchiseOptionsScreen> options;
    // ShowOpeners switches these four as a group; a new opener must be added to its list as well.
    plat::Ref<plat::Button> scheduleButton, optionsButton, sStats, fStats;

    SeasonHomePanel();
    void Build() override;
    plat::Selectable* FirstControl() const override;
    void TitleStarted() override;
    // From a sub-screen, back goes to the home screen.
    bool StepBack() override;

    void ShowFranchise();
    void ShowFranchiseHome();
    void ShowFormationSubs();
    // Hides the sub-screens, the bracket, the standings and the substitutions.
    void HideAllMenus();
    void EnablePlayGameBtn();
    void DisablePlayGameBtn();
    void ClearPlayoffBracket();

    void ResetHomeScreen() override;
    void ShowMatchup(int homeTeam, int awayTeam, const std::string& heading) override;
    void ShowStandings(std::span<const int16_t> sortedTeams) override;
    void ShowBracket(int rounds, int winner) override;
    void ShowSeasonOver(SeasonEnd how) override;
    void ShowDamagedSlot(const std::string& reason) override;
    void RefreshStatsRow(int team) override;
    bool FadeToGame() override;

private:
    void BuildMatchup();
    void BuildStandings();
    void BuildBracket();
    void BuildButtons();
    void BuildSubScreens();
    void ShowOpeners(bool shown);
    void DeleteDamagedSlot();
    plat::Routine HighlightButton();
};

}  // namespace kestrune
