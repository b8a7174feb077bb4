#pragma once
// One team's per-player counters for a match, indexed by roster row. Rows outside the roster
// are ignored, so a bad row can never write past a sheet.
#include <array>
#include <cstddef>

namespace kestrune {

class TeamStats {
public:
    static constexpr int kRows = 53;
    using Column = std::array<int, kRows>;

    Column rushes{};
    Column rushYards{};
    Column receptions{};
    Column recYards{};
    Column tds{};
    Column drops{};
    Column tackles{};
    Column sacks{};
    Column knockDowns{};
    Column ints{};
    Column fumRec{};
    Column qbComp{};
    Column qbAtt{};
    Column qbPassYards{};
    Column qbTds{};
    Column qbInts{};

    static void Add(Column& column, int row, int amount) {
        if (row >= 0 && row < kRows) column[static_cast<std::size_t>(row)] += amount;
    }
    static int Get(const Column& column, int row) {
        return row >= 0 && row < kRows ? column[static_cast<std::size_t>(row)] : 0;
    }
};

}  // namespace kestrune
