// The layouts hold the depth chart's own starter arrays, so both always name the same players.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlaysFixture.h"

using namespace kestrune;
using Rows = FormationPositions::StarterRows;

namespace {

// Adds to the common fixture a table that pairs each layout with the depth chart arrays it must
// hold; most tests below loop over it.
class PlaysStarters : public test::PlaysFixture {
protected:
    struct Bound {
        const char* name;
        // Points into the fixture's live library. Defensive layouts fit here as well, because
        // their type converts to the FormationPositions base.
        FormationPositions* layout;
        // A pointer to member is resolved against the chart at the moment of the check, so an
        // array replaced in the chart after the table was built would still be noticed.
        Rows DepthChart::*user;
        Rows DepthChart::*comp;
    };
    // 22 layouts share 20 units: kickoffForm and onsideKickForm use one, kickRetForm and
    // kickRetOnsideForm another. The rows come out in the same order on every call, which
    // RebindingTakesSideOneOnly depends on.
    std::vector<Bound> Table() const {
        Plays& p = *plays;
        return {
            {"goalLineForm", &p.goalLineForm, &DepthChart::goallinePlayers, &DepthChart::goallinePlayersP2},
            {"splitBackForm", &p.splitBackForm, &DepthChart::splitBackPlayers, &DepthChart::splitBackPlayersP2},
            {"iFormForm", &p.iFormForm, &DepthChart::iFormPlayers, &DepthChart::iFormPlayersP2},
            {"singleBackForm", &p.singleBackForm, &DepthChart::singleBackPlayers, &DepthChart::singleBackPlayersP2},
            {"shotgunForm", &p.shotgunForm, &DepthChart::shotgunPlayers, &DepthChart::shotgunPlayersP2},
            {"tripsForm", &p.tripsForm, &DepthChart::tripsPlayers, &DepthChart::tripsPlayersP2},
            {"spreadForm", &p.spreadForm, &DepthChart::spreadPlayers, &DepthChart::spreadPlayersP2},
            {"fieldGoalForm", &p.fieldGoalForm, &DepthChart::fieldGoalPlayers, &DepthChart::fieldGoalPlayersP2},
            {"puntForm", &p.puntForm, &DepthChart::puntPlayers, &DepthChart::puntPlayersP2},
            {"kickoffForm", &p.kickoffForm, &DepthChart::kickoffPlayers, &DepthChart::kickoffPlayersP2},
            {"onsideKickForm", &p.onsideKickForm, &DepthChart::kickoffPlayers, &DepthChart::kickoffPlayersP2},
            {"fgBlockForm", &p.fgBlockForm, &DepthChart::fgBlockPlayers, &DepthChart::fgBlockPlayersP2},
            {"puntRetForm", &p.puntRetForm, &DepthChart::puntRetPlayers, &DepthChart::puntRetPlayersP2},
            {"kickRetForm", &p.kickRetForm, &DepthChart::kickRetPlayers, &DepthChart::kickRetPlayersP2},
            {"kickRetOnsideForm", &p.kickRetOnsideForm, &DepthChart::kickRetPlayers, &DepthChart::kickRetPlayersP2},
            {"sixTwoForm", &p.sixTwoForm, &DepthChart::sixTwoPlayers, &DepthChart::sixTwoPlayersP2},
            {"fiveThreeForm", &p.fiveThreeForm, &DepthChart::fiveThreePlayers, &DepthChart::fiveThreePlayersP2},
            {"fourFourForm", &p.fourFourForm, &DepthChart::fourFourPlayers, &DepthChart::fourFourPlayersP2},
            {"fourThreeForm", &p.fourThreeForm, &DepthChart::fourThreePlayers, &DepthChart::fourThreePlayersP2},
            {"threeFourForm", &p.threeFourForm, &DepthChart::threeFourPlayers, &DepthChart::threeFourPlayersP2},
            {"nickleForm", &p.nickleForm, &DepthChart::nicklePlayers, &DepthChart::nicklePlayersP2},
            {"dimeForm", &p.dimeForm, &DepthChart::dimePlayers, &DepthChart::dimePlayersP2},
        };
    }
};

TEST_F(PlaysStarters, EveryLayoutHoldsItsDepthChartArrays) {
    for (const Bound& b : Table()) {
        SCOPED_TRACE(b.name);
        // Without this, a null array in the chart and a null array in the layout would count as a
        // match.
        ASSERT_TRUE(chart->*b.user);
        // Identity is what matters: a copy holding the same eleven numbers would pass a comparison
        // of values but miss later substitutions.
        EXPECT_EQ(b.layout->GetUserPlayers().get(), (chart->*b.user).get());
        EXPECT_EQ(b.layout->GetCompPlayers().get(), (chart->*b.comp).get());
        EXPECT_EQ(b.layout->GetPlayers(true), b.layout->GetUserPlayers());
        EXPECT_EQ(b.layout->GetPlayers(false), b.layout->GetCompPlayers());
        // If both sides shared an array, a substitution by one player would change the other's
        // line-up.
        EXPECT_NE(b.layout->GetUserPlayers(), b.layout->GetCompPlayers());
        EXPECT_EQ(b.layout->GetUserPlayers()->size(), 11u);
    }
    // The kick-return unit also returns onside kicks; its own onside array is held by no layout.
    for (const Bound& b : Table()) {
        EXPECT_NE(b.layout->GetUserPlayers(), chart->kickRetOnsidePlayers);
        EXPECT_NE(b.layout->GetCompPlayers(), chart->kickRetOnsidePlayersP2);
    }
}

// Writes through the layout and reads through the chart, then the reverse, using numbers that make
// a stale copy visible.
TEST_F(PlaysStarters, ASubstitutionIsSeenFromBothSides) {
    Plays& p = *plays;
    (*p.singleBackForm.userPlayers)[6] = 31;
    EXPECT_EQ((*chart->singleBackPlayers)[6], 31);
    (*chart->fourThreePlayersP2)[4] = 40;
    EXPECT_EQ((*p.fourThreeForm.compPlayers)[4], 40);
    // Layouts sharing a unit see each other's changes.
    (*p.onsideKickForm.userPlayers)[0] = 45;
    EXPECT_EQ((*p.kickoffForm.userPlayers)[0], 45);
    (*p.kickRetOnsideForm.compPlayers)[9] = 46;
    EXPECT_EQ((*p.kickRetForm.compPlayers)[9], 46);
}

TEST_F(PlaysStarters, AResetToDefaultsReachesTheLayouts) {
    // The quick-match menu resets both sides; a quick match must then field the defaults.
    Plays& p = *plays;
    // Holding the pointer keeps the old array alive, so a newly allocated one could not end up at
    // the same address and pass the identity check.
    Rows before = p.singleBackForm.userPlayers;
    (*p.singleBackForm.userPlayers)[6] = 31;
    (*p.kickoffForm.compPlayers)[6] = 29;
    (*p.dimeForm.userPlayers)[0] = 50;

    // The edits above touch both sides, so leaving out either call would leave one of them in
    // place.
    chart->SetDefaultPlayers(true);
    chart->SetDefaultPlayers(false);

    EXPECT_EQ(p.singleBackForm.userPlayers, before) << "reset in place: the same array";
    // All eleven values are compared: slot 6 goes from 31 back to 1, and the other slots must come
    // out at their defaults too.
    EXPECT_EQ(*p.singleBackForm.userPlayers, (DepthChart::Starters{9, 10, 11, 12, 13, 0, 1, 8, 3, 4, 5}));
    EXPECT_EQ(*p.kickoffForm.compPlayers, (DepthChart::Starters{27, 26, 18, 19, 22, 21, 28, 20, 23, 24, 25}));
    EXPECT_EQ(*p.dimeForm.userPlayers, (DepthChart::Starters{14, 15, 16, 17, 19, 27, 26, 22, 23, 24, 25}));
    for (const Bound& b : Table()) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(b.layout->GetUserPlayers(), chart->*b.user);
        EXPECT_EQ(b.layout->GetCompPlayers(), chart->*b.comp);
    }
}

