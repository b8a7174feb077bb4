// The title button map against a menu that records what it is asked to do: back and quit,
// scrolling lists with the sticks, and the team columns of the team-select page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ControllerManagerTitle.h"
#include "controls/TitleMenu.h"
#include "input/ContollerButtonManager.h"
#include "data/PersistentData.h"
#include "input/UserManager.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedDevice.h"
#include "platform/ui/EventSystem.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

// Drives the title button map through scripted input devices and checks which menu methods it
// calls and which controls it selects. Map builds an engine, a RecordingMenu and the button map
// wired to it, then runs one frame with a keyboard as the sole device. A test joins pads, picks
// the visible pages with Show, sends input and runs frames, then reads the recorded names through
// Calls. The recorder opens and closes only the confirm box for real. Its other methods leave the
// pages as they were, so a test sets page state itself.
class RecordingMenu : public TitleMenu {
public:
    std::vector<std::string> calls;
    void ReturnToMainMenu() override { calls.push_back("back"); }
    void ShowConfirmExit() override {
        calls.push_back("showConfirm");
        // The box really opens here, and closes in HideConfirmExit, so a later Start press meets
        // the state that this call left behind.
        confirmExitGO->SetActive(true);
    }
    void HideConfirmExit() override {
        calls.push_back("hideConfirm");
        confirmExitGO->SetActive(false);
    }
    void ToggleConfirmExit() override { calls.push_back("toggleConfirm"); }
    void SwitchHomeTeam() override { calls.push_back("switch"); }
    void HomeTeamUp() override { calls.push_back("homeUp"); }
    void HomeTeamDown() override { calls.push_back("homeDown"); }
    void AwayTeamUp() override { calls.push_back("awayUp"); }
    void AwayTeamDown() override { calls.push_back("awayDown"); }
    void ProceedToGameSetup() override { calls.push_back("setup"); }
};

// Fixture built afresh by each test. The raw pointers refer to objects owned by the engine in t,
// so they are good only as long as the Map lives.
struct Map {
    Map() {
        plat::Engine& e = *t;
        // Components are added and their fields wired inside one batch. The first frame runs after
        // EndBatch, when no reference used by the tests is still unset.
        e.BeginBatch();
        record = e.CreateObject("PersistentData")->AddComponent<PersistentData>();
        e.CreateObject("UserManager")->AddComponent<UserManager>();
        plat::Object* o = e.CreateObject("Title");
        menu = o->AddComponent<RecordingMenu>();
        // The loop goes over the addresses of the menu's references, so the assignment fills the
        // menu's own fields rather than copies.
        for (auto* page : {&menu->mainMenu, &menu->quitButton, &menu->backButton, &menu->confirmExitGO,
                           &menu->teamSelectMenu, &menu->credits})
            *page = e.CreateObject("page", o);
        map = o->AddComponent<ControllerManagerTitle>();
        map->main = menu;
        map->fs_mainMenu = e.CreateObject("first", o)->AddComponent<plat::Button>();
        map->homeTeamInd = e.CreateObject("homeInd", o);
        map->awayTeamInd = e.CreateObject("awayInd", o);
        map->creditsScroll = e.CreateObject("creditsScroll", o)->AddComponent<plat::Scrollbar>();
        map->seasonStats = e.CreateObject("seasonStats", o);
        map->leagueSchedule = e.CreateObject("leagueSchedule", o);
        map->seasonStatsScrollbar = e.CreateObject("statsBar", o)->AddComponent<plat::Scrollbar>();
        map->scheduleScrollbar = e.CreateObject("scheduleBar", o)->AddComponent<plat::Scrollbar>();
        hint = e.CreateObject("hint", o);
        hint->AddComponent<ContollerButtonManager>();
        e.EndBatch();
        // Start with the listed pages, the season stats and the schedule all hidden, so a test
        // shows just what it needs.
        Show({});
        keys = e.Use<plat::InputSystem>().AddScriptedDevice("keys");
        e.RunFrame();
    }
    // Only these of the menu's objects shown.
    void Show(std::vector<plat::Ref<plat::Object> TitleMenu::*> shown) {
        // Sets pages both on and off. After Show({credits, backButton}), for example, mainMenu is
        // off even if an earlier call had shown it.
        for (auto page : {&TitleMenu::mainMenu, &TitleMenu::quitButton, &TitleMenu::backButton,
                          &TitleMenu::confirmExitGO, &TitleMenu::teamSelectMenu, &TitleMenu::credits}) {
            bool on = false;
            for (auto s : shown) on = on || s == page;
            (menu->*page)->SetActive(on);
        }
        // These two belong to the button map, not to TitleMenu, so they can't be named in the
        // list. A test that wants one must activate it after Show.
        for (auto* o : {&map->seasonStats, &map->leagueSchedule}) (*o)->SetActive(false);
    }
    // A pad joins by pressing Action4, which takes two frames. Tests that compare exact calls
    // empty the record afterwards, so nothing from joining is counted.
    plat::ScriptedDevice* JoinPad(const char* name) {
        plat::ScriptedDevice* pad = t->Use<plat::InputSystem>().AddScriptedDevice(name);
        Press(pad, plat::PadControl::Action4);
        return pad;
    }
    // One frame sees the button down and the next sees it up, so a second Press of the same button
    // is a new press and not a hold.
    void Press(plat::ScriptedDevice* pad, plat::PadControl c) {
        pad->Next().Press(c);
        t->RunFrame();
        pad->Next().Release(c);
        t->RunFrame();
    }
    // Hands over the record and empties it, so each call returns just what happened since the last
    // one.
    std::vector<std::string> Calls() {
        std::vector<std::string> c = menu->calls;
        menu->calls.clear();
        return c;
    }
    test::TestEngine t;
    PersistentData* record = nullptr;
    RecordingMenu* menu = nullptr;
    ControllerManagerTitle* map = nullptr;
    plat::ScriptedDevice* keys = nullptr;
    plat::Object* hint = nullptr;
};

