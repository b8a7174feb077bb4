// A season as a person plays it in the window (Xvfb, Mesa's software GL), every key and click
// through SDL's queue: a new franchise from the title, week 1 simulated, week 2 coached to the
// end, both results on the home screen, and again after the game is started anew on the same
// data folder. The home screen's standings and bracket are compared with their references.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "data/FormationData.h"
#include "data/PersistentData.h"
#include "data/PlayData.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "platform/sdl/XvfbDisplay.h"
#include "platform/ui/UiTest.h"
#include "scenes/GameScene.h"
#include "scenes/TitleScene.h"
#include "scenes/window/ReferencePictures.h"
#include "scenes/window/WindowPerson.h"
#include "season/FranchiseManager.h"
#include "season/SeasonStore.h"
#include "support/TestEngine.h"
#include "title/TitleScreenScript.h"
#include "ui/GUIManager.h"
#include "ui/PlaybookManager.h"

namespace kestrune {
namespace {

constexpr int kWidth = 640, kHeight = 360;
constexpr int kShrink = 2;  // references of 320 x 180
constexpr int kSimulate = 3, kCoach = 1;
constexpr const char* kPlayCall = "PlaysSelection/playbookBG/playsBG/play";

// One start of the game on a data folder: the engine as the executable makes it (stored
// settings on disk), its window, and the person at it.
class Game {
public:
    explicit Game(const std::string& folder)
        : engine(test::TestEngine::MakeOptions(folder, 7, true)), person(engine, kWidth, kHeight) {
        RegisterTitleScene(engine);
        RegisterGameScene(engine);
    }

    bool Until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) engine.RunFrame();
        return done();
    }
    bool Shown(const std::string& path) {
        plat::Object* o = plat::UiTest::Find(engine, path);
        return o && o->activeInHierarchy();
    }
    std::string Text(const std::string& path) { return plat::UiTest::ReadText(engine, path).value_or("<none>"); }
    bool AtSeasonHome() { return TitleScreenScript::self && FranchiseManager::self && Shown("playGameBtn"); }

    // The title, past its fade-in.
    void OpenTitle() {
        engine.LoadScene(kTitleScene);
        ASSERT_TRUE(Until([] { return static_cast<bool>(TitleScreenScript::self); }, 10));
        person.Frames(40);
    }
    void Click(const std::string& path) {
        ASSERT_TRUE(person.Click(path)) << path << " is not on the screen";
    }
    // The week's game by the match-type list and the play button.
    void PlayWeekAs(int choice) {
        ASSERT_TRUE(person.Choose("matchType", choice));
        Click("playGameBtn");
    }
    season::SeasonStore Slot() { return season::SeasonStore(engine.settings, "1"); }

    plat::Engine engine;
    test::WindowPerson person;
};

// The standings row of team t: its rank and text, wins, losses, margin.
struct Row {
    std::string team, wins, losses, margin;
};
Row RowOf(Game& g, int t) {
    const std::string p = "standingSlot" + std::to_string(t) + "/";
    return {g.Text(p + "teamName"), g.Text(p + "wins"), g.Text(p + "loses"), g.Text(p + "margin")};
}

class SeasonLoop : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& display = test::XvfbDisplay::Shared();
        if (!display.ok()) GTEST_SKIP() << "no X display: " << display.reason();
    }

    // A new franchise in slot 1 for `team`, stepped to from the first the short way, at ROOKIE.
    static void NewFranchise(Game& g, int team) {
        g.OpenTitle();
        g.Click("seasonButton");
        g.Click("slot1/slotButton1");
        ASSERT_TRUE(g.Shown("franchiseStartButton"));
        const bool down = team <= 16;
        for (int k = 0; k < (down ? team : 32 - team); ++k)
            g.Click(down ? "franchiseTeamDownButton" : "franchiseTeamUpButton");
        g.Click("franchiseDiffBtn0");
        g.Click("franchiseStartButton");
        ASSERT_TRUE(g.Until([&] { return g.AtSeasonHome(); }, 30));
    }

    static void ExpectPicture(Game& g, const std::string& name) {
        const std::optional<test::Picture> shot = g.person.Shoot(test::TempPath(name + "-full"), kShrink);
        ASSERT_TRUE(shot);
        test::ExpectMatchesReference(*shot, name, {"season-standings", "season-bracket", "title"});
    }

    test::TempDir folder;
};

