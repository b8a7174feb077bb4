#pragma once
// A defensive layout: the base spots plus three alternative spot sets, one of which an
// offensive play can call for. Stances, roles and starters are the same for all four sets.
#include "data/FormationPositions.h"

namespace kestrune {

class FormationPositionsDef : public FormationPositions {
public:
    FormationPositionsDef() = default;

    ShortArray xLocationShift1, xLocationShift2, xLocationShift3;
    ShortArray zLocationShift1, zLocationShift2, zLocationShift3;

    void SetXLocationsShift1(ShortArray a) { xLocationShift1 = std::move(a); }
    void SetXLocationsShift2(ShortArray a) { xLocationShift2 = std::move(a); }
    void SetXLocationsShift3(ShortArray a) { xLocationShift3 = std::move(a); }
    void SetZLocationsShift1(ShortArray a) { zLocationShift1 = std::move(a); }
    void SetZLocationsShift2(ShortArray a) { zLocationShift2 = std::move(a); }
    void SetZLocationsShift3(ShortArray a) { zLocationShift3 = std::move(a); }

    using FormationPositions::GetXLocations;
    using FormationPositions::GetZLocations;
    // Shift set 1, 2 or 3; any other value gives the base spots.
    const ShortArray& GetXLocations(int shiftedIndex) const;
    const ShortArray& GetZLocations(int shiftedIndex) const;
};

}  // namespace kestrune
