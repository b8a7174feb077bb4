// The match's pad button map in the Game scene against the computer, with a scripted pad as
// player one: each button in each context reaches its operation, the timeout takes the frame,
// formations step on game time, the halftime and end screens ignore A2, and gamepad mode comes
// with the pad, never with the keyboard.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/ContentBootstrap.h"
#include "data/FormationData.h"
#include "data/PersistentData.h"
#include "data/PlayDataOff.h"
#include "input/ContollerButtonManager.h"
#include "controls/ControllerManagerGame.h"
#include "input/UserManager.h"
#include "ui/HotRouteScript.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiTest.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "scenes/GameScene.h"
#include "support/TestEngine.h"
#include "ui/CameraMovement.h"
#include "ui/GUIManager.h"
#include "ui/MatchUIManager.h"
#include "ui/PlaybookManager.h"

namespace kestrune {
namespace {

using plat::PadControl;
using plat::Stick;

// One running Game scene, built anew for each instance. The engine t owns the scene; the pointers
// below are plain views into it and hold only as long as this struct lives.
struct PadMatch {
    explicit PadMatch(bool joinPad = true, QuickMatchType kind = QuickMatchType::PlayerVsAI) : t(3) {
        // The order matters: content is in place first, then the record with the match kind, and
        // only then does the scene load. One frame runs before the singletons are read, since mm
        // is dereferenced right after.
        ContentBootstrap::Ensure(*t);
        auto* record = t->CreateObject("PersistentData")->AddComponent<PersistentData>();
        record->quickMatchType = kind;
        RegisterGameScene(*t);
        t->LoadScene(kGameScene);
        t->RunFrame();
        mm = MatchManager::instance.get();
        gui = GUIManager::self.get();
        map = ControllerManagerGame::self.get();
        panel = PlaybookManager::Of(mm->playsSelection);
        if (joinPad) JoinPad();
    }
    // A pad comes in and is used: it joins as player one's user.
    void JoinPad() {
        // Also sets the pad that Press uses by default. Press and release go out on separate
        // frames, so the button is up again when the test makes its first real press.
        pad = t->Use<plat::InputSystem>().AddScriptedDevice("pad");
        pad->Next().Press(PadControl::Action4);
        t->RunFrame();
        pad->Next().Release(PadControl::Action4);
        t->RunFrame();
    }
    // Presses the controls of `device` (player one's pad unless said) for one frame.
    void Press(std::vector<PadControl> controls, plat::ScriptedDevice* device = nullptr) {
        // The local name hides the member, and a null device means the member. With joinPad false,
        // pad must be set before a Press that names no device. The controls all go down in one
        // frame, which makes LB with RB a real combination, and a second frame releases them, so
        // checks made after Press see the state two frames on.
        plat::ScriptedDevice* pad = device ? device : this->pad;
        auto down = pad->Next();
        for (PadControl c : controls) down.Press(c);
        t->RunFrame();
        auto up = pad->Next();
        for (PadControl c : controls) up.Release(c);
        t->RunFrame();
    }
    // The computer's kickoff, returned, to player one's first pick on offence.
    void ToOffence() {
        // Must stay a void function, as the ASSERT macros below return without a value.
        gui->SelectKickReturn();
        t->RunFrame();
        panel->SelectPlay(1);
        // A latch: it turns true once the play has been live with the ball held and stays true. An
        // open panel alone is not enough to stop the loop, because it could still be the one the
        // first pick was made in.
        bool returned = false;
        // Gives up after 2400 frames, 40 seconds at 60 frames a second, so a match that never gets
        // there fails at the asserts and does not hang.
        for (int f = 0; f < 60 * 40 && !(returned && panel->open()); ++f) {
            t->RunFrame();
            returned = returned || (mm->playManager->playActive && mm->ballState == BallState::Held);
        }
        ASSERT_TRUE(panel->open());
        ASSERT_TRUE(mm->IsUserOnOffense());
    }
    // The user's kickoff picked: before the snap, no window and no panel open.
    void BeforeKickoff() {
        // Goes through the GUI and the panel directly, without a pad, so it also serves a match no
        // pad has joined.
        gui->SelectKickoff();
        t->RunFrame();
        panel->SelectPlay(0);
        t->RunFrames(5);
    }
    test::TestEngine t;
    MatchManager* mm = nullptr;
    GUIManager* gui = nullptr;
    ControllerManagerGame* map = nullptr;
    PlaybookManager* panel = nullptr;
    plat::ScriptedDevice* pad = nullptr;
};

// A null reference counts as not shown, and so does an object that is active itself under an
// inactive parent.
bool Shown(const plat::Ref<plat::Object>& o) { return o && o->activeInHierarchy(); }

// Table test: each row brings the match into a context, presses its controls for one frame and
// asks a predicate about the result. The same button appears in several contexts, because its
// meaning depends on which window is up.
TEST(ButtonMap, MenusWindowsTimeoutAndCameraOutsideThePanel) {
    using Set = std::function<void(PadMatch&)>;
    using Check = std::function<bool(PadMatch&)>;
    // Leaves the match as the scene starts it, with the matchup window still up.
    const Set nothing = [](PadMatch&) {};
    const Set beforeKickoff = [](PadMatch& m) { m.BeforeKickoff(); };
    const struct {
        const char* name;
        Set context;
        std::vector<PadControl> pressed;
        Check result;
    } cases[] = {
        {"Start: pause window for player one", beforeKickoff, {PadControl::Start},
         [](PadMatch& m) { return Shown(m.gui->pauseWindow) && m.map->menuPlayer == 1 && !m.map->allowPlaySelect; }},
        {"Start again: his menus close", [](PadMatch& m) { m.BeforeKickoff(); m.Press({PadControl::Start}); },
         {PadControl::Start}, [](PadMatch& m) { return !Shown(m.gui->pauseWindow); }},
        {"Start while the matchup window shows: nothing", nothing, {PadControl::Start},
         [](PadMatch& m) { return Shown(m.gui->matchupWindow) && !Shown(m.gui->pauseWindow); }},
        {"A2 closes the pause window", [](PadMatch& m) { m.BeforeKickoff(); m.Press({PadControl::Start}); },
         {PadControl::Action2}, [](PadMatch& m) { return !Shown(m.gui->pauseWindow); }},
        {"A2 closes the player statistics", [](PadMatch& m) { m.BeforeKickoff(); m.gui->ShowPlayerStats(); },
         {PadControl::Action2}, [](PadMatch& m) { return !Shown(m.gui->playerStatsWindow); }},
        {"A2 closes the game statistics", [](PadMatch& m) { m.BeforeKickoff(); m.gui->ShowGameStats(); },
         {PadControl::Action2}, [](PadMatch& m) { return !Shown(m.gui->gameStatsWindow); }},
        {"A2 leaves the halftime screen open", [](PadMatch& m) { m.BeforeKickoff(); m.gui->ShowHalftime(); },
         {PadControl::Action2}, [](PadMatch& m) { return Shown(m.gui->gameStatsWindow); }},
        {"A2 leaves the end-of-game screen open", [](PadMatch& m) { m.BeforeKickoff(); m.gui->ShowEndOfGame(); },
         {PadControl::Action2}, [](PadMatch& m) { return Shown(m.gui->gameStatsWindow); }},
        {"Back: the substitution screen", beforeKickoff, {PadControl::Back},
         [](PadMatch& m) { return Shown(m.gui->formationSubs) && m.map->menuPlayer == 1; }},
        {"Back again closes it", [](PadMatch& m) { m.BeforeKickoff(); m.Press({PadControl::Back}); },
         {PadControl::Back}, [](PadMatch& m) { return !Shown(m.gui->formationSubs); }},
        {"A2 closes it too", [](PadMatch& m) { m.BeforeKickoff(); m.Press({PadControl::Back}); },
         {PadControl::Action2}, [](PadMatch& m) { return !Shown(m.gui->formationSubs); }},
        {"LB held and RB: player one's timeout", beforeKickoff, {PadControl::LeftBumper, PadControl::RightBumper},
         [](PadMatch& m) { return m.mm->timeoutCalled && m.mm->userTimeouts == 2; }},
        {"RB alone calls none", beforeKickoff, {PadControl::RightBumper},
         [](PadMatch& m) { return !m.mm->timeoutCalled; }},
        {"A3 with the camera button shown: the other camera",
         [](PadMatch& m) {
             // The kickoff comes first and the button state is forced after it, so the row does
             // not depend on what the kickoff does to the button. The next row does the same with
             // the button hidden.
             m.BeforeKickoff();
             m.gui->cameraTypeButton->SetActive(true);
         },
         {PadControl::Action3}, [](PadMatch& m) { return CameraMovement::Of(m.mm->cameraScript)->cameraType == CameraType::Coach; }},
        {"A3 with the camera button hidden: nothing",
         [](PadMatch& m) {
             m.BeforeKickoff();
             m.gui->cameraTypeButton->SetActive(false);
         },
         {PadControl::Action3}, [](PadMatch& m) { return CameraMovement::Of(m.mm->cameraScript)->cameraType == CameraType::Normal; }},
    };
    // A new match for each row, so an open menu, a spent timeout or a changed camera cannot reach
    // the next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PadMatch m;
        // Checked before the context runs: without gamepad mode, rows that expect nothing to
        // happen would pass for the wrong reason.
        ASSERT_TRUE(ControllerManagerGame::usingController);
        c.context(m);
        m.Press(c.pressed);
        EXPECT_TRUE(c.result(m));
    }
}

// Which page slot the play set up for the offence came from (-1: none of the page).
int PickedSlot(PadMatch& m) {
    // Compares addresses, not contents, against the eight slots of the page now showing. The
    // lowest matching slot wins; no saved play or no formation gives -1.
    const PlayData* picked = m.mm->playManager->savedPlay;
    for (int s = 0; s < 8; ++s)
        if (picked && m.panel->formation && m.panel->formation->GetPlay(s) == picked) return s;
    return -1;
}

// The page's slots 0 to 3 belong to LB, A3, A4 and RB, slots 4 to 7 to LT, A1, A2 and RT. The
// second four work only while row two is shown, and when both rows are pressed in one frame the
// first row wins: A3 with A1 gives slot 1, not 5.
TEST(ButtonMap, PlayPicksFlipAndFormationsInThePanel) {
    PadMatch m;
    m.ToOffence();
    // The second row's first control stands for the row (made here when the panel has none).
    plat::Ref<plat::Object>& rowTwo = m.panel->playSelectButtons[0];
    // rowTwo is a reference into the panel's own list, so this assignment fills the panel's entry
    // and not just a local handle.
    if (!rowTwo) rowTwo = m.t->CreateObject("rowTwo", m.panel->playsBG.get());
    const struct {
        std::vector<PadControl> pressed;
        bool rowTwoShown;
        int slot;
    } picks[] = {
        {{PadControl::LeftBumper}, true, 0},   {{PadControl::Action3}, true, 1},
        {{PadControl::Action4}, true, 2},      {{PadControl::RightBumper}, true, 3},
        {{PadControl::LeftTrigger}, true, 4},  {{PadControl::Action1}, true, 5},
        {{PadControl::Action2}, true, 6},      {{PadControl::RightTrigger}, true, 7},
        {{PadControl::LeftTrigger}, false, -1}, {{PadControl::Action1}, false, -1},
        {{PadControl::Action3, PadControl::Action1}, true, 1},  // one frame, both rows
    };
    for (const auto& c : picks) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " row two " << c.rowTwoShown);
        // A pick can close the panel, while the rows that pick nothing may leave it open, so it is
        // reopened only when needed.
        if (!m.panel->open()) m.panel->showPlaysUI();
        rowTwo->SetActive(c.rowTwoShown);
        m.t->RunFrames(40);  // the block after reopening
        ASSERT_TRUE(m.panel->open());
        // Both traces of the previous pick are wiped. Otherwise a row expecting -1 could find the
        // play of the row before it.
        m.mm->playManager->savedPlay = nullptr;
        ControllerManagerGame::playSelectedWithCont = false;
        m.Press(c.pressed);
        EXPECT_EQ(PickedSlot(m), c.slot);
        // The flag has to follow the pick: set when a slot was taken, still clear when the press
        // chose nothing.
        EXPECT_EQ(ControllerManagerGame::playSelectedWithCont, c.slot >= 0);
    }
    // The table ends with row two shown, but this keeps the steps below independent of the order
    // of its rows.
    rowTwo->SetActive(true);

    m.panel->showPlaysUI();
    m.t->RunFrames(40);
    ASSERT_TRUE(Shown(m.panel->flipBtns));
    // The earlier state is kept because the test only cares that Back toggles it, not which way
    // the plays started out.
    const bool flipped = m.panel->playFlipped;
    m.Press({PadControl::Back});
    EXPECT_NE(m.panel->playFlipped, flipped) << "Back flips the plays";
    EXPECT_FALSE(Shown(m.gui->formationSubs)) << "and opens no substitution screen";

    // Kept so that the checks are relative: from page 7 the step right is expected at (7 + 1) % 8
    // = 0, and the step left must then lead back to 7.
    const int page = m.panel->currentFormation;
    m.pad->Next().Stick(Stick::Left, {0.6f, 0.0f});
    m.t->RunFrame();
    // The stick is centred after one frame, so the push counts as a single step and does not go on
    // repeating.
    m.pad->Next().Stick(Stick::Left, {0.0f, 0.0f});
    m.t->RunFrame();
    EXPECT_EQ(m.panel->currentFormation, (page + 1) % 8);
    // Twenty frames, a third of a second at 60 a second, outlast the 0.2 second wait between
    // steps, so the next push is not swallowed by it.
    m.t->RunFrames(20);
    m.pad->Next().Stick(Stick::Left, {-0.6f, 0.0f});
    m.t->RunFrame();
    m.pad->Next().Stick(Stick::Left, {0.0f, 0.0f});
    m.t->RunFrame();
    EXPECT_EQ(m.panel->currentFormation, page);
    m.t->RunFrames(20);
    // The limit itself: 0.6 stepped above, exactly 0.5 must not.
    m.pad->Next().Stick(Stick::Left, {0.5f, 0.0f});
    m.t->RunFrames(2);
    EXPECT_EQ(m.panel->currentFormation, page) << "half way is not beyond half way";
}