TEST_F(PlaysStarters, RebindingTakesSideOneOnly) {
    // Point every layout at stray arrays, as a stale binding would leave them.
    std::vector<Rows> strayComp;
    // The replacement arrays for side two are remembered in table order, so that the second loop
    // can recognise each one. Those for side one need no record, since they are expected to be
    // replaced.
    for (const Bound& b : Table()) {
        b.layout->SetUserPlayers(std::make_shared<DepthChart::Starters>());
        strayComp.push_back(std::make_shared<DepthChart::Starters>());
        b.layout->SetCompPlayers(strayComp.back());
    }
    plays->SetPlayersInFormation();
    size_t i = 0;
    for (const Bound& b : Table()) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(b.layout->GetUserPlayers(), chart->*b.user);
        // EXPECT_EQ evaluates its arguments once, so i moves on by one per row and stays in step
        // with the order in which strayComp was filled.
        EXPECT_EQ(b.layout->GetCompPlayers(), strayComp[i++]) << "side two keeps its binding";
    }
    // Rebinding must also restore the sharing: the strays gave each of these layouts an array of
    // its own.
    EXPECT_EQ(plays->onsideKickForm.userPlayers, plays->kickoffForm.userPlayers);
    EXPECT_EQ(plays->kickRetOnsideForm.userPlayers, plays->kickRetForm.userPlayers);
}

// Uses a bare engine instead of the fixture, because the fixture supplies a depth chart. The
// library still registers itself and builds its plays; only the starter arrays stay null, so code
// that reads them has to allow for that.
TEST(PlaysWithoutDepthChart, BuildsWithoutStartersAndSaysWhy) {
    test::TestEngine t;
    Plays* plays = t->CreateObject("Plays")->AddComponent<Plays>();
    EXPECT_EQ(Plays::self.get(), plays);
    EXPECT_TRUE(t->log.Contains("no depth chart"));
    EXPECT_FALSE(plays->singleBackForm.userPlayers);
    EXPECT_EQ(plays->singleBackPlays.GetPlays().size(), 8u);
    plays->SetPlayersInFormation();  // nothing to bind to, and no crash
    EXPECT_FALSE(plays->singleBackForm.userPlayers);
}

}  // namespace
