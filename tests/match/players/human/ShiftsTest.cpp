// Pre-snap shifts of the defending human's groups, their end and their clearing at the snap,
// the shift window, the quarterback's audible reset and the blitz call.
#include <gtest/gtest.h>

#include "HumanFixture.h"

namespace kestrune {
namespace {

using plat::Key;
using plat::PadControl;
using test::Hash;

// The tests read 0 as no shift running; any other number names the shift in progress.
int ShiftOf(PlayerAI& p) { return p.anim->GetInteger(Hash("Shift")); }

class Shifts : public ::testing::Test {
protected:
    // The user's side defends here. The window is opened directly, so the tests need not wait for
    // the delay that SetAllowShifts brings.
    Shifts() {
        s.SetUpPlay(s.plays->ifo_RBLead, s.plays->fourThree_baseMan, false, false);
        s.players->allowShifts = true;
    }
    // The frame runs first so that the queued input has arrived and ended shifts are cleared
    // before UpdatePlayersShift looks at them.
    void Frame() {
        s.t->RunFrame();
        s.players->UpdatePlayersShift(s.match->IsUserOnOffense(), *s.ids);
    }
    // The pointers lead into the scene's own slots, so they are good only while the fixture lives.
    // An unknown code gives an empty list, which is why callers check the size first.
    std::vector<PlayerAI*> Group(const char* code) {
        std::vector<PlayerAI*> out;
        for (int i = 0; i < PlayersManager::kSlots; ++i)
            if (s.User(i).position == code) out.push_back(&s.User(i));
        return out;
    }
    test::HumanScene s;
};

TEST_F(Shifts, KeysShiftTheirGroupForTheirTime) {
    const struct {
        const char* name;
        Key key;
        const char* group;
        int shift;
        // Bounds for the animator speed while the shift runs, and the shift's length in seconds.
        float minSpd, maxSpd, duration;
    } cases[] = {
        {"E: backers", Key::E, "LB", 4, 0.9f, 1.0f, 0.5f}, {"Q: backers", Key::Q, "LB", 3, 0.9f, 1.0f, 0.5f},
        {"C: line", Key::C, "DL", 2, 0.9f, 1.0f, 0.5f},    {"Z: line", Key::Z, "DL", 1, 0.9f, 1.0f, 0.5f},
        {"R: backs", Key::R, "DB", 5, 1.6f, 1.7f, 1.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto group = Group(c.group);
        ASSERT_FALSE(group.empty());
        s.pad->Next().PressKey(c.key);
        Frame();
        // Taken after the frame that starts the shift, so the time measured below is the shift's
        // own.
        const double start = s.t->time.time();
        for (PlayerAI* p : group) {
            EXPECT_EQ(ShiftOf(*p), c.shift);
            EXPECT_GE(p->anim->speed, c.minSpd);
            EXPECT_LE(p->anim->speed, c.maxSpd);
        }
        // The rest of the side must stay put: a key for the backers, for example, may not move the
        // line.
        for (int i = 0; i < PlayersManager::kSlots; ++i)
            if (s.User(i).position != c.group) {
                EXPECT_EQ(ShiftOf(s.User(i)), 0) << i;
            }
        // Letting go before the wait keeps the held key from starting the shift again. The 3 s
        // limit ends the loop if the shift never does, and the time check then fails.
        s.pad->Next().ReleaseKey(c.key);
        while (ShiftOf(*group[0]) != 0 && s.t->time.time() - start < 3.0) Frame();
        EXPECT_NEAR(s.t->time.time() - start, c.duration, 0.03);
    }
}

TEST_F(Shifts, TheDeepShiftLeavesBacksNearTheLine) {
    const auto backs = Group("DB");
    ASSERT_GE(backs.size(), 2u);
    // The two backs stand on either side of the limit: 2.4 from the ball is too near and stays at
    // 0, 2.6 is deep enough and gets shift 6.
    s.Body(*backs[0])->SetPosition({-5.0f, 0.0f, s.match->ballOn + 2.4f});
    s.Body(*backs[1])->SetPosition({5.0f, 0.0f, s.match->ballOn + 2.6f});
    s.pad->Next().PressKey(Key::F);
    Frame();
    EXPECT_EQ(ShiftOf(*backs[0]), 0);
    EXPECT_EQ(ShiftOf(*backs[1]), 6);
}

TEST_F(Shifts, HoldingAction4UpReshiftsTheBacksWhenTheirShiftEnds) {
    s.JoinPad();
    const auto backs = Group("DB");
    // The button and the stick stay held for the whole test, so each new start comes from the hold
    // and not from a fresh press.
    s.pad->Next().Press(PadControl::Action4).Stick(plat::Stick::Left, {0, 1});
    int starts = 0, last = 0;
    for (int f = 0; f < 150; ++f) {  // 3 s
        // Read after the frame's routines (a shift ends there) and before the frame's input.
        s.t->RunFrame();
        // Frame() would hide the gap: a shift that ends and restarts in one frame reads 5 before
        // and after. Read here, the ending shows as 0 and the restart is seen one frame later.
        const int now = ShiftOf(*backs[0]);
        s.players->UpdatePlayersShift(false, *s.ids);
        if (now == 5 && last == 0) ++starts;
        last = now;
    }
    EXPECT_EQ(starts, 3) << "at 0, 1.2 and 2.4 s";
}

TEST(ShiftWindow, OnlyWhileTheWindowIsOpenAndTheHumanDefends) {
    const struct {
        const char* name;
        bool allow;
        bool userOnOffense;
        QuickMatchType kind;
        bool sideOneShifts, sideTwoShifts;
    } cases[] = {
        {"window closed", false, false, QuickMatchType::PlayerVsAI, false, false},
        {"player one defends", true, false, QuickMatchType::PlayerVsAI, true, false},
        {"player one defends in a coached match", true, false, QuickMatchType::CoachMode, true, false},
        {"user attacks against the computer", true, true, QuickMatchType::PlayerVsAI, false, false},
        {"user attacks against player two", true, true, QuickMatchType::PlayerVsPlayer, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::HumanScene h;
        h.record->quickMatchType = c.kind;
        // Two pads: the first is player one, the scripted one player two.
        if (c.kind == QuickMatchType::PlayerVsPlayer) {
            // The first pad joins with its own press and lets go again before the scripted pad
            // joins, so the join order fixes who is player one.
            plat::ScriptedDevice* first = h.input->AddScriptedDevice("first");
            first->Next(1).Press(PadControl::Action4);
            first->Next(2).Release(PadControl::Action4);
            h.t->RunFrames(3);
        }
        h.JoinPad();
        h.SetUpPlay(h.plays->ifo_RBLead, h.plays->fourThree_baseMan, c.userOnOffense, false);
        h.players->allowShifts = c.allow;
        // Keyboard and pad input arrive together, so the flags below show which side reacted,
        // whichever device it listens to.
        h.pad->Next().PressKey(Key::E).Press(PadControl::RightTrigger);
        h.t->RunFrame();
        h.players->UpdatePlayersShift(c.userOnOffense, *h.ids);
        // One shifting slot is enough to set a side's flag.
        bool one = false, two = false;
        for (int i = 0; i < PlayersManager::kSlots; ++i) {
            one = one || ShiftOf(h.User(i)) != 0;
            two = two || ShiftOf(h.Comp(i)) != 0;
        }
        EXPECT_EQ(one, c.sideOneShifts);
        EXPECT_EQ(two, c.sideTwoShifts);
        // The snap clears the shifting side.
        h.players->ResetShifts(c.userOnOffense);
        // Both sides are checked, so the reset must clear the shifting side and leave nothing on
        // the other.
        for (int i = 0; i < PlayersManager::kSlots; ++i) {
            EXPECT_EQ(ShiftOf(h.User(i)), 0);
            EXPECT_EQ(ShiftOf(h.Comp(i)), 0);
        }
    }
}

TEST_F(Shifts, TheShiftWindowAndTheAudibleEndAfterATenth) {
    // Closed first, because the fixture opened the window and the delayed opening could not be
    // seen otherwise.
    s.players->allowShifts = false;
    s.players->SetAllowShifts();
    PlayerAI& qb = s.Comp(5);
    qb.anim->SetInteger(Hash("Audible"), 3);
    // Both delays start in the same frame, so the two checks below hold for both: nothing has
    // changed after 4 frames (0.08 s), and after 6 (0.12 s) the tenth is over.
    s.players->ResetAudible(qb.anim.get());
    s.t->RunFrames(4);  // 0.08 s
    EXPECT_FALSE(s.players->allowShifts);
    EXPECT_EQ(qb.anim->GetInteger(Hash("Audible")), 3);
    s.t->RunFrames(2);
    EXPECT_TRUE(s.players->allowShifts);
    EXPECT_EQ(qb.anim->GetInteger(Hash("Audible")), 0);
}

TEST_F(Shifts, SixRushersMayBringTheBlitzCallFiveNever) {
    for (int rushers : {5, 6}) {
        SCOPED_TRACE(rushers);
        // The first slots get type 3, which counts as a rusher, and the rest type 1. With 5
        // rushers, slots 0 to 4 rush.
        for (int i = 0; i < PlayersManager::kSlots; ++i) s.User(i).defType = i < rushers ? 3 : 1;
        int calls = 0;
        for (int n = 0; n < 200; ++n) {
            // Silencing the source keeps a call from the round before from being counted again.
            s.source->Stop();
            s.players->CheckForBlitzers();
            if (s.Saying() == "blitz") ++calls;
        }
        if (rushers == 5) {
            EXPECT_EQ(calls, 0);
        } else {
            // More than 60 of 200 rounds is a loose bound of 30 percent, which leaves room for a
            // call that does not come each time.
            EXPECT_GT(calls, 60);
        }
    }
}

}  // namespace
}  // namespace kestrune
