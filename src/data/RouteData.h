#pragma once
// One slot's route (offence) or assignment (defence): a small-integer array whose element 0 is
// the kind. Records are shared between slots and plays and never written after the library is
// built; readers copy what they change.
#include <cstdint>
#include <string>
#include <vector>

#include "data/ArtImage.h"

namespace kestrune {

class RouteData {
public:
    RouteData() = default;
    explicit RouteData(std::vector<int16_t> r);

    std::vector<int16_t> route;
    // The library sets none of these; they stay empty.
    std::string routeName;
    ArtRef playbookGraphic;
    ArtRef onfieldGraphic;

    const std::vector<int16_t>& GetRoutePoints() const { return route; }
    const std::string& GetRouteName() const { return routeName; }
};

}  // namespace kestrune
