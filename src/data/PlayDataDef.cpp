/*
 * Builds a defensive play by copying eleven route pointers, not the records, which must outlive
 * the play.
 */
#include "data/PlayDataDef.h"

#include <utility>

namespace kestrune {

PlayDataDef::PlayDataDef(FormationPositionsDef* f, std::string playN,
                         const std::array<const RouteData*, 11>& slotRoutes)
    : PlayData(f, std::move(playN)) {
    routes.assign(slotRoutes.begin(), slotRoutes.end());
}

}  // namespace kestrune
