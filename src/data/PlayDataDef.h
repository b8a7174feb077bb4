#pragma once
// A defensive play; its layout is always a defensive layout.
#include <array>

#include "data/FormationPositionsDef.h"
#include "data/PlayData.h"

namespace kestrune {

class PlayDataDef : public PlayData {
public:
    PlayDataDef() = default;
    PlayDataDef(FormationPositionsDef* f, std::string playN, const std::array<const RouteData*, 11>& slotRoutes);

    FormationPositionsDef* GetFormation() const { return static_cast<FormationPositionsDef*>(formation); }
};

}  // namespace kestrune
