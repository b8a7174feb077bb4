// The built library against the rules its tables must keep, so that a shifted column or a
// mistyped array shows without restating the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "PlaysFixture.h"

using namespace kestrune;
using Array = std::vector<int16_t>;

namespace {

class PlaysLibrary : public test::PlaysFixture {
protected:
    // Collects plays by address, so a play listed on several pages is counted and checked once.
    std::set<const PlayData*> OnPages(const std::vector<FormationData*>& pages) const {
        std::set<const PlayData*> out;
        for (const FormationData* page : pages)
            for (const PlayData* p : page->GetPlays()) out.insert(p);
        return out;
    }
};

// GetPlayType called through PlayData gives 99 and logs, so the cast is needed to reach the real
// type. It is unchecked: pass only offensive plays.
bool IsRun(const PlayData* p) { return static_cast<const PlayDataOff*>(p)->GetPlayType() == 1; }
bool IsPass(const PlayData* p) { return static_cast<const PlayDataOff*>(p)->GetPlayType() == 2; }

TEST_F(PlaysLibrary, BuildsOnceAndBecomesSelf) {
    EXPECT_EQ(Plays::self.get(), plays);
    EXPECT_TRUE(plays->object()->keptAcrossLoads());
}

TEST_F(PlaysLibrary, PagesReachEveryPlayOnce) {
    // The page sizes add up to 67 on each side. The smaller totals here mean that three offensive
    // and two defensive entries repeat a play already on another page.
    EXPECT_EQ(OnPages(OffPages()).size(), 64u);
    EXPECT_EQ(OnPages(DefPages()).size(), 65u);
}

TEST_F(PlaysLibrary, EveryOffensiveArrayHasTheShapeOfItsKind) {
    for (const PlayData* play : OnPages(OffPages())) {
        SCOPED_TRACE(play->GetPlayName());
        ASSERT_EQ(play->routes.size(), 11u);
        for (int slot = 0; slot < 11; ++slot) {
            const Array& r = play->GetRoute(slot);
            // Asserted before the kind is read, and it also rules out a kind without any waypoint.
            ASSERT_GE(r.size(), 4u) << "slot " << slot;
            EXPECT_TRUE(r[0] == 0 || r[0] == 1 || r[0] == 3) << "slot " << slot << " kind " << r[0];
            // After the kind come whole triples, so valid sizes are 4, 7 and 10. A lost or extra
            // number gives a remainder.
            EXPECT_EQ((r.size() - 1) % 3, 0u) << "slot " << slot;
            EXPECT_LE(r.size(), 10u) << "slot " << slot << ": at most three waypoints";
            // The third number of each triple sits at index 3, 6 and 9.
            for (size_t i = 3; i < r.size(); i += 3)
                EXPECT_TRUE(r[i] >= -5 && r[i] <= 1) << "slot " << slot << " speed " << r[i];
        }
    }
}

TEST_F(PlaysLibrary, EveryDefensiveArrayHasTheShapeOfItsKind) {
    for (const PlayData* play : OnPages(DefPages())) {
        SCOPED_TRACE(play->GetPlayName());
        ASSERT_EQ(play->routes.size(), 11u);
        for (int slot = 0; slot < 11; ++slot) {
            const Array& r = play->GetRoute(slot);
            // The switch reads the first number, so an empty array must end the test here.
            ASSERT_FALSE(r.empty());
            // The kind decides the size and the meaning of the rest, so each case asserts its size
            // before reading further where it reads at all.
            switch (r[0]) {
                case 1:
                    ASSERT_EQ(r.size(), 2u);
                    // Man coverage only ever meets the quarterback, backs and receivers.
                    EXPECT_TRUE(r[1] >= 5 && r[1] <= 10) << "slot " << slot << " covers " << r[1];
                    break;
                case 2:
                    // One kind, four corner pairs and a home pair make eleven. An example is {2,
                    // -13, 4, -5, 4, -13, 0, -5, 0, -9, 2}: left -13, right -5, top 4, bottom 0,
                    // home (-9, 2).
                    ASSERT_EQ(r.size(), 11u);
                    // Corners: left of right, top deeper than bottom, home inside the box.
                    EXPECT_LT(r[1], r[3]);
                    EXPECT_LT(r[5], r[7]);
                    // The next four checks make the corners an upright rectangle: equal left
                    // edges, equal right edges, one top and one bottom. A swapped pair of numbers
                    // breaks at least one of them.
                    EXPECT_EQ(r[1], r[5]);
                    EXPECT_EQ(r[3], r[7]);
                    EXPECT_EQ(r[2], r[4]);
                    EXPECT_EQ(r[6], r[8]);
                    EXPECT_GT(r[2], r[6]);
                    EXPECT_TRUE(r[9] >= r[1] && r[9] <= r[3] && r[10] >= r[6] && r[10] <= r[2]) << "slot " << slot;
                    break;
                case 3:
                case 4: EXPECT_EQ(r.size(), 3u) << "slot " << slot; break;
                // An unknown kind is recorded without stopping, so further faulty slots of the
                // same play are reported too.
                default: ADD_FAILURE() << "slot " << slot << " kind " << r[0];
            }
        }
    }
}

TEST_F(PlaysLibrary, RunsNameABackAndAHandOff) {
    int runs = 0;
    for (const PlayData* p : OnPages(OffPages())) {
        auto* play = static_cast<const PlayDataOff*>(p);
        if (play->GetPlayType() != 1) continue;
        ++runs;
        SCOPED_TRACE(play->GetPlayName());
        // Targets run from 6 to 10, which leaves out the linemen in slots 0 to 4 and the
        // quarterback in slot 5.
        EXPECT_GE(play->GetHandoffTarget(), 6);
        EXPECT_LE(play->GetHandoffTarget(), 10);
        // The sign is dropped because both signs are accepted, so -2 counts as kind 2 here and in
        // the quarterback check below.
        int h = std::abs(play->GetHandoffType());
        EXPECT_TRUE(h == 1 || h == 2 || h == 3) << play->GetHandoffType();
        // Every lineman blocks on a run.
        for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(play->GetRoute(slot)[0], 1) << "slot " << slot;
        // Tosses and flips keep the quarterback at his spot.
        if (h != 2) { EXPECT_EQ(play->GetRoute(5), (Array{0, 0, 0, -1})); }
    }
    // Plays of other types are skipped above, so without this count a library with no runs would
    // pass.
    EXPECT_EQ(runs, 21);
}

TEST_F(PlaysLibrary, PassesDropTheQuarterbackBehindASetCenter) {
    for (const PlayData* p : OnPages(OffPages())) {
        if (!IsPass(p)) continue;
        SCOPED_TRACE(p->GetPlayName());
        // Slot 2 is the center and slot 5 the quarterback. Both arrays are compared whole, so a
        // column shifted by one shows at once.
        EXPECT_EQ(p->GetRoute(2), (Array{3, 0, -2, 0}));
        EXPECT_EQ(p->GetRoute(5), (Array{0, 0, 5, 0}));
    }
}

TEST_F(PlaysLibrary, PagesHoldTheirPlaysOnOneLayout) {
    // One row per page states what the page must hold. A null layout means the page mixes layouts,
    // and -1 in the last two fields switches that check off.
    struct Row {
        FormationData* page;
        const char* name;
        FormationType type;
        size_t count;
        const FormationPositions* layout;
        int playType;  // 0: runs and passes
        int shift;     // -1: not checked
    };
    Plays& p = *plays;
    const Row rows[] = {
        {&p.goalLinePlays, "GOAL LINE", FormationType::Offense, 8, &p.goalLineForm, 0, 2},
        {&p.iFormPlays, "I FORM", FormationType::Offense, 8, &p.iFormForm, 0, 2},
        {&p.splitBackPlays, "SPLIT BACK", FormationType::Offense, 8, &p.splitBackForm, 0, 2},
        {&p.singleBackPlays, "SINGLE BACK", FormationType::Offense, 8, &p.singleBackForm, 0, 0},
        {&p.shotgunPlays, "SHOTGUN", FormationType::Offense, 8, &p.shotgunForm, 0, 0},
        {&p.tripsPlays, "TRIPS", FormationType::Offense, 8, &p.tripsForm, 0, 3},
        {&p.spreadPlays, "SPREAD", FormationType::Offense, 8, &p.spreadForm, 0, 1},
        {&p.specialOffPlays, "SPECIAL", FormationType::OffSpecial, 4, nullptr, -1, -1},
        {&p.kickoffPlays, "KICKOFF", FormationType::Kickoff, 4, nullptr, 5, -1},
        {&p.fgPlays, "FIELD GOAL", FormationType::OffSpecial, 1, &p.fieldGoalForm, 3, -1},
        {&p.puntPlays, "PUNT", FormationType::OffSpecial, 1, &p.puntForm, 4, -1},
        {&p.onsideKickPlays, "ONSIDE KICK", FormationType::Kickoff, 1, &p.onsideKickForm, 5, -1},
        {&p.sixTwoPlays, "6-2", FormationType::Defense, 8, &p.sixTwoForm, -1, -1},
        {&p.fiveThreePlays, "5-3", FormationType::Defense, 8, &p.fiveThreeForm, -1, -1},
        {&p.fourFourPlays, "4-4", FormationType::Defense, 8, &p.fourFourForm, -1, -1},
        {&p.fourThreePlays, "4-3", FormationType::Defense, 8, &p.fourThreeForm, -1, -1},
        {&p.threeFourPlays, "3-4", FormationType::Defense, 8, &p.threeFourForm, -1, -1},
        {&p.nicklePlays, "NICKEL", FormationType::Defense, 8, &p.nickleForm, -1, -1},
        {&p.dimePlays, "DIME", FormationType::Defense, 8, &p.dimeForm, -1, -1},
        {&p.specialDefPlays, "SPECIAL", FormationType::DefSpecial, 4, nullptr, -1, -1},
        {&p.kickReturnPlays, "KICK RETURN", FormationType::KickReturn, 4, &p.kickRetForm, -1, -1},
        {&p.fgBlockPlays, "KICK BLOCK", FormationType::KickBlock, 1, &p.fgBlockForm, -1, -1},
        {&p.puntRetPlays, "PUNT RETURN", FormationType::PuntReturn, 1, &p.puntRetForm, -1, -1},
        {&p.onsideKickRetPlays, "ONSIDE RETURN", FormationType::KickReturnOnside, 1, &p.kickRetOnsideForm, -1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.page->GetName(), row.name);
        EXPECT_EQ(row.page->GetFormationType(), row.type);
        // The size is asserted, so a short page stops the test before the fixed positions further
        // down are read.
        ASSERT_EQ(row.page->GetPlays().size(), row.count);
        if (row.layout) { EXPECT_EQ(row.page->GetFormationPositions(), row.layout); }
        for (const PlayData* play : row.page->GetPlays()) {
            SCOPED_TRACE(play->GetPlayName());
            // The special pages mix the kicking layouts; every other page shares its first play's.
            if (row.type != FormationType::OffSpecial && row.type != FormationType::DefSpecial &&
                row.type != FormationType::Kickoff) {
                EXPECT_EQ(play->GetFormation(), row.page->GetFormationPositions());
            }
            // This skip also protects the cast below: defensive pages carry -1, so their plays are
            // never treated as PlayDataOff.
            if (row.playType < 0) continue;
            auto* off = static_cast<const PlayDataOff*>(play);
            if (row.playType == 0) {
                // Type 0 in the table stands for a regular page, where each play must be a run, 1,
                // or a pass, 2. Other values must match exactly.
                EXPECT_TRUE(off->GetPlayType() == 1 || off->GetPlayType() == 2);
            } else {
                EXPECT_EQ(off->GetPlayType(), row.playType);
            }
            if (row.shift >= 0) { EXPECT_EQ(off->GetDefFormShift(), row.shift); }
        }
    }
    // The kickoff page: three kickoffs on the kickoff layout, then the onside kick on its own.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.kickoffPlays.GetPlay(i)->GetFormation(), &p.kickoffForm);
    // Compared by address, so the page must list the library's own onside play and not an equal
    // copy.
    EXPECT_EQ(p.kickoffPlays.GetPlay(3), &p.spc_onsideKick);
    EXPECT_EQ(p.spc_onsideKick.GetFormation(), &p.onsideKickForm);
    EXPECT_EQ(p.specialOffPlays.GetPlay(0), &p.spc_fieldGoal);
    EXPECT_EQ(p.spc_fieldGoal.GetFormation(), &p.fieldGoalForm);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(p.specialOffPlays.GetPlay(i)->GetFormation(), &p.puntForm);
    EXPECT_EQ(p.specialDefPlays.GetPlay(0)->GetFormation(), &p.fgBlockForm);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(p.specialDefPlays.GetPlay(i)->GetFormation(), &p.puntRetForm);
}

TEST_F(PlaysLibrary, DefensivePagesGiveDefensiveLayouts) {
    for (FormationData* page : DefPages()) {
        SCOPED_TRACE(page->GetName());
        ASSERT_NE(page->GetFormationPositionsDef(), nullptr);
        // Both getters must return the same object, the defensive one only with a more specific
        // type.
        EXPECT_EQ(page->GetFormationPositionsDef(), page->GetFormationPositions());
    }
    t->log.Clear();
    // An offensive page has no defensive layout to give, so callers get null and a log line. They
    // must test the result before using it.
    EXPECT_EQ(plays->singleBackPlays.GetFormationPositionsDef(), nullptr);
    EXPECT_TRUE(t->log.Contains("Requesting FormationPositionDef from a non-defensive play"));
}

TEST_F(PlaysLibrary, SituationListsHoldLibraryPlaysOfTheirKind) {
    // Mixed means that the kind is not checked. All the defensive lists use it, which keeps IsRun
    // and IsPass, with their unchecked casts, away from defensive plays.
    enum Kind { Runs, Passes, Mixed };
    struct Row {
        const char* name;
        std::vector<PlayData*> members;
        size_t count;
        Kind kind;
    };
    Plays& p = *plays;
    // A vector of derived pointers does not convert to a vector of base pointers, so each pointer
    // is converted while copying. The plays themselves are not copied.
    auto off = [](const std::vector<PlayDataOff*>& l) { return std::vector<PlayData*>(l.begin(), l.end()); };
    auto def = [](const std::vector<PlayDataDef*>& l) { return std::vector<PlayData*>(l.begin(), l.end()); };
    const Row rows[] = {
        {"off_goal", off(p.off_goal), 11, Mixed},       {"off_shortRun", off(p.off_shortRun), 11, Runs},
        {"off_shortPass", off(p.off_shortPass), 13, Passes}, {"off_midRun", off(p.off_midRun), 8, Runs},
        {"off_midPass", off(p.off_midPass), 13, Passes}, {"off_long", off(p.off_long), 8, Passes},
        {"off_bomb", off(p.off_bomb), 4, Passes},       {"def_goal", def(p.def_goal), 3, Mixed},
        {"def_shortPass", def(p.def_shortPass), 9, Mixed}, {"def_shortRun", def(p.def_shortRun), 4, Mixed},
        {"def_midPass", def(p.def_midPass), 9, Mixed},  {"def_midRun", def(p.def_midRun), 4, Mixed},
        {"def_long", def(p.def_long), 6, Mixed},        {"def_prevent", def(p.def_prevent), 3, Mixed},
    };
    // The lists draw on the regular pages only: no kicking or return play is on a list.
    std::set<const PlayData*> offRegular = OnPages(std::vector<FormationData*>(p.offPlaybookP1));
    // Both sets are built from the first playbooks, which hold only the seven regular pages of
    // each side.
    std::set<const PlayData*> defRegular = OnPages(std::vector<FormationData*>(p.defPlaybookP1));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.members.size(), row.count);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test that picks the set to look in.
        bool offence = std::string(row.name).rfind("off_", 0) == 0;
        // A set drops repeated addresses, so it is smaller than the list whenever a play is listed
        // twice.
        std::set<const PlayData*> distinct(row.members.begin(), row.members.end());
        EXPECT_EQ(distinct.size(), row.members.size()) << "a play listed twice";
        for (const PlayData* m : row.members) {
            // Asserted first because the checks below call through the pointer, even when building
            // their messages.
            ASSERT_NE(m, nullptr);
            EXPECT_EQ((offence ? offRegular : defRegular).count(m), 1u) << m->GetPlayName();
            if (row.kind == Runs) { EXPECT_TRUE(IsRun(m)) << m->GetPlayName(); }
            if (row.kind == Passes) { EXPECT_TRUE(IsPass(m)) << m->GetPlayName(); }
        }
    }
}

