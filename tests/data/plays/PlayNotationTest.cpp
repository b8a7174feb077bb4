/*
 * Checks the parser that turns short play texts into number arrays. Single tokens are tried first,
 * good ones against their exact arrays and bad ones for refusal, then whole plays of eleven tokens
 * and rows of plain numbers. Each call returns a result holding either a list of arrays or an
 * error text, so the tests check ok() before reading the value. Zones and the hold array are
 * handed in by the caller, since defensive tokens only refer to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayNotation.h"

using namespace kestrune;
using Array = PlayNotation::Array;

namespace {

// Each zone is ten numbers: four corners as pairs, then a home spot. Z1 gives kind 2 followed by
// the first zone, eleven numbers in all.
const PlayNotation::Zone kTwoZones[] = {
    {-13, 4, -5, 4, -13, 0, -5, 0, -9, 2},
    {5, 4, 13, 4, 5, 0, 13, 0, 9, 2},
};
const Array kHold{4, 0, 30};

struct Good {
    const char* token;
    Array expected;
};

TEST(PlayNotation, RouteTokensGiveTheirArrays) {
    const Good cases[] = {
        {"B", {1, 0, 0, 0}},
        {"D", {1, 0, 4, 0}},
        {"P", {3, 1, -3, 0}},
        {"C", {3, 0, -2, 0}},
        {"0:(0,5,0)", {0, 0, 5, 0}},
        {"1:(1,-2,1)(6,-2,1)", {1, 1, -2, 1, 6, -2, 1}},
        {"1:(-3,-2,1)(-14,0,1)(-15,0,-5)", {1, -3, -2, 1, -14, 0, 1, -15, 0, -5}},
        {"3:(2,-4,0)", {3, 2, -4, 0}},
    };
    // A single token still yields a list, so its array is the front element. A triple adds three
    // numbers after the kind: two waypoints give 1 + 6 = 7.
    for (const Good& c : cases) {
        PlayNotation::Result r = PlayNotation::Route(c.token);
        ASSERT_TRUE(r.ok()) << c.token << ": " << r.error();
        EXPECT_EQ(r.value().front(), c.expected) << c.token;
    }
}

TEST(PlayNotation, AssignmentTokensGiveTheirArrays) {
    const Good cases[] = {
        {"R(-4,-1)", {3, -4, -1}},
        {"R(0,40)", {3, 0, 40}},
        {"M6", {1, 6}},
        {"M10", {1, 10}},
        {"Z1", {2, -13, 4, -5, 4, -13, 0, -5, 0, -9, 2}},
        {"Z2", {2, 5, 4, 13, 4, 5, 0, 13, 0, 9, 2}},
        {"H", {4, 0, 30}},
    };
    // M6 becomes {1, 6}, keeping its number, while zone numbers count from 1, so Z2 picks
    // kTwoZones[1]. H returns the hold array passed in.
    for (const Good& c : cases) {
        PlayNotation::Result r = PlayNotation::Assignment(c.token, kTwoZones, kHold);
        ASSERT_TRUE(r.ok()) << c.token << ": " << r.error();
        EXPECT_EQ(r.value().front(), c.expected) << c.token;
    }
}

TEST(PlayNotation, MalformedRouteTokensAreRefused) {
    const char* bad[] = {
        "",                   // nothing
        "Q",                  // no such shorthand
        "BB",                 // shorthand with a tail
        "2:(0,0,0)",          // no route kind 2
        "1:",                 // no waypoint
        "1(0,0,0)",           // no colon
        "1:(1,-2)",           // short triple
        "1:(1,-2,1",          // unclosed
        "1:(1,-2,1)(6,-2,1",  // second waypoint unclosed
        "1:(1,-2,1)x",        // trailing text
        "1:(1,--2,1)",        // bad number
        "1:(1,40000,1)",      // out of 16 bits
    };
    for (const char* token : bad) EXPECT_FALSE(PlayNotation::Route(token).ok()) << '"' << token << '"';
}

TEST(PlayNotation, MalformedAssignmentTokensAreRefused) {
    // Several cases sit just past a limit: M11 names a slot beyond 0..10, and Z0 and Z3 fall on
    // either side of the two zones.
    const char* bad[] = {"R(1)", "R(1,2", "R1,2)", "M", "M11", "M-1", "Z0", "Z3", "Zx", "H2", "X", "R(1,2)M"};
    for (const char* token : bad)
        EXPECT_FALSE(PlayNotation::Assignment(token, kTwoZones, kHold).ok()) << '"' << token << '"';
    // A hold on a page that has none.
    EXPECT_FALSE(PlayNotation::Assignment("H", kTwoZones, {}).ok());
}

TEST(PlayNotation, APlayNeedsExactlyElevenSlotsAndNamesTheFaultySlot) {
    PlayNotation::Result ok = PlayNotation::Routes("B B B 1:(1,-2,1)(6,-2,1) B 1:(-2,-6,-2) 0:(1,-7,0)(-5,-3,0) B D D D");
    ASSERT_TRUE(ok.ok()) << ok.error();
    // The size is asserted before slots 3 and 10 are read, since indexing past the end would be
    // undefined.
    ASSERT_EQ(ok.value().size(), 11u);
    EXPECT_EQ(ok.value()[3], (Array{1, 1, -2, 1, 6, -2, 1}));
    EXPECT_EQ(ok.value()[10], (Array{1, 0, 4, 0}));

    EXPECT_FALSE(PlayNotation::Routes("B B B B B B B B B B").ok());
    EXPECT_FALSE(PlayNotation::Routes("B B B B B B B B B B B B").ok());
    // Seven good tokens fill slots 0 to 6, so the unclosed one is slot 7. The total is still
    // eleven, which leaves the token itself as the cause.
    PlayNotation::Result bad = PlayNotation::Routes("B B B B B B B 1:(0,0 B B B");
    EXPECT_FALSE(bad.ok());
    EXPECT_NE(bad.error().find("slot 7"), std::string::npos) << bad.error();

    // Again eleven tokens, and only the last is wrong: Z4 asks for a fourth zone where two are
    // given, so the error must name slot 10.
    PlayNotation::Result def = PlayNotation::Assignments("R(-4,-1) M6 M7 M8 Z1 Z2 H M9 M10 R(4,-1) Z4", kTwoZones, kHold);
    EXPECT_FALSE(def.ok());
    EXPECT_NE(def.error().find("slot 10"), std::string::npos) << def.error();
}

TEST(PlayNotation, NumberRowsHaveTheirCount) {
    PlayNotation::Result r = PlayNotation::Numbers("-4 -2 0 2 4 0 0 6 -6 12 0", 11);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r.value().front(), (Array{-4, -2, 0, 2, 4, 0, 0, 6, -6, 12, 0}));
    // This row has only ten numbers. The next one has eleven entries but ends in a letter, so
    // count and content are refused separately.
    EXPECT_FALSE(PlayNotation::Numbers("-4 -2 0 2 4 0 0 6 -6 12", 11).ok());
    EXPECT_FALSE(PlayNotation::Numbers("-4 -2 0 2 4 0 0 6 -6 12 x", 11).ok());
    EXPECT_FALSE(PlayNotation::Numbers("same", 11).ok());
}

}  // namespace
