#pragma once
// The season home screen's sub-screens: the schedule (one week of the league, or the user's
// twelve games), the season statistics table with its ten sort columns, the franchise's career
// statistics and the season options. Each takes the place of the standings on the home panel;
// the title's back action returns to the home screen. The season manager keeps the data; these
// screens read it and write the options back to the slot.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "title/SeasonRows.h"

namespace kestrune {

class FranchiseManager;
class PersistentData;
class SeasonHomePanel;
class TeamUniformSelector;
class TitleScreenScript;

class SeasonSubScreen : public plat::Component {
public:
    // One scroll-bar step of PageUp and PageDown.
    static constexpr float kKeyScrollStep = 0.25f;

    plat::Ref<SeasonHomePanel> home;
    plat::Ref<TitleScreenScript> main;

    FranchiseManager* manager() const;

protected:
    // Hides the home panel's other views, leaves the home screen, sets the title line and shows
    // this screen.
    void ShowScreen(const char* title);
    void ScrollByKeys(plat::Scrollbar* bar);
};

class SeasonScheduleScreen : public SeasonSubScreen {
public:
    static constexpr int kLeagueBoxes = 16;
    static constexpr int kTeamBoxes = 12;

    plat::Ref<plat::Object> leagueSchedule, teamSchedule;
    std::array<plat::Ref<ScheduleBlock>, kLeagueBoxes> scheduleBlocks;
    std::array<plat::Ref<ScheduleBlock>, kTeamBoxes> teamScheduleBlocks;
    plat::Ref<plat::Dropdown> weekSelect;
    plat::Ref<plat::Button> viewLeagueSchBtn, viewTeamSchBtn;
    plat::Ref<plat::Scrollbar> scheduleScrollbar, teamScheduleScrollbar;

    static SeasonScheduleScreen* Build(SeasonHomePanel& home);
    void OnFrame() override;

    void ShowSchedule();
    void ShowLeagueSchedule();
    void ShowLeagueScheduleBlocks(int week);
    void SetScheduleWeek();
    void ShowTeamSchedule();

private:
    void BuildLeagueView(plat::Object* screen);
    void BuildTeamView(plat::Object* screen);
};

class SeasonStatsScreen : public SeasonSubScreen {
public:
    std::array<plat::Ref<SeasonStatsSlot>, 32> seasonStatsSlots;
    std::vector<plat::Ref<plat::Button>> sortButtons;  // sort field i + 1
    plat::Ref<plat::Scrollbar> scrollbar;
    plat::Ref<plat::Selectable> fs_seasonStats;

    static SeasonStatsScreen* Build(SeasonHomePanel& home);
    void OnFrame() override;

    void ShowSeasonStats();
    void SortOnField(int sortOn);
    // Team t's numbers changed; a reloaded season first puts its row back in team order.
    void RefreshRow(int t);
    // The next refresh of each row comes from a reloaded season.
    void ReloadRows();

private:
    void BuildHeader(plat::Object* screen);
    std::array<bool, 32> reload_{};
};

class FranchiseStatsScreen : public SeasonSubScreen {
public:
    static constexpr int kCategories = 14;

    plat::Ref<plat::Image> fstats_logo;
    plat::Ref<plat::Text> fstats_teamName;
    std::array<plat::Ref<plat::Text>, kCategories> fstats_category;

    static FranchiseStatsScreen* Build(SeasonHomePanel& home);

    void ShowFranchiseStats();
    void SetFranchiseStats();
};

class FranchiseOptionsScreen : public SeasonSubScreen {
public:
    std::vector<plat::Ref<plat::Button>> fo_difficultyBtns, fo_quarterBtns;
    plat::Ref<plat::Image> fo_stadiumPreview;
    plat::Ref<plat::Text> fo_stadiumName, fo_homeUniform, fo_awayUniform;
    plat::Ref<plat::Selectable> fo_firstSelect;

    static FranchiseOptionsScreen* Build(SeasonHomePanel& home);

    void ShowFranchiseOptions();
    void FO_SelectDifficulty(int index);
    void FO_SelectQuarters(int index);
    void FO_SelectStadium(int i);
    void FO_NextStadium();
    void FO_PrevStadium();
    void FO_NextUniformHome();
    void FO_PrevUniformHome();
    void FO_NextUniformAway();
    void FO_PrevUniformAway();

private:
    std::vector<plat::Ref<plat::Button>> BuildRow(plat::Object* screen, const char* name, const char* label, float y,
                                                  std::initializer_list<const char*> choices,
                                                  void (FranchiseOptionsScreen::*select)(int));
    void BuildStadium(plat::Object* screen);
    void BuildUniform(plat::Object* screen, bool homeSide);
    // Moves the record's home or away uniform on one of the chooser's steps.
    void StepUniform(int (TeamUniformSelector::*step)(), int PersistentData::*index);
    // The chosen uniforms' names, written back to the slot.
    void StoreUniforms(const TeamUniformSelector& chooser, const PersistentData& pd);
};

}  // namespace kestrune