TEST_F(PlaysLibrary, PlaybooksListTheirPagesInOrder) {
    Plays& p = *plays;
    struct Row {
        std::vector<FormationData*>* one;
        std::vector<FormationData*>* two;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        {&p.offPlaybookP1, &p.offPlaybookP2,
         {"GOAL LINE", "I FORM", "SPLIT BACK", "SINGLE BACK", "SHOTGUN", "TRIPS", "SPREAD"}},
        {&p.defPlaybookP1, &p.defPlaybookP2, {"6-2", "5-3", "4-4", "4-3", "3-4", "NICKEL", "DIME"}},
        {&p.spcPlaybookP1, &p.spcPlaybookP2,
         {"FIELD GOAL", "PUNT", "KICKOFF", "ONSIDE KICK", "KICK BLOCK", "PUNT RETURN", "KICK RETURN",
          "ONSIDE RETURN"}},
    };
    for (const Row& row : rows) {
        std::vector<std::string> names;
        for (const FormationData* page : *row.one) names.push_back(page->GetName());
        EXPECT_EQ(names, row.names);
        // The two playbooks must be separate vectors, while the next check compares their elements
        // as pointers, so both have to list the same page objects in the same order.
        EXPECT_NE(row.one, row.two);
        EXPECT_EQ(*row.one, *row.two) << "the same page objects";
    }
    EXPECT_EQ(p.offPlaybookP1[3], &p.singleBackPlays);
    EXPECT_EQ(p.offPlaybookP1[3]->GetName(), "SINGLE BACK");
    EXPECT_EQ(p.defPlaybookP1[3], &p.fourThreePlays);
    EXPECT_EQ(p.defPlaybookP1[3]->GetName(), "4-3");
    EXPECT_EQ(p.spcPlaybookP1[3]->GetName(), "ONSIDE KICK");
    EXPECT_EQ(p.spcPlaybookP1[3]->GetFormationPositions(), &p.onsideKickForm);
    for (const FormationData* page : p.offPlaybookP1) EXPECT_EQ(page->GetFormationType(), FormationType::Offense);
    for (const FormationData* page : p.defPlaybookP1) EXPECT_EQ(page->GetFormationType(), FormationType::Defense);

    // Separate lists: taking a page out of one leaves the other whole.
    p.offPlaybookP1.erase(p.offPlaybookP1.begin());
    // The first list is now down to six pages. This change is made last, after the checks that
    // read the list by position.
    EXPECT_EQ(p.offPlaybookP2.size(), 7u);
    EXPECT_EQ(p.offPlaybookP2.front(), &p.goalLinePlays);
}

