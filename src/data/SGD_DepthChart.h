#pragma once
// The saved form of side one's depth chart: the file name and the 21 side-one arrays, stored
// as one MS-NRBF class instance named "SGD_DepthChart". The game reads a depth chart back by
// this layout, class name and member names, so changing any of them loses players' saved
// charts; keep them.
#include <optional>
#include <string>
#include <string_view>

#include "data/DepthChart.h"
#include "platform/core/Result.h"

namespace kestrune {

class SGD_DepthChart {
public:
    static constexpr const char* kClassName = "SGD_DepthChart";
    static constexpr const char* kLibraryName =
        "Kestrune, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    explicit SGD_DepthChart(std::string f = "/DepthChart");

    std::string fileName;
    // Members in file order after fileName; an empty (null) array is stored as a null.
    DepthChart::StartersRef singleBackPlayers;
    DepthChart::StartersRef shotgunPlayers;
    DepthChart::StartersRef spreadPlayers;
    DepthChart::StartersRef iFormPlayers;
    DepthChart::StartersRef splitBackPlayers;
    DepthChart::StartersRef tripsPlayers;
    DepthChart::StartersRef goallinePlayers;
    DepthChart::StartersRef fieldGoalPlayers;
    DepthChart::StartersRef puntPlayers;
    DepthChart::StartersRef fgBlockPlayers;
    DepthChart::StartersRef puntRetPlayers;
    DepthChart::StartersRef kickoffPlayers;
    DepthChart::StartersRef kickRetPlayers;
    DepthChart::StartersRef kickRetOnsidePlayers;
    DepthChart::StartersRef threeFourPlayers;
    DepthChart::StartersRef fourThreePlayers;
    DepthChart::StartersRef nicklePlayers;
    DepthChart::StartersRef dimePlayers;
    DepthChart::StartersRef fourFourPlayers;
    DepthChart::StartersRef fiveThreePlayers;
    DepthChart::StartersRef sixTwoPlayers;

    const std::string& GetFileName() const { return fileName; }

    // Takes DepthChart::self's side-one arrays by reference.
    void SaveData();
    // Writes the record's arrays into DepthChart::self's side-one arrays in place (the layouts
    // keep seeing them); a null kickRetOnsidePlayers empties the chart's. False without a
    // depth chart.
    bool LoadData() const;

    // The whole file: header, library, class record, string, references and nulls, one Int16
    // array per present member, message end.
    std::string Serialize() const;
    // Any valid serialisation of the class, checked whole: each array eleven rows of 0 to 52,
    // only kickRetOnsidePlayers may be empty. Nothing on failure, with the reason in error.
    static plat::Result<SGD_DepthChart> Deserialize(std::string_view bytes);
};

}  // namespace kestrune
