/*
 * Turns the built-in text tables into the linked play library. Layouts are filled first and bound
 * to the depth chart's starters, then plays are built that point to a layout and to shared route
 * records, then pages that point to plays, and last playbooks that point to pages. These links are
 * plain addresses of members of the one Plays object, so plays and pages are replaced in place and
 * never moved. Table text that fails to parse goes through one assertion and, if that lets it
 * pass, set-up carries on with fallback values.
 */
#include "data/Plays.h"

#include <string>

#include "data/DepthChart.h"
#include "data/PlayNotation.h"
#include "data/PlayTables.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"
#include "platform/core/Log.h"

namespace kestrune {

namespace {

// The tables are built in; a fault in them is a programming error, stopped by the assertion.
// Where a test's hook lets it pass, the row is left at its defaults.
void TableFault(const std::string& where, const std::string& error) {
    const std::string message = "Play library table " + where + ": " + error;
    // The condition is constantly false, so reaching this line is itself the fault. Since the call
    // may still return under a test's hook, each caller has to go on with something usable: zeros,
    // default roles or a skipped play.
    KESTRUNE_ASSERT(false, message);
}

// Several pages share play names ("BASE MAN"), so a fault names the page as well.
std::string PlayWhere(const char* play, const char* page) {
    std::string where = std::string("play \"") + play + "\" of ";
    // A null page stands for a kicking group, giving for example: play "PUNT LEFT" of the
    // special-teams plays. The play name itself must not be null, as it is joined to a string.
    return where + (page ? std::string("page \"") + page + "\"" : std::string("the special-teams plays"));
}

// Returns exactly count zeros when the text doesn't parse, so later code can still index the array
// by slot. On success the first parsed array is moved out of the local result.
std::vector<int16_t> Numbers(const char* text, size_t count, const std::string& where) {
    PlayNotation::Result r = PlayNotation::Numbers(text, count);
    if (!r.ok()) {
        TableFault(where, r.error());
        return std::vector<int16_t>(count, 0);
    }
    return std::move(r.value().front());
}

// Makes a fresh array of eleven on each call, so layouts built from equal text still don't share
// storage.
FormationPositions::ShortArray Spots(const char* text, const std::string& where) {
    return std::make_shared<std::vector<int16_t>>(Numbers(text, PlayNotation::kSlots, where));
}

FormationPositions::PositionArray Roles(const char* text, const std::string& where) {
    auto roles = std::make_shared<std::vector<Position>>();
    auto tokens = PlayNotation::Tokens(text);
    // A wrong count is reported but doesn't end the function; the resize at the end restores the
    // length.
    if (tokens.size() != PlayNotation::kSlots)
        TableFault(where, "expected 11 roles in \"" + std::string(text) + "\"");
    for (auto t : tokens) {
        auto role = PlayTables::Role(t);
        if (!role) TableFault(where, "unknown role \"" + std::string(t) + "\"");
        // An unknown role still takes up its place, otherwise the roles after it would slide down
        // to the wrong slots.
        roles->push_back(role.value_or(Position{}));
    }
    // Pads or cuts to eleven: nine tokens gain two default roles, thirteen lose the last two.
    roles->resize(PlayNotation::kSlots, Position{});
    return roles;
}

// A shift set's cell: "base" is the base array itself, "same" a new array with its values.
FormationPositions::ShortArray ShiftSpots(const char* text, const FormationPositions::ShortArray& base,
                                          const std::string& where) {
    // The view makes the tests below compare characters; on the bare pointer they would compare
    // addresses.
    std::string_view cell(text);
    // Hands back the same pointer, so a later write through either array shows in both. "same"
    // avoids that by copying.
    if (cell == "base") return base;
    if (cell == "same") return std::make_shared<std::vector<int16_t>>(*base);
    return Spots(text, where);
}

// Serves both kinds of layout, as the defensive one is passed as its base type. The name is used
// just for fault messages.
void FillLayout(FormationPositions& f, const char* x, const char* z, const char* stances, const char* roles,
                const char* order, const std::string& name) {
    f.SetXLocations(Spots(x, name + " x"));
    f.SetZLocations(Spots(z, name + " z"));
    f.SetStances(Spots(stances, name + " stances"));
    f.SetPositions(Roles(roles, name + " roles"));
    f.SetIndexOrder(Spots(order, name + " stick order"));
}

}  // namespace

// The order matters: each builder links to what the ones before it have filled.
void Plays::OnCreate() {
    if (!plat::ClaimFirst(self, this)) return;
    // Playbooks, pages and plays hold raw addresses into this object, so it has to outlive a
    // change of scene.
    object()->KeepAcrossLoads();
    SetFormations();
    SetOffPlays();
    SetDefPlays();
    SetPlaybooks();
}

// Pairs the 11 offensive and 11 defensive layouts with the chart's starter rows for both sides.
// The array size must match the rows: with fewer than 22, the rest would hold null pointers, which
// the binding loops dereference. The pointers lead into the chart and are used at once, not kept.
std::array<Plays::Binding, 22> Plays::Bindings(DepthChart& d) {
    // The onside kick fields the kickoff unit and the onside return the kick-return unit.
    return {{
        {&goalLineForm, &d.goallinePlayers, &d.goallinePlayersP2},
        {&splitBackForm, &d.splitBackPlayers, &d.splitBackPlayersP2},
        {&iFormForm, &d.iFormPlayers, &d.iFormPlayersP2},
        {&singleBackForm, &d.singleBackPlayers, &d.singleBackPlayersP2},
        {&shotgunForm, &d.shotgunPlayers, &d.shotgunPlayersP2},
        {&tripsForm, &d.tripsPlayers, &d.tripsPlayersP2},
        {&spreadForm, &d.spreadPlayers, &d.spreadPlayersP2},
        {&fieldGoalForm, &d.fieldGoalPlayers, &d.fieldGoalPlayersP2},
        {&puntForm, &d.puntPlayers, &d.puntPlayersP2},
        {&kickoffForm, &d.kickoffPlayers, &d.kickoffPlayersP2},
        {&onsideKickForm, &d.kickoffPlayers, &d.kickoffPlayersP2},
        {&fgBlockForm, &d.fgBlockPlayers, &d.fgBlockPlayersP2},
        {&puntRetForm, &d.puntRetPlayers, &d.puntRetPlayersP2},
        {&kickRetForm, &d.kickRetPlayers, &d.kickRetPlayersP2},
        {&kickRetOnsideForm, &d.kickRetPlayers, &d.kickRetPlayersP2},
        {&sixTwoForm, &d.sixTwoPlayers, &d.sixTwoPlayersP2},
        {&fiveThreeForm, &d.fiveThreePlayers, &d.fiveThreePlayersP2},
        {&fourFourForm, &d.fourFourPlayers, &d.fourFourPlayersP2},
        {&fourThreeForm, &d.fourThreePlayers, &d.fourThreePlayersP2},
        {&threeFourForm, &d.threeFourPlayers, &d.threeFourPlayersP2},
        {&nickleForm, &d.nicklePlayers, &d.nicklePlayersP2},
        {&dimeForm, &d.dimePlayers, &d.dimePlayersP2},
    }};
}

void Plays::SetFormations() {
    int index = 0;
    for (const PlayTables::OffLayout& row : PlayTables::OffLayouts()) {
        FormationPositions& f = this->*row.layout;
        // Assigning a new object first clears whatever the layout held, while its address, which
        // the plays store, stays the same.
        f = row.playerConfig ? FormationPositions(row.playerConfig) : FormationPositions();
        FillLayout(f, row.x, row.z, row.stances, row.roles, row.order, "offensive layout " + std::to_string(index++));
    }
    index = 0;
    for (const PlayTables::DefLayout& row : PlayTables::DefLayouts()) {
        FormationPositionsDef& f = this->*row.layout;
        f = FormationPositionsDef();
        std::string name = "defensive layout " + std::to_string(index++);
        FillLayout(f, row.x, row.z, row.stances, row.roles, row.order, name);
        const auto& s = row.shifts;
        // Shift 1's x cell decides for the whole row. If it is null the layout gets no shift sets;
        // otherwise all six cells are read and none may be null.
        if (!s[0].x) continue;
        // Reads the base spots set by FillLayout above, so the shifts can't be filled before it
        // has run.
        f.SetXLocationsShift1(ShiftSpots(s[0].x, f.xLocations, name + " shift 1 x"));
        f.SetZLocationsShift1(ShiftSpots(s[0].z, f.zLocations, name + " shift 1 z"));
        f.SetXLocationsShift2(ShiftSpots(s[1].x, f.xLocations, name + " shift 2 x"));
        f.SetZLocationsShift2(ShiftSpots(s[1].z, f.zLocations, name + " shift 2 z"));
        f.SetXLocationsShift3(ShiftSpots(s[2].x, f.xLocations, name + " shift 3 x"));
        f.SetZLocationsShift3(ShiftSpots(s[2].z, f.zLocations, name + " shift 3 z"));
    }

    DepthChart* chart = DepthChart::self.get();
    if (!chart) {
        // The host must create the depth chart first; say so rather than leave a silent gap.
        plat::Log("Plays: no depth chart to bind the starters to");
        // Leaves just this builder. OnCreate still goes on to build plays, pages and playbooks,
        // with the layouts' starters unbound.
        return;
    }
    for (const Binding& b : Bindings(*chart)) {
        b.layout->SetUserPlayers(*b.user);
        b.layout->SetCompPlayers(*b.comp);
    }
}

// Fetches the bindings anew but uses the user column alone. Layouts are altered in place, so plays
// that point to them need no rebuilding. Without a chart the earlier bindings stand.
void Plays::SetPlayersInFormation() {
    DepthChart* chart = DepthChart::self.get();
    if (!chart) {
        plat::Log("Plays: no depth chart to bind the starters to");
        return;
    }
    for (const Binding& b : Bindings(*chart)) b.layout->SetUserPlayers(*b.user);
}

// Looks up the whole array as the key and stores a new record on a miss. The records live in a
// deque because adding at its end leaves existing elements where they are; in a vector, growth
// would break the pointers already handed out. For example, 0:(0,20,0) fills ten slots in each of
// the four kickoff plays, and all forty point to one record. Offence and defence share this store.
const RouteData* Plays::Route(const std::vector<int16_t>& points) {
    auto it = routeIndex_.find(points);
    if (it != routeIndex_.end()) return it->second;
    const RouteData* record = &routeRecords_.emplace_back(points);
    routeIndex_.emplace(points, record);
    return record;
}

// Builds all plays in a first walk over the groups, then the lists and pages that point to them.
void Plays::SetOffPlays() {
    for (const PlayTables::OffGroup& group : PlayTables::OffGroups()) {
        FormationPositions* layout = &(this->*group.layout);
        for (const PlayTables::OffPlay& row : group.plays) {
            PlayNotation::Result r = PlayNotation::Routes(row.slots);
            if (!r.ok()) {
                TableFault(PlayWhere(row.name, group.pageName), r.error());
                // The skipped play keeps its default state, yet lists and pages below still point
                // to it.
                continue;
            }
            std::array<const RouteData*, PlayNotation::kSlots> routes{};
            for (size_t i = 0; i < routes.size(); ++i) routes[i] = Route(r.value()[i]);
            this->*row.play =
                PlayDataOff(layout, row.type, row.handoff, row.runner, group.defFormShift, row.name, routes);
        }
    }

    // Lists hold addresses, so a play may stand in several: ifo_RBLead is in off_goal and
    // off_shortRun. Assignment replaces the old contents, so running this again adds no
    // duplicates.
    off_goal = {&gln_misdirection, &gln_corners,      &sb_shortOuts, &ifo_RBLead, &splt_PASwitch, &gln_PASeam,
                &gln_PABootOption, &gln_FBSmash,      &gln_dive,     &gln_splits, &ifo_deuce};
    off_shortRun = {&sb_tailIso,    &splt_offTackleLead, &splt_tossCounter, &ifo_RBLead,
                    &ifo_endAround, &tri_tripsToss,      &gln_misdirection, &gln_RBToss,
                    &sb_weakDive,   &gln_dive,           &splt_trap};
    off_shortPass = {&sb_shortOuts, &spr_swingOuts,    &splt_PASwitch, &splt_TEScreen,  &ifo_PAIns,
                     &ifo_TEUnder,  &gln_corners,      &gln_PASeam,    &gln_PABootOption, &ifo_deuce,
                     &splt_clearFlat, &gln_splits,     &spr_insideOut};
    off_midRun = {&sb_quickToss,    &sho_quickFlip,   &sho_RBPunch,   &splt_crossToss,
                  &ifo_pitchStrong, &tri_slotReverse, &ifo_tossWeak,  &splt_trap};
    off_midPass = {&sb_PAFloodFake, &spr_WRScreen, &sb_overload, &sho_floodRight, &sho_xShadow,
                   &splt_RBCross,   &ifo_RBScreen, &tri_ZScreen, &sb_switch,      &sho_phoenix,
                   &sho_straddle,   &tri_slants,   &spr_rewind};
    off_long = {&spr_crossRight,  &spr_seamAttack, &sho_flyAway,          &sho_clearUnder,
                &tri_fakeReverse, &tri_deepCross,  &spr_fakeShuffleFlats, &tri_firebird};
    off_bomb = {&spr_seamAttack, &sho_flyAway, &tri_deepCross, &sho_xShadow};

    for (const PlayTables::OffGroup& group : PlayTables::OffGroups()) {
        // Kicking groups have no page of their own; their plays go on the pages written out below.
        if (!group.page) continue;
        FormationData& page = this->*group.page;
        page = FormationData(group.pageName, FormationType::Offense);
        std::vector<PlayData*> plays;
        for (const PlayTables::OffPlay& row : group.plays) plays.push_back(&(this->*row.play));
        page.SetPlays(std::move(plays));
    }
    // One play can be on more than one page: spc_fieldGoal is on SPECIAL and FIELD GOAL as the
    // same object, so comparing addresses works from either.
    specialOffPlays = FormationData("SPECIAL", FormationType::OffSpecial);
    specialOffPlays.SetPlays({&spc_fieldGoal, &spc_puntProtect, &spc_puntRight, &spc_puntLeft});
    kickoffPlays = FormationData("KICKOFF", FormationType::Kickoff);
    kickoffPlays.SetPlays({&spc_kickoffMid, &spc_kickoffRight, &spc_kickoffLeft, &spc_onsideKick});
    fgPlays = FormationData("FIELD GOAL", FormationType::OffSpecial);
    fgPlays.SetPlays({&spc_fieldGoal});
    puntPlays = FormationData("PUNT", FormationType::OffSpecial);
    puntPlays.SetPlays({&spc_puntLeft});
    onsideKickPlays = FormationData("ONSIDE KICK", FormationType::Kickoff);
    onsideKickPlays.SetPlays({&spc_onsideKick});
}

// Follows the same two walks as SetOffPlays, but the slots are read as assignments with the help
// of the zone table and the group's hold numbers.
void Plays::SetDefPlays() {
    for (const PlayTables::DefGroup& group : PlayTables::DefGroups()) {
        FormationPositionsDef* layout = &(this->*group.layout);
        std::vector<int16_t> hold;
        // The hold is optional. A group without one passes an empty list to the parser, and one
        // that fails to parse passes three zeros.
        if (group.hold) hold = Numbers(group.hold, 3, "hold assignment");
        for (const PlayTables::DefPlay& row : group.plays) {
            PlayNotation::Result r = PlayNotation::Assignments(row.slots, PlayTables::Zones(), hold);
            if (!r.ok()) {
                TableFault(PlayWhere(row.name, group.pageName), r.error());
                continue;
            }
            std::array<const RouteData*, PlayNotation::kSlots> routes{};
            for (size_t i = 0; i < routes.size(); ++i) routes[i] = Route(r.value()[i]);
            this->*row.play = PlayDataDef(layout, row.name, routes);
        }
    }

    // As with the offence, plays recur across situations: nickle_baseMan is in def_midPass,
    // def_midRun and def_long.
    def_goal = {&sixTwo_baseMan, &sixTwo_flatsCover, &sixTwo_stuntRush};
    def_shortPass = {&threeFour_baseMan,     &fourFour_baseMan,  &fourThree_baseMan,
                     &threeFour_shortCover4, &fourFour_zoneSpike, &fiveThree_pinch,
                     &fiveThree_shortCover,  &fiveThree_stuntSpike, &sixTwo_stuntRush};
    def_shortRun = {&fourFour_baseMan, &fiveThree_baseMan, &fiveThree_outsideGaps, &sixTwo_splitfire};
    def_midPass = {&fourThree_baseMan,   &fourThree_safeZone, &threeFour_baseMan,
                   &threeFour_shortCover4, &threeFour_zoneBlitz, &nickle_baseMan,
                   &nickle_midCover,     &nickle_deepCover,   &dime_flatsCover};
    def_midRun = {&fourThree_weakBlitz, &fourFour_baseMan, &fiveThree_baseMan, &nickle_baseMan};
    def_long = {&nickle_baseMan, &dime_baseMan, &nickle_deepCover, &dime_foil, &dime_doubleOuts, &dime_doubleDeep};
    def_prevent = {&dime_baseMan, &dime_doubleDeep, &dime_deepZones};

    for (const PlayTables::DefGroup& group : PlayTables::DefGroups()) {
        if (!group.page) continue;
        FormationData& page = this->*group.page;
        page = FormationData(group.pageName, FormationType::Defense);
        std::vector<PlayData*> plays;
        for (const PlayTables::DefPlay& row : group.plays) plays.push_back(&(this->*row.play));
        page.SetPlays(std::move(plays));
    }
    specialDefPlays = FormationData("SPECIAL", FormationType::DefSpecial);
    specialDefPlays.SetPlays({&dspc_fgBlock, &dspc_puntBlock, &dspc_puntReturnLeft, &dspc_puntReturnRight});
    kickReturnPlays = FormationData("KICK RETURN", FormationType::KickReturn);
    kickReturnPlays.SetPlays({&dspc_kickRetLeft, &dspc_kickRetMid, &dspc_kickRetRight, &dspc_kickRetPinch});
    fgBlockPlays = FormationData("KICK BLOCK", FormationType::KickBlock);
    fgBlockPlays.SetPlays({&dspc_fgBlock});
    puntRetPlays = FormationData("PUNT RETURN", FormationType::PuntReturn);
    puntRetPlays.SetPlays({&dspc_puntBlock});
    // The onside return has its own page and type, apart from the four returns on KICK RETURN.
    onsideKickRetPlays = FormationData("ONSIDE RETURN", FormationType::KickReturnOnside);
    onsideKickRetPlays.SetPlays({&dspc_kickRetOnside});
}

// Stores page addresses, so a page changed later is seen through both sides' books.
void Plays::SetPlaybooks() {
    offPlaybookP1 = {&goalLinePlays, &iFormPlays,  &splitBackPlays, &singleBackPlays,
                     &shotgunPlays,  &tripsPlays,  &spreadPlays};
    defPlaybookP1 = {&sixTwoPlays,    &fiveThreePlays, &fourFourPlays, &fourThreePlays,
                     &threeFourPlays, &nicklePlays,    &dimePlays};
    spcPlaybookP1 = {&fgPlays,      &puntPlays,    &kickoffPlays,    &onsideKickPlays,
                     &fgBlockPlays, &puntRetPlays, &kickReturnPlays, &onsideKickRetPlays};
    // New lists holding the same pages.
    offPlaybookP2 = offPlaybookP1;
    // Copying the vector copies the pointers alone: adding or reordering pages in one side's book
    // leaves the other side's list as it was.
    defPlaybookP2 = defPlaybookP1;
    spcPlaybookP2 = spcPlaybookP1;
}

}  // namespace kestrune
