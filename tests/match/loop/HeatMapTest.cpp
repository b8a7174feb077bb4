/*
 * Checks a grid of cells built from player positions: the weights around one player, the grid's
 * edge, the timing of rebuilds and the removal of a duplicate manager. The constructor parks the
 * computer's players beyond z 200, so a test sees only those it moves onto the grid. It then runs
 * one frame before the test body starts. Some tests call Rebuild directly, others let the frame
 * loop trigger it.
 */
#include <gtest/gtest.h>

#include "LoopFixture.h"
#include "match/HeatMapManager.h"

using namespace kestrune;

namespace {

class HeatMap : public test::LoopFixture {
protected:
    HeatMap() {
        for (int i = 0; i < PlayersManager::kSlots; ++i) Comp(i)->trans->SetPosition({0.0f, 0.0f, 200.0f + i});
        heat = t->CreateObject("HeatMap")->AddComponent<HeatMapManager>();
        Frames(1);
    }
    int Cell(int row, int column) const { return heat->heatMap[static_cast<size_t>(row)][static_cast<size_t>(column)]; }
    HeatMapManager* heat = nullptr;
};

// Weights fall with row plus column distance: 100 at the player, 75 one away, 25 three away
// straight. Two away gives 50 straight but 35 on a diagonal, and four away gives 0.
TEST_F(HeatMap, StencilAroundAPlayer) {
    Comp(0)->trans->SetPosition({0.2f, 0.0f, 20.7f});  // row 25, column 13
    heat->Rebuild();
    const struct {
        int row, column, value;
    } cells[] = {
        {25, 13, 100}, {25, 10, 25}, {25, 16, 25}, {25, 12, 75}, {24, 13, 75}, {26, 11, 35},
        {23, 13, 50},  {27, 12, 35}, {22, 13, 25}, {28, 13, 25}, {22, 12, 0},  {25, 17, 0},
    };
    for (const auto& c : cells) EXPECT_EQ(Cell(c.row, c.column), c.value) << c.row << "," << c.column;
}

TEST_F(HeatMap, CellsOutsideTheGridAreLoggedAndSkipped) {
    // The others must stand inside the grid, or their own skipped cells would add to the count of
    // nine.
    for (int i = 1; i < PlayersManager::kSlots; ++i) Comp(i)->trans->SetPosition({0.0f, 0.0f, 20.0f});
    Comp(0)->trans->SetPosition({12.5f, 0.0f, 30.0f});  // column 25
    Comp(0)->number = 88;
    t.engine.log.Clear();
    heat->Rebuild();
    // Column 25 is the last, so the three columns beyond it lose 5 + 3 + 1 = 9 cells of the
    // stencil.
    EXPECT_EQ(LogCount("outside bounds: "), 9);
    EXPECT_EQ(LogCount("Player num: 88"), 9);
    EXPECT_EQ(Cell(35, 25), 100);
    EXPECT_EQ(Cell(35, 22), 25);
}

TEST_F(HeatMap, RebuiltAndPrintedEveryHundredAndFirstStep) {
    for (int i = 0; i < PlayersManager::kSlots; ++i) Comp(i)->trans->SetPosition({0.0f, 0.0f, 20.0f});
    heat->frame = 0;
    Frames(100);
    EXPECT_EQ(Cell(25, 13), 0) << "not yet";
    t.engine.log.Clear();
    Frames(1);
    // Eleven players on one spot add up: 11 times 100.
    EXPECT_EQ(Cell(25, 13), 1100);
    EXPECT_EQ(t.engine.log.Lines().size(), 58u);
    EXPECT_EQ(t.engine.log.Lines()[25].substr(0, 4), "0 0 ");
    Comp(0)->trans->SetPosition({0.0f, 0.0f, 40.0f});
    Frames(100);
    EXPECT_EQ(Cell(25, 13), 1100) << "the grid keeps its values between rebuilds";
}

TEST_F(HeatMap, ASecondCopyGoesAway) {
    auto* second = t->CreateObject("HeatMap 2")->AddComponent<HeatMapManager>();
    plat::Ref<plat::Object> o = second->object();
    Frames(1);
    EXPECT_FALSE(o);
    EXPECT_EQ(HeatMapManager::instance.get(), heat);
}

}  // namespace