// Starts on page 5 so that three steps cross the end of the eight pages: 6, 7, then 0.
TEST(ButtonMap, HoldingTheStickStepsFormationsEveryFifthOfASecondAndWraps) {
    PadMatch m;
    m.ToOffence();
    m.panel->SelectOffFormation(5);
    m.t->RunFrames(2);
    ASSERT_EQ(m.panel->currentFormation, 5);
    m.pad->Next().Stick(Stick::Left, {1.0f, 0.0f});
    std::vector<int> pages;
    std::vector<double> times;
    // Forty frames are about 0.67 seconds, room for three steps 0.2 seconds apart even if the
    // first one comes a little late.
    for (int f = 0; f < 40; ++f) {
        const int before = m.panel->currentFormation;
        m.t->RunFrame();
        if (m.panel->currentFormation != before) {
            pages.push_back(m.panel->currentFormation);
            // Game time at the end of the frame in which the page changed, so each entry is
            // accurate to one frame at best.
            times.push_back(m.t->time.time());
        }
    }
    // Has to be an ASSERT: the lines below index the first three entries.
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(pages[0], 6);
    EXPECT_EQ(pages[1], 7);
    EXPECT_EQ(pages[2], 0) << "7 wraps to 0";
    // The tolerance is one and a half frames, 0.025 seconds, because a step can land only on a
    // frame and may come slightly early or late.
    for (size_t k = 1; k < times.size(); ++k) EXPECT_NEAR(times[k] - times[k - 1], 0.2, 1.5 / 60.0) << k;
}

