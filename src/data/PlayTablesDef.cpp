/*
 * Holds the defensive play tables as compile-time data: the zone shapes, one table of plays per
 * layout, and a group table that ties each of those to its layout and, for the seven regular ones,
 * to a page. The slot strings stay plain text here and become arrays only when PlayNotation parses
 * them, so a typing slip in one compiles and shows up as a failed parse. Each string needs exactly
 * eleven tokens, and a token's place in the string is the slot it belongs to.
 */
#include "data/PlayTables.h"

namespace kestrune {

namespace {

// Zones in whole units from the ball and the line of scrimmage: top-left, top-right, bottom-left,
// bottom-right corners (x, z), then the home spot; the top edge is the deeper one.
constexpr PlayNotation::Zone kZones[] = {
    {-13, 4, -5, 4, -13, 0, -5, 0, -9, 2},  // Z1
    {5, 4, 13, 4, 5, 0, 13, 0, 9, 2},  // Z2
    {-13, 6, -5, 6, -13, 0, -5, 0, -8, 3},  // Z3
    {-5, 6, 5, 6, -5, 0, 5, 0, 0, 4},  // Z4
    {5, 6, 13, 6, 5, 0, 13, 0, 8, 3},  // Z5
    {-10, 50, 10, 50, -10, 5, 10, 5, 0, 7},  // Z6
    {0, 50, 8, 50, 0, 6, 8, 6, 3, 8},  // Z7
    {-8, 50, 0, 50, -8, 6, 0, 6, -3, 8},  // Z8
    {-6, 5, 0, 5, -6, 0, 0, 0, -3, 3},  // Z9
    {0, 5, 6, 5, 0, 0, 6, 0, 3, 3},  // Z10
    {-13, 5, -6, 5, -13, 0, -6, 0, -9, 3},  // Z11
    {6, 5, 13, 5, 6, 0, 13, 0, 9, 3},  // Z12
    {-13, 50, -6, 50, -13, 6, -6, 6, -9, 7},  // Z13
    {6, 50, 13, 50, 6, 6, 13, 6, 9, 7},  // Z14
};

// Rows: field, display name, then slots 0 to 10: R(x,z) rush point in half units, Mk man on the
// offence's slot k, Zk zone k, H hold.

constexpr PlayTables::DefPlay kSixTwo[] = {
    {&Plays::sixTwo_baseMan, "BASE MAN",
     "R(-4,-1) R(-2,-1) R(-1,-1) R(1,-1) R(2,-1) R(4,-1) M6 M7 M8 M10 M9"},
    {&Plays::sixTwo_flatsCover, "FLATS COVER",
     "Z1 R(-2,-1) R(-1,-1) R(1,-1) R(4,-1) Z2 M6 M7 M8 M10 M9"},
    {&Plays::sixTwo_splitfire, "SPLIT FIRE",
     "R(-4,-1) R(-2,-1) R(-1,-1) R(1,-1) R(4,-1) R(4,-1) R(-1,-1) R(5,-1) Z3 Z4 Z5"},
    {&Plays::sixTwo_wired, "WIRED",
     "R(-4,-1) R(-2,-1) R(-1,-1) R(1,-1) R(2,-1) R(4,-1) Z3 Z5 Z1 Z4 Z2"},
    {&Plays::sixTwo_slash, "SLASH",
     "R(-4,-1) R(-2,-1) R(-1,-1) R(1,-1) R(4,-1) R(4,-1) R(-5,-1) Z4 R(-5,-1) Z3 Z5"},
    {&Plays::sixTwo_stuntRush, "STUNT RUSH",
     "R(-1,1) R(-4,-1) R(-2,-1) R(1,-1) R(4,-1) M6 M10 M7 M8 R(6,-1) M9"},
    {&Plays::sixTwo_flipSwitch, "SLIP SWITCH",
     "Z3 R(-2,-1) R(-1,-1) R(1,-1) R(4,-1) Z5 R(-5,-1) R(5,-1) R(-5,-1) Z4 R(5,-1)"},
    {&Plays::sixTwo_centerStuff, "CENTER STUFF",
     "M10 R(-2,-1) R(-1,-1) R(1,-1) R(2,-1) M6 R(-2,-1) R(2,-1) M8 M7 M9"},
};

// In BASE MAN slots 0 to 4 rush, slots 5 to 8 and 10 take a man, and slot 9 takes Z6. R(-4,-1)
// parses to [3,-4,-1], a point 2 units to the negative x side and half a unit to the negative z
// side; M10 parses to [1,10]; Z6 parses to [2, -10,50, 10,50, -10,5, 10,5, 0,7]. Slot 2 rushes at
// (0,-1) in each row.
constexpr PlayTables::DefPlay kFiveThree[] = {
    {&Plays::fiveThree_baseMan, "BASE MAN",
     "R(-4,-1) R(-2,-1) R(0,-1) R(2,-1) R(4,-1) M10 M6 M7 M8 Z6 M9"},
    {&Plays::fiveThree_outsideGaps, "OUTSIDE GAPS",
     "R(-4,-1) R(-2,-1) R(0,-1) R(2,-1) R(4,-1) R(-5,-1) Z4 R(5,-1) Z3 Z6 Z5"},
    {&Plays::fiveThree_pinch, "PINCH",
     "R(-4,-1) R(-2,-1) R(0,-1) R(2,-1) R(4,-1) M10 R(-1,-1) M7 M8 M6 M9"},
    {&Plays::fiveThree_midCover, "MID COVER",
     "R(-4,-1) R(-2,-1) R(0,-1) R(2,-1) R(4,-1) Z7 Z4 R(2,-1) Z3 Z8 Z5"},
    {&Plays::fiveThree_shortCover, "SHORT COVER",
     "Z1 R(-2,-1) R(0,-1) R(2,-1) Z2 Z3 Z4 Z5 M8 M7 M9"},
    {&Plays::fiveThree_zoneGamble, "ZONE GAMBLE",
     "R(-4,-1) R(-2,-1) R(0,-1) R(2,-1) R(4,-1) R(-5,-1) R(1,-1) R(5,-1) Z3 Z4 Z5"},
    {&Plays::fiveThree_stuntSpike, "STUNT SPIKE",
     "R(-1,1) R(-4,-1) R(0,-1) R(4,-1) R(1,1) R(5,-1) M10 M7 M8 M6 M9"},
    {&Plays::fiveThree_rockSlide, "ROCK SLIDE",
     "R(-4,-1) R(-2,-1) R(0,-1) R(2,-1) R(4,-1) M10 M6 M7 M8 R(4,-1) M9"},
};

// BASE MAN names each of the offence's slots 5 to 10 once. FLARE sends slots 8 and 10 to rush as
// well, so six rush, five men are left for slots 6 to 10, and the offence's slot 5 has no one on
// him. No row here puts two defenders on the same man, but the parser does not check that, so a
// changed row must be counted by hand.
constexpr PlayTables::DefPlay kFourFour[] = {
    {&Plays::fourFour_baseMan, "BASE MAN",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) M10 M5 M6 M7 M8 Z6 M9"},
    {&Plays::fourFour_zoneSpike, "ZONE SPIKE",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) Z3 R(-2,-1) Z4 R(5,-1) Z7 Z8 Z5"},
    {&Plays::fourFour_avalanche, "AVALANCHE",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) R(-5,-1) R(-2,-1) Z4 R(5,-1) Z3 Z6 Z5"},
    {&Plays::fourFour_flatFire, "FLAT FIRE",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) R(-4,-1) Z9 Z10 Z2 Z11 Z1 Z12"},
    {&Plays::fourFour_flare, "FLARE",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) M8 M10 M6 M7 R(-5,-1) M9 R(5,-1)"},
    {&Plays::fourFour_flip, "FLIP",
     "Z9 R(-2,-1) R(-4,1) R(4,-1) R(-5,-1) R(-1,-1) Z10 R(2,-1) Z11 R(0,-1) Z12"},
    {&Plays::fourFour_outsideDice, "OUTSIDE DICE",
     "R(-4,-1) R(-4,1) R(4,1) R(4,-1) R(-5,-1) M10 M6 R(5,-1) M8 M7 M9"},
    {&Plays::fourFour_cannonball, "CANNONBALL",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) M10 M5 R(2,-1) M7 M8 M9 R(5,-1)"},
};

// A blitz moves duties between slots. Against BASE MAN, WEAK BLITZ turns slots 4 and 5 from M10
// and M5 into rushers, and slot 9 gives up Z6 to take over M10. SAFE ZONE uses seven zones: Z3, Z4
// and Z5 meet at x -5 and 5 and cover -13 to 13 up to z 6, where Z13, Z8, Z7 and Z14 begin and
// reach to 50.
constexpr PlayTables::DefPlay kFourThree[] = {
    {&Plays::fourThree_baseMan, "BASE MAN",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) M10 M5 M6 M8 M7 Z6 M9"},
    {&Plays::fourThree_weakBlitz, "WEAK BLITZ",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) R(-5,-1) R(0,-1) M6 M8 M7 M10 M9"},
    {&Plays::fourThree_safeZone, "SAFE ZONE",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) Z3 Z4 Z5 Z13 Z7 Z8 Z14"},
    {&Plays::fourThree_pressFlat, "PRESS FLAT",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) M10 M7 M6 M8 Z2 Z1 M9"},
    {&Plays::fourThree_pushStrong, "PUSH STRONG",
     "R(-4,-1) R(-4,1) R(4,1) R(4,-1) M10 R(0,-1) R(5,-1) M8 M6 M7 M9"},
    {&Plays::fourThree_cornerSlide, "CORNER SLIDE",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) R(-5,-1) M10 M6 R(-5,-1) M7 M8 M9"},
    {&Plays::fourThree_zoneFlood, "ZONE FLOOD",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) Z4 R(0,-1) Z5 Z3 Z6 R(-4,-1) R(5,-1)"},
    {&Plays::fourThree_thunder, "THUNDER",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) M10 M6 R(4,-1) M8 R(2,-1) M7 M9"},
};

// Slots 0 to 2 rush at the same three points in each row, so the plays differ only in slots 3 to
// 10. The three kinds of token mix freely: BARRIER has five rushers, one zone and five man
// assignments.
constexpr PlayTables::DefPlay kThreeFour[] = {
    {&Plays::threeFour_baseMan, "BASE MAN",
     "R(-2,-1) R(0,-1) R(2,-1) M10 M5 M6 M7 M8 Z8 Z7 M9"},
    {&Plays::threeFour_shortCover4, "SHORT COVER 4",
     "R(-2,-1) R(0,-1) R(2,-1) Z11 Z9 Z10 Z12 Z13 Z8 Z7 Z14"},
    {&Plays::threeFour_counterBlitz, "COUNTER BLITZ",
     "R(-2,-1) R(0,-1) R(2,-1) M10 R(4,-1) R(-5,-1) R(1,-1) M8 M7 M6 M9"},
    {&Plays::threeFour_corkscrew, "CORKSCREW",
     "R(-2,-1) R(0,-1) R(2,-1) Z7 Z9 Z10 R(4,-1) Z11 Z12 Z8 R(5,-1)"},
    {&Plays::threeFour_cornerSweep, "COUNTER SWEEP",
     "R(-2,-1) R(0,-1) R(2,-1) M10 R(-5,-1) M6 R(4,-1) R(-5,-1) M7 M8 M9"},
    {&Plays::threeFour_safetyDrive, "SAFETY DRIVE",
     "R(-2,-1) R(0,-1) R(2,-1) M10 R(-1,-1) M6 M7 M8 R(4,-1) R(-4,-1) M9"},
    {&Plays::threeFour_zoneBlitz, "ZONE BLITZ",
     "R(-2,-1) R(0,-1) R(2,-1) R(-4,-1) Z9 R(1,-1) Z10 Z11 Z8 Z7 Z12"},
    {&Plays::threeFour_barrier, "BARRIER",
     "R(-2,-1) R(0,-1) R(2,-1) R(-4,-1) Z4 M6 R(4,-1) M8 M7 M10 M9"},
};

// Slots 0 to 3 rush alike in each row. Two slots may share a rush point, since slots are parsed
// independently: in SAFETY SQUEEZE slots 2 and 5 both have R(2,-1), and slots 3 and 8 both have
// R(4,-1). In DEEP COVER Z8 and Z7 meet at x 0 and split the deep middle from -8 to 8.
constexpr PlayTables::DefPlay kNickel[] = {
    {&Plays::nickle_baseMan, "BASE MAN",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) M5 M6 M10 M8 M7 Z6 M9"},
    {&Plays::nickle_backslide, "BACKSLIDE",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) R(-2,-1) M6 R(-5,-1) M8 M7 M10 M9"},
    {&Plays::nickle_midCover, "MID COVER",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) Z3 Z5 M6 M8 M7 M10 M9"},
    {&Plays::nickle_safetySqueeze, "SAFETY SQUEEZE",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) M6 R(2,-1) M10 M8 R(4,-1) M7 M9"},
    {&Plays::nickle_deepCover, "DEEP COVER",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) M6 M7 M10 M8 Z8 Z7 M9"},
    {&Plays::nickle_splitsaw, "SPLITSAW",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) Z4 R(5,-1) Z3 R(-5,-1) Z8 Z7 Z5"},
    {&Plays::nickle_blink, "BLINK",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) R(-5,-1) R(5,-1) Z4 Z3 Z5 Z6 R(5,-1)"},
    {&Plays::nickel_gapFire, "GAP FIRE",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) R(-2,-1) R(2,-1) M10 M8 M7 M6 M9"},
};

// BASE MAN has the same string as the nickel one but fills another play on another layout, so
// changing one leaves the other as it was. DEEP ZONES uses the same seven zones as SAFE ZONE of
// the 4-3, dealt to other slots: slot 4 has Z4 here and Z3 there.
constexpr PlayTables::DefPlay kDime[] = {
    {&Plays::dime_baseMan, "BASE MAN",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) M5 M6 M10 M8 M7 Z6 M9"},
    {&Plays::dime_flatsCover, "FLATS COVER",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) M10 Z2 Z1 M8 M6 M7 M9"},
    {&Plays::dime_foil, "FOIL",
     "R(-2,-1) R(-4,1) R(4,1) R(1,-1) R(-5,-1) R(5,-1) Z4 Z3 Z8 Z7 Z5"},
    {&Plays::dime_grind, "GRIND",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) M6 R(5,-1) R(-5,-1) M8 M7 M10 M9"},
    {&Plays::dime_doubleOuts, "DOUBLE OUTS",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) Z4 M9 M8 Z3 Z8 Z7 Z5"},
    {&Plays::dime_doubleDeep, "DOUBLE DEEP",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) M7 M6 M10 M8 Z8 Z7 M9"},
    {&Plays::dime_deepZones, "DEEP ZONES",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) Z4 Z5 Z3 Z13 Z8 Z7 Z14"},
    {&Plays::dime_balance, "BALANCE",
     "R(-4,-1) R(-2,-1) R(2,-1) R(4,-1) R(0,-1) M6 M8 R(-5,-1) M7 M10 M9"},
};

// Kick defence and returns; equal arrays are told apart by identity.
constexpr PlayTables::DefPlay kFgBlock[] = {
    {&Plays::dspc_fgBlock, "FG BLOCK",
     "R(-4,-1) R(-2,-1) R(-1,-1) R(0,-1) R(1,-1) R(2,-1) R(-2,-1) R(2,-1) R(-5,-1) R(4,-1) R(5,-1)"},
};

// H in slot 9 takes the hold text of this table's group, "4 0 30"; with an empty hold array
// Assignment refuses the token. RETURN LEFT and RETURN RIGHT have equal strings, so nothing in the
// values tells the side, and folding the two rows into one would lose it.
constexpr PlayTables::DefPlay kPuntReturn[] = {
    {&Plays::dspc_puntBlock, "PUNT BLOCK",
     "R(-4,-1) R(-2,-1) R(-1,-1) R(1,-1) R(4,-1) R(4,-1) R(-2,-1) R(2,-1) R(-5,-1) H R(5,-1)"},
    {&Plays::dspc_puntReturnLeft, "RETURN LEFT",
     "R(-4,-1) R(-2,-1) R(-1,-1) R(1,-1) R(4,-1) R(4,-1) Z7 Z8 Z13 H Z14"},
    {&Plays::dspc_puntReturnRight, "RETURN RIGHT",
     "R(-4,-1) R(-2,-1) R(-1,-1) R(1,-1) R(4,-1) R(4,-1) Z7 Z8 Z13 H Z14"},
};

// R(0,40) is a point 20 units up the z axis at x 0, shared by slots 0 to 5. Slots 6, 7, 8 and 10
// spread out at x -2.5, -1, 1 and 2.5 units. The four rows differ only in field and name.
constexpr PlayTables::DefPlay kKickReturn[] = {
    {&Plays::dspc_kickRetMid, "RETURN MID",
     "R(0,40) R(0,40) R(0,40) R(0,40) R(0,40) R(0,40) R(-5,40) R(-2,40) R(2,40) H R(5,40)"},
    {&Plays::dspc_kickRetLeft, "RETURN LEFT",
     "R(0,40) R(0,40) R(0,40) R(0,40) R(0,40) R(0,40) R(-5,40) R(-2,40) R(2,40) H R(5,40)"},
    {&Plays::dspc_kickRetRight, "RETURN RIGHT",
     "R(0,40) R(0,40) R(0,40) R(0,40) R(0,40) R(0,40) R(-5,40) R(-2,40) R(2,40) H R(5,40)"},
    {&Plays::dspc_kickRetPinch, "PINCH RETURN",
     "R(0,40) R(0,40) R(0,40) R(0,40) R(0,40) R(0,40) R(-5,40) R(-2,40) R(2,40) H R(5,40)"},
};

// Slots 2 to 8 and slot 10 share one point, 2.5 units to the positive x side. Slot 9 holds with
// the same "4 -6 40" as on the other kick returns.
constexpr PlayTables::DefPlay kOnsideReturn[] = {
    {&Plays::dspc_kickRetOnside, "ONSIDE RETURN",
     "R(0,-1) R(2,-1) R(5,-1) R(5,-1) R(5,-1) R(5,-1) R(5,-1) R(5,-1) R(5,-1) H R(5,-1)"},
};

// Page, page name, layout, what H stands for, plays.
constexpr PlayTables::DefGroup kGroups[] = {
    {&Plays::sixTwoPlays, "6-2", &Plays::sixTwoForm, nullptr, kSixTwo},
    {&Plays::fiveThreePlays, "5-3", &Plays::fiveThreeForm, nullptr, kFiveThree},
    {&Plays::fourFourPlays, "4-4", &Plays::fourFourForm, nullptr, kFourFour},
    {&Plays::fourThreePlays, "4-3", &Plays::fourThreeForm, nullptr, kFourThree},
    {&Plays::threeFourPlays, "3-4", &Plays::threeFourForm, nullptr, kThreeFour},
    {&Plays::nicklePlays, "NICKEL", &Plays::nickleForm, nullptr, kNickel},
    {&Plays::dimePlays, "DIME", &Plays::dimeForm, nullptr, kDime},
    {nullptr, nullptr, &Plays::fgBlockForm, nullptr, kFgBlock},
    {nullptr, nullptr, &Plays::puntRetForm, "4 0 30", kPuntReturn},
    {nullptr, nullptr, &Plays::kickRetForm, "4 -6 40", kKickReturn},
    {nullptr, nullptr, &Plays::kickRetOnsideForm, "4 -6 40", kOnsideReturn},
};

}  // namespace

// The last four groups have a null page and page name, so test those before use. A group whose
// rows contain no H has a null hold text; adding H to such a row means giving its group a hold
// text too.
std::span<const PlayTables::DefGroup> PlayTables::DefGroups() { return kGroups; }
// A zone's number is its place in the table plus one, so a new zone belongs at the end: inserting
// one before Z7 would make each Z7 in the strings mean the new zone and shift those after it. With
// fourteen entries Z15 fails as an unknown zone.
std::span<const PlayNotation::Zone> PlayTables::Zones() { return kZones; }

}  // namespace kestrune
