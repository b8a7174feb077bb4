#pragma once
// A headless engine with a depth chart and a save manager, created as a scene would.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ChartFile.h"
#include "data/DepthChart.h"
#include "data/SavedGameManager.h"
#include "support/TestEngine.h"

namespace kestrune::test {

// Every array of both sides by value (empty for a null array), to see that nothing changed.
using ChartSnapshot = std::vector<std::vector<int16_t>>;

inline ChartSnapshot Snapshot(const DepthChart& chart) {
    ChartSnapshot out;
    for (const auto& f : DepthChart::Formations())
        for (auto side : {f.sideOne, f.sideTwo}) {
            const auto& a = chart.*side;
            out.push_back(a ? std::vector<int16_t>(a->begin(), a->end()) : std::vector<int16_t>{});
        }
    return out;
}

// The default starters in member order (the onside return has none).
inline const std::vector<std::vector<int16_t>>& DefaultRows() {
    static const std::vector<std::vector<int16_t>> rows{
        {9, 10, 11, 12, 13, 0, 1, 8, 3, 4, 5},           // singleBack
        {9, 10, 11, 12, 13, 0, 1, 8, 3, 4, 5},           // shotgun
        {9, 10, 11, 12, 13, 0, 7, 6, 3, 4, 5},           // spread
        {9, 10, 11, 12, 13, 0, 1, 8, 3, 4, 2},           // iForm
        {9, 10, 11, 12, 13, 0, 1, 8, 3, 4, 2},           // splitBack
        {9, 10, 11, 12, 13, 0, 5, 6, 3, 4, 1},           // trips
        {9, 10, 11, 12, 13, 0, 1, 8, 3, 4, 2},           // goalline
        {9, 10, 11, 12, 13, 0, 28, 8, 3, 4, 2},          // fieldGoal
        {9, 10, 11, 12, 13, 1, 29, 8, 3, 4, 2},          // punt
        {18, 14, 15, 16, 17, 21, 19, 20, 22, 23, 25},    // fgBlock
        {18, 14, 15, 16, 17, 21, 19, 20, 22, 23, 25},    // puntRet
        {27, 26, 18, 19, 22, 21, 28, 20, 23, 24, 25},    // kickoff
        {9, 10, 11, 12, 13, 8, 1, 2, 4, 3, 5},           // kickRet
        {},                                              // kickRetOnside
        {14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25},    // threeFour
        {14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25},    // fourThree
        {14, 15, 16, 17, 18, 19, 26, 22, 23, 24, 25},    // nickle
        {14, 15, 16, 17, 19, 27, 26, 22, 23, 24, 25},    // dime
        {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25},    // fourFour
        {14, 15, 16, 17, 21, 18, 19, 20, 22, 23, 25},    // fiveThree
        {18, 14, 15, 16, 17, 21, 19, 20, 22, 23, 25},    // sixTwo
    };
    return rows;
}

class DepthChartFixture : public ::testing::Test {
protected:
    DepthChartFixture() {
        chart = t->CreateObject("DepthChart")->AddComponent<DepthChart>();
        saves = t->CreateObject("SavedGameManager")->AddComponent<SavedGameManager>();
    }

    std::string Path(const std::string& slot) const {
        return t.engine.files.persistentDataPath() + "/DepthChart" + slot + ".dat";
    }

    // The bytes the default chart must be saved as.
    static ChartFile DefaultFile() {
        ChartFile f;
        for (const auto& rows : DefaultRows())
            f.arrays.push_back(rows.empty() ? std::nullopt : std::optional(rows));
        return f;
    }

    TestEngine t;
    DepthChart* chart = nullptr;
    SavedGameManager* saves = nullptr;
};

}  // namespace kestrune::test
