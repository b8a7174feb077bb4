// Hot routes before the snap: the receivers offered, the keys, the route each pick gives on a
// pass play, the block routes, and the quarterback's signal.
#include <gtest/gtest.h>

#include <algorithm>

#include "HumanFixture.h"

namespace kestrune {
namespace {

using plat::Key;
using test::Hash;

// Changes receivers' routes before the snap and checks the resulting path, block type, buttons and
// signal. Opening the selection fills validRec from left to right; a first digit key picks a place
// in it and shows the route panel, and a second digit picks the route and closes the selection.
// The fixture tests share one scene across their rounds, so the selection must be closed again
// before a round opens it, while the path test builds a scene for each case.
class HotRoutes : public ::testing::Test {
protected:
    // Takes a play, so it does not override GoogleTest's own SetUp() and is not run automatically;
    // a test has to call it first.
    void SetUp(const PlayDataOff& off) {
        s.SetUpPlay(off, s.plays->fourThree_baseMan, true, false);
        s.match->allowSnap = false;
    }
    int Slot(const char* position, bool right) {
        int best = -1;
        for (int i = 0; i < PlayersManager::kSlots; ++i) {
            if (s.User(i).position != position) continue;
            const float x = s.Body(s.User(i))->position().x;
            if (best < 0 || (right ? x > s.Body(s.User(best))->position().x : x < s.Body(s.User(best))->position().x))
                best = i;
        }
        return best;
    }
    // Opens selection, picks `receiver`'s button by its key, then route key `route` (1..7).
    void Pick(PlayerAI& receiver, int routeKey) {
        HotRouteScript& h = *s.hot;
        // The call is a toggle: made while the selection is open, it would close it.
        if (!h.selectingHTRec) h.ToggleRecSelect();
        int button = -1;
        // A button number is the place in the sorted list, not the player's slot, so it has to be
        // looked up.
        for (int k = 0; k < HotRouteScript::kReceivers; ++k)
            if (h.validRec[k].get() == &receiver) button = k;
        ASSERT_GE(button, 0);
        // Digit keys have consecutive codes: button 0 is Digit1 and button 4 is Digit5. Route keys
        // count from 1, hence the -1 below, which makes route 7 Digit7.
        Press(static_cast<Key>(static_cast<int>(Key::Digit1) + button));
        ASSERT_TRUE(h.hotRoutesHolder->activeSelf());
        Press(static_cast<Key>(static_cast<int>(Key::Digit1) + routeKey - 1));
    }
    void Press(Key k) {
        s.pad->Next().PressKey(k);
        s.t->RunFrame();
        // Down for one frame and up for the next, so that the same digit can follow at once as a
        // new press, as when receiver 1 is given route 1.
        s.pad->Next().ReleaseKey(k);
        s.t->RunFrame();
    }
    test::HumanScene s;
};

TEST_F(HotRoutes, AtMostFiveReceiversSortedLeftToRightAndOnlyFilledPlacesShown) {
    SetUp(s.plays->ifo_PAIns);
    HotRouteScript& h = *s.hot;
    const struct {
        const char* name;
        int eligible;  // how many of the offence are made receivers
    } cases[] = {{"three", 3}, {"five", 5}, {"more than five", 8}, {"three again", 3}};
    // The last row follows one with eight receivers, so it shows that places 4 and 5 are emptied
    // again and not left over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int made = 0;
        for (int i = 0; i < PlayersManager::kSlots; ++i) {
            PlayerAI& p = s.User(i);
            // Rewrites the whole line-up: slot 5 and everyone past the wanted number become OL, so
            // none of the play's own receivers is counted. The counter moves only when a receiver
            // is made; three gives TE, WR, TE.
            p.position = (i != 5 && made < c.eligible) ? (made++ % 2 ? "WR" : "TE") : "OL";
        }
        h.ToggleRecSelect();
        ASSERT_TRUE(h.selectingHTRec);
        const int n = std::min(c.eligible, 5);
        EXPECT_EQ(h.receiverCount(), n);
        for (int k = 0; k < HotRouteScript::kReceivers; ++k) {
            // Full places are packed at the front: with three receivers, places 0 to 2 are shown
            // and filled, the rest hidden and null.
            EXPECT_EQ(h.selectRecBtns[k]->activeSelf(), k < n) << k;
            EXPECT_EQ(static_cast<bool>(h.validRec[k]), k < n) << k;
        }
        for (int k = 1; k < n; ++k)
            EXPECT_LE(s.Body(*h.validRec[k - 1])->position().x, s.Body(*h.validRec[k])->position().x);
        // A key of an empty place opens nothing.
        if (n < 5) {
            // Digit5 is place 4, which is empty in the rows with three receivers.
            Press(Key::Digit5);
            EXPECT_FALSE(h.hotRoutesHolder->activeSelf());
        }
        h.ToggleRecSelect();
        EXPECT_FALSE(h.selectingHTRec);
    }
}

TEST(HotRoutePicks, APickChangesTheReceiversPathOnAPassPlayOnly) {
    const struct {
        const char* name;
        bool pass;
        bool right;
        int routeKey;
        bool towardMiddle;
    } cases[] = {
        {"left receiver, first label (OUT): toward the sideline", true, false, 1, false},
        {"right receiver, first label (IN): toward the middle", true, true, 1, true},
        {"left receiver, third label (IN): toward the middle", true, false, 3, true},
        {"right receiver, third label (OUT): toward the sideline", true, true, 3, false},
        {"run play: only the signal", false, true, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, since a pick overwrites the path and may leave the signal
        // running.
        test::HumanScene h;
        h.SetUpPlay(c.pass ? h.plays->ifo_PAIns : h.plays->ifo_RBLead, h.plays->fourThree_baseMan, true, false);
        int slot = -1;
        for (int i = 0; i < PlayersManager::kSlots; ++i) {
            if (h.User(i).position != "WR") continue;
            const float x = h.Body(h.User(i))->position().x;
            // Finds the widest WR on the wanted side: the largest x for the right, the smallest
            // for the left.
            if (slot < 0 || (c.right ? x > h.Body(h.User(slot))->position().x : x < h.Body(h.User(slot))->position().x))
                slot = i;
        }
        ASSERT_GE(slot, 0);
        PlayerAI& rec = h.User(slot);
        // The middle is x = 0; the comparison of distances further down depends on him starting on
        // the expected side.
        ASSERT_EQ(h.Body(rec)->position().x > 0.0f, c.right);
        // A copy, because the pick writes into the receiver's own path.
        const std::vector<int16_t> before = rec.path;
        h.hot->ToggleRecSelect();
        int button = -1;
        for (int k = 0; k < HotRouteScript::kReceivers; ++k)
            if (h.hot->validRec[k].get() == &rec) button = k;
        ASSERT_GE(button, 0);
        h.hot->ShowRoutesOnRec(button);
        // Labels swap with the side while the keys stay put: key 1 is OUT on the left and IN on
        // the right, and key 3 the reverse.
        EXPECT_EQ(h.hot->hotRouteTextBoxes[0]->text, c.right ? "IN" : "OUT");
        EXPECT_FALSE(h.hot->blockBtn->activeSelf()) << "no BLOCK for a wide receiver";
        h.pad->Next().PressKey(Key::Digit7);
        h.t->RunFrame();
        EXPECT_TRUE(h.hot->hotRoutesHolder->activeSelf()) << "key 7 does nothing for him";
        // Key 7 goes up in the same input step in which the real route key goes down.
        h.pad->Next().ReleaseKey(Key::Digit7).PressKey(static_cast<Key>(static_cast<int>(Key::Digit1) + c.routeKey - 1));
        h.t->RunFrame();
        // These three hold on a run play too; there the path alone stays as it was.
        EXPECT_FALSE(h.hot->selectingHTRec);
        EXPECT_TRUE(h.match->allowSnap);
        EXPECT_NE(h.User(5).anim->GetInteger(Hash("Audible")), 0) << "the quarterback signals";
        if (!c.pass) {
            EXPECT_EQ(rec.path, before);
            continue;
        }
        ASSERT_GE(rec.path.size(), 7u);
        const float startX = h.Body(rec)->position().x;
        // Path positions are in half units measured from the ball's hash: an entry of -12 with the
        // hash at 0 is x = -6. For a man starting at -10 that is toward the middle, since 6 is
        // less than 10.
        const float legX = rec.path[4] * 0.5f + h.match->ballOnHash;
        EXPECT_EQ(std::fabs(legX) < std::fabs(startX), c.towardMiddle) << legX << " from " << startX;
        // Entries 3 and 6 are the speeds of two successive legs, so a 1 in the table arrives here
        // as 0.
        EXPECT_EQ(rec.path[3], 0) << "speeds one lower than the table";
        EXPECT_EQ(rec.path[6], 0);
        // The signal ends a tenth of a second later.
        h.t->RunFrames(10);
        EXPECT_EQ(h.User(5).anim->GetInteger(Hash("Audible")), 0);
    }
}

TEST_F(HotRoutes, BlockRoutesForATightEndAndABack) {
    SetUp(s.plays->ifo_PAIns);
    const struct {
        const char* position;
        std::vector<int16_t> route;  // what the receiver is given before decoding
        int blockType;
    } cases[] = {{"TE", {3, 2, -4, 0}, 3}, {"RB", {1, 1, -4, -1}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        int slot = -1;
        for (int i = 0; i < PlayersManager::kSlots; ++i)
            if (s.User(i).position == c.position) slot = i;
        ASSERT_GE(slot, 0);
        PlayerAI& rec = s.User(slot);
        // The first round's pick has closed the selection, so Pick opens it anew for the second.
        Pick(rec, 7);
        EXPECT_EQ(rec.blockType, c.blockType);
        // The tight end must get 3, -4 and 0 in entries 0, 2 and 3, the back 1, -4 and -1. Entry 1
        // is not compared.
        EXPECT_EQ(rec.path[0], c.route[0]);
        EXPECT_EQ(rec.path[2], c.route[2]);
        EXPECT_EQ(rec.path[3], c.route[3]);
    }
}

}  // namespace
}  // namespace kestrune
