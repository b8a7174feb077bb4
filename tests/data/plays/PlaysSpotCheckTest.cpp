// A handful of rows read off the play tables, field by field, so a shifted column shows at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaysFixture.h"

using namespace kestrune;
using Array = std::vector<int16_t>;

namespace {

using PlaysSpotCheck = test::PlaysFixture;

// Each row samples a single slot of a play and compares it with literals. Columns that do not
// apply to a row's type hold 0 as filler, and the conditions in the loop keep them from being
// compared.
TEST_F(PlaysSpotCheck, OffensivePlaysMatchTheirRows) {
    struct Row {
        // Pointers to members name a play and its layout without needing an object, so the table
        // is plain data and the loop applies it to the fixture's library.
        PlayDataOff Plays::*play;
        FormationPositions Plays::*layout;
        // The text GetPlayName must return, which need not follow the member's name:
        // splt_tossCounter answers "RB LEAD" and sb_slotReverse answers "SLOT AROUND".
        const char* name;
        int type, handoff, runner, shift;
        int slot;
        // The complete array for that slot, in order. Lengths differ between plays: FB SMASH has 4
        // values, OVERLOAD 7 and Y UNDER 10.
        Array route;
    };
    const Row rows[] = {
        {&Plays::gln_misdirection, &Plays::goalLineForm, "MISDIRECTION", 1, 2, 6, 2, 3, {1, 1, -2, 1, 6, -2, 1}},
        {&Plays::gln_FBSmash, &Plays::goalLineForm, "FB SMASH", 1, -2, 10, 2, 10, {1, 8, 5, 0}},
        {&Plays::ifo_RBScreen, &Plays::iFormForm, "RB SCREEN", 2, 0, 0, 2, 4, {1, -3, -2, 1, -14, 0, 1, -15, 0, -5}},
        {&Plays::ifo_endAround, &Plays::iFormForm, "END AROUND", 1, 2, 7, 2, 7, {0, 6, -4, 0}},
        {&Plays::splt_crossToss, &Plays::splitBackForm, "CROSS TOSS", 1, 1, 10, 2, 10, {0, 8, -5, -1}},
        {&Plays::splt_tossCounter, &Plays::splitBackForm, "RB LEAD", 1, -2, 6, 2, 6, {0, -1, -2, -1}},
        {&Plays::sb_overload, &Plays::singleBackForm, "OVERLOAD", 2, 0, 0, 0, 9, {0, 0, 15, 0, 60, 15, 0}},
        {&Plays::sb_slotReverse, &Plays::singleBackForm, "SLOT AROUND", 1, -2, 10, 0, 5, {0, -3, -2, 0, -7, -8, -1}},
        {&Plays::sho_quickFlip, &Plays::shotgunForm, "QUICK FLIP", 1, -3, 6, 0, 6, {0, -1, -6, 1, -3, -6, -2}},
        {&Plays::sho_phoenix, &Plays::shotgunForm, "PHOENIX", 2, 0, 0, 0, 7, {3, 2, -4, 0}},
        {&Plays::tri_tripsToss, &Plays::tripsForm, "TRIPS TOSS", 1, -3, 10, 3, 3, {1, -1, -2, 1, -6, -2, 1}},
        {&Plays::tri_yUnder, &Plays::tripsForm, "Y UNDER", 2, 0, 0, 3, 6, {0, -5, 0, 0, -5, 5, 0, -60, 60, 0}},
        {&Plays::spr_WRScreen, &Plays::spreadForm, "WR SCREEN", 2, 0, 0, 1, 7, {0, 2, -5, -2}},
        {&Plays::spr_slotShuffle, &Plays::spreadForm, "SLOT SHUFFLE", 1, 2, 10, 1, 5, {1, -2, -6, -2, -5, -2, -2}},
        {&Plays::spc_fieldGoal, &Plays::fieldGoalForm, "FIELD GOAL", 3, 0, 0, 0, 5, {1, 5, -4, -5}},
        {&Plays::spc_puntProtect, &Plays::puntForm, "PUNT PROTECT", 4, 0, 0, 0, 6, {1, 2, -8, 0}},
        {&Plays::spc_puntLeft, &Plays::puntForm, "PUNT LEFT", 4, 0, 0, 0, 6, {1, 0, -8, 0}},
        {&Plays::spc_onsideKick, &Plays::onsideKickForm, "ONSIDE KICK", 5, 0, 0, 0, 6, {0, 2, 0, 1}},
    };
    for (const Row& row : rows) {
        const PlayDataOff& play = (*plays).*row.play;
        // Every row runs the same EXPECT lines, so the trace is what tells which play a failure
        // belongs to.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(play.GetPlayName(), row.name);
        // Compares addresses: the play has to point at the library's own layout object, and a copy
        // with equal contents would fail.
        EXPECT_EQ(play.GetFormation(), &((*plays).*row.layout));
        EXPECT_EQ(play.GetPlayType(), row.type);
        // Handoff and runner are compared for type 1 only. The 0, 0 in the RB SCREEN row (type 2)
        // is therefore not a claim about that play.
        if (row.type == 1) {
            EXPECT_EQ(play.GetHandoffType(), row.handoff);
            EXPECT_EQ(play.GetHandoffTarget(), row.runner);
        }
        // The shift is compared for types 1 and 2. The 0 in the FIELD GOAL, punt and ONSIDE KICK
        // rows, types 3 to 5, is filler.
        if (row.type <= 2) { EXPECT_EQ(play.GetDefFormShift(), row.shift); }
        // Vector equality covers length as well as values, so a missing or extra trailing number
        // fails just like a shifted one.
        EXPECT_EQ(play.GetRoute(row.slot), row.route) << "slot " << row.slot;
    }
}

// Same scheme as the offensive test, but a defensive row has no type, handoff or shift column, so
// every column is compared for every row.
TEST_F(PlaysSpotCheck, DefensivePlaysMatchTheirRows) {
    struct Row {
        PlayDataDef Plays::*play;
        FormationPositionsDef Plays::*layout;
        const char* name;
        int slot;
        // In these rows the length goes with the leading value: 1 comes with 2 numbers in total,
        // as in {1, 5}; 2 comes with 11; 3 and 4 come with 3. A new row that departs from this
        // deserves a second look at the table it was read from.
        Array assignment;
    };
    const Row rows[] = {
        {&Plays::sixTwo_stuntRush, &Plays::sixTwoForm, "STUNT RUSH", 9, {3, 6, -1}},
        {&Plays::sixTwo_flipSwitch, &Plays::sixTwoForm, "SLIP SWITCH", 0, {2, -13, 6, -5, 6, -13, 0, -5, 0, -8, 3}},
        {&Plays::fiveThree_shortCover, &Plays::fiveThreeForm, "SHORT COVER", 4, {2, 5, 4, 13, 4, 5, 0, 13, 0, 9, 2}},
        {&Plays::fiveThree_stuntSpike, &Plays::fiveThreeForm, "STUNT SPIKE", 4, {3, 1, 1}},
        {&Plays::fourFour_flatFire, &Plays::fourFourForm, "FLAT FIRE", 10, {2, 6, 5, 13, 5, 6, 0, 13, 0, 9, 3}},
        {&Plays::fourFour_baseMan, &Plays::fourFourForm, "BASE MAN", 5, {1, 5}},
        {&Plays::fourThree_safeZone, &Plays::fourThreeForm, "SAFE ZONE", 7, {2, -13, 50, -6, 50, -13, 6, -6, 6, -9, 7}},
        {&Plays::threeFour_corkscrew, &Plays::threeFourForm, "CORKSCREW", 3, {2, 0, 50, 8, 50, 0, 6, 8, 6, 3, 8}},
        {&Plays::nickel_gapFire, &Plays::nickleForm, "GAP FIRE", 6, {1, 10}},
        {&Plays::nickle_blink, &Plays::nickleForm, "BLINK", 9, {2, -10, 50, 10, 50, -10, 5, 10, 5, 0, 7}},
        {&Plays::dime_foil, &Plays::dimeForm, "FOIL", 1, {3, -4, 1}},
        {&Plays::dime_doubleOuts, &Plays::dimeForm, "DOUBLE OUTS", 5, {1, 9}},
        {&Plays::dspc_fgBlock, &Plays::fgBlockForm, "FG BLOCK", 3, {3, 0, -1}},
        {&Plays::dspc_puntReturnLeft, &Plays::puntRetForm, "RETURN LEFT", 8, {2, -13, 50, -6, 50, -13, 6, -6, 6, -9, 7}},
        {&Plays::dspc_kickRetPinch, &Plays::kickRetForm, "PINCH RETURN", 9, {4, -6, 40}},
        {&Plays::dspc_kickRetOnside, &Plays::kickRetOnsideForm, "ONSIDE RETURN", 1, {3, 2, -1}},
    };
    for (const Row& row : rows) {
        const PlayDataDef& play = (*plays).*row.play;
        SCOPED_TRACE(row.name);
        EXPECT_EQ(play.GetPlayName(), row.name);
        EXPECT_EQ(play.GetFormation(), &((*plays).*row.layout));
        EXPECT_EQ(play.GetRoute(row.slot), row.assignment) << "slot " << row.slot;
    }
}

TEST_F(PlaysSpotCheck, LayoutsMatchTheirRows) {
    Plays& p = *plays;
    struct Row {
        const char* what;
        // A raw pointer does not keep the array alive. The arrays stay owned by the layouts,
        // including those reached through GetXLocations and GetZLocations, and have to outlive the
        // loop below.
        const Array* actual;
        Array expected;
    };
    // Position in an array is the slot number, and arrays of one layout are read side by side:
    // slot 9 of fiveThreeForm at shift 2 has x 0 and z 9. The two order rows each contain every
    // number from 0 to 10 once.
    const Row rows[] = {
        {"goalLineForm x", p.goalLineForm.xLocations.get(), {-4, -2, 0, 2, 4, 0, 0, 6, -6, 12, 0}},
        {"shotgunForm z", p.shotgunForm.zLocations.get(), {0, 0, 0, 0, 0, -6, -5, 0, 0, -2, -2}},
        {"tripsForm stances", p.tripsForm.stances.get(), {0, 0, 0, 0, 0, 7, 2, 2, 2, 2, 8}},
        {"spreadForm order", p.spreadForm.indexOrder.get(), {8, 10, 0, 1, 2, 3, 4, 6, 7, 9, 5}},
        {"onsideKickForm x", p.onsideKickForm.xLocations.get(), {-20, 10, -14, 12, -8, 8, -3, 14, 16, 18, 20}},
        {"puntRetForm z", p.puntRetForm.zLocations.get(), {1, 1, 1, 1, 1, 1, 4, 4, 6, 45, 6}},
        {"kickRetForm x", p.kickRetForm.xLocations.get(), {-18, -12, -4, 4, 12, 18, -11, 0, 11, -6, 6}},
        {"dimeForm order", p.dimeForm.indexOrder.get(), {0, 1, 2, 3, 4, 7, 6, 8, 9, 5, 10}},
        {"sixTwoForm shift 3 x", p.sixTwoForm.GetXLocations(3).get(), {-5, -3, -1, 2, 4, 6, -3, 5, -16, 10, 16}},
        {"fiveThreeForm shift 2 x", p.fiveThreeForm.GetXLocations(2).get(), {-6, -3, 0, 3, 6, -5, 0, 5, -16, 0, 16}},
        {"fiveThreeForm shift 2 z", p.fiveThreeForm.GetZLocations(2).get(), {1, 1, 1, 1, 1, 4, 4, 4, 3, 9, 3}},
        {"fourThreeForm shift 1 x", p.fourThreeForm.GetXLocations(1).get(), {-5, -2, 2, 5, -4, 0, 8, -16, 12, -10, 16}},
        {"nickleForm shift 3 z", p.nickleForm.GetZLocations(3).get(), {1, 1, 1, 1, 4, 4, 3, 3, 8, 10, 3}},
    };
    for (const Row& row : rows) {
        // Has to come before the dereference. A fatal assertion leaves the test function, so a
        // null array also ends the checks of the rows after it.
        ASSERT_NE(row.actual, nullptr) << row.what;
        EXPECT_EQ(*row.actual, row.expected) << row.what;
    }
    // Roles are listed by slot, 0 to 10, so the two corners of this layout sit in slots 7 and 10,
    // on either side of the safeties.
    const Position roles[] = {Position::DT, Position::NT,  Position::DT, Position::OLB, Position::ILB, Position::ILB,
                              Position::OLB, Position::CB, Position::SS, Position::FS,  Position::CB};
    for (int slot = 0; slot < 11; ++slot) EXPECT_EQ(p.threeFourForm.GetPositions(slot), roles[slot]) << slot;
    // The special-teams layouts are only probed at slots whose roles set them apart from the
    // ordinary formations.
    EXPECT_EQ(p.puntForm.GetPositions(5), Position::FB);
    EXPECT_EQ(p.puntForm.GetPositions(8), Position::GUN);
    EXPECT_EQ(p.kickRetForm.GetPositions(9), Position::RET);
    EXPECT_EQ(p.kickRetForm.GetPositions(0), Position::BLK);
}

}  // namespace