// The slot of the play called `name` on the open play-call panel, or -1.
int SlotOf(MatchManager& mm, const std::string& name) {
    const PlaybookManager* panel = PlaybookManager::Of(mm.playsSelection);
    for (int k = 0; panel && panel->formation && k < 8; ++k)
        if (const PlayData* p = panel->formation->GetPlay(k); p && p->GetPlayName() == name) return k;
    return -1;
}

// The coach match of the week, from the matchup window to the end-of-game button: the person
// chooses to kick off and calls an onside kick (the shortest play there is) with clicks, the
// computer plays it; once it is under way the clock is moved to the fourth quarter's last
// second, so the run stays short. The final score, user's side first.
std::pair<int, int> CoachToTheEnd(Game& g) {
    EXPECT_TRUE(g.Until([&] { return MatchManager::instance && GUIManager::Shown(GUIManager::self->matchupWindow); }, 300));
    if (!MatchManager::instance) return {};
    MatchManager& mm = *MatchManager::instance;
    EXPECT_EQ(PersistentData::pd->quickMatchType, QuickMatchType::CoachMode);
    g.person.Frames(5);
    g.Click("matchupWindow/panel/kickButton");
    EXPECT_TRUE(g.Until([&] { return g.Shown(kPlayCall + std::string("0")); }, 60 * 60)) << "the first play call";
    const int onside = SlotOf(mm, "ONSIDE KICK");
    EXPECT_GE(onside, 0);
    g.Click(kPlayCall + std::to_string(std::max(onside, 0)));
    EXPECT_TRUE(g.Until([&] { return mm.playManager->playActive; }, 60 * 20)) << "the computer snaps the called play";
    mm.quarter = 4;
    mm.clockTimer = static_cast<float>(mm.gameLength) - 1.0f;
    if (mm.userScore == mm.compScore) mm.userScore += 3;  // a tie plays on
    // Should the game go on, each further call is a click too.
    EXPECT_TRUE(g.Until(
        [&] {
            if (const std::string first = kPlayCall + std::string("0"); g.Shown(first)) (void)g.person.Click(first);
            return GUIManager::self->gameIsOver && GUIManager::Shown(GUIManager::self->gsw_endGameButton);
        },
        60 * 240));
    const std::pair<int, int> score{mm.userScore, mm.compScore};
    g.person.Frames(30);
    g.Click("gsw_endButton");
    return score;
}