// The stick still pushed from running the last play: the panel that opens under it keeps its
// page until the stick has been back in the middle.
TEST(ButtonMap, AStickHeldAsThePanelOpensStepsNoFormation) {
    PadMatch m;
    m.ToOffence();
    // The panel must be closed when the push begins; pushed under an open panel, the stick would
    // step a page at once.
    m.panel->hidePlaysUI();
    m.pad->Next().Stick(Stick::Left, {1.0f, 0.0f});
    m.t->RunFrames(2);
    m.panel->showPlaysUI();
    const int page = m.panel->currentFormation;
    // More than three step intervals of 0.2 seconds, so a stick wrongly counted as a new push
    // would have moved the page by now.
    m.t->RunFrames(40);
    ASSERT_TRUE(m.panel->open());
    EXPECT_EQ(m.panel->currentFormation, page);
    // One frame in the middle is enough to make the next push count.
    m.pad->Next().Stick(Stick::Left, {0.0f, 0.0f});
    m.t->RunFrame();
    m.pad->Next().Stick(Stick::Left, {1.0f, 0.0f});
    m.t->RunFrame();
    EXPECT_EQ(m.panel->currentFormation, (page + 1) % 8) << "pushed again, it steps";
}

// LB alone picks slot 0 and LB with RB calls a timeout, so with the panel open one press could
// mean both. The timeout has to win and use up the frame.
TEST(ButtonMap, TheTimeoutTakesTheFrameSoNoPlayIsPicked) {
    PadMatch m;
    m.ToOffence();
    ASSERT_TRUE(m.panel->open());
    // Cleared so that a null value afterwards proves no pick was made; the play that led here may
    // still be saved.
    m.mm->playManager->savedPlay = nullptr;
    const int timeouts = m.mm->userTimeouts;
    m.Press({PadControl::LeftBumper, PadControl::RightBumper});
    EXPECT_TRUE(m.mm->timeoutCalled);
    EXPECT_EQ(m.mm->userTimeouts, timeouts - 1);
    EXPECT_EQ(m.mm->playManager->savedPlay, nullptr) << "LB would have picked slot 0";
}