using Calls = std::vector<std::string>;

// No pad joins here. The frame run by the constructor is enough for the mode and the selection to
// be set.
TEST(TitleButtonMap, TheKeyboardUserAloneTurnsControllerModeOnAndSelectsTheMainMenu) {
    Map m;
    EXPECT_TRUE(m.map->usingController);
    EXPECT_TRUE(m.map->allowMove);
    EXPECT_EQ(m.t->Use<plat::EventSystem>().selected(), m.map->fs_mainMenu->object());
}

TEST(TitleButtonMap, PadHintsHideWithoutAPadAndShowWhenOneJoins) {
    Map m;
    m.t->RunFrames(2);
    EXPECT_FALSE(m.hint->activeSelf()) << "the keyboard alone shows no pad hints";
    m.JoinPad("pad");
    EXPECT_TRUE(m.hint->activeSelf());
}

TEST(TitleButtonMap, BackAndStartStepBackOrAskToQuit) {
    using M = TitleMenu;
    const struct {
        const char* what;
        // Member pointers let the table name pages before any menu exists, since each case builds
        // its own Map.
        std::vector<plat::Ref<plat::Object> M::*> shown;
        plat::PadControl button;
        Calls calls;
    } cases[] = {
        {"A2 on a page", {&M::backButton, &M::credits}, plat::PadControl::Action2, {"back"}},
        {"A2 on the main menu", {&M::mainMenu, &M::quitButton}, plat::PadControl::Action2, {"toggleConfirm"}},
        {"Start on the main menu", {&M::mainMenu, &M::quitButton}, plat::PadControl::Start, {"showConfirm"}},
        {"Start with the box open", {&M::mainMenu, &M::quitButton, &M::confirmExitGO}, plat::PadControl::Start,
         {"hideConfirm"}},
        {"Start on a page", {&M::backButton, &M::credits}, plat::PadControl::Start, {}},
    };
    for (const auto& c : cases) {
        // A new Map for each case, because the showConfirm case leaves its box open and would
        // change what Start does next.
        Map m;
        plat::ScriptedDevice* pad = m.JoinPad("pad");
        m.Show(c.shown);
        // Set to the away column beforehand, so that the reset made by a step back can be seen.
        m.map->selectComp = true;
        m.Calls();
        m.Press(pad, c.button);
        EXPECT_EQ(m.Calls(), c.calls) << c.what;
        if (c.calls == Calls{"back"}) {
            EXPECT_FALSE(m.map->selectComp) << "a step back starts the next team choice on the home column";
            EXPECT_EQ(m.t->Use<plat::EventSystem>().selected(), m.map->fs_mainMenu->object());
        }
    }
}

TEST(TitleButtonMap, SticksScrollTheShownListOneHundredthAFrame) {
    Map m;
    plat::ScriptedDevice* pad = m.JoinPad("pad");
    m.Show({&TitleMenu::credits, &TitleMenu::backButton});
    m.map->creditsScroll->SetValue(0.5f);
    pad->Next().Stick(plat::Stick::Left, {0.0f, -1.0f});
    m.t->RunFrames(10);
    const float down = m.map->creditsScroll->value();
    // Ten frames at 0.01 make 0.1, and the tolerance allows one frame more or less. The absolute
    // value leaves the direction open.
    EXPECT_NEAR(std::abs(down - 0.5f), 0.1f, 0.011f);
    pad->Next().Stick(plat::Stick::Left, {0.0f, 0.0f});
    m.t->RunFrames(10);
    EXPECT_NEAR(m.map->creditsScroll->value(), down, 0.011f) << "a centred stick scrolls nothing further";

    // The league schedule takes the right stick, not the left.
    m.Show({&TitleMenu::backButton});
    // Must follow Show, which hides the schedule.
    m.map->leagueSchedule->SetActive(true);
    m.map->scheduleScrollbar->SetValue(0.5f);
    pad->Next().Stick(plat::Stick::Left, {0.0f, 1.0f});
    m.t->RunFrames(5);
    EXPECT_FLOAT_EQ(m.map->scheduleScrollbar->value(), 0.5f);
    // The left stick is centred in the same step, so only the right one can account for the
    // change.
    pad->Next().Stick(plat::Stick::Left, {0.0f, 0.0f}).Stick(plat::Stick::Right, {0.0f, 1.0f});
    m.t->RunFrames(5);
    EXPECT_NE(m.map->scheduleScrollbar->value(), 0.5f);
}