TEST_F(SeasonLoop, ASimulatedWeekAndACoachedWeekStayFoldedAfterARestart) {
    constexpr int kTeam = 2;
    int firstOpponent = -1, secondOpponent = -1;
    Row userRow, firstRow, secondRow;
    {
        Game g(folder.path);
        NewFranchise(g, kTeam);
        FranchiseManager& fm = *FranchiseManager::self;
        EXPECT_EQ(PersistentData::pd->userTeamIndex, kTeam);
        EXPECT_EQ(g.Text("playWeekTxt"), "WEEK 1");
        EXPECT_EQ(g.Text("matchType/label"), "PLAY");
        firstOpponent = PersistentData::pd->compTeamIndex;

        g.PlayWeekAs(kSimulate);
        ASSERT_EQ(PersistentData::pd->seasonWeek, 2);
        EXPECT_EQ(g.Text("playWeekTxt"), "WEEK 2");
        EXPECT_EQ(fm.teamRecords[2 * kTeam] + fm.teamRecords[2 * kTeam + 1], 1);
        secondOpponent = PersistentData::pd->compTeamIndex;

        g.PlayWeekAs(kCoach);
        const auto [userScore, compScore] = CoachToTheEnd(g);
        ASSERT_TRUE(g.Until([&] { return g.AtSeasonHome(); }, 300)) << "back on the season home screen";
        EXPECT_FALSE(MatchManager::instance);
        EXPECT_EQ(PersistentData::pd->seasonWeek, 3);
        EXPECT_EQ(g.Text("playWeekTxt"), "WEEK 3");
        EXPECT_EQ(g.Text("matchType/label"), "COACH") << "the slot's last choice";
        FranchiseManager& back = *FranchiseManager::self;
        EXPECT_EQ(back.teamRecords[2 * kTeam] + back.teamRecords[2 * kTeam + 1], 2);
        EXPECT_EQ(g.Slot().GetInt("Wins") + g.Slot().GetInt("Losses"), 2);
        const auto week2 = season::ReadStarList(g.Slot().GetText("ScoresWeek2"));
        ASSERT_TRUE(week2);
        EXPECT_EQ((*week2)[kTeam], userScore) << "the match's own score, not a simulation's";
        EXPECT_EQ((*week2)[static_cast<size_t>(secondOpponent)], compScore);
        userRow = RowOf(g, kTeam);
        firstRow = RowOf(g, firstOpponent);
        secondRow = RowOf(g, secondOpponent);
        EXPECT_EQ(std::stoi(userRow.wins) + std::stoi(userRow.losses), 2) << userRow.team;
    }

    // The game started anew: the slot opens on the same season.
    Game g(folder.path);
    g.OpenTitle();
    g.Click("seasonButton");
    const std::string status = g.Text("slot1/status");
    EXPECT_NE(status.find("WEEK 3\nRECORD " + userRow.wins + "-" + userRow.losses + "\n"), std::string::npos) << status;
    g.Click("slot1/slotButton1");
    ASSERT_TRUE(g.Until([&] { return g.AtSeasonHome(); }, 30));
    EXPECT_EQ(g.Text("playWeekTxt"), "WEEK 3");
    EXPECT_EQ(g.Text("matchType/label"), "COACH");
    for (const auto& [team, before] : {std::pair{kTeam, userRow}, {firstOpponent, firstRow}, {secondOpponent, secondRow}}) {
        const Row now = RowOf(g, team);
        EXPECT_EQ(now.team, before.team);
        EXPECT_EQ(now.wins, before.wins) << before.team;
        EXPECT_EQ(now.losses, before.losses) << before.team;
        EXPECT_EQ(now.margin, before.margin) << before.team;
    }
    ExpectPicture(g, "season-standings");

    // The substitution screen opens from the home screen and closes back to it.
    g.Click("subsButton");
    ASSERT_TRUE(g.Shown("formationSubs"));
    EXPECT_EQ(g.Text("menuTitle"), "PLAYER SUBSTITUTIONS");
    EXPECT_FALSE(g.Shown("standingsMenu")) << "no standings rows under the screen";
    g.Click("subsCloseButton");
    EXPECT_FALSE(g.Shown("formationSubs"));
    EXPECT_EQ(g.Text("menuTitle"), "VORN LEAGUE STANDINGS");
    EXPECT_TRUE(g.Shown("playGameBtn"));
}

// The regular season simulated week by week from the home screen (a season that misses the
// playoffs is followed by the next), then the bracket of the first round.
TEST_F(SeasonLoop, TheBracketOnceTheRegularSeasonIsSimulated) {
    Game g(folder.path);
    NewFranchise(g, 31);
    const int user = PersistentData::pd->userTeamIndex;
    const auto inPlayoffs = [] { return PersistentData::pd->seasonWeek == 13; };
    for (int seasons = 0; seasons < 4 && !inPlayoffs(); ++seasons) {
        if (g.Shown("nextSeasonBtn")) g.Click("nextSeasonBtn");
        ASSERT_TRUE(g.person.Choose("matchType", kSimulate));
        for (int week = 1; week <= 12 && g.Shown("playGameBtn") && !inPlayoffs(); ++week) g.Click("playGameBtn");
    }
    ASSERT_EQ(PersistentData::pd->seasonWeek, 13) << "no season of four reached the playoffs";
    EXPECT_TRUE(g.Shown("playoffMenu"));
    EXPECT_FALSE(g.Shown("standingsMenu"));
    EXPECT_EQ(g.Text("menuTitle"), "VORN LEAGUE PLAYOFFS");
    EXPECT_EQ(g.Text("playWeekTxt"), "PLAYOFF ROUND 1");
    int userBoxes = 0;
    for (int k = 0; k < 14; ++k) {
        const std::string name = g.Text("playoffSlot" + std::to_string(k) + "/teamName");
        EXPECT_EQ(name.empty(), k >= 8) << "box " << k << ": " << name;
        userBoxes += name == TitleScreenScript::self->GetTeamAbbrev(user);
    }
    EXPECT_EQ(userBoxes, 1);
    ExpectPicture(g, "season-bracket");
}

}  // namespace
}  // namespace kestrune