TEST_F(PlaysLibrary, LayoutsHaveElevenSlotsOfTheirOwn) {
    Plays& p = *plays;
    // The order matters to the loop below: indexes 7 to 10 are the layouts with a kicker or
    // punter, and the last two are the kickoffs, where slot 2 is not checked for a center.
    const FormationPositions* offence[] = {&p.goalLineForm, &p.splitBackForm, &p.iFormForm,   &p.singleBackForm,
                                           &p.shotgunForm,  &p.tripsForm,     &p.spreadForm,  &p.fieldGoalForm,
                                           &p.puntForm,     &p.kickoffForm,   &p.onsideKickForm};
    const FormationPositionsDef* defence[] = {&p.fgBlockForm,   &p.puntRetForm,    &p.kickRetForm,
                                              &p.kickRetOnsideForm, &p.sixTwoForm, &p.fiveThreeForm,
                                              &p.fourFourForm,  &p.fourThreeForm,  &p.threeFourForm,
                                              &p.nickleForm,    &p.dimeForm};
    // Addresses are gathered over all 22 layouts, offensive and defensive, so sharing between any
    // two is found. They are untyped because the positions array has another element type.
    std::set<const void*> arrays;
    // A failed assertion inside the lambda leaves only the lambda, so the remaining layouts are
    // still checked.
    auto check = [&](const FormationPositions* f, bool isOffence) {
        for (const auto* a : {&f->xLocations, &f->zLocations, &f->stances, &f->indexOrder}) {
            ASSERT_TRUE(*a);
            EXPECT_EQ((*a)->size(), 11u);
            EXPECT_TRUE(arrays.insert(a->get()).second) << "an array shared between layouts";
        }
        ASSERT_TRUE(f->positions);
        EXPECT_EQ(f->positions->size(), 11u);
        EXPECT_TRUE(arrays.insert(f->positions.get()).second);
        // The two sides face each other across z = 0: offence stands at 0 or below, defence
        // strictly above it.
        for (int16_t z : *f->zLocations) {
            if (isOffence) {
                EXPECT_LE(z, 0);
            } else {
                EXPECT_GT(z, 0);
            }
        }
        for (int16_t s : *f->stances) EXPECT_TRUE(s >= 0 && s <= 8) << s;
        // Sorted as a copy, because sorting in place would change the layout's own order. Once
        // sorted, a repeated or missing slot differs from 0 to 10.
        std::vector<int16_t> order(*f->indexOrder);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int16_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "stick order lists each slot once";
    };
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE("offensive layout " + std::to_string(i));
        check(offence[i], true);
        // The kicker or punter stands in slot 6 with the kicking stance.
        if (i >= 7) { EXPECT_EQ((*offence[i]->stances)[6], 4); }
        if (i < 9) { EXPECT_EQ(offence[i]->GetPositions(2), Position::C); }
    }
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE("defensive layout " + std::to_string(i));
        check(defence[i], false);
    }
    EXPECT_EQ(p.tripsForm.GetPlayerConfig(), std::optional<std::string>("4 WR, 1 RB"));
    EXPECT_EQ(p.singleBackForm.GetPlayerConfig(), std::optional<std::string>("3 WR, 1 RB, 1 TE"));
    // Layouts without a personnel text give an empty optional, so a caller has to test before
    // reading it.
    EXPECT_FALSE(p.kickoffForm.GetPlayerConfig().has_value());
    EXPECT_FALSE(p.fourThreeForm.GetPlayerConfig().has_value());
}

