// A human steering his player: direction, the pre-snap hold and neutral zone, the sprint budget,
// and the carrier's side-steps, burst and dive by keys, pad, wheel and swipes.
#include <gtest/gtest.h>

#include <cmath>

#include "HumanFixture.h"

namespace kestrune {
namespace {

using plat::Key;
using plat::PadControl;
using test::Hash;

// The lowest matching slot wins. With no match the result is -1, which must not be used as an
// index.
int SlotOf(test::HumanScene& s, const char* position) {
    for (int i = 0; i < PlayersManager::kSlots; ++i)
        if (s.User(i).position == position) return i;
    return -1;
}

// Compares the full path on layer 0, so a state called Locomotion elsewhere would not count.
bool InLocomotion(const PlayerAI& p) {
    return p.anim->GetCurrentStateInfo(0).fullPathHash == Hash("Base Layer.Locomotion");
}

// One frame of the match loop's human steps for player one.
void Frame(test::HumanScene& s, bool userOnOffense = true) {
    // Input has to arrive before the play reacts to it, and the move comes last so that it uses
    // this frame's decisions. Before the snap only the move runs.
    s.t->RunFrame();
    if (s.play->playActive) s.players->UpdatePlayersForInput(userOnOffense, s.match->playTimer);
    s.players->MovePlayer1();
}

TEST(Steering, TheStickAndTheKeysMoveTheControlledPlayer) {
    const struct {
        const char* name;
        bool pad;
        Key key;
        plat::Vector2 stick;
        // A zero means that the axis is not checked, since a player may drift a little sideways
        // while he runs.
        float dx, dz;  // sign of the expected move
    } cases[] = {
        {"keyboard right (D)", false, Key::D, {}, 1, 0},
        {"keyboard up the field (up arrow)", false, Key::UpArrow, {}, 0, 1},
        {"pad stick left", true, Key::None, {-1, 0}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::HumanScene s;
        if (c.pad) s.JoinPad();
        s.SetUpPlay(s.plays->ifo_RBLead, s.plays->fourThree_baseMan, false, false);
        s.players->SetUserPlayer(8);  // at the set-up, as the match does: a steered back does not backpedal
        s.Snap();
        PlayerAI& p = s.User(8);
        // Taken after the snap, so only the steered run counts as movement.
        const plat::Vector3 start = s.Body(p)->position();
        if (c.pad) s.pad->Next().Stick(plat::Stick::Left, c.stick);
        else s.pad->Next().PressKey(c.key);
        // 60 frames are 1.2 s, time enough to get past the 1 unit asked for below.
        for (int f = 0; f < 60; ++f) Frame(s, false);
        const plat::Vector3 moved = s.Body(p)->position() - start;
        if (c.dx != 0) {
            // Multiplying by the sign lets one test serve both directions: for stick left, a move
            // of -3 becomes 3 and passes.
            EXPECT_GT(moved.x * c.dx, 1.0f);
        }
        if (c.dz != 0) {
            EXPECT_GT(moved.z * c.dz, 1.0f);
        }
        // The two negations cancel out: a device must be attached in the pad case and none in the
        // keyboard cases.
        EXPECT_FALSE(s.users->UserIsAttached(0) != c.pad);
    }
}

TEST(Steering, BeforeTheSnapADefenderHoldsAndStaysOutOfTheNeutralZone) {
    test::HumanScene s;
    s.JoinPad();
    s.SetUpPlay(s.plays->ifo_RBLead, s.plays->fourThree_baseMan, false, false);
    s.players->SetUserPlayer(5);
    PlayerAI& p = s.User(5);
    plat::Object* body = s.Body(p);
    // The defence stands at larger z than the ball, so a stick of {0, -1} steers toward the
    // offence.
    const float line = s.match->ballOn;
    const struct {
        const char* name;
        float z;
        plat::Vector2 stick;
        PadControl hold;
        bool holding;
        // The position is checked after a single frame. An allowed move therefore leaves z as it
        // was and shows only in the speed and the target.
        float zAfter;
        bool speedZero;
        bool facesOffence;
    } cases[] = {
        {"inside the neutral zone: put back", line + 0.5f, {}, PadControl::Action1, false, line + 0.9f, true, false},
        {"toward the offence near the line: refused", line + 1.0f, {0, -1}, PadControl::Action1, false, line + 1.0f,
         true, true},
        {"toward the offence farther back: allowed", line + 3.0f, {0, -1}, PadControl::Action1, false, line + 3.0f,
         false, false},
        {"Action1 held: still", line + 3.0f, {1, 0}, PadControl::Action1, true, line + 3.0f, true, false},
        {"Action4 held: still", line + 3.0f, {1, 0}, PadControl::Action4, true, line + 3.0f, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        body->SetPosition({0.0f, 0.0f, c.z});
        // He starts turned sideways, with a forward z of 0, so the facing check passes only if the
        // refused move really turned him round.
        body->SetRotation(plat::Quaternion::Euler(0, 90, 0));
        // The target starts on the body, so a target nearer the offence can only come from this
        // case's steering.
        p.target = body->position();
        s.pad->Next().Stick(plat::Stick::Left, c.stick);
        if (c.holding) s.pad->Next().Press(c.hold);
        s.t->RunFrame();
        s.players->MovePlayer1();
        EXPECT_NEAR(body->position().z, c.zAfter, 1e-4);
        // Compared as two booleans, so the speed must be zero in the held and refused cases and
        // above or below it in the allowed one.
        EXPECT_EQ(p.anim->GetFloat(Hash("Speed")) == 0.0f, c.speedZero);
        if (c.facesOffence) {
            EXPECT_LT(body->forward().z, -0.99f);
        }
        if (!c.speedZero) {
            EXPECT_LT(p.target.z, body->position().z) << "steered toward the offence";
        }
        // Button and stick are let go and a frame is run, so that this case's input does not reach
        // the next.
        s.pad->Next().Release(c.hold).Stick(plat::Stick::Left, {});
        s.t->RunFrame();
    }
}

TEST(Steering, SprintStopsAfterSixtyFramesOfAPlay) {
    test::HumanScene s;
    s.SetUpPlay(s.plays->ifo_RBLead, s.plays->fourThree_baseMan, true, false);
    s.Snap();
    const int rb = SlotOf(s, "RB");
    // Without this check a missing back would lead to a read at slot -1.
    ASSERT_GE(rb, 0);
    s.players->SetUserPlayer(rb);
    // Both keys stay down for the whole loop, so the sprint can end only because the budget is
    // used up.
    s.pad->Next().PressKey(Key::UpArrow).PressKey(Key::Space);
    int sprinted = 0;
    // 120 frames are twice the budget. Counting exactly 60 shows that the sprint neither stops
    // early nor comes back while the key is held.
    for (int f = 0; f < 120; ++f) {
        Frame(s);
        if (s.User(rb).isSprinting) ++sprinted;
    }
    EXPECT_EQ(sprinted, 60);
    EXPECT_EQ(s.User(rb).sprint, 0);
    // The wish to sprint outlasts the budget: the flag stays set while the count is 0.
    EXPECT_TRUE(s.players->userSprint);
}

// The carrier runs (in the running state) before each move.
struct CarrierRig {
    // The pad joins before the set-up. On the pass play the carrier is slot 5, who still has the
    // ball; on the run it is the back.
    explicit CarrierRig(bool facingBack, bool passPlayBeforeThrow = false) {
        s.JoinPad();
        const PlayDataOff& off = passPlayBeforeThrow ? s.plays->ifo_PAIns : s.plays->ifo_RBLead;
        s.SetUpPlay(off, s.plays->fourThree_baseMan, true, false);
        s.Snap();
        slot = passPlayBeforeThrow ? 5 : SlotOf(s, "RB");
        PlayerAI& c = s.User(slot);
        s.players->SetUserPlayer(slot);
        // The ball is handed over by hand, without playing the exchange. The three fields describe
        // one player and must change together.
        s.players->ballHolder = c.object();
        s.players->ballHolderScript = &c;
        s.players->ballHolderAnim = c.anim;
        // The stick stays held after the 20 frames (0.4 s), so he is still running when a test
        // adds its move, unless it centres the stick.
        s.pad->Next().Stick(plat::Stick::Left, {0.0f, facingBack ? -1.0f : 1.0f});
        for (int f = 0; f < 20; ++f) Frame(s);
    }
    PlayerAI& Carrier() { return s.User(slot); }
    int Action() { return Carrier().anim->GetInteger(Hash("RunnerAction")); }
    test::HumanScene s;
    int slot = 0;
};

TEST(Steering, TheCarriersMovesSetAndResetTheRunnerAction) {
    enum Input { KeyQ, KeyE, KeyR, WheelDown, WheelUp, PadLB, PadRB, PadA2, PadA3, PadA2Standing, KeyRStanding };
    const struct {
        const char* name;
        Input input;
        bool facingBack;
        // The runner action: 1 is a step left, 2 right, 3 the burst, 4 the dive, and 0 no move.
        // Left and right are as the user sees them, so they swap when the carrier faces back.
        int action;
        float resetAfter;
    } cases[] = {
        {"Q side-steps left", KeyQ, false, 1, 0.2f},
        {"Q facing back is mirrored", KeyQ, true, 2, 0.2f},
        {"E side-steps right", KeyE, false, 2, 0.2f},
        {"E facing back is mirrored", KeyE, true, 1, 0.2f},
        {"left bumper", PadLB, false, 1, 0.2f},
        {"right bumper", PadRB, false, 2, 0.2f},
        {"R bursts", KeyR, false, 3, 0.5f},
        {"wheel down bursts", WheelDown, false, 3, 0.5f},
        {"Action2 while running bursts", PadA2, false, 3, 0.5f},
        {"Action2 standing does nothing", PadA2Standing, false, 0, 0.0f},
        {"R standing still bursts", KeyRStanding, false, 3, 0.5f},
        {"wheel up dives", WheelUp, false, 4, 1.6f},
        {"Action3 while running dives", PadA3, false, 4, 1.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CarrierRig r(c.facingBack);
        ASSERT_TRUE(InLocomotion(r.Carrier()));
        // Makes sure that the rig turned him as asked; otherwise the mirrored cases would test the
        // plain ones again.
        ASSERT_EQ(r.Carrier().object()->forward().z < -0.25f, c.facingBack);
        auto next = r.s.pad->Next();
        switch (c.input) {
            case KeyQ: next.PressKey(Key::Q); break;
            case KeyE: next.PressKey(Key::E); break;
            case KeyR: next.PressKey(Key::R); break;
            // Centring the stick in the same step as the press means the frame sees the key
            // without any steering. R still bursts then, while Action2 does not.
            case KeyRStanding: next.PressKey(Key::R).Stick(plat::Stick::Left, {}); break;
            case PadLB: next.Press(PadControl::LeftBumper); break;
            case PadRB: next.Press(PadControl::RightBumper); break;
            case PadA2: next.Press(PadControl::Action2); break;
            case PadA2Standing: next.Press(PadControl::Action2).Stick(plat::Stick::Left, {}); break;
            case PadA3: next.Press(PadControl::Action3); break;
            // The wheel belongs to the shared pointer, not to the scripted pad.
            case WheelDown: r.s.input->pointer().AddScroll({0, -1}); break;
            case WheelUp: r.s.input->pointer().AddScroll({0, 1}); break;
        }
        Frame(r.s);
        EXPECT_EQ(r.Action(), c.action);
        if (c.action == 4) {
            EXPECT_TRUE(r.Carrier().isDiving);
            // A dive also moves the ball to the carrier's left hand.
            EXPECT_EQ(r.s.ball->Transform()->parent(), r.Carrier().leftHandFinger.get());
        }
        // Where no move started there is nothing to block or to time.
        if (c.action == 0) continue;
        // No second move while one runs.
        r.s.pad->Next().PressKey(c.action == 1 ? Key::E : Key::Q);
        Frame(r.s);
        EXPECT_EQ(r.Action(), c.action);
        // The clock starts a frame after the move did, so a 0.2 s step measures about 0.18 s. The
        // tolerance of 0.05 covers that.
        const double start = r.s.t->time.time();
        while (r.Action() != 0 && r.s.t->time.time() - start < 3.0) Frame(r.s);
        EXPECT_NEAR(r.s.t->time.time() - start, c.resetAfter, 0.05);
    }
}

TEST(Steering, SwipesGivePlayerOnesCarrierTheSameMoves) {
    const struct {
        const char* name;
        // A pointer to a member function lets each row name the swipe to post.
        void (ControllerNotificationCenter::*post)();
        bool facingBack;
        int action;
    } cases[] = {
        {"right", &ControllerNotificationCenter::PostSwipeRightNoification, false, 2},
        {"right facing back", &ControllerNotificationCenter::PostSwipeRightNoification, true, 1},
        {"left", &ControllerNotificationCenter::PostSwipeLeftNoification, false, 1},
        {"left facing back", &ControllerNotificationCenter::PostSwipeLeftNoification, true, 2},
        {"down bursts", &ControllerNotificationCenter::PostSwipeDownNoification, false, 3},
        {"up dives", &ControllerNotificationCenter::PostSwipeUpNoification, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CarrierRig r(c.facingBack);
        (r.s.centre->*c.post)();
        // No frame runs after the post, so the swipe must take effect within the call itself.
        EXPECT_EQ(r.Action(), c.action);
    }
}

TEST(Steering, APassersMovesWaitForTheThrow) {
    CarrierRig r(false, true);
    // The refusals below mean something only on a pass play.
    ASSERT_EQ(r.s.play->playType, PlayType::Pass);
    r.s.pad->Next().PressKey(Key::Q).PressKey(Key::Space);
    Frame(r.s);
    EXPECT_EQ(r.Action(), 0);
    // Swipes reach the carrier by another path than the keys, so their refusal is checked
    // separately.
    r.s.centre->PostSwipeUpNoification();
    EXPECT_EQ(r.Action(), 0);
    EXPECT_FALSE(r.Carrier().isSprinting);
    // Once the play has become a run the same keys work.
    r.s.players->convergeOnBall = true;
    // Q is still down from the refused try. It is released for a frame so that the next press is a
    // new one.
    r.s.pad->Next().ReleaseKey(Key::Q);
    Frame(r.s);
    r.s.pad->Next().PressKey(Key::Q);
    Frame(r.s);
    EXPECT_EQ(r.Action(), 1);
}

}  // namespace
}  // namespace kestrune
