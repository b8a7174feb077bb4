/*
 * Answers one axis at a time, x or z, choosing between a defensive layout's base spots and its
 * three shift sets; the answer is a reference to an array handle inside the layout, so it must not
 * outlive that layout.
 */
#include "data/FormationPositionsDef.h"

namespace kestrune {

namespace {

// The kick-return layouts carry no shift sets; they answer with their base spots rather than
// an empty handle.
const FormationPositions::ShortArray& Pick(int index, const FormationPositions::ShortArray& base,
                                           const FormationPositions::ShortArray& s1,
                                           const FormationPositions::ShortArray& s2,
                                           const FormationPositions::ShortArray& s3) {
    const FormationPositions::ShortArray* set = nullptr;
    switch (index) {
        case 1: set = &s1; break;
        case 2: set = &s2; break;
        case 3: set = &s3; break;
        default: return base;
    }
    // A shift set that was never filled is an empty handle and tests false, so index 2 on such a
    // layout yields the base array, just as index 0 does.
    return *set ? *set : base;
}

}  // namespace

const FormationPositions::ShortArray& FormationPositionsDef::GetXLocations(int shiftedIndex) const {
    return Pick(shiftedIndex, xLocations, xLocationShift1, xLocationShift2, xLocationShift3);
}

const FormationPositions::ShortArray& FormationPositionsDef::GetZLocations(int shiftedIndex) const {
    return Pick(shiftedIndex, zLocations, zLocationShift1, zLocationShift2, zLocationShift3);
}

}  // namespace kestrune