TEST_F(PlaysLibrary, ShiftSetsAreNewArraysExceptOnTheKickDefences) {
    Plays& p = *plays;
    const FormationPositionsDef* regular[] = {&p.sixTwoForm,    &p.fiveThreeForm, &p.fourFourForm, &p.fourThreeForm,
                                              &p.threeFourForm, &p.nickleForm,    &p.dimeForm};
    for (const FormationPositionsDef* f : regular) {
        for (int set = 1; set <= 3; ++set) {
            ASSERT_TRUE(f->GetXLocations(set));
            ASSERT_TRUE(f->GetZLocations(set));
            // Shared pointers compare by address, so this demands separate arrays even where the
            // numbers agree, as they do for the first three slots.
            EXPECT_NE(f->GetXLocations(set), f->xLocations);
            EXPECT_NE(f->GetZLocations(set), f->zLocations);
            EXPECT_EQ(f->GetXLocations(set)->size(), 11u);
            EXPECT_EQ(f->GetZLocations(set)->size(), 11u);
            for (int16_t z : *f->GetZLocations(set)) EXPECT_GT(z, 0);
        }
        // The linemen keep their spots whichever set is called.
        for (int set = 1; set <= 3; ++set)
            for (int slot = 0; slot < 3; ++slot)
                EXPECT_EQ((*f->GetXLocations(set))[slot], (*f->xLocations)[slot]);
        // Numbers outside 1 to 3 fall back to the base arrays, the very same objects, so a caller
        // never gets null for a wrong set number.
        for (int other : {0, 4, -1}) {
            EXPECT_EQ(f->GetXLocations(other), f->xLocations);
            EXPECT_EQ(f->GetZLocations(other), f->zLocations);
        }
    }
    // On these two layouts the shift sets are the base arrays under other names, so a change to
    // one shows in all of them.
    for (const FormationPositionsDef* f : {&p.fgBlockForm, &p.puntRetForm}) {
        EXPECT_EQ(f->xLocationShift1, f->xLocations);
        EXPECT_EQ(f->xLocationShift2, f->xLocations);
        EXPECT_EQ(f->xLocationShift3, f->xLocations);
        EXPECT_EQ(f->zLocationShift1, f->zLocations);
        EXPECT_EQ(f->zLocationShift2, f->zLocations);
        EXPECT_EQ(f->zLocationShift3, f->zLocations);
    }
    EXPECT_EQ(p.fgBlockForm.GetXLocations(2).get(), p.fgBlockForm.GetXLocations().get());
    for (const FormationPositionsDef* f : {&p.kickRetForm, &p.kickRetOnsideForm}) {
        // Here the shift pointers are null, and the getter has to fall back to the base spots even
        // for a set number in range.
        EXPECT_FALSE(f->xLocationShift1);
        EXPECT_FALSE(f->zLocationShift3);
        EXPECT_EQ(f->GetXLocations(2), f->xLocations) << "no shift sets: the base spots";
    }
}

