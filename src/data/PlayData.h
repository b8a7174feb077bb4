#pragma once
// One play: a layout, a display name and one route or assignment record per slot.
#include <cstdint>
#include <string>
#include <vector>

#include "data/FormationPositions.h"
#include "data/RouteData.h"

namespace kestrune {

class PlayData {
public:
    PlayData() = default;
    // The routes stay empty.
    PlayData(FormationPositions* f, std::string playN);
    virtual ~PlayData() = default;
    PlayData(const PlayData&) = default;
    PlayData& operator=(const PlayData&) = default;

    std::vector<const RouteData*> routes;  // slot order
    std::string playName;
    FormationPositions* formation = nullptr;

    // Slot i's route array.
    const std::vector<int16_t>& GetRoute(int i) const { return routes.at(i)->GetRoutePoints(); }
    FormationPositions* GetFormation() const { return formation; }
    const std::string& GetPlayName() const { return playName; }
    // A plain play has no type: logs the misuse and answers 99. Read the type through PlayDataOff.
    int GetPlayType() const;
};

}  // namespace kestrune