TEST(ButtonMap, WithThePauseWindowOverThePanelA2OnlyClosesTheWindow) {
    PadMatch m;
    m.ToOffence();
    m.gui->ShowPauseWindow();
    m.t->RunFrame();
    ASSERT_TRUE(m.panel->open());
    m.mm->playManager->savedPlay = nullptr;
    const int page = m.panel->currentFormation;
    // Two inputs in one frame, each of which the panel would answer by itself: the stick with the
    // next page, A2 with a pick. Neither may get through while the window is on top.
    m.pad->Next().Stick(Stick::Left, {1.0f, 0.0f}).Press(PadControl::Action2);
    m.t->RunFrame();
    m.pad->Next().Stick(Stick::Left, {0.0f, 0.0f}).Release(PadControl::Action2);
    m.t->RunFrame();
    EXPECT_FALSE(Shown(m.gui->pauseWindow));
    EXPECT_EQ(m.mm->playManager->savedPlay, nullptr) << "A2 is slot 6 in the panel";
    EXPECT_EQ(m.panel->currentFormation, page);
}

// Which route of the table a receiver left of the ball was given (his path holds the route's z
// and its second x step from his start), or -1.
int RouteGiven(const HotRouteScript& hot, const PlayerAI& rec) {
    // Stops before the last entry of the table, so that one is reported as -1. The first route
    // that fits wins. A route needs at least three values, since index 2 is read once the sizes
    // agree.
    for (int r = 0; r < HotRouteScript::kRoutes - 1; ++r) {
        const std::vector<int16_t>& route = hot.hotRoutes[r];
        if (rec.path.size() != route.size() || rec.path[2] != route[2]) continue;
        // The path stores the second x as a position, the route as an offset from the start. A
        // start of -12 and a second x of -7 fit a route whose value is 5. Routes of four values or
        // fewer are told apart by size and z alone.
        if (route.size() > 4 && rec.path[4] - rec.path[1] != route[4]) continue;
        return r;
    }
    return -1;
}

