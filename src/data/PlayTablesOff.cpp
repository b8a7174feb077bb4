/*
 * Holds the offensive and kicking plays as compile-time tables, one row per play, gathered into
 * groups that share a layout. A row names the Plays member it fills by member pointer, so filling
 * the library needs no search by name. The slot strings stay plain text here; Plays::SetOffPlays
 * walks the groups that OffGroups hands out, has each string parsed into eleven number arrays and
 * builds the play from them together with its group's layout and shift set. It then walks the
 * groups again to build the pages, so the order of rows here is the order of plays on a page.
 */
#include "data/PlayTables.h"

namespace kestrune {

namespace {

// Rows: field, display name, type (1 run, 2 pass, 3 field goal, 4 punt, 5 kickoff), hand-off and
// runner (runs only), then slots 0 to 10.

constexpr PlayTables::OffPlay kGoalLine[] = {
    {&Plays::gln_misdirection, "MISDIRECTION", 1, 2, 6,
     "B B B 1:(1,-2,1)(6,-2,1) B 1:(-2,-6,-2) 0:(1,-7,0)(-5,-3,0) B D D 1:(3,-2,0)"},
    {&Plays::gln_RBToss, "RB TOSS", 1, 1, 6,
     "B B B 1:(-1,-2,1)(-6,-2,1) B 0:(0,0,-1) 0:(8,-5,-1) B D D 1:(9,-2,-1)"},
    {&Plays::gln_FBSmash, "FB SMASH", 1, -2, 10,
     "B B B B B 1:(1,-3,-3) 0:(1,-7,0)(-5,-3,0) B D D 1:(8,5,0)"},
    {&Plays::gln_dive, "DIVE", 1, 2, 6,
     "B B B B B 0:(-1,-7,-2) 0:(-3,-2,-1) B D D 1:(-3,-2,0)"},
    {&Plays::gln_corners, "CORNERS", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(40,30,0) 0:(0,5,0)(-50,100,0) 0:(0,5,0)(-80,60,0) 0:(0,5,0)(60,5,0) 0:(-7,-2,0)(-10,100,0)"},
    {&Plays::gln_PASeam, "PA SEAM", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(7,-2,0)(7,5,0)(-60,5,0) 0:(-2,100,0) 0:(0,10,0)(-80,60,0) 0:(0,5,0)(-80,60,0) 0:(40,30,0)"},
    {&Plays::gln_PABootOption, "PA BOOT OPTION", 2, 0, 0,
     "P P C P P 0:(0,5,0) 1:(1,-4,0) 0:(0,5,0)(80,60,0) 0:(0,5,0)(-30,5,0) 0:(-2,100,0) 0:(40,30,0)"},
    {&Plays::gln_splits, "SPLITS", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(40,30,0) 0:(-40,30,0) 0:(0,5,0)(60,5,0) 0:(40,30,0) 0:(-40,30,0)"},
};

// Mirrored tosses show how the hand-off's sign goes with the side. PITCH STRONG has hand-off 1 and
// sends runner 6 along 0:(8,-5,-1); TOSS WEAK has -1 and 0:(-8,-5,-1), with slot 10 turned from 9
// to -9 as well. Flipping a play therefore means changing the number column and the routes
// together. In RB SCREEN slots 3 and 4 carry the same three-point route, which set-up stores once
// and points to twice.
constexpr PlayTables::OffPlay kIForm[] = {
    {&Plays::ifo_pitchStrong, "PITCH STRONG", 1, 1, 6,
     "B B B 1:(-1,-2,1)(-6,-2,1) B 0:(0,0,-1) 0:(8,-5,-1) B D D 1:(9,-2,-1)"},
    {&Plays::ifo_endAround, "END AROUND", 1, 2, 7,
     "B B B B B 0:(2,-2,-2) 1:(-3,-2,0) 0:(6,-4,0) D D 1:(-3,-2,0)"},
    {&Plays::ifo_RBLead, "RB LEAD", 1, -2, 6,
     "B B B B B 0:(2,-7,-1) 0:(4,-2,0) B D D 1:(3,-2,0)"},
    {&Plays::ifo_tossWeak, "TOSS WEAK", 1, -1, 6,
     "B B 1:(-1,-2,1)(-6,-2,1) B B 0:(0,0,-1) 0:(-8,-5,-1) B D D 1:(-9,-2,-1)"},
    {&Plays::ifo_RBScreen, "RB SCREEN", 2, 0, 0,
     "P P C 1:(-3,-2,1)(-14,0,1)(-15,0,-5) 1:(-3,-2,1)(-14,0,1)(-15,0,-5) 0:(0,5,0) 0:(40,-6,0) B 0:(0,5,0)(50,100,0) 0:(-2,100,0) 0:(-7,-2,0)(-10,100,0)"},
    {&Plays::ifo_PAIns, "PA INS", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(1,3,0)(60,3,0) 0:(0,10,0)(60,10,0) 0:(0,10,0)(50,100,0) 0:(0,15,0)(60,15,0) 0:(1,3,0)(-60,3,0)"},
    {&Plays::ifo_TEUnder, "TE UNDER", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(-40,30,0) 0:(3,-5,1)(30,-5,1) 0:(0,10,0)(80,60,0) 0:(-2,100,0) 0:(-7,-2,0)(-10,5,0)(60,5,0)"},
    {&Plays::ifo_deuce, "DEUCE", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(7,-2,0)(10,100,0) 0:(0,5,0)(-30,5,0) 0:(0,10,0)(60,10,0) 0:(40,30,0) 1:(1,-4,0)"},
};

constexpr PlayTables::OffPlay kSplitBack[] = {
    {&Plays::splt_crossToss, "CROSS TOSS", 1, 1, 10,
     "B B B 1:(-1,-2,1)(-6,-2,1) B 0:(0,0,-1) 1:(-9,-2,-1) B D D 0:(8,-5,-1)"},
    {&Plays::splt_offTackleLead, "OFF TACKLE LEAD", 1, 2, 6,
     "B B B B B 0:(-2,-5,-2) 1:(4,-4,1) B D D 1:(-3,-2,0)"},
    {&Plays::splt_tossCounter, "RB LEAD", 1, -2, 6,
     "B B B B B 0:(2,-5,-2) 0:(-1,-2,-1) B D D 1:(3,-2,0)"},
    {&Plays::splt_trap, "OUTSIDE TRAP", 1, 2, 6,
     "B B 1:(-1,-2,1)(-6,-2,1) B B 0:(-2,-5,-2) 1:(4,-4,1) B D D 1:(-3,-2,0)"},
    {&Plays::splt_PASwitch, "PA SWITCH", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(-2,100,0) 0:(0,10,0)(-5,0,-1) 0:(0,5,0)(60,5,0) 0:(0,5,0)(80,60,0) 0:(-7,-2,0)(-10,100,0)"},
    {&Plays::splt_TEScreen, "TE SCREEN", 2, 0, 0,
     "P P C P P 0:(0,5,0) 1:(-15,-3,0) 0:(-9,-7,0) 0:(0,5,0)(50,100,0) D 1:(15,-3,0)"},
    {&Plays::splt_RBCross, "RB CROSS", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(1,3,0)(60,3,0) 0:(0,5,0)(-80,60,0) 0:(0,5,0)(80,60,0) 0:(0,5,0)(80,60,0) 0:(-7,-2,0)(-10,5,0)(60,5,0)"},
    {&Plays::splt_clearFlat, "CLEAR FLATS", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(-40,30,0) 0:(0,10,0)(5,0,-1) 0:(0,5,0)(50,100,0) 0:(40,30,0) 1:(1,-4,0)"},
};

constexpr PlayTables::OffPlay kSingleBack[] = {
    {&Plays::sb_tailIso, "TAIL ISO", 1, -2, 6,
     "B B B B B 0:(2,-7,-1) 0:(4,-2,0) B D D D"},
    {&Plays::sb_quickToss, "QUICK TOSS", 1, -1, 6,
     "B B 1:(-1,-2,1)(-6,-2,1) B B 0:(0,0,-1) 0:(-8,-5,-1) B D D D"},
    {&Plays::sb_slotReverse, "SLOT AROUND", 1, -2, 10,
     "B B B B B 0:(-3,-2,0)(-7,-8,-1) 1:(1,-4,0) B D D 0:(20,-7,1)"},
    {&Plays::sb_weakDive, "WEAK DIVE", 1, -2, 6,
     "B B B B B 0:(-1,-7,-2) 0:(-3,-2,-1) B D D D"},
    {&Plays::sb_shortOuts, "SHORT OUTS", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(7,-2,0)(10,100,0) 0:(0,5,0)(-30,5,0) 0:(0,5,0)(20,100,0) 0:(0,10,0)(60,10,0) 0:(0,5,0)(-30,5,0)"},
    {&Plays::sb_PAFloodFake, "PA FLOOD FAKE", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(7,-2,0)(10,100,0) 0:(0,5,0)(50,100,0) 0:(0,5,0)(50,100,0) 0:(0,10,0)(60,10,0) 0:(3,-5,1)(30,-5,1)"},
    {&Plays::sb_overload, "OVERLOAD", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(-40,30,0) 0:(0,5,0)(60,5,0) 0:(6,6,0)(6,12,0)(0,6,-1) 0:(0,15,0)(60,15,0) 0:(0,3,0)(-6,7,0)(-6,100,0)"},
    {&Plays::sb_switch, "SWITCH", 2, 0, 0,
     "P P C P P 0:(0,5,0) 1:(1,-4,0) 0:(0,10,0)(-50,100,0) 0:(40,30,0) 0:(0,10,0)(60,10,0) 0:(-5,0,0)(-5,100,0)"},
};

// The number before a colon is more than a yes or no: slot 7 of PHOENIX and of CLEAR UNDER uses 3,
// where other slots use 0 or 1. Hand-off values reach -3 in QUICK FLIP, so the column has to stay
// signed.
constexpr PlayTables::OffPlay kShotgun[] = {
    {&Plays::sho_quickFlip, "QUICK FLIP", 1, -3, 6,
     "B B B 1:(-1,-2,1)(-6,-2,1) B 0:(0,0,-1) 0:(-1,-6,1)(-3,-6,-2) B D D D"},
    {&Plays::sho_RBPunch, "RB PUNCH", 1, -2, 6,
     "B 1:(-1,-2,1)(-6,-2,1) B B B 0:(0,-5,-2) 0:(4,-2,1) B D D D"},
    {&Plays::sho_flyAway, "FLY AWAY", 2, 0, 0,
     "P P C P P 0:(0,5,0) 1:(1,-4,0) 0:(0,5,0)(80,60,0) 0:(0,5,0)(5,10,0)(8,5,-1) 0:(0,10,0)(20,100,0) 0:(0,3,0)(-6,7,0)(-6,100,0)"},
    {&Plays::sho_phoenix, "PHOENIX", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(7,-2,0)(10,100,0) 3:(2,-4,0) 0:(40,30,0) 0:(0,10,0)(5,0,-1) 0:(0,5,0)(-30,5,0)"},
    {&Plays::sho_floodRight, "FLOOD RIGHT", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(-7,-2,0)(-10,100,0) 0:(0,5,0)(-30,5,0) 0:(0,5,0)(60,5,0) 0:(0,5,0)(5,10,0)(-60,10,0) 0:(0,5,0)(5,10,0)(60,10,0)"},
    {&Plays::sho_clearUnder, "CLEAR UNDER", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(7,-2,0)(7,5,0)(-60,60,0) 3:(2,-4,0) 0:(-2,100,0) 0:(3,-5,1)(30,-5,1) 0:(0,10,0)(20,100,0)"},
    {&Plays::sho_xShadow, "X SHADOW", 2, 0, 0,
     "P P C P P 0:(0,5,0) 1:(1,-4,0) 0:(0,5,0)(60,5,0) 0:(0,10,0)(60,10,0) 0:(0,10,0)(50,100,0) 0:(0,5,0)(-5,5,0)(-5,100,0)"},
    {&Plays::sho_straddle, "STRADDLE", 2, 0, 0,
     "P P C P P 0:(0,5,0) 1:(1,-4,0) 0:(0,5,0)(-30,5,0) 0:(0,5,0)(50,100,0) 0:(0,10,0)(60,10,0) 0:(0,5,0)(-5,10,0)(-5,5,-1)"},
};

// Two runs and six passes, so a page need not be split evenly between them. TRIPS TOSS is QUICK
// FLIP from the shotgun table with the ball going to another slot: hand-off -3 and the route
// 0:(-1,-6,1)(-3,-6,-2) are the same, but that route sits in slot 10 and the runner is 10 instead
// of 6.
constexpr PlayTables::OffPlay kTrips[] = {
    {&Plays::tri_slotReverse, "SLOT UNDER", 1, -2, 6,
     "B 1:(-1,-2,1)(-6,-2,1) B B B 1:(2,-6,-2)(5,-2,-2) 0:(20,-7,1) D D D 1:(1,-4,0)"},
    {&Plays::tri_tripsToss, "TRIPS TOSS", 1, -3, 10,
     "B B B 1:(-1,-2,1)(-6,-2,1) B 0:(0,0,-1) D D D D 0:(-1,-6,1)(-3,-6,-2)"},
    {&Plays::tri_ZScreen, "Z SCREEN", 2, 0, 0,
     "P P C 1:(-3,-2,1)(-14,0,1)(-15,0,-5) P 0:(0,5,0) D D 0:(-2,100,0) 0:(2,-5,-2) 0:(40,30,0)"},
    {&Plays::tri_slants, "SLANTS", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(40,30,0) 0:(0,10,0)(50,100,0) 0:(-2,100,0) 0:(0,5,0)(80,60,0) 0:(-40,30,0)"},
    {&Plays::tri_yUnder, "Y UNDER", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(-5,0,0)(-5,5,0)(-60,60,0) 0:(0,5,0)(50,100,0) 0:(0,5,0)(5,10,0)(60,10,0) 0:(0,10,0)(20,100,0) 1:(1,-4,0)"},
    {&Plays::tri_fakeReverse, "FAKE REVERSE", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(3,-5,1)(30,-5,1) 0:(0,5,0)(50,100,0) 0:(0,5,0)(80,60,0) 0:(0,10,0)(20,100,0) 0:(7,-2,0)(7,5,0)(-60,5,0)"},
    {&Plays::tri_deepCross, "DEEP CROSS", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(0,10,0)(-80,60,0) 0:(0,10,0)(5,0,-1) 0:(0,5,0)(50,100,0) 0:(0,10,0)(80,60,0) 1:(1,-4,0)"},
    {&Plays::tri_firebird, "FIREBIRD", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(0,10,0)(-80,60,0) 0:(0,5,0)(60,5,0) 0:(40,30,0) 0:(0,5,0)(50,100,0) 1:(1,-4,0)"},
};

// SLOT SHUFFLE mirrors SLOT UNDER of the trips table: the hand-off is 2 instead of -2 and slot 5
// runs (-2,-6,-2)(-5,-2,-2) instead of (2,-6,-2)(5,-2,-2), while the runner's 0:(20,-7,1) is
// unchanged but moves from slot 6 to slot 10. In SEAM ATTACK slots 6 and 10 share one route, and
// slots 8 and 9 another.
constexpr PlayTables::OffPlay kSpread[] = {
    {&Plays::spr_slotShuffle, "SLOT SHUFFLE", 1, 2, 10,
     "B B B B B 1:(-2,-6,-2)(-5,-2,-2) D D D D 0:(20,-7,1)"},
    {&Plays::spr_crossRight, "CROSS RIGHT", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(0,10,0)(-80,60,0) 0:(0,5,0)(-30,5,0) 0:(0,5,0)(20,100,0) 0:(0,10,0)(60,10,0) 0:(0,5,0)(80,60,0)"},
    {&Plays::spr_WRScreen, "WR SCREEN", 2, 0, 0,
     "P P C P 1:(-3,-2,1)(-14,0,1)(-15,0,-5) 0:(0,5,0) D 0:(2,-5,-2) 0:(0,5,0)(80,60,0) D 0:(0,5,0)(-80,60,0)"},
    {&Plays::spr_insideOut, "INSIDE OUT", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(0,10,0)(-30,10,0) 0:(-2,100,0) 0:(0,5,0)(60,5,0) 0:(0,5,0)(60,5,0) 0:(0,5,0)(-30,5,0)"},
    {&Plays::spr_fakeShuffleFlats, "FAKE SHUFFLE FLATS", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(0,5,0)(80,60,0) 0:(-2,100,0) 0:(0,5,0)(50,100,0) 0:(0,10,0)(60,10,0) 0:(3,-5,1)(30,-5,1)"},
    {&Plays::spr_swingOuts, "SWING OUTS", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(-30,-2,0) 0:(40,30,0) 0:(0,5,0)(80,60,0) 0:(0,5,0)(20,100,0) 0:(-30,-2,0)"},
    {&Plays::spr_seamAttack, "SEAM ATTACK", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(5,4,0)(5,100,0) 0:(0,10,0)(-30,10,0) 0:(-5,4,0)(-5,100,0) 0:(-5,4,0)(-5,100,0) 0:(5,4,0)(5,100,0)"},
    {&Plays::spr_rewind, "REWIND", 2, 0, 0,
     "P P C P P 0:(0,5,0) 0:(0,10,0)(-80,60,0) 0:(40,30,0) 0:(0,5,0)(50,100,0) 0:(0,5,0)(50,100,0) 0:(-5,0,0)(-5,100,0)"},
};

// Kicking plays; their arrays repeat, and set-up tells them apart by identity.
constexpr PlayTables::OffPlay kKickoffs[] = {
    {&Plays::spc_kickoffMid, "KICKOFF MID", 5, 0, 0,
     "0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(2,0,1) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0)"},
    {&Plays::spc_kickoffRight, "KICKOFF RIGHT", 5, 0, 0,
     "0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(2,0,1) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0)"},
    {&Plays::spc_kickoffLeft, "KICKOFF LEFT", 5, 0, 0,
     "0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(2,0,1) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0)"},
};

// Kept out of the kickoff table because a group carries a single layout for all its rows, and this
// play lines up in onsideKickForm. Its slots equal those of the three kickoffs, so it shares their
// route records and differs in layout, name and identity.
constexpr PlayTables::OffPlay kOnsideKick[] = {
    {&Plays::spc_onsideKick, "ONSIDE KICK", 5, 0, 0,
     "0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(2,0,1) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0) 0:(0,20,0)"},
};

// PUNT RIGHT and PUNT LEFT have equal slots throughout, so code that has to know the side must
// compare the play's address, not its routes. PUNT PROTECT differs from them in slot 6 alone, with
// 1:(2,-8,0) in place of 1:(0,-8,0).
constexpr PlayTables::OffPlay kPunts[] = {
    {&Plays::spc_puntProtect, "PUNT PROTECT", 4, 0, 0,
     "B B B B B D 1:(2,-8,0) D D D D"},
    {&Plays::spc_puntRight, "PUNT RIGHT", 4, 0, 0,
     "B B B B B D 1:(0,-8,0) D D D D"},
    {&Plays::spc_puntLeft, "PUNT LEFT", 4, 0, 0,
     "B B B B B D 1:(0,-8,0) D D D D"},
};

// A table of one row, since the field goal has a layout of its own. Hand-off and runner stay 0, as
// in the other rows that aren't runs.
constexpr PlayTables::OffPlay kFieldGoal[] = {
    {&Plays::spc_fieldGoal, "FIELD GOAL", 3, 0, 0,
     "B B B B B 1:(5,-4,-5) 1:(3,-4,0) B D D D"},
};

// Page, page name, layout, defensive shift set the plays call for, plays.
constexpr PlayTables::OffGroup kGroups[] = {
    {&Plays::goalLinePlays, "GOAL LINE", &Plays::goalLineForm, 2, kGoalLine},
    {&Plays::iFormPlays, "I FORM", &Plays::iFormForm, 2, kIForm},
    {&Plays::splitBackPlays, "SPLIT BACK", &Plays::splitBackForm, 2, kSplitBack},
    {&Plays::singleBackPlays, "SINGLE BACK", &Plays::singleBackForm, 0, kSingleBack},
    {&Plays::shotgunPlays, "SHOTGUN", &Plays::shotgunForm, 0, kShotgun},
    {&Plays::tripsPlays, "TRIPS", &Plays::tripsForm, 3, kTrips},
    {&Plays::spreadPlays, "SPREAD", &Plays::spreadForm, 1, kSpread},
    {nullptr, nullptr, &Plays::kickoffForm, 0, kKickoffs},
    {nullptr, nullptr, &Plays::onsideKickForm, 0, kOnsideKick},
    {nullptr, nullptr, &Plays::puntForm, 0, kPunts},
    {nullptr, nullptr, &Plays::fieldGoalForm, 0, kFieldGoal},
};

}  // namespace

// The span takes its length from kGroups, so a new group needs no count changed elsewhere, and it
// stays valid for the whole run because the array is static. Callers must expect a null page and
// page name: the last four groups, the kicks, have neither, and Plays puts their plays on pages it
// writes out by hand.
std::span<const PlayTables::OffGroup> PlayTables::OffGroups() { return kGroups; }

}  // namespace kestrune
