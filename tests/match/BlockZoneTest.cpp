/*
 * Checks how a block zone hands out its slots: a player gets the best free one within reach, which
 * is then marked as filled. The fixture builds one zone with movable slots, and the tests place
 * them, ask for positions and compare the marks. Marks last until FreeAllSlots, so it has to run
 * before each new set-up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MatchFixture.h"
#include "match/BlockZoneScript.h"

using namespace kestrune;

namespace {

class BlockSlots : public test::MatchFixture {
protected:
    BlockSlots() {
        zone = t->CreateObject("BlockZone")->AddComponent<BlockZoneScript>();
        for (int i = 0; i < BlockZoneScript::kSlots; ++i)
            zone->blockPos[static_cast<size_t>(i)] = t->CreateObject("slot", zone->object());
        t->RunFrame();
    }
    void Place(int slot, plat::Vector3 at) { zone->blockPos[static_cast<size_t>(slot)]->SetPosition(at); }
    BlockZoneScript* zone = nullptr;
};

// In the tie row slots 2 and 3 both lie 4 away, on opposite sides, and 2 is expected. Slots put at
// 90 are out of the running, since a slot has to be under 50.
TEST_F(BlockSlots, BestFreeSlotWinsTiesGoLow) {
    const struct {
        const char* name;
        std::vector<plat::Vector3> slots;
        std::vector<int> taken;
        bool turnover;
        plat::Vector3 player;
        int slot;
        // False in one row: on a turnover, far from slot 0, the answer is 0 but no slot is taken.
        bool marked;
    } cases[] = {
        {"equal distance, 2 and 3", {{0, 0, 90}, {0, 0, 90}, {4, 0, 0}, {-4, 0, 0}, {0, 0, 90}, {0, 0, 90}, {0, 0, 90}},
         {}, false, {0, 0, 0}, 2, true},
        {"index weight beats a closer slot", {{0, 0, 90}, {0, 0, 90}, {0, 0, 90}, {0, 0, 90}, {0, 0, 90}, {3.0f, 0, 0}, {0, 0, 4.4f}},
         {}, false, {0, 0, 0}, 5, true},
        {"nearest taken", {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 90}, {0, 0, 90}, {0, 0, 90}, {0, 0, 90}},
         {0, 1}, false, {0, 0, 0}, 2, true},
        {"nothing under 50", {{0, 0, 60}, {0, 0, 60}, {0, 0, 60}, {0, 0, 60}, {0, 0, 60}, {0, 0, 60}, {0, 0, 60}},
         {}, false, {0, 0, 0}, 0, true},
        {"all taken", {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}, {0, 0, 6}, {0, 0, 7}},
         {0, 1, 2, 3, 4, 5, 6}, false, {0, 0, 0}, 0, true},
        {"turnover, far from slot 0", {{0, 0, 20}, {0, 0, 19}, {0, 0, 90}, {0, 0, 90}, {0, 0, 90}, {0, 0, 90}, {0, 0, 90}},
         {}, true, {0, 0, 0}, 0, false},
        {"turnover, near slot 0", {{0, 0, 15}, {0, 0, 3}, {0, 0, 90}, {0, 0, 90}, {0, 0, 90}, {0, 0, 90}, {0, 0, 90}},
         {}, true, {0, 0, 0}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same zone serves all rows, so marks left by the previous one are cleared before this
        // row's own are set.
        zone->FreeAllSlots();
        for (int i = 0; i < BlockZoneScript::kSlots; ++i) Place(i, c.slots[static_cast<size_t>(i)]);
        for (int i : c.taken) zone->blockPosFilled[static_cast<size_t>(i)] = true;
        mm->turnover = c.turnover;
        EXPECT_EQ(zone->FindBlockPosition(c.player), c.slot);
        EXPECT_EQ(zone->blockPosFilled[static_cast<size_t>(c.slot)], c.marked || !c.taken.empty());
    }
}

// A play's escorts get their slots back at the next set-up, so later plays still spread out.
TEST_F(BlockSlots, EscortsOfLaterPlaysStillSpreadOut) {
    // The slots stand at x = -6, -4, -2, 0, 2, 4 and 6. The escorts ask from x = -4, 0 and 4,
    // right in front of slots 1, 3 and 5.
    for (int i = 0; i < BlockZoneScript::kSlots; ++i) Place(i, {static_cast<float>(i) * 2.0f - 6.0f, 0, 1});
    for (int playNo = 0; playNo < 3; ++playNo) {
        SCOPED_TRACE(playNo);
        // Without this the second play would find 1, 3 and 5 still taken and send its escorts
        // elsewhere.
        zone->FreeAllSlots();  // the play set-up
        std::vector<int> got;
        for (int escort = 0; escort < 3; ++escort)
            got.push_back(zone->FindBlockPosition({static_cast<float>(escort) * 4.0f - 4.0f, 0, 0}));
        EXPECT_EQ(got, (std::vector<int>{1, 3, 5}));
    }
}

}  // namespace
