/*
 * Checks the starter arrays of the depth chart: their defaults, resets, writes by page, and which
 * chart survives when a second is created. The fixture builds a new engine, chart and save manager
 * for each test, so changes do not carry over. Arrays are reached through shared handles, so the
 * tests compare identity as well as values: a holder must see later changes. Formations(),
 * ChartArrayNames() and DefaultRows() run in the same order, and one index serves all three.
 */
#include <gtest/gtest.h>

#include "DepthChartFixture.h"

using namespace kestrune;
using namespace kestrune::test;

namespace {

// A null array becomes an empty list, which is how DefaultRows() writes the onside return.
std::vector<int16_t> Rows(const DepthChart::StartersRef& a) {
    return a ? std::vector<int16_t>(a->begin(), a->end()) : std::vector<int16_t>{};
}

using Chart = DepthChartFixture;

TEST_F(Chart, BothSidesStartWithTheDefaultStartersInDeclarationOrder) {
    ASSERT_EQ(DepthChart::self.get(), chart);
    const auto& formations = DepthChart::Formations();
    ASSERT_EQ(formations.size(), ChartArrayNames().size());
    for (size_t i = 0; i < formations.size(); ++i) {
        const auto& f = formations[i];
        EXPECT_EQ(f.name, ChartArrayNames()[i]);
        EXPECT_EQ(Rows(chart->*f.sideOne), DefaultRows()[i]) << f.name;
        EXPECT_EQ(Rows(chart->*f.sideTwo), DefaultRows()[i]) << f.name << "P2";
        // Two null handles compare equal, so the onside return has to skip the identity check.
        if (chart->*f.sideOne) {
            EXPECT_NE(chart->*f.sideOne, chart->*f.sideTwo) << f.name << ": the sides share no array";
        }
    }
    EXPECT_FALSE(chart->kickRetOnsidePlayers);
    EXPECT_FALSE(chart->kickRetOnsidePlayersP2);
}

TEST_F(Chart, ResetToDefaultsReachesEveryHolderOfAnArray) {
    // What a formation layout keeps.
    DepthChart::StartersRef userHeld = chart->singleBackPlayers;
    DepthChart::StartersRef compHeld = chart->dimePlayersP2;
    (*userHeld)[6] = 40;
    (*compHeld)[0] = 41;
    // True resets side one only. Slot 6 of the single back goes from 40 back to 1 through the old
    // handle, which a newly allocated array would not achieve.
    chart->SetDefaultPlayers(true);
    EXPECT_EQ(chart->singleBackPlayers, userHeld) << "same array, reset in place";
    EXPECT_EQ((*userHeld)[6], 1);
    EXPECT_EQ((*compHeld)[0], 41) << "side two is reset only on its own call";
    chart->SetDefaultPlayers(false);
    EXPECT_EQ(chart->dimePlayersP2, compHeld);
    EXPECT_EQ((*compHeld)[0], 14);
}

TEST_F(Chart, SetPlayersInFormWritesThePageArrayOfTheSideInPlace) {
    struct Case {
        bool offence;
        int page;
        DepthChart::StartersRef DepthChart::*sideOne;
        DepthChart::StartersRef DepthChart::*sideTwo;
    };
    // The same page number means different formations for offence and defence: page 3 is
    // singleBack in one and fourThree in the other.
    const Case cases[] = {
        {true, 0, &DepthChart::goallinePlayers, &DepthChart::goallinePlayersP2},
        {true, 3, &DepthChart::singleBackPlayers, &DepthChart::singleBackPlayersP2},
        {true, 6, &DepthChart::spreadPlayers, &DepthChart::spreadPlayersP2},
        {false, 0, &DepthChart::sixTwoPlayers, &DepthChart::sixTwoPlayersP2},
        {false, 3, &DepthChart::fourThreePlayers, &DepthChart::fourThreePlayersP2},
        {false, 5, &DepthChart::nicklePlayers, &DepthChart::nicklePlayersP2},
        {false, 6, &DepthChart::dimePlayers, &DepthChart::dimePlayersP2},
    };
    // The default rows stop at 29, so the numbers 30 to 40 cannot be mistaken for starters already
    // there.
    const DepthChart::Starters p{30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
    for (const Case& c : cases) {
        chart->SetDefaultPlayers(true);
        chart->SetDefaultPlayers(false);
        const ChartSnapshot before = Snapshot(*chart);
        const DepthChart::StartersRef held = chart->*c.sideOne;
        auto set = [&](bool user) {
            return c.offence ? chart->SetPlayersInOffForm(user, c.page, p) : chart->SetPlayersInDefForm(user, c.page, p);
        };
        ASSERT_TRUE(set(true));
        EXPECT_EQ(*held, p) << c.page;
        EXPECT_EQ(chart->*c.sideOne, held);
        // Side two must still lack the new players here; the second call below is what writes
        // them.
        EXPECT_NE(*(chart->*c.sideTwo), p);
        ASSERT_TRUE(set(false));
        EXPECT_EQ(*(chart->*c.sideTwo), p);
        // Nothing else moved.
        size_t index = 0;
        while (DepthChart::Formations()[index].sideOne != c.sideOne) ++index;
        ChartSnapshot expected = before;
        // Snapshot() adds side one and then side two for each formation, so formation i fills
        // entries 2i and 2i + 1. For goalline, at index 6, these are 12 and 13.
        expected[2 * index] = expected[2 * index + 1] = std::vector<int16_t>(p.begin(), p.end());
        EXPECT_EQ(Snapshot(*chart), expected) << c.page;
    }
    const ChartSnapshot before = Snapshot(*chart);
    // Pages outside the range, above or below, are refused with false and must leave both sides
    // untouched.
    EXPECT_FALSE(chart->SetPlayersInOffForm(true, 7, p));
    EXPECT_FALSE(chart->SetPlayersInDefForm(false, -1, p));
    EXPECT_EQ(Snapshot(*chart), before);
}

// Trips starts with 9 by default, so the 44 set here would be lost if creating the second chart
// reset the first.
TEST_F(Chart, LaterCopiesDestroyThemselvesAndTheFirstStays) {
    (*chart->tripsPlayers)[0] = 44;
    plat::Object* second = t->CreateObject("DepthChart2");
    second->AddComponent<DepthChart>();
    plat::Object* secondSaves = t->CreateObject("SavedGameManager2");
    secondSaves->AddComponent<SavedGameManager>();
    // The extra objects are looked up after a frame has run, which gives their destruction time to
    // take effect.
    t->RunFrame();
    EXPECT_EQ(DepthChart::self.get(), chart);
    EXPECT_EQ(SavedGameManager::self.get(), saves);
    EXPECT_EQ(t->Find("DepthChart2"), nullptr);
    EXPECT_EQ(t->Find("SavedGameManager2"), nullptr);
    EXPECT_EQ((*chart->tripsPlayers)[0], 44) << "the first chart is not reset";
    EXPECT_TRUE(chart->object()->keptAcrossLoads());
    EXPECT_TRUE(saves->object()->keptAcrossLoads());
}

}  // namespace
