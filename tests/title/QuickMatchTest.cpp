// The quick-match pages of the title as a player goes through them: taps through hit testing
// (match type, teams, game set-up, Start) and a pad alone; every choice lands in the match record
// and the match scene loads from it.
#include <gtest/gtest.h>

#include <string>

#include "TitleRun.h"
#include "data/AssetManager.h"
#include "data/DepthChart.h"
#include "data/ModManager.h"
#include "data/PersistentData.h"
#include "data/TeamUniformSelector.h"
#include "match/MatchManager.h"
#include "platform/ui/Button.h"
#include "title/GameSetupPanel.h"
#include "title/QuickMatchTypesPanel.h"
#include "title/TeamSelectPanel.h"

namespace kestrune {
namespace {

using plat::ClickResult;
using plat::PadControl;
using plat::UiTest;

// The tests walk from the main menu through match type, teams and game set-up, and compare the
// shared PersistentData record with what was picked on the way. Taps go by widget path, and pad
// input goes through the scripted device in r.pad. The pages have to be passed in that order,
// because the record's team fields are read after the Next button and the set-up defaults come
// with the opening of the set-up page. Two tests go on past Start and wait out the fade until the
// match scene has its MatchManager.
class QuickMatch : public ::testing::Test {
protected:
    QuickMatch() { r.Frames(5); }
    void Tap(const std::string& path) {
        // A failed assertion leaves this helper but not the calling test, so the path is printed
        // to show which tap went wrong first.
        ASSERT_EQ(UiTest::Tap(*r.t, path), ClickResult::Clicked) << path;
        // One frame lets the page react before the next tap or check.
        r.Frames(1);
    }
    PersistentData& record() { return *PersistentData::pd; }
    TitleScreenScript& menu() { return r.menu(); }
    TeamSelectPanel& teams() { return *menu().teamSelect; }
    int TeamCount() { return static_cast<int>(AssetManager::instance->teamAssetManager->teamAssets.size()); }
    int StadiumCount() { return static_cast<int>(AssetManager::instance->stadiumAssetManager->stadiumAssets.size()); }
    TeamUniformSelector& chooser() { return *ModManager::self->uniformManager; }
    // Through the match types to the team select.
    void ToTeams(const char* kind = "pvaiButton") {
        Tap("quickMatchButton");
        Tap(kind);
    }
    bool Chosen(const std::vector<plat::Ref<plat::Button>>& row, int index) {
        // A choice is marked by its button's colours, and comparing the normal colour with the
        // menu's selected block is enough to tell it.
        return row[static_cast<size_t>(index)]->colors.normalColor == menu().selectedCB.normalColor;
    }

