// The match windows driven as a player drives them: keys and taps on named widgets, the
// virtual clock for game and real time.
#include <gtest/gtest.h>

#include <vector>

#include "WindowsFixture.h"
#include "controls/ControllerManagerGame.h"
#include "match/PlayerStatLine.h"
#include "platform/ui/EventSystem.h"

using namespace kestrune;
using kestrune::plat::ClickResult;
using kestrune::plat::UiTest;

namespace {

// Drives the match HUD's windows with simulated keys, taps and frames, then checks which windows
// are shown, the time scale, the focused widget and the match fields the buttons change. The
// fixture classes differ in the kind of match they build, and the tests reach the HUD through the
// pointers those fixtures hold. The fixture's key and tap helpers run frames themselves, so a
// check after them sees the window once it has reacted. Time is counted in frames at 60 per
// second, which lets delays and countdowns be tested without waiting.
class Windows : public test::WindowsFixture {
protected:
    explicit Windows(QuickMatchType kind = QuickMatchType::PlayerVsAI) : WindowsFixture(kind) {}
    bool Open(const plat::Ref<plat::Object>& w) const { return GUIManager::Shown(w); }
};

// TEST_F default-constructs its fixture, so a test that needs another kind of match needs a class
// that fixes the kind in its constructor.
class ComputerWindows : public Windows {
protected:
    ComputerWindows() : Windows(QuickMatchType::AIVsAI) {}
};

// Two players with pads: the windows follow the button map's menu player.
class PadWindows : public Windows {
protected:
    PadWindows() : Windows(QuickMatchType::PlayerVsPlayer) {
        // The component gets one frame while enabled and is then switched off. It stays in the
        // scene, so tests can still set menuPlayer and read allowPlaySelect on it.
        map = t->CreateObject("Map")->AddComponent<ControllerManagerGame>();
        t->RunFrame();
        map->SetEnabled(false);  // no pads here: the windows are driven directly
        ControllerManagerGame::usingController = true;
    }
    // usingController is static and outlives the scene. Without this reset, later tests in the
    // same process would run as if pads were in use.
    ~PadWindows() override { ControllerManagerGame::usingController = false; }
    plat::Object* Selected() { return t->Use<plat::EventSystem>().selected(); }
    ControllerManagerGame* map = nullptr;
};

// A scene of a given kind, for tables that span kinds.
struct KindScene : test::WindowsFixture {
    // A plain TEST can build this as a local variable, once per table row. The empty TestBody is
    // needed because gtest declares it pure virtual, and the using lines make protected fixture
    // members public. gtest calls no SetUp on an object built this way, so set-up has to happen in
    // constructors, as it does in WindowsFixture.
    explicit KindScene(QuickMatchType kind) : WindowsFixture(kind) {}
    void TestBody() override {}
    using WindowsFixture::Key;
    using WindowsFixture::Tap;
    using MatchFixture::gui;
    using MatchFixture::record;
    using MatchFixture::mm;
    using MatchFixture::t;
};

TEST(Matchup, TheKickChoiceOrTheStartButtonByKind) {
    const struct {
        QuickMatchType kind;
        const char* button;
        // The side that kicks off first receives after halftime, so the kick button expects true
        // and the receive button false. With the computer on both sides there is no choice to
        // make, and the flag is expected to stay false.
        bool receivesAtHalf;
    } cases[] = {
        {QuickMatchType::PlayerVsAI, "kickButton", true},
        {QuickMatchType::PlayerVsAI, "receiveButton", false},
        {QuickMatchType::CoachMode, "receiveButton", false},
        {QuickMatchType::AIVsAI, "startAIVsAIGameBtn", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // A new scene for each row, because the tap closes the matchup window and changes the
        // match state.
        KindScene s(c.kind);
        s.gui->InitMatchupWindow();
        s.t->RunFrame();
        const bool computer = c.kind == QuickMatchType::AIVsAI;
        // The buttons of the other kinds must be hidden, not merely without effect. This is
        // checked before the tap, since afterwards the whole window is gone.
        for (const char* hidden : computer ? std::vector<const char*>{"kickButton", "receiveButton"}
                                           : std::vector<const char*>{"startAIVsAIGameBtn"})
            EXPECT_EQ(UiTest::Click(*s.t, hidden), ClickResult::Hidden) << hidden;
        EXPECT_EQ(UiTest::ReadText(*s.t, "homeTeamTxt"), "Portland Foxhounds");
        s.Tap(c.button);
        EXPECT_FALSE(GUIManager::Shown(s.gui->matchupWindow));
        EXPECT_EQ(s.mm->getBallAtHalf, c.receivesAtHalf);
        EXPECT_EQ(s.gui->cameraTypeButton->activeSelf(), c.kind != QuickMatchType::PlayerVsAI)
            << "the coach's kinds get the camera button back";
    }
}

TEST_F(Windows, EscapeOpensThePauseWindowOnItsMainPage) {
    Key(plat::Key::Escape);
    EXPECT_TRUE(Open(gui->pauseWindow));
    EXPECT_TRUE(Open(gui->mainPauseWindow));
    EXPECT_FALSE(Open(gui->optionsWindow));
    EXPECT_EQ(timeScale(), 0.0f);
    Tap("optionsButton");
    EXPECT_TRUE(Open(gui->optionsWindow));
    EXPECT_FALSE(Open(gui->mainPauseWindow));
    Tap("returnToPauseBtn");
    EXPECT_TRUE(Open(gui->mainPauseWindow));

    // Left on the options page, the window still opens on its main page.
    Tap("optionsButton");
    // M closes the window while the options page is showing, which leaves that page as the last
    // one used. The next Escape must still bring up the main page.
    Key(plat::Key::M);
    EXPECT_FALSE(Open(gui->pauseWindow));
    EXPECT_EQ(timeScale(), 1.0f);
    Key(plat::Key::Escape);
    EXPECT_TRUE(Open(gui->mainPauseWindow));
    EXPECT_FALSE(Open(gui->optionsWindow));
    Tap("resumeButton");
    EXPECT_FALSE(Open(gui->pauseWindow));
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(Windows, PausingWindowsAreCounted) {
    // Starts as true so that the restored value can be told from the false that holds while a
    // window is open.
    mobile->enableTouch = true;
    Key(plat::Key::O);
    EXPECT_TRUE(Open(gui->formationSubs));
    Key(plat::Key::P);
    EXPECT_TRUE(Open(gui->playerStatsWindow));
    // Two windows are open, so closing one leaves a count of one and the clock stays at 0. Game
    // time and touch come back when the last one closes.
    EXPECT_EQ(PauseController::OpenCount(*t), 2);
    Key(plat::Key::P);
    EXPECT_FALSE(Open(gui->playerStatsWindow));
    EXPECT_TRUE(Open(gui->formationSubs));
    EXPECT_EQ(timeScale(), 0.0f) << "the substitution screen still pauses";
    EXPECT_FALSE(mobile->enableTouch);
    Key(plat::Key::O);
    EXPECT_FALSE(Open(gui->formationSubs));
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(mobile->enableTouch) << "touch comes back as it was before the first window";
}

// The counterpart of the test above: code that simply turned touch on at the last close would pass
// there and fail here. The second Escape closes the pause window.
TEST_F(Windows, TouchStaysOffAfterPausingWhereItWasOff) {
    mobile->enableTouch = false;  // as in the coach's kinds
    Key(plat::Key::Escape);
    Key(plat::Key::Escape);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(mobile->enableTouch);
}

TEST_F(Windows, GameStatisticsPutTheUsersFiguresInTheUsersColumn) {
    stats->totalRunPlays = 20;
    stats->totalPassPlays = 31;
    stats->compTotalRunPlays = 25;
    stats->compTotalPassPlays = 18;
    stats->uRushYards = 88;
    stats->uPassYards = 240;
    stats->cRushYards = 102;
    stats->cPassYards = 150;
    stats->uSacks = 3;
    stats->cSacks = 1;
    stats->uTurnovers = 2;
    stats->cTurnovers = 0;
    mm->userScore = 24;
    mm->compScore = 17;
    // Rows run score, total plays, runs, passes, total yards, rushing, passing, sacks, turnovers.
    // Totals are sums: 20 + 31 = 51 plays and 88 + 240 = 328 yards for the user, 25 + 18 = 43 and
    // 102 + 150 = 252 for the opponent. The two sides differ in every row, so swapped columns
    // cannot pass.
    const char* user[9] = {"24", "51", "20", "31", "328", "88", "240", "3", "2"};
    const char* comp[9] = {"17", "43", "25", "18", "252", "102", "150", "1", "0"};
    // The figures stay the same while the user moves from home to away, so the same strings must
    // change columns when the window is opened again.
    for (bool userHome : {true, false}) {
        SCOPED_TRACE(userHome);
        mm->userIsHomeTeam = userHome;
        Key(plat::Key::G);
        ASSERT_TRUE(Open(gui->gameStatsWindow));
        for (size_t i = 0; i < 9; ++i) {
            EXPECT_EQ((userHome ? gui->homeGameStats : gui->awayGameStats)[i]->text, user[i]) << i;
            EXPECT_EQ((userHome ? gui->awayGameStats : gui->homeGameStats)[i]->text, comp[i]) << i;
        }
        Key(plat::Key::G);
        EXPECT_FALSE(Open(gui->gameStatsWindow)) << "G toggles";
    }
}

TEST_F(Windows, GameStatisticsKeysAndTheirGates) {
    gui->InitMatchupWindow();
    Key(plat::Key::G);
    EXPECT_FALSE(Open(gui->gameStatsWindow)) << "nothing over the matchup window";
    Tap("receiveButton");

    // Pressed directly because the fixture's Key runs a frame after each press, and here both keys
    // must go down in the same frame.
    input().keyboard().Press(plat::Key::G);
    input().keyboard().Press(plat::Key::P);
    t->RunFrame();
    EXPECT_TRUE(Open(gui->gameStatsWindow));
    EXPECT_FALSE(Open(gui->playerStatsWindow)) << "only the first key of the frame acts";
    input().keyboard().Release(plat::Key::G);
    input().keyboard().Release(plat::Key::P);
    t->RunFrame();

    Key(plat::Key::Escape);
    EXPECT_FALSE(Open(gui->gameStatsWindow)) << "Escape closes the open windows";
    EXPECT_FALSE(Open(gui->pauseWindow));
}

TEST_F(Windows, PlayerStatisticsFollowTheDepthChartAndBothPages) {
    (*depth->singleBackPlayers)[5] = 12;
    (*depth->singleBackPlayersP2)[5] = 40;
    (*depth->dimePlayers)[5] = 30;
    (*depth->fourThreePlayers)[2] = 99;  // a row from a damaged file
    players->userTeamAtt->playerName[12] = "Ostrand";
    players->compTeamAtt->playerName[40] = "Harrow";
    mm->userIsHomeTeam = false;
    gui->InitPlayerStatsWindow();
    // The player indices are bound by the init call, before the window opens. The texts are
    // checked once P has opened it.
    EXPECT_EQ(gui->offStatLines[0]->playerIndex, 12);
    EXPECT_EQ(gui->defStatLines[13]->playerIndex, 30);
    EXPECT_EQ(gui->psw_TeamName->text, "Sacramento Sluicemen") << "the user plays away";
    Key(plat::Key::P);
    ASSERT_TRUE(Open(gui->playerStatsWindow));
    EXPECT_EQ(gui->offStatLines[0]->statTextFields[2]->text, "Ostrand");
    EXPECT_EQ(gui->defStatLines[2]->statTextFields[2]->text, "") << "a row past the roster shows nothing";

    Tap("psw_switchTeamButton");
    EXPECT_EQ(gui->offStatLines[0]->playerIndex, 40);
    EXPECT_EQ(gui->offStatLines[0]->statTextFields[2]->text, "Harrow");
    EXPECT_EQ(gui->psw_TeamName->text, "Portland Foxhounds");
    (*depth->singleBackPlayers)[5] = 13;  // a substitution meanwhile
    Tap("psw_switchTeamButton");
    EXPECT_TRUE(gui->showingUserTeam);
    EXPECT_EQ(gui->offStatLines[0]->playerIndex, 13) << "switching back rebinds to the chart as it is now";

    EXPECT_TRUE(Open(gui->offPlayerStats));
    Tap("psw_defButton");
    EXPECT_TRUE(Open(gui->defPlayerStats));
    EXPECT_FALSE(Open(gui->offPlayerStats));
    Tap("psw_offButton");
    EXPECT_TRUE(Open(gui->offPlayerStats));
    Tap("psw_closeButton");
    EXPECT_FALSE(Open(gui->playerStatsWindow));
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(Windows, TheTimeoutButtonCallsATimeoutAndClosesThePause) {
    const int before = mm->userTimeouts;
    Key(plat::Key::Escape);
    Tap("timeoutButton");
    EXPECT_EQ(mm->userTimeouts, before - 1);
    EXPECT_FALSE(Open(gui->pauseWindow));
    EXPECT_EQ(timeScale(), 1.0f);
}

// Both routes to a timeout, the T key and the button, must leave the count alone. The taps still
// have to land, so the buttons are reachable and simply do nothing here.
TEST_F(ComputerWindows, NoTimeoutsAndNoSubstitutionsWhenTheComputerPlaysBothSides) {
    const int before = mm->userTimeouts;
    Key(plat::Key::T);
    Key(plat::Key::Escape);
    Tap("timeoutButton");
    EXPECT_EQ(mm->userTimeouts, before);
    EXPECT_TRUE(Open(gui->pauseWindow)) << "the pause window stays open";
    Tap("subsButton");
    EXPECT_FALSE(Open(gui->formationSubs));
}

TEST_F(PadWindows, TheMenuPlayersOptionsTimeoutAndSelection) {
    map->menuPlayer = 2;
    gui->ShowPauseWindow();
    EXPECT_NE(Selected(), gui->pw_firstBtnSelected->object()) << "selection waits 0.02 s of real time";
    // Three frames at 60 per second, about 0.05 s, enough to pass the 0.02 s wait. The wait has to
    // use real time because the pause has stopped the game clock.
    RunRealSeconds(0.05);
    EXPECT_EQ(Selected(), gui->pw_firstBtnSelected->object());

    Tap("optionsButton");
    EXPECT_TRUE(Open(gui->sensitivityGOP2));
    EXPECT_TRUE(Open(gui->passTypeGOP2));
    EXPECT_FALSE(Open(gui->sensitivityGOP1));
    EXPECT_FALSE(Open(gui->passTypeGOP1));
    // Pad navigation must lead to player two's controls, since player one's are hidden and a link
    // to them would take focus off the visible page.
    EXPECT_EQ(gui->cameraHeightSlider->FindSelectableOnDown(), gui->aimedToggleP2.get());
    EXPECT_EQ(gui->returnToPauseBtn->FindSelectableOnUp(), gui->sensitivitySliderP2.get());
    RunRealSeconds(0.05);
    EXPECT_EQ(Selected(), gui->soundToggle->object());

    Tap("returnToPauseBtn");
    // In a two-player match the comp fields belong to player two, so a menu opened by player 2
    // spends compTimeouts.
    const int before = mm->compTimeouts;
    Tap("timeoutButton");
    EXPECT_EQ(mm->compTimeouts, before - 1) << "player two opened the menu";
    EXPECT_FALSE(map->allowPlaySelect) << "the press that called it picks no play";
    EXPECT_EQ(Selected(), gui->pw_altSelected->object()) << "focus leaves the closed window";
    RunRealSeconds(0.3);
    EXPECT_TRUE(map->allowPlaySelect);
}

TEST_F(PadWindows, TheMatchupSelectsReceiveAndHalftimeItsButton) {
    gui->InitMatchupWindow();
    RunRealSeconds(0.05);
    EXPECT_EQ(Selected(), gui->receiveButton.get());
    Tap("kickButton");
    gui->ShowHalftime();
    RunRealSeconds(0.05);
    EXPECT_EQ(Selected(), gui->gsw_halfButton.get());
}

TEST_F(Windows, HalftimeIsLeftOnlyByItsButton) {
    gui->ShowHalftime();
    ASSERT_TRUE(Open(gui->gsw_halftimeButton));
    EXPECT_EQ(UiTest::ReadText(*t, "gameStatsWindow/header/title"), "HALFTIME");
    // The ordinary close button is hidden at halftime, which leaves the halftime button as the way
    // out.
    EXPECT_EQ(UiTest::Click(*t, "gsw_closeButton"), ClickResult::Hidden);
    gui->ShowPauseWindow();
    Key(plat::Key::Escape);
    EXPECT_FALSE(Open(gui->pauseWindow));
    EXPECT_TRUE(Open(gui->gsw_halftimeButton)) << "Escape closes only what lies over the halftime screen";
    Key(plat::Key::G);
    EXPECT_TRUE(Open(gui->gameStatsWindow)) << "G refills the halftime screen and leaves it open";
    // The first P opens player statistics over the halftime screen and the second closes them.
    Key(plat::Key::P);
    Key(plat::Key::P);
    EXPECT_TRUE(Open(gui->gsw_halftimeButton));
    // Longer than the countdown in the computer-only test below, which has ended by about 20.5 s.
    RunRealSeconds(25.0);
    EXPECT_TRUE(Open(gui->gsw_halftimeButton)) << "no countdown with a human playing";
    Tap("gsw_halfButton");
    EXPECT_FALSE(Open(gui->gameStatsWindow));
    // Halftime shares gameStatsWindow with the ordinary statistics, so leaving it must bring back
    // the close button for the next opening with G.
    EXPECT_TRUE(gui->gsw_closeButton->activeSelf());
}

TEST_F(ComputerWindows, TheHalftimeCountdownRunsOnRealTimeUnderThePause) {
    gui->ShowHalftime();
    gui->ShowPauseWindow();
    t->RunFrame();
    ASSERT_EQ(timeScale(), 0.0f);
    // The extra half second keeps the check away from the moment the displayed number changes.
    RunRealSeconds(10.5);
    EXPECT_EQ(gui->secondHalfTimer->text, "SECOND HALF BEGINS IN: 10");
    RunRealSeconds(10.0);
    EXPECT_FALSE(Open(gui->gsw_halftimeButton)) << "the second half started";
    EXPECT_FALSE(Open(gui->pauseWindow));
    EXPECT_EQ(timeScale(), 1.0f) << "starting the half closes the pause with its stopped clock";
}

TEST(Leaving, FromThePauseWindowTimeRunsAgainAndTheMatchEnds) {
    for (bool titleScene : {false, true}) {
        SCOPED_TRACE(titleScene);
        KindScene s(QuickMatchType::PlayerVsAI);
        // An empty scene is enough: its being registered is what decides between loading the title
        // and ending the program.
        if (titleScene) s.t->RegisterScene("Title Screen", [](plat::Engine&) {});
        s.Key(plat::Key::Escape);
        ASSERT_EQ(s.t->time.timeScale, 0.0f);
        // Calls UiTest directly, without the extra frame the fixture's Tap would run before the
        // checks.
        EXPECT_EQ(UiTest::Tap(*s.t, "quitButton"), ClickResult::Clicked);
        EXPECT_FALSE(GUIManager::Shown(s.gui->pauseWindow));
        EXPECT_EQ(s.t->time.timeScale, 1.0f) << "a fade-out must not wait on a stopped clock";
        EXPECT_EQ(s.t->quitRequested(), !titleScene) << "without a title scene the program ends";
        EXPECT_FALSE(s.record->showFranchise);
    }
}

TEST_F(Windows, TheEndScreenStaysUntilItsButton) {
    record->gameType = GameType::SeasonMode;
    mm->userScore = 21;
    mm->compScore = 14;
    gui->gameIsOver = true;
    gui->ShowEndOfGame();
    // If the first Escape opens a window over the final screen, the second closes it. Either way
    // the final screen must remain.
    Key(plat::Key::Escape);
    Key(plat::Key::Escape);
    EXPECT_TRUE(Open(gui->gsw_endGameButton));
    EXPECT_EQ(UiTest::ReadText(*t, "gameStatsWindow/header/title"), "FINAL");
    Key(plat::Key::P);
    Key(plat::Key::P);
    EXPECT_TRUE(Open(gui->gsw_endGameButton)) << "player statistics open over it and close again";
    Tap("gsw_endButton");
    EXPECT_FALSE(Open(gui->gameStatsWindow));
    // No title scene is registered here, so leaving ends the program. The button also copies the
    // 21 to 14 score into the record and, in season mode, sets showFranchise, which quitting from
    // the pause window left false.
    EXPECT_TRUE(t->quitRequested());
    EXPECT_EQ(record->userScore, 21);
    EXPECT_EQ(record->compScore, 14);
    EXPECT_TRUE(record->showFranchise);
}

}  // namespace