TEST_F(PlaysLibrary, ReturnersHoldAndKickoffCoverageRuns) {
    Plays& p = *plays;
    // On each kick return, slot 9 holds with {4, -6, 40}, and the third number of the other ten
    // arrays is 40 too.
    for (const PlayData* play : p.kickReturnPlays.GetPlays()) {
        SCOPED_TRACE(play->GetPlayName());
        EXPECT_EQ(play->GetRoute(9), (Array{4, -6, 40}));
        for (int slot = 0; slot < 11; ++slot)
            if (slot != 9) { EXPECT_EQ(play->GetRoute(slot)[2], 40) << "slot " << slot; }
    }
    EXPECT_EQ(p.dspc_kickRetOnside.GetRoute(9), (Array{4, -6, 40}));
    for (const PlayData* play : {&p.dspc_puntBlock, &p.dspc_puntReturnLeft, &p.dspc_puntReturnRight})
        EXPECT_EQ(play->GetRoute(9), (Array{4, 0, 30})) << play->GetPlayName();
    // Slot 6 kicks and gets a short route with the single waypoint (2, 0, 1). The other ten all
    // run the same {0, 0, 20, 0}, the onside kick included, as it is on this page.
    for (const PlayData* play : p.kickoffPlays.GetPlays())
        for (int slot = 0; slot < 11; ++slot)
            EXPECT_EQ(play->GetRoute(slot), slot == 6 ? (Array{0, 2, 0, 1}) : (Array{0, 0, 20, 0}));
}

