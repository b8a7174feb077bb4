#pragma once
// The season screens' small widgets: a save-slot button of the slot list, a team row of the
// standings, a team row of the season statistics, a game box of the schedules and a team box of
// the playoff bracket. They read the title's team caches and the match record's user team.
#include <span>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "season/FranchiseManager.h"

namespace kestrune {

class TitleScreenScript;

// The team as the tables name it: the city, with the team name's first letter after the two
// teams of one city.
std::string SeasonTeamText(TitleScreenScript& menu, int team);

class FranchiseFileSelect : public plat::Component {
public:
    static constexpr const char* kEmpty = "\n      START NEW FRANCHISE\n";
    static constexpr plat::Color gray{0.27f, 0.27f, 0.27f, 1.0f};

    int slot = 1;
    std::string prefix = "s1-";
    plat::Ref<plat::Text> status;
    plat::Ref<plat::Image> logo;
    plat::Ref<plat::Object> deleteBtn;
    plat::Ref<plat::Button> selectBtn, cancelBtn;
    plat::Ref<plat::Object> confirmDeleteGO;
    plat::Ref<TitleScreenScript> menu;

    void Init(int s);
    void ShowConfirmDelete();
    void HideConfirmDelete();
    void DeleteSlot();

private:
    std::string StateText() const;
};

class StandingSlot : public plat::Component {
public:
    static constexpr float spacing = 35.0f;
    static constexpr int fontSize = 20;
    static constexpr plat::Color userColor{0.97f, 1.0f, 0.53f, 1.0f};

    plat::Ref<plat::Text> teamName, wins, loses, margin;
    plat::Ref<plat::Object> trans;
    int slot = 0;
    std::string team;
    plat::Ref<TitleScreenScript> menu;

    void SetSlot(int rank);
    void SetTeamText(int teamIndex);
    void SetValues(int w, int l, int plusMinus);
};

class SeasonStatsSlot : public plat::Component {
public:
    static constexpr float spacing = -30.0f;
    static constexpr plat::Color userColor = StandingSlot::userColor;

    plat::Ref<plat::Text> rank, teamName, totalYards, passYards, rushYards, yardsAllowed, passYardsAllowed,
        rushYardsAllowed, sacks, turnoverMargin, pointsScored, pointsAllowed;
    plat::Ref<plat::Object> trans;
    int teamIndex = 0;
    plat::Ref<TitleScreenScript> menu;

    void SetIndex(int index) { teamIndex = index; }
    void Init();
    void SetPosition(int i);
    // The ten numbers of its team from the live season manager.
    void SetStats();
};

// The ten number columns of the statistics table, in the order of their sort fields 1 to 10:
// the manager's array, the row's text and which end of the order is best.
struct SeasonStatColumn {
    FranchiseManager::TeamArray FranchiseManager::*values;
    plat::Ref<plat::Text> SeasonStatsSlot::*text;
    bool largestFirst;
};
std::span<const SeasonStatColumn> SeasonStatColumns();

class ScheduleBlock : public plat::Component {
public:
    plat::Ref<plat::Image> homeLogo, awayLogo;
    plat::Ref<plat::Text> homeName, awayName, homeScoreTxt, awayScoreTxt, weekTxt;
    plat::Ref<plat::Object> spectateBtn;
    int homeIndex = 0;
    int awayIndex = 0;
    plat::Ref<TitleScreenScript> menu;

    void SetTeams(int hIndex, int aIndex);
    void SetScores(int homeScore, int awayScore, int week, bool showWeekTxt);
    void WatchMatch();
};

class PlayoffSlot : public plat::Component {
public:
    static constexpr plat::Color userColor = StandingSlot::userColor;

    plat::Ref<plat::Image> logo;
    plat::Ref<plat::Text> teamName;
    plat::Ref<TitleScreenScript> menu;

    void SetInfo(int index);
    void Clear();
};

}  // namespace kestrune
