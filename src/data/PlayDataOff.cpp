/*
 * Builds an offensive play from its codes and eleven route pointers; the records themselves stay
 * outside the play and must outlive it.
 */
#include "data/PlayDataOff.h"

#include <utility>

namespace kestrune {

PlayDataOff::PlayDataOff(FormationPositions* f, int pType, int hType, int rIndex, int dShift, std::string playN,
                         const std::array<const RouteData*, 11>& slotRoutes)
    : PlayData(f, std::move(playN)), playType(pType), handoffType(hType), rbIndex(rIndex), defFormShift(dShift) {
    routes.assign(slotRoutes.begin(), slotRoutes.end());
}

}  // namespace kestrune
