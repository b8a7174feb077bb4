// A human quarterback's input during a live pass play: receiver keys and buttons, the aimed
// throw by trigger and touch, the bullet pass let go early, the sprint buttons and the touch
// that aims the pass circle.
#include <gtest/gtest.h>

#include "HumanFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace kestrune {
namespace {

using plat::Key;
using plat::PadControl;

// Feeds keys, pad controls and touches to a live pass play and checks the flags they set on the
// players manager. Keys and pad go through Frame, which lets the engine take in the device state
// and then has the manager read it; touches are posted to the notification centre and act at once,
// without a frame. The throw's middle state, throwStarted and bulletPass, is set by hand so that
// just the reaction to a release is tested. usingController and playSelectedWithCont are static,
// so a test that sets one puts it back to false.
class PassInput : public ::testing::Test {
protected:
    PassInput() {
        s.SetUpPlay(s.plays->ifo_PAIns, s.plays->fourThree_baseMan, true, false);
        s.Snap();
        // An EXPECT, because GoogleTest's ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_EQ(s.play->playType, PlayType::Pass);
        // Buttons 0 to 2 hold receivers; 3 and 4 have nobody.
        for (int k = 0; k < 3; ++k) s.ui->receiverButtons[k]->assignedRec = &s.User(6 + k);
        // Hands the quarterback the ball without waiting for the snap to fly. Object and script
        // are two separate references and must name the same player.
        s.players->ballHolder = s.User(5).object();
        s.players->ballHolderScript = &s.User(5);
    }
    void Frame(int playTimer, bool userOnOffense = true) {
        // The frame comes first: input queued on the pad is not visible to the manager until the
        // engine has run it. The play timer is passed in and not counted, so a case can sit
        // exactly on a limit such as 20 or 21.
        s.t->RunFrame();
        s.players->UpdatePlayersForInput(userOnOffense, playTimer);
    }
    test::HumanScene s;
};

TEST_F(PassInput, ReceiverKeysAskForAButtonPass) {
    s.match->buttonPassing = true;
    const struct {
        const char* name;
        std::vector<Key> held;
        int playTimer;
        bool asked;
        // In the rows that ask nothing, 0 is simply the value set before the input, so it shows
        // that the index was left alone.
        int button;
    } cases[] = {
        {"before step 21 nothing counts", {Key::Digit2}, 20, false, 0},
        {"key 2 asks for button 1", {Key::Digit2}, 21, true, 1},
        {"the earlier button wins", {Key::Digit3, Key::Digit1}, 30, true, 0},
        {"a button without a receiver asks nothing", {Key::Digit4}, 30, false, 0},
        {"the fifth neither", {Key::Digit5}, 30, false, 0},
        {"an empty button does not hide a full one", {Key::Digit4, Key::Digit3}, 30, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one scene, and a request from the row before would otherwise pass for a
        // new one.
        s.players->mouseDown = false;
        s.players->recButtonIndex = 0;
        // Kept in a variable so that the keys of a row go down in the same step. With 3 and 1
        // held, button 0 wins whatever the order; with 4 and 3 held, button 3 is empty and button
        // 2 is taken.
        auto next = s.pad->Next();
        for (Key k : c.held) next.PressKey(k);
        Frame(c.playTimer);
        EXPECT_EQ(s.players->mouseDown, c.asked);
        EXPECT_EQ(s.players->recButtonIndex, c.button);
        auto up = s.pad->Next();
        for (Key k : c.held) up.ReleaseKey(k);
        Frame(c.playTimer);
    }
}

TEST_F(PassInput, LettingGoBeforeTheReleaseMakesALoftedPass) {
    const struct {
        const char* name;
        bool pad;
        bool releaseEarly;
    } cases[] = {{"key held", false, false}, {"key let go", false, true},
                 {"pad button held", true, false}, {"pad button let go", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::HumanScene& h = s;
        h.match->buttonPassing = true;
        ControllerManagerGame::usingController = c.pad;
        // The pad stays joined for the rest of the test, so the fourth row must not join it again.
        if (c.pad && !h.users->UserIsAttached(0)) h.JoinPad();
        h.players->throwStarted = true;
        h.players->bulletPass = true;
        // Button 1 answers to Digit2 on the keyboard and to Action1 on the pad; letting go of that
        // control is what turns the pass lofted.
        h.players->recButtonIndex = 1;
        if (c.pad) h.pad->Next().Press(PadControl::Action1);
        else h.pad->Next().PressKey(Key::Digit2);
        Frame(30);
        // Still a bullet while the control is down; the next frame, with or without the release,
        // decides.
        EXPECT_TRUE(h.players->bulletPass);
        if (c.releaseEarly) {
            if (c.pad) h.pad->Next().Release(PadControl::Action1);
            else h.pad->Next().ReleaseKey(Key::Digit2);
        }
        Frame(31);
        EXPECT_EQ(h.players->bulletPass, !c.releaseEarly);
        // Lets go of both controls whichever the row used, so the next one starts with nothing
        // held.
        h.pad->Next().Release(PadControl::Action1).ReleaseKey(Key::Digit2);
        Frame(32);
        ControllerManagerGame::usingController = false;
    }
}

TEST_F(PassInput, PadPlayTriggerAndTouchThrows) {
    s.JoinPad();
    ControllerManagerGame::usingController = true;
    PlayersManager& pm = *s.players;
    // A trigger throw turns lofted on the trigger's release.
    s.pad->Next().Press(PadControl::RightTrigger);
    Frame(30);
    EXPECT_TRUE(pm.mouseDown);
    // mouseToThrow records what began the throw: false for the trigger, true for a touch. A
    // release counts only when it comes from the same source, which is why the touch release below
    // changes nothing.
    EXPECT_FALSE(pm.mouseToThrow);
    pm.throwStarted = true;
    pm.bulletPass = true;
    s.centre->PostInputUpNoification({10, 10});
    EXPECT_TRUE(pm.bulletPass) << "a touch release does not end a trigger throw";
    s.pad->Next().Release(PadControl::RightTrigger);
    Frame(31);
    EXPECT_FALSE(pm.bulletPass);
    // A touch throw turns lofted on the touch's release.
    pm.mouseDown = false;
    pm.throwStarted = false;
    s.centre->PostInputDownNoification({10, 10});
    EXPECT_TRUE(pm.mouseDown);
    EXPECT_TRUE(pm.mouseToThrow);
    pm.throwStarted = true;
    pm.bulletPass = true;
    s.centre->PostInputUpNoification({10, 10});
    EXPECT_FALSE(pm.bulletPass);
    // Player one's sprint follows Action1 in pad play.
    s.pad->Next().Press(PadControl::Action1);
    Frame(32);
    // In pad play Action1 is the sprint; in keyboard play, tested below, it is Space.
    EXPECT_TRUE(pm.userSprint);
    ControllerManagerGame::usingController = false;
}

TEST_F(PassInput, KeyboardAndTouchPlay) {
    PlayersManager& pm = *s.players;
    s.centre->PostInputDownNoification({10, 10});
    EXPECT_TRUE(pm.mouseDown);
    pm.throwStarted = true;
    pm.bulletPass = true;
    s.centre->PostInputUpNoification({10, 10});
    EXPECT_FALSE(pm.bulletPass);
    s.pad->Next().PressKey(Key::Space);
    Frame(30);
    EXPECT_TRUE(pm.userSprint);
    // With button passing a touch asks for no throw.
    s.match->buttonPassing = true;
    pm.mouseDown = false;
    s.centre->PostInputDownNoification({10, 10});
    EXPECT_FALSE(pm.mouseDown);
}

TEST_F(PassInput, ATouchAimsThePassCircle) {
    s.t->Use<plat::Screen>().SetResolution(1280, 720, false);
    plat::Object* camObject = s.t->CreateObject("Main Camera");
    // The camera is never handed to the manager, so it must carry the main tag to be found.
    camObject->tag = plat::Camera::kMainTag;
    auto* cam = camObject->AddComponent<plat::Camera>();
    // 15 up and 10 behind the line, looking down at a point 10 beyond it, so a ray through the
    // touch meets the ground.
    camObject->SetPosition({0.0f, 15.0f, s.match->ballOn - 10.0f});
    camObject->LookAt({0.0f, 0.0f, s.match->ballOn + 10.0f});
    s.t->RunFrame();
    plat::Object* circle = s.players->passCircle.get();
    const struct {
        const char* name;
        bool thrown;
        bool pickedWithPad;
        bool moves;
    } cases[] = {{"aims", false, false, true}, {"not after the throw", true, false, false},
                 {"not on a play picked with the pad", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        circle->SetPosition({0.0f, 0.15f, 0.0f});
        s.players->ballThrown = c.thrown;
        ControllerManagerGame::playSelectedWithCont = c.pickedWithPad;
        // Right of the screen's centre at 640, so the aimed spot must have a positive x.
        const plat::Vector2 touch{900.0f, 400.0f};
        s.centre->PostInputDownNoification(touch);
        const plat::Ray ray = cam->ScreenPointToRay(touch);
        // Solves for height 0 along the ray: from a height of 15 with a downward slope of -0.5,
        // the distance is 30.
        const plat::Vector3 ground = ray.GetPoint(-ray.origin.y / ray.direction.y);
        if (c.moves) {
            EXPECT_NEAR(circle->position().x, ground.x, 1e-3);
            EXPECT_NEAR(circle->position().z, ground.z, 1e-3);
            // The circle follows the ground point in x and z but keeps its own height.
            EXPECT_FLOAT_EQ(circle->position().y, 0.15f);
            EXPECT_GT(circle->position().x, 0.0f);
        } else {
            // Exact equality is right here, because the circle must not have been written to at
            // all.
            EXPECT_EQ(circle->position(), (plat::Vector3{0.0f, 0.15f, 0.0f}));
        }
    }
    ControllerManagerGame::playSelectedWithCont = false;
}

TEST_F(PassInput, PlayerTwoPadInputOnlyInAPlayerAgainstPlayerMatch) {
    ControllerManagerGame::usingController = true;
    s.match->buttonPassingP2 = true;
    for (QuickMatchType kind : {QuickMatchType::PlayerVsAI, QuickMatchType::PlayerVsPlayer}) {
        SCOPED_TRACE(static_cast<int>(kind));
        s.record->quickMatchType = kind;
        // Player two's user is the scripted pad once a first pad has joined.
        plat::ScriptedDevice* first = s.input->AddScriptedDevice("first");
        first->Next(1).Press(PadControl::Action4);
        first->Next(2).Release(PadControl::Action4);
        s.t->RunFrames(3);
        s.JoinPad();
        ASSERT_NE(s.users->GetUser(1), nullptr);
        s.players->mouseDown = false;
        s.players->userSprintP2 = false;
        // One press does two things for player two: it asks for a pass by button, as
        // buttonPassingP2 is on, and it sprints. Against the computer the same press from the same
        // joined user must do neither.
        s.pad->Next().Press(PadControl::Action1);
        // With false for userOnOffense, player two's side has the ball.
        Frame(30, false);
        const bool pvp = kind == QuickMatchType::PlayerVsPlayer;
        EXPECT_EQ(s.players->mouseDown, pvp);
        EXPECT_EQ(s.players->userSprintP2, pvp);
        // Released before the next kind of match, so that its press is a new one.
        s.pad->Next().Release(PadControl::Action1);
        Frame(31, false);
    }
    s.record->quickMatchType = QuickMatchType::PlayerVsAI;
    ControllerManagerGame::usingController = false;
}

}  // namespace
}  // namespace kestrune
