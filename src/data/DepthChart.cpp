/*
 * Fills and rewrites the starter arrays that the playbook layouts share. One table pairs each
 * formation's two arrays with its default rows, and two smaller tables lead from a playbook page
 * to the same arrays through member pointers. OnCreate claims the shared instance and then resets
 * both sides; after that the page setters change one array at a time. These writes copy eleven
 * values into an existing array and leave its pointer as it was.
 */
#include "data/DepthChart.h"

#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"

namespace kestrune {

namespace {

using Starters = DepthChart::Starters;

// Row 0 quarterback, 1 running back, 2 fullback, 3 to 7 receivers, 8 tight end, 9 to 13 the
// offensive line, 14 to 17 defensive line, 18 to 21 linebackers, 22 to 27 secondary, 28
// kicker, 29 punter; 30 to 52 reserves.
constexpr Starters kSingleBack{9, 10, 11, 12, 13, 0, 1, 8, 3, 4, 5};
constexpr Starters kShotgun{9, 10, 11, 12, 13, 0, 1, 8, 3, 4, 5};
// Counting slots from 0, receivers 7 and 6 take slots 6 and 7, where the single back chart has the
// running back and tight end.
constexpr Starters kSpread{9, 10, 11, 12, 13, 0, 7, 6, 3, 4, 5};
constexpr Starters kIForm{9, 10, 11, 12, 13, 0, 1, 8, 3, 4, 2};
constexpr Starters kSplitBack{9, 10, 11, 12, 13, 0, 1, 8, 3, 4, 2};
constexpr Starters kTrips{9, 10, 11, 12, 13, 0, 5, 6, 3, 4, 1};
constexpr Starters kGoalline{9, 10, 11, 12, 13, 0, 1, 8, 3, 4, 2};
constexpr Starters kFieldGoal{9, 10, 11, 12, 13, 0, 28, 8, 3, 4, 2};
// Slot 5 holds the running back instead of the quarterback, and slot 6 the punter. The field goal
// chart keeps row 0 in slot 5 and puts the kicker, row 28, in slot 6.
constexpr Starters kPunt{9, 10, 11, 12, 13, 1, 29, 8, 3, 4, 2};
constexpr Starters kKickRet{9, 10, 11, 12, 13, 8, 1, 2, 4, 3, 5};
constexpr Starters kFourThree{14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25};
constexpr Starters kThreeFour{14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25};
// The 4-3 chart with linebacker row 20 replaced by secondary row 26 in slot 6.
constexpr Starters kNickle{14, 15, 16, 17, 18, 19, 26, 22, 23, 24, 25};
// Goes one step beyond the nickel chart: linebacker 18 drops out, 19 moves up to slot 4 and
// secondary row 27 enters at slot 5, which leaves one linebacker.
constexpr Starters kDime{14, 15, 16, 17, 19, 27, 26, 22, 23, 24, 25};
constexpr Starters kFourFour{14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25};
constexpr Starters kFiveThree{14, 15, 16, 17, 21, 18, 19, 20, 22, 23, 25};
constexpr Starters kSixTwo{18, 14, 15, 16, 17, 21, 19, 20, 22, 23, 25};
constexpr Starters kFgBlock{18, 14, 15, 16, 17, 21, 19, 20, 22, 23, 25};
constexpr Starters kPuntRet{18, 14, 15, 16, 17, 21, 19, 20, 22, 23, 25};
constexpr Starters kKickoff{27, 26, 18, 19, 22, 21, 28, 20, 23, 24, 25};

// Name pasting keeps the two sides together: puntPlayers yields the text "puntPlayers" and
// pointers to puntPlayers and puntPlayersP2. A field without a P2 twin doesn't compile.
#define KESTRUNE_FORMATION(field, defaults) \
    DepthChart::Formation { #field, &DepthChart::field, &DepthChart::field##P2, defaults }

// Keep one row per formation, in the header's field order. A row too few still compiles and leaves
// an entry of null pointers at the end.
const std::array<DepthChart::Formation, DepthChart::kFormations> kFormationTable{{
    KESTRUNE_FORMATION(singleBackPlayers, &kSingleBack),
    KESTRUNE_FORMATION(shotgunPlayers, &kShotgun),
    KESTRUNE_FORMATION(spreadPlayers, &kSpread),
    KESTRUNE_FORMATION(iFormPlayers, &kIForm),
    KESTRUNE_FORMATION(splitBackPlayers, &kSplitBack),
    KESTRUNE_FORMATION(tripsPlayers, &kTrips),
    KESTRUNE_FORMATION(goallinePlayers, &kGoalline),
    KESTRUNE_FORMATION(fieldGoalPlayers, &kFieldGoal),
    KESTRUNE_FORMATION(puntPlayers, &kPunt),
    KESTRUNE_FORMATION(fgBlockPlayers, &kFgBlock),
    KESTRUNE_FORMATION(puntRetPlayers, &kPuntRet),
    KESTRUNE_FORMATION(kickoffPlayers, &kKickoff),
    KESTRUNE_FORMATION(kickRetPlayers, &kKickRet),
    KESTRUNE_FORMATION(kickRetOnsidePlayers, nullptr),
    KESTRUNE_FORMATION(threeFourPlayers, &kThreeFour),
    KESTRUNE_FORMATION(fourThreePlayers, &kFourThree),
    KESTRUNE_FORMATION(nicklePlayers, &kNickle),
    KESTRUNE_FORMATION(dimePlayers, &kDime),
    KESTRUNE_FORMATION(fourFourPlayers, &kFourFour),
    KESTRUNE_FORMATION(fiveThreePlayers, &kFiveThree),
    KESTRUNE_FORMATION(sixTwoPlayers, &kSixTwo),
}};

#undef KESTRUNE_FORMATION

// The pages of the offensive and defensive playbooks, in playbook order, and the array each
// page's layout holds: "GOAL LINE", "I FORM", "SPLIT BACK", "SINGLE BACK", "SHOTGUN", "TRIPS",
// "SPREAD" and "6-2", "5-3", "4-4", "4-3", "3-4", "NICKEL", "DIME". Because the layouts hold
// the depth chart's own arrays, writing these is writing the layouts' arrays.
struct PageArrays {
    DepthChart::StartersRef DepthChart::*sideOne;
    DepthChart::StartersRef DepthChart::*sideTwo;
};
// The position in this table is the formIndex callers pass, and it differs from the field order: 3
// means single back here and 4-3 in kDefensivePages. Reordering rows would send starters to the
// wrong page.
constexpr std::array<PageArrays, 7> kOffensivePages{{
    {&DepthChart::goallinePlayers, &DepthChart::goallinePlayersP2},
    {&DepthChart::iFormPlayers, &DepthChart::iFormPlayersP2},
    {&DepthChart::splitBackPlayers, &DepthChart::splitBackPlayersP2},
    {&DepthChart::singleBackPlayers, &DepthChart::singleBackPlayersP2},
    {&DepthChart::shotgunPlayers, &DepthChart::shotgunPlayersP2},
    {&DepthChart::tripsPlayers, &DepthChart::tripsPlayersP2},
    {&DepthChart::spreadPlayers, &DepthChart::spreadPlayersP2},
}};
constexpr std::array<PageArrays, 7> kDefensivePages{{
    {&DepthChart::sixTwoPlayers, &DepthChart::sixTwoPlayersP2},
    {&DepthChart::fiveThreePlayers, &DepthChart::fiveThreePlayersP2},
    {&DepthChart::fourFourPlayers, &DepthChart::fourFourPlayersP2},
    {&DepthChart::fourThreePlayers, &DepthChart::fourThreePlayersP2},
    {&DepthChart::threeFourPlayers, &DepthChart::threeFourPlayersP2},
    {&DepthChart::nicklePlayers, &DepthChart::nicklePlayersP2},
    {&DepthChart::dimePlayers, &DepthChart::dimePlayersP2},
}};

bool WritePage(DepthChart& chart, const std::array<PageArrays, 7>& pages, bool userTeam,
               int formIndex, const Starters& p) {
    // The negative test has to come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (formIndex < 0 || formIndex >= static_cast<int>(pages.size())) return false;
    // The member pointer picks the side's handle and the outer * reaches the array behind it, so
    // the assignment copies the rows and every holder of that handle sees them.
    const PageArrays& page = pages[static_cast<size_t>(formIndex)];
    *(chart.*(userTeam ? page.sideOne : page.sideTwo)) = p;
    return true;
}

}  // namespace

const std::array<DepthChart::Formation, DepthChart::kFormations>& DepthChart::Formations() {
    return kFormationTable;
}

void DepthChart::OnCreate() {
    // When another chart already holds self, this returns before the object is kept across loads
    // or any defaults are written.
    if (!plat::ClaimFirst(self, this)) return;
    object()->KeepAcrossLoads();
    SetDefaultPlayers(true);
    SetDefaultPlayers(false);
}

void DepthChart::SetDefaultPlayers(bool userTeam) {
    for (const Formation& f : kFormationTable) {
        // The skip also protects the write below: kickRetOnsidePlayers has no defaults, and its
        // pointer starts null.
        if (!f.defaults) continue;
        // In place: the layouts hold these arrays and must see the reset.
        *(this->*(userTeam ? f.sideOne : f.sideTwo)) = *f.defaults;
    }
}

bool DepthChart::SetPlayersInOffForm(bool userTeam, int formIndex, const Starters& p) {
    return WritePage(*this, kOffensivePages, userTeam, formIndex, p);
}

bool DepthChart::SetPlayersInDefForm(bool userTeam, int formIndex, const Starters& p) {
    return WritePage(*this, kDefensivePages, userTeam, formIndex, p);
}

}  // namespace kestrune