TEST(ButtonMap, AudiblesAndHotRoutesBeforeTheSnap) {
    PadMatch m;
    m.ToOffence();
    // One reference serves the whole test, so the scene must not be reloaded while it runs.
    HotRouteScript& hot = *MatchUIManager::Of(m.mm->matchUIManager)->hotRouteScript;
    m.panel->SelectPlay(4);
    m.t->RunFrames(120);
    // These are preconditions: slot 4 has to be a pass and the hot route button has to be up, or
    // the presses below mean something else.
    ASSERT_EQ(m.mm->playManager->playType, PlayType::Pass);
    ASSERT_TRUE(Shown(hot.hotRouteBtn));
    EXPECT_TRUE(plat::UiTest::Find(*m.t, "Hot Route Button/Pad Hint")->activeInHierarchy());

    // LB opens and closes receiver selection; the receiver buttons open a route list each.
    const struct {
        PadControl button;
        int receiver;
    } receivers[] = {{PadControl::Action3, 0}, {PadControl::Action1, 1}, {PadControl::Action2, 2},
                     {PadControl::Action4, 3}, {PadControl::RightBumper, 4}};
    // Each round ends with selection closed again, which the next one relies on: LB toggles, so a
    // round that left it open would make the next LB close it.
    for (const auto& c : receivers) {
        SCOPED_TRACE(c.receiver);
        m.Press({PadControl::LeftBumper});
        ASSERT_TRUE(hot.selectingHTRec);
        m.Press({c.button});
        EXPECT_TRUE(Shown(hot.hotRoutesHolder));
        EXPECT_EQ(hot.activeRec, c.receiver);
        m.Press({PadControl::LeftBumper});
        EXPECT_FALSE(hot.selectingHTRec);
    }

    // In the route list the sticks pick routes 0 to 5 (as positions), for the leftmost receiver.
    const struct {
        Stick stick;
        plat::Vector2 at;
        int route;
    } routes[] = {{Stick::Left, {-1, 0}, 0}, {Stick::Left, {0, 1}, 1},  {Stick::Left, {1, 0}, 2},
                  {Stick::Right, {-1, 0}, 3}, {Stick::Right, {0, 1}, 4}, {Stick::Right, {1, 0}, 5}};
    // Every round goes through LB and A3 again, because picking a route ends the selection.
    for (const auto& c : routes) {
        SCOPED_TRACE(c.route);
        m.Press({PadControl::LeftBumper});
        m.Press({PadControl::Action3});
        ASSERT_TRUE(Shown(hot.hotRoutesHolder));
        // Looked up after the list has opened, so it is the receiver that this selection offers
        // first.
        PlayerAI& rec = *hot.validRec[0];
        // RouteGiven compares x offsets without mirroring them, so it can only judge a receiver on
        // the negative side. The position comes from trans when it is set and from the object
        // itself otherwise.
        ASSERT_LT((rec.trans ? rec.trans.get() : rec.object())->position().x, 0.0f);
        m.pad->Next().Stick(c.stick, c.at);
        m.t->RunFrame();
        m.pad->Next().Stick(c.stick, {0, 0});
        m.t->RunFrame();
        EXPECT_FALSE(hot.selectingHTRec);
        EXPECT_EQ(RouteGiven(hot, rec), c.route);
    }
    // A3 in the list of a tight end: the block route.
    int te = -1;
    m.Press({PadControl::LeftBumper});
    // If several receivers were tight ends the last would be kept; the assert below accepts only
    // index 3.
    for (int k = 0; k < hot.receiverCount(); ++k)
        if (hot.validRec[k]->position == "TE") te = k;
    // A4 opens the list of receiver 3, so the press below reaches the tight end only if he stands
    // at that index.
    ASSERT_EQ(te, 3);
    PlayerAI& tightEnd = *hot.validRec[te];
    m.Press({PadControl::Action4});
    ASSERT_TRUE(Shown(hot.blockBtn));
    m.Press({PadControl::Action3});
    EXPECT_NE(tightEnd.blockType, 0);

    // A2 with the audible button shown: the panel comes back in audible mode.
    ASSERT_TRUE(Shown(MatchUIManager::Of(m.mm->matchUIManager)->audibleSelection->audibleBtn));
    // The same button means receiver 2 during selection and slot 6 in an open panel; here neither
    // is up and it calls the audible.
    m.Press({PadControl::Action2});
    EXPECT_TRUE(m.panel->audible);
    EXPECT_TRUE(Shown(m.panel->playbookBG));
}

