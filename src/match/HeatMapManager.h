#pragma once
// A debugging aid: every 101 physics steps the influence of the comp side's eleven players is
// summed on a grid of one-unit cells over the field and written to the debug log, a line per
// row. Nothing reads the grid. The first instance registers; a later one destroys its object.
// Its step callback runs after the match manager's, the ball's and the kick meter's (the Game
// scene creates it after them).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class HeatMapManager : public plat::Component {
public:
    static inline plat::Ref<HeatMapManager> instance;

    int height = 58;
    int width = 26;
    int heatMapUpdateAt = 100;
    int frame = 0;
    // Row r covers z from r - 5, column c x from c - 13.
    std::vector<std::vector<int>> heatMap;

    void OnStart() override;
    void OnStep() override;
    // Clears the grid, adds every comp-side player's stencil and logs the rows.
    void Rebuild();
    void Print() const;

private:
    void AddCell(int row, int column, int value, int number);
};

}  // namespace kestrune