    test::TitleRun r;
};

TEST_F(QuickMatch, TapsThroughEveryPageFillTheMatchRecordAndStartTheMatch) {
    ToTeams();
    EXPECT_EQ(r.Status(), "SELECT TEAMS");
    EXPECT_EQ(UiTest::ReadText(*r.t, "homePlayer"), "P1");
    EXPECT_EQ(UiTest::ReadText(*r.t, "awayPlayer"), "CPU");
    // The home column starts at team 0 and the away column at the last team. Down adds one and Up
    // takes one away, so two taps give 0, 1, 2.
    Tap("homeTeamDownButton");
    Tap("homeTeamDownButton");  // team 2
    Tap("awayTeamUpButton");    // from the last team to the one before it
    const int home = 2, away = TeamCount() - 2;
    EXPECT_EQ(UiTest::ReadText(*r.t, "homeTeamName"), menu().GetTeamCity(home) + " " + menu().GetTeamName(home));
    // The rating's elements follow the rows of the page: element 0 fills ratingOvr and element 3
    // fills ratingSpc.
    EXPECT_EQ(UiTest::ReadText(*r.t, "ratingOvr/homeValue"), std::to_string(menu().GetTeamRating(home)[0]));
    EXPECT_EQ(UiTest::ReadText(*r.t, "ratingSpc/awayValue"), std::to_string(menu().GetTeamRating(away)[3]));
    Tap("teamSelectNextButton");
    ASSERT_TRUE(r.Shown("gameSetupMenu"));
    EXPECT_FALSE(r.Shown("teamSelectMenu"));
    // Difficulty is stored as a value of its own and not as the button's number: button 3 gives 1.
    // Weather, time and quarters store the number of the button pressed.
    Tap("difficultyBtn3");
    Tap("weatherBtn1");
    Tap("timeBtn1");
    Tap("quartersBtn2");
    // Two steps from stadium 0 lead to index 2, which the record and the shown name must both
    // agree on.
    Tap("nextStadiumButton");
    Tap("nextStadiumButton");
    Tap("homeNextUniformButton");
    // The number depends on the team's uniform list, so the expected value is taken from the
    // chooser after the tap.
    const int homeUni = chooser().GetCurHomeUni();

    // This refers to the live record, so the checks after Start see later changes too.
    const PersistentData& pd = record();
    const struct {
        const char* field;
        int got, want;
    } fields[] = {
        {"quickMatchType", static_cast<int>(pd.quickMatchType), static_cast<int>(QuickMatchType::PlayerVsAI)},
        {"gameType", static_cast<int>(pd.gameType), static_cast<int>(GameType::QuickMatch)},
        {"userIsHome", pd.userIsHome, true},
        {"userTeamIndex", pd.userTeamIndex, home},
        {"compTeamIndex", pd.compTeamIndex, away},
        {"difficulty", pd.difficulty, 1},
        {"weather", pd.weather, 1},
        {"timeOfDay", pd.timeOfDay, 1},
        {"quarterLength", pd.quarterLength, 2},
        {"stadiumIndex", pd.stadiumIndex, 2},
        {"homeUniIndex", pd.homeUniIndex, homeUni},
        {"awayUniIndex", pd.awayUniIndex, chooser().GetCurAwayUni()},
    };
    // Enums and flags are compared as integers so that one table covers all the fields, and the
    // name tells which one differs.
    for (const auto& f : fields) EXPECT_EQ(f.got, f.want) << f.field;
    const TeamAssetManager& assets = *AssetManager::instance->teamAssetManager;
    EXPECT_EQ(pd.homeTeamCity, menu().GetTeamCity(home));
    EXPECT_EQ(pd.awayTeamName, menu().GetTeamName(away));
    EXPECT_EQ(pd.homeTeamAbbrev, menu().GetTeamAbbrev(home));
    EXPECT_EQ(pd.midfieldGraphic, assets.LoadMidfieldGraphic(home));
    EXPECT_EQ(pd.crowdGraphic, assets.LoadCrowdGraphic(home));
    EXPECT_EQ(pd.cheerleaderGraphic, assets.LoadCheerleaderUniforms(home));
    EXPECT_EQ(pd.awayHelmet, assets.LoadHelmetGraphic(away));
    EXPECT_EQ(pd.homeTile, assets.LoadLogoGraphics(home));
    EXPECT_EQ(pd.awayIcon, assets.LoadScoreclockIcon(away));
    EXPECT_EQ(UiTest::ReadText(*r.t, "stadiumName"), menu().GetStadiumName(2));

    Tap("startButton");
    EXPECT_FALSE(pd.simulateWeek);
    EXPECT_FALSE(MatchManager::instance) << "the fade runs first";
    // Frames run at 60 a second, so the fade's 1.5 s takes 90 of them and five are left over for
    // the scene to load.
    r.Frames(95);  // 1.5 s and a few frames
    ASSERT_TRUE(MatchManager::instance);
    // The match has to take over both teams from the record when its scene loads.
    EXPECT_EQ(MatchManager::instance->userTeamIndex, home);
    EXPECT_EQ(MatchManager::instance->compTeamIndex, away);
}

// The columns hold what the player and the opponent picked, and the switch changes only who is at
// home. With 1 on the left and the last team on the right, the player keeps team 1 but plays away.
TEST_F(QuickMatch, TheSwitchGivesThePlayerTheAwaySideAndBackShowsThePicksExchanged) {
    ToTeams();
    Tap("homeTeamDownButton");  // home column: team 1; away column: the last team
    const int first = 1, other = TeamCount() - 1;
    Tap("switchSidesButton");
    EXPECT_EQ(UiTest::ReadText(*r.t, "homeTeamText"), TeamSelectPanel::kAwayHome);
    Tap("teamSelectNextButton");
    const PersistentData& pd = record();
    EXPECT_FALSE(pd.userIsHome);
    EXPECT_EQ(pd.userTeamIndex, first);
    EXPECT_EQ(pd.compTeamIndex, other);
    const TeamAssetManager& assets = *AssetManager::instance->teamAssetManager;
    EXPECT_EQ(pd.midfieldGraphic, assets.LoadMidfieldGraphic(other)) << "the home field is the other team's";
    EXPECT_EQ(pd.homeTile, assets.LoadLogoGraphics(other));
    // Unlike the field and the tile, the cheerleaders follow the player's own team, even when it
    // is the away side.
    EXPECT_EQ(pd.cheerleaderGraphic, assets.LoadCheerleaderUniforms(first));
    EXPECT_EQ(pd.homeTeamName, menu().GetTeamName(other));

    r.Tap(plat::Key::Escape);  // back to the teams: exchanged, the switch cleared
    ASSERT_TRUE(r.Shown("teamSelectMenu"));
    EXPECT_EQ(UiTest::ReadText(*r.t, "homeTeamText"), TeamSelectPanel::kHomeAway);
    // Coming back, the columns stand for home and away again, so the last team moves to the left
    // and team 1 to the right.
    EXPECT_EQ(menu().homeIndex, other);
    EXPECT_EQ(menu().awayIndex, first);
    Tap("teamSelectNextButton");
    EXPECT_TRUE(pd.userIsHome);
    // Going on without a new switch gives the player the left column as usual. The player's team
    // is now the last one and no longer team 1.
    EXPECT_EQ(pd.userTeamIndex, other);
}

TEST_F(QuickMatch, TeamsWrapBothWaysAndStadiumArrowsStopAtTheEnds) {
    ToTeams();
    const int n = TeamCount();
    const struct {
        const char* button;
        // A pointer to member lets one loop set and read either column's index.
        int TitleScreenScript::*index;
        int from, to;
    } steps[] = {
        {"homeTeamUpButton", &TitleScreenScript::homeIndex, 0, n - 1},
        {"homeTeamDownButton", &TitleScreenScript::homeIndex, n - 1, 0},
        {"awayTeamDownButton", &TitleScreenScript::awayIndex, n - 1, 0},
        {"awayTeamUpButton", &TitleScreenScript::awayIndex, 0, n - 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.button);
        // The index is set directly to the end of the range, so a single tap shows the wrap. With
        // n teams, Up from 0 gives n - 1 and Down from n - 1 gives 0.
        menu().*s.index = s.from;
        Tap(s.button);
        EXPECT_EQ(menu().*s.index, s.to);
    }
    Tap("teamSelectNextButton");
    // The set-up opens at stadium 0, so this arrow has nowhere to go and must leave the index
    // alone.
    Tap("prevStadiumButton");
    EXPECT_EQ(record().stadiumIndex, 0);
    // Reaching the end takes count - 1 taps and the other three must change nothing. With 5
    // stadiums, 7 taps move four times and stay at 4.
    for (int k = 0; k < StadiumCount() + 2; ++k) Tap("nextStadiumButton");
    EXPECT_EQ(record().stadiumIndex, StadiumCount() - 1);
}

TEST_F(QuickMatch, EachOpeningOfTheGameSetUpRestoresTheDefaults) {
    ToTeams();
    Tap("teamSelectNextButton");
    // Each pick differs from its default, so a value that was not reset shows up below.
    for (const char* b : {"difficultyBtn0", "weatherBtn3", "timeBtn1", "quartersBtn3", "nextStadiumButton"}) Tap(b);
    r.Tap(plat::Key::Escape);
    Tap("teamSelectNextButton");
    const PersistentData& pd = record();
    // The default 7 belongs to difficulty button 1, which is why that button must be lit further
    // down.
    EXPECT_EQ(pd.difficulty, 7);
    EXPECT_EQ(pd.weather, 0);
    EXPECT_EQ(pd.timeOfDay, 0);
    EXPECT_EQ(pd.quarterLength, 1);
    EXPECT_EQ(pd.stadiumIndex, 0);
    const GameSetupPanel& setup = *static_cast<GameSetupPanel*>(UiTest::Find(*r.t, "gameSetupMenu")->GetComponent<GameSetupPanel>());
    EXPECT_TRUE(Chosen(menu().difficultyBtns, 1));
    // The earlier pick must lose its mark as well. Lighting the default alone would leave two
    // buttons marked.
    EXPECT_FALSE(Chosen(menu().difficultyBtns, 0));
    EXPECT_TRUE(Chosen(setup.weatherBtns, 0));
    EXPECT_TRUE(Chosen(setup.timeBtns, 0));
    EXPECT_TRUE(Chosen(setup.quarterBtns, 1));
}

TEST_F(QuickMatch, TwoPlayersNeedASecondPad) {
    Tap("quickMatchButton");
    // A kind that this page's tap would not store serves as a marker: if the refused tap wrote to
    // the record, the marker would be gone.
    record().quickMatchType = QuickMatchType::CoachMode;
    Tap("pvpButton");
    EXPECT_EQ(r.Status(), QuickMatchTypesPanel::kNeedSecondPad);
    EXPECT_TRUE(r.Shown("quickMatchSelect"));
    EXPECT_EQ(record().quickMatchType, QuickMatchType::CoachMode);
    r.JoinPad();
    plat::ScriptedDevice* one = r.pad;
    // Press acts on whatever r.pad points to, so the second device takes its place for one press
    // and the first is put back afterwards.
    r.pad = r.t->Use<plat::InputSystem>().AddScriptedDevice("pad two");
    r.Press(PadControl::Action4);
    r.pad = one;
    Tap("pvpButton");
    // With two pads in use the same button is accepted, and the away side reads P2 instead of CPU.
    EXPECT_EQ(record().quickMatchType, QuickMatchType::PlayerVsPlayer);
    EXPECT_EQ(UiTest::ReadText(*r.t, "awayPlayer"), "P2");
}

TEST_F(QuickMatch, EachQuickMatchStartsFromTheDefaultDepthCharts) {
    DepthChart& chart = *DepthChart::self;
    // One entry of each player's chart is remembered and then raised by one, so a chart that was
    // not reset cannot pass for the default.
    const int16_t usual = (*chart.singleBackPlayers)[5];
    const int16_t usualP2 = (*chart.singleBackPlayersP2)[5];
    (*chart.singleBackPlayers)[5] = static_cast<int16_t>(usual + 1);
    (*chart.singleBackPlayersP2)[5] = static_cast<int16_t>(usualP2 + 1);
    // The reset belongs to entering the quick match, so the entries are back before a kind or a
    // team is chosen.
    Tap("quickMatchButton");
    EXPECT_EQ((*chart.singleBackPlayers)[5], usual);
    EXPECT_EQ((*chart.singleBackPlayersP2)[5], usualP2);
}

TEST_F(QuickMatch, UniformsCarriedOverStayInsideTheNewTeamsLists) {
    ToTeams();
    // One index lies past the end of a uniform list and the other below zero, as if carried over
    // from another team.
    chooser().SetUniformIndicies(99, -4);
    Tap("teamSelectNextButton");
    const int homeCount = static_cast<int>(chooser().homeUniforms.size());
    ASSERT_GT(homeCount, 0);
    EXPECT_GE(record().homeUniIndex, 0);
    EXPECT_LT(record().homeUniIndex, homeCount);
    // A negative index ends at the first uniform, while the one that was too large may land
    // anywhere inside the list.
    EXPECT_EQ(record().awayUniIndex, 0);
    EXPECT_FALSE(UiTest::ReadText(*r.t, "homeUniform")->empty());
}

// With a pad alone: the menu, the kind, both columns by the stick, the confirm that must not also
// press the first set-up control, and Start.
TEST_F(QuickMatch, APadAloneSetsUpAndStartsAMatch) {
    r.JoinPad();
    r.Frames(20);
    ASSERT_EQ(r.Selected(), UiTest::Find(*r.t, "quickMatchButton"));
    r.Press(PadControl::Action1);
    r.Frames(20);  // the first control after its delay
    // The stick is held for one frame and then released, so the selection moves a single control
    // down from the first one.
    r.pad->Next().Stick(plat::Stick::Left, {0.0f, -1.0f});
    r.Frames(1);
    r.pad->Next().Stick(plat::Stick::Left, {0.0f, 0.0f});
    r.Frames(1);
    ASSERT_EQ(r.Selected(), UiTest::Find(*r.t, "pvaiButton"));
    r.Press(PadControl::Action1);
    ASSERT_TRUE(r.Shown("teamSelectMenu"));
    r.Frames(20);
    // Stick down: one team each 0.2 s.
    r.pad->Next().Stick(plat::Stick::Left, {0.0f, -1.0f});
    // Thirty frames are 0.5 s, which holds two steps of 0.2 s, or three if the first comes at
    // once. The range below allows for both.
    r.Frames(30);
    r.pad->Next().Stick(plat::Stick::Left, {0.0f, 0.0f});
    r.Frames(15);
    // Read after the stick has come to rest and kept for the check on the record, since the exact
    // team depends on the timing.
    const int home = menu().homeIndex;
    EXPECT_GE(home, 2);
    EXPECT_LE(home, 3);
    r.Press(PadControl::Action1);  // on to the away column
    // The first confirm only hands the stick over to the away column. The page stays open until
    // the second one.
    EXPECT_TRUE(r.map().selectComp);
    EXPECT_TRUE(r.Shown("awayTeamInd"));
    r.Press(PadControl::Action1);  // confirm
    ASSERT_TRUE(r.Shown("gameSetupMenu"));
    EXPECT_EQ(record().difficulty, 7) << "the confirming press does not also pick a difficulty";
    // The selection starts on the default difficulty, button 1, and not on the first of the row.
    EXPECT_EQ(r.Selected(), menu().difficultyBtns[1]->object());
    EXPECT_EQ(record().userTeamIndex, home);
    // The selection is put on Start directly, as the way there through the other rows is not what
    // is tested.
    menu().controller->Select(UiTest::Find<plat::Button>(*r.t, "startButton"));
    r.Press(PadControl::Action1);
    r.Frames(95);
    EXPECT_TRUE(MatchManager::instance);
}

TEST_F(QuickMatch, LeavingTheTeamsByEscapeStartsThePadAtTheHomeColumnAgain) {
    r.JoinPad();
    ToTeams();
    r.Frames(20);
    r.Press(PadControl::Action1);
    // The pad now stands at the away column. If Escape left this flag set, the next visit would
    // begin with the wrong column.
    ASSERT_TRUE(r.map().selectComp);
    r.Tap(plat::Key::Escape);
    EXPECT_TRUE(r.Shown("quickMatchSelect"));
    EXPECT_FALSE(r.map().selectComp);
}

}  // namespace
}  // namespace kestrune
