/*
 * Builds a grid of how strongly the computer's current players cover the field and writes it to
 * the log. OnStart sizes the grid, OnStep counts physics steps, and when the count is due Rebuild
 * refills the grid before Print outputs it.
 */
#include "match/HeatMapManager.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

// One row of the weights laid around a player; count tells how many entries of values are in use.
struct StencilRow {
    int rowOffset;
    int firstColumn;  // offset of the first value
    int count;
    int values[7];
};

// Centre row first, then the rows above and below, nearest first.
constexpr StencilRow kStencil[] = {
    {0, -3, 7, {25, 50, 75, 100, 75, 50, 25}},
    {-1, -2, 5, {35, 60, 75, 60, 35}},
    {1, -2, 5, {35, 60, 75, 60, 35}},
    {-2, -1, 3, {35, 50, 35}},
    {2, -1, 3, {35, 50, 35}},
    {-3, 0, 1, {25}},
    {3, 0, 1, {25}},
};

}  // namespace

void HeatMapManager::OnStart() {
    if (instance && instance.get() != this) {
        engine().Destroy(object());
        return;
    }
    instance = this;
    // Cells are one unit square: 58 rows take z from -5 up to 53, and 26 columns take x from -13
    // up to 13.
    height = 58;
    width = 26;
    heatMapUpdateAt = 100;
    frame = 0;
    heatMap.assign(static_cast<size_t>(height), std::vector<int>(static_cast<size_t>(width), 0));
}

void HeatMapManager::OnStep() {
    if (instance.get() != this) return;
    // Tested before the increment, so with heatMapUpdateAt at 100 a rebuild comes on every 101st
    // step.
    const bool due = frame >= heatMapUpdateAt;
    ++frame;
    if (!due) return;
    frame = 0;
    Rebuild();
    Print();
}

void HeatMapManager::AddCell(int row, int column, int value, int number) {
    if (row < 0 || row >= height || column < 0 || column >= width) {
        engine().log.Write("outside bounds: " + std::to_string(row) + " " + std::to_string(column) +
                           " Player num: " + std::to_string(number));
        return;
    }
    // Adding rather than assigning lets players who stand close together build up a higher value.
    heatMap[static_cast<size_t>(row)][static_cast<size_t>(column)] += value;
}

void HeatMapManager::Rebuild() {
    for (auto& row : heatMap) std::fill(row.begin(), row.end(), 0);
    PlayersManager* players = PlayersManager::instance.get();
    KESTRUNE_GUARD(players);
    for (const plat::Ref<PlayerAI>& p : players->curCompScriptRef) {
        if (!p) continue;
        const plat::Vector3 at = (p->trans ? p->trans.get() : p->object())->position();
        // floor matters below zero: a cast alone would turn -0.5 into row 0, while floor gives -1,
        // which AddCell rejects.
        const int r = static_cast<int>(std::floor(at.z + 5.0f));
        const int c = static_cast<int>(std::floor(at.x + 13.0f));
        for (const StencilRow& s : kStencil)
            for (int k = 0; k < s.count; ++k) AddCell(r + s.rowOffset, c + s.firstColumn + k, s.values[k], p->number);
    }
}

void HeatMapManager::Print() const {
    for (const auto& row : heatMap) {
        std::string line;
        for (int v : row) {
            line += std::to_string(v);
            line += ' ';
        }
        engine().log.Write(line);
    }
}

}  // namespace kestrune