TEST_F(PlaysLibrary, EqualAssignmentsShareOneRecord) {
    Plays& p = *plays;
    EXPECT_EQ(p.gln_misdirection.routes[0], p.spc_fieldGoal.routes[0]) << "every B blocker";
    EXPECT_EQ(p.spc_kickoffMid.routes[6], p.spc_onsideKick.routes[6]);
    EXPECT_EQ(p.dspc_kickRetLeft.routes[9], p.dspc_kickRetOnside.routes[9]);
    // The counterpart to the equal pairs above: the returner holds {4, -6, 40} on the kick return
    // and {4, 0, 30} on the punt block, so the two must stay apart.
    EXPECT_NE(p.dspc_kickRetLeft.routes[9], p.dspc_puntBlock.routes[9]);
}

TEST_F(PlaysLibrary, APlainPlayHasNoType) {
    t->log.Clear();
    // Binding the play to a base reference is enough to change the answer: the call follows the
    // type of the reference, giving 99 and a log line. The last check asks the same object through
    // its own type and gets 1.
    const PlayData& plain = plays->gln_dive;
    EXPECT_EQ(plain.GetPlayType(), 99);
    EXPECT_TRUE(t->log.Contains("Calling Play Type On PlayData Object. Find the call and typecast to PlayDataOff"));
    EXPECT_EQ(plays->gln_dive.GetPlayType(), 1);
}

}  // namespace