// Two pads, one per user. The first joins in the constructor, the second here by its first press.
// Users are counted from 0 and menuPlayer from 1, so the second pad is user 1 and menu player 2.
TEST(ButtonMap, TwoPlayersMenusAndPicksBelongToWhoeverMadeThem) {
    PadMatch m(true, QuickMatchType::PlayerVsPlayer);
    plat::ScriptedDevice* two = m.t->Use<plat::InputSystem>().AddScriptedDevice("pad two");
    m.Press({PadControl::Action4}, two);
    ASSERT_TRUE(UserManager::instance->UserIsAttached(1));
    m.gui->SelectKickoff();
    // The same wait as after reopening a panel: picks are blocked for a while once it opens.
    m.t->RunFrames(40);
    PlaybookManager* p2 = PlaybookManager::Of(m.mm->playsSelectionP2);
    ASSERT_TRUE(p2->open());

    // Player two's pick leaves the pad-pick flag alone; player one's sets it.
    m.Press({PadControl::LeftBumper}, two);
    // Player two has his own panel, so slot 0 is looked up in his formation and not in player
    // one's.
    EXPECT_EQ(m.mm->playManager->savedPlay, p2->formation->GetPlay(0));
    EXPECT_FALSE(ControllerManagerGame::playSelectedWithCont);
    m.Press({PadControl::LeftBumper});
    EXPECT_TRUE(ControllerManagerGame::playSelectedWithCont);
    m.t->RunFrames(5);

    // Player one's Start over player two's pause window: it stays open, now his, picks blocked.
    m.Press({PadControl::Start}, two);
    ASSERT_TRUE(Shown(m.gui->pauseWindow));
    EXPECT_EQ(m.map->menuPlayer, 2);
    // Player two's Start may already have cleared this. Setting it again makes the check below
    // prove that player one's Start blocks picks by itself.
    m.map->allowPlaySelect = true;
    m.Press({PadControl::Start});
    EXPECT_TRUE(Shown(m.gui->pauseWindow));
    EXPECT_EQ(m.map->menuPlayer, 1);
    EXPECT_FALSE(m.map->allowPlaySelect);
    // Only the menu player's A2 closes it.
    m.Press({PadControl::Action2}, two);
    EXPECT_TRUE(Shown(m.gui->pauseWindow));
    m.Press({PadControl::Action2});
    EXPECT_FALSE(Shown(m.gui->pauseWindow));
}