TEST(TitleButtonMap, OnePlayerConfirmsTheHomeTeamThenTheAwayTeam) {
    Map m;
    plat::ScriptedDevice* pad = m.JoinPad("pad");
    m.record->quickMatchType = QuickMatchType::PlayerVsAI;
    m.Show({&TitleMenu::teamSelectMenu, &TitleMenu::backButton});
    m.Calls();
    // The first A1 reaches no menu method. It moves the choice to the away column and swaps the
    // indicators.
    m.Press(pad, plat::PadControl::Action1);
    EXPECT_EQ(m.Calls(), Calls{});
    EXPECT_TRUE(m.map->selectComp);
    EXPECT_FALSE(m.map->homeTeamInd->activeSelf());
    EXPECT_TRUE(m.map->awayTeamInd->activeSelf());
    // The stick now steps the away column; a second A1 goes to the game set-up.
    pad->Next().Stick(plat::Stick::Left, {0.0f, 1.0f});
    // Held for a single frame, so it gives one step.
    m.t->RunFrame();
    pad->Next().Stick(plat::Stick::Left, {0.0f, 0.0f});
    // Twenty frames are about 0.33 s, longer than the 0.2 s lock. A centred stick that still
    // stepped would add a call and break the count of two.
    m.t->RunFrames(20);
    m.Press(pad, plat::PadControl::Action1);
    const Calls calls = m.Calls();
    // Stops the test here on a wrong count, since the next lines index the list.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0] == "awayUp" || calls[0] == "awayDown");
    EXPECT_EQ(calls[1], "setup");
    // The recorder doesn't leave the team page on "setup", so the bumper still acts on that page.
    m.Press(pad, plat::PadControl::RightBumper);
    EXPECT_EQ(m.Calls(), Calls{"switch"});
}

TEST(TitleButtonMap, AHeldStickStepsOneTeamEveryFifthOfASecond) {
    Map m;
    m.Show({&TitleMenu::teamSelectMenu, &TitleMenu::backButton});
    m.Calls();
    // The keyboard's up arrow: the home column, one step now and one each time the lock ends.
    m.keys->Next().PressKey(plat::Key::UpArrow);
    m.t->RunFrames(30);  // 0.5 s
    m.keys->Next().ReleaseKey(plat::Key::UpArrow);
    m.t->RunFrame();
    const Calls calls = m.Calls();
    // Steps fall at about 0, 0.2 and 0.4 s. The fourth would come at 0.6 s, after the key is up.
    EXPECT_EQ(calls.size(), 3u);
    for (const std::string& c : calls) EXPECT_EQ(c, "homeUp");
}

TEST(TitleButtonMap, TwoPlayersEachMoveTheirOwnColumn) {
    Map m;
    m.record->quickMatchType = QuickMatchType::PlayerVsPlayer;
    plat::ScriptedDevice* one = m.JoinPad("pad one");
    plat::ScriptedDevice* two = m.JoinPad("pad two");
    // Without a second controller the away moves below would prove nothing, so stop at once.
    ASSERT_TRUE(m.map->player2UsingController);
    m.Show({&TitleMenu::teamSelectMenu, &TitleMenu::backButton});
    m.Calls();
    two->Next().Stick(plat::Stick::Left, {0.0f, 1.0f});
    m.t->RunFrame();
    two->Next().Stick(plat::Stick::Left, {0.0f, 0.0f});
    m.t->RunFrame();
    // Pad one moves two frames after pad two, well inside the 0.2 s lock. Its step still counts,
    // so one player's lock doesn't hold up the other.
    one->Next().Stick(plat::Stick::Left, {0.0f, 1.0f});
    m.t->RunFrame();
    one->Next().Stick(plat::Stick::Left, {0.0f, 0.0f});
    m.t->RunFrames(20);
    // A single A1 goes straight to the set-up, unlike the one-player case, where the first only
    // changes column.
    m.Press(one, plat::PadControl::Action1);
    const Calls calls = m.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls[0] == "awayUp" || calls[0] == "awayDown");
    EXPECT_TRUE(calls[1] == "homeUp" || calls[1] == "homeDown");
    EXPECT_EQ(calls[2], "setup") << "two players confirm once";
}

}  // namespace
}  // namespace kestrune