TEST(ButtonMap, GamepadModeComesWithAPadNeverWithTheKeyboard) {
    PadMatch m(false);
    // The device sends nothing but keys here, so it must not count as a pad, although it is
    // created by the same call as one.
    plat::ScriptedDevice* keys = m.t->Use<plat::InputSystem>().AddScriptedDevice("keys");
    keys->Next().PressKey(plat::Key::Space).PressKey(plat::Key::Digit1).PressKey(plat::Key::LeftArrow);
    m.t->RunFrames(5);
    EXPECT_FALSE(ControllerManagerGame::usingController) << "the keyboard alone";
    EXPECT_TRUE(m.gui->audibleIcon->enabled());
    m.BeforeKickoff();
    ASSERT_FALSE(Shown(m.gui->formationSubs));

    // A pad plugged in mid-match: on the frame it joins.
    plat::ScriptedDevice* pad = m.t->Use<plat::InputSystem>().AddScriptedDevice("pad");
    // Only one frame runs before the checks, since the switch has to happen on the joining frame
    // itself.
    pad->Next().Press(PadControl::Action4);
    m.t->RunFrame();
    EXPECT_TRUE(ControllerManagerGame::usingController);
    EXPECT_FALSE(m.gui->audibleIcon->enabled()) << "the touch icons go";
    EXPECT_FALSE(m.gui->hotRouteIcon->enabled());
    EXPECT_FLOAT_EQ(m.map->formSwitchWaitTime, 0.2f);
    // Unplugged, the mode stays and the map still runs for the next pad.
    pad->Next().Release(PadControl::Action4).Detach();
    m.t->RunFrames(5);
    EXPECT_TRUE(ControllerManagerGame::usingController);
    // Stored in the fixture, because the Press below names no device and would otherwise use a
    // null pad.
    m.pad = m.t->Use<plat::InputSystem>().AddScriptedDevice("second pad");
    m.pad->Next().Press(PadControl::Action4);
    m.t->RunFrame();
    m.pad->Next().Release(PadControl::Action4);
    m.t->RunFrame();
    m.Press({PadControl::Back});
    EXPECT_TRUE(Shown(m.gui->formationSubs));
}

}  // namespace
}  // namespace kestrune
