// Roster texts into TeamAttributes: field order, clamping, position codes, overall ratings,
// attribute orders, heights, and malformed rosters refused without losing the loaded one.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "data/ContentText.h"
#include "data/TeamAssetManager.h"
#include "data/TeamAttributes.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

// The tests below index rows up to 52, so they need a roster of at least 53.
constexpr int kRows = TeamAttributes::playersOnRoster;

// One roster row's 26 fields: row, slot, names, skin, number, height, weight, position, then
// the 17 ratings in the file's order.
std::vector<std::string> Row(int r) {
    // The shirt number is the row plus one, so rows can be told apart: row 30 wears 31, which the
    // malformed roster test relies on.
    std::vector<std::string> f = {std::to_string(r), "RES", "John", "Smith", "1",
                                  std::to_string(r + 1), "74", "220", "QB"};
    // 70 lies inside the 60 to 99 range, so clamping leaves the default ratings as they are.
    for (int i = 0; i < 17; ++i) f.push_back("70");
    return f;
}

std::string Join(const std::vector<std::string>& fields) {
    std::string s;
    // The separator goes before each field but the first, so an empty field still counts: "a", "",
    // "b" gives "a**b".
    for (size_t i = 0; i < fields.size(); ++i) s += (i ? "*" : "") + fields[i];
    return s;
}

// A valid roster that a test spoils or edits in one place before calling Text(). Keeping the
// fields apart until then lets a test address them by row and field index.
struct RosterText {
    std::vector<std::vector<std::string>> rows;
    std::string ratings = "80*81*82*83";
    RosterText() {
        for (int r = 0; r < kRows; ++r) rows.push_back(Row(r));
    }
    std::string Text() const {
        // Two lines come before the player rows and a caption comes after them, so the team
        // ratings sit on the second line after the last row. The parsers find their lines by this
        // layout.
        std::string s = "header\ncolumns\n";
        for (const auto& r : rows) s += Join(r) + "\n";
        return s + "caption\n" + ratings + "\n";
    }
};

// Roster text -> grid -> attributes, as team creation does it.
TeamAttributes::LoadResult Load(TeamAttributes& team, const std::string& text) {
    const plat::Result<RosterGrid> grid = TeamAssetManager::ParseRosterGrid(text);
    // The parser's message is passed on unchanged, so a test can look for the reason in the result
    // whichever of the two stages refused the text.
    if (!grid) return plat::Fail(grid.error());
    return team.SetAttributes(*grid);
}

class RosterTest : public ::testing::Test {
protected:
    // Declared before the team, so the engine and its log exist before the team is built and are
    // destroyed after it.
    test::TestEngine engine;
    TeamAttributes team;
};

TEST_F(RosterTest, EachFileRatingLandsInItsOwnArray) {
    RosterText roster;
    // The fields get 61 to 77, one value each and all within the clamping range, so two swapped
    // ratings show up as two wrong numbers. Field 15, for example, is 61 + 6 = 67 and must arrive
    // as kicking power.
    for (int i = 0; i < 17; ++i) roster.rows[4][9 + i] = std::to_string(61 + i);
    ASSERT_TRUE(Load(team, roster.Text()).ok());
    // Fields 9 to 25 in the file: SPD TLB FUM CAT BLK THA KPW KAC BLB TCK THP FIT AWR AGI COV
    // HTP END.
    const struct {
        const char* name;
        const TeamAttributes::PerPlayer<int>& array;
        int expected;
    } cases[] = {
        {"speed", team.speed, 61},          {"tackleBreaking", team.tackleBreaking, 62},
        {"fumbling", team.fumbling, 63},    {"catching", team.catching, 64},
        {"blocking", team.blocking, 65},    {"throwingAccuracy", team.throwingAccuracy, 66},
        {"kickingPower", team.kickingPower, 67},
        {"kickingAccuracy", team.kickingAccuracy, 68},
        {"blockBreaking", team.blockBreaking, 69}, {"tackling", team.tackling, 70},
        {"throwingPower", team.throwingPower, 71}, {"fitness", team.fitness, 72},
        {"awareness", team.awareness, 73},  {"agility", team.agility, 74},
        {"coverage", team.coverage, 75},    {"hitPower", team.hitPower, 76},
        {"endurance", team.endurance, 77},
    };
    for (const auto& c : cases) EXPECT_EQ(c.array[4], c.expected) << c.name;
}

// Height is held to 60..99, weight to 125..400 and ratings to 60..99, so a height of 58 loads as
// 60. The shirt number keeps 120. Skin is written from 1 but stored from 0, so "9" becomes 8.
// Spaces, tabs and a carriage return around a number do no harm.
TEST_F(RosterTest, BodyAndRatingsAreClampedNumbersAndSkinAreNot) {
    const struct {
        int field;
        const char* text;
        // A reference, because the table is built before the first Load and must show what each
        // later Load writes.
        const TeamAttributes::PerPlayer<int>& array;
        int expected;
    } cases[] = {
        {6, "58", team.height, 60},     {6, "104", team.height, 99},
        {7, "450", team.weight, 400},   {7, "100", team.weight, 125},
        {9, "45", team.speed, 60},      {25, "100", team.endurance, 99},
        {5, "0", team.number, 0},       {5, "120", team.number, 120},
        {4, "1", team.skinColor, 0},    {4, "9", team.skinColor, 8},
        {6, " 75\t", team.height, 75},  {25, "81\r", team.endurance, 81},
    };
    for (const auto& c : cases) {
        // A fresh roster for each case, so just one field differs from the defaults.
        RosterText roster;
        roster.rows[7][c.field] = c.text;
        ASSERT_TRUE(Load(team, roster.Text()).ok()) << c.text;
        EXPECT_EQ(c.array[7], c.expected) << "field " << c.field << " = \"" << c.text << "\"";
    }
}

// The short name is the first letter of the first name, a full stop and the whole last name, so a
// space inside "van Dorn" survives while the outer spaces and tabs go. Fatigue has no field in the
// text; loading sets it to 100.
TEST_F(RosterTest, NamesAreBuiltFromTrimmedFields) {
    RosterText roster;
    roster.rows[0][2] = " John\t";
    roster.rows[0][3] = "Smith ";
    roster.rows[1][2] = "Ada";
    roster.rows[1][3] = "van Dorn";
    ASSERT_TRUE(Load(team, roster.Text()).ok());
    EXPECT_EQ(team.fullName[0], "John Smith");
    EXPECT_EQ(team.playerName[0], "J. Smith");
    EXPECT_EQ(team.playerName[1], "A. van Dorn");
    EXPECT_FLOAT_EQ(team.fatigue[52], 100.0f);
}

TEST_F(RosterTest, PositionCodesAreTrimmedAndUnknownOnesLoggedAsQuarterback) {
    RosterText roster;
    const char* codes[] = {"QB", "RB", "WR", "TE", "OL", "DL", "LB", "DB", "K", "P"};
    const Position expected[] = {Position::QB, Position::RB, Position::WR, Position::TE,
                                 Position::OL, Position::DL, Position::LB, Position::DB,
                                 Position::K,  Position::P};
    for (int i = 0; i < 10; ++i) roster.rows[i][8] = codes[i];
    roster.rows[10][8] = "QB ";
    roster.rows[11][8] = "\tK";
    // Codes are matched with regard to case, so "qb" is as unknown as "FB". An unknown code does
    // not refuse the roster: the player loads as a quarterback and a line is logged.
    roster.rows[12][8] = "qb";
    roster.rows[13][8] = "FB";
    ASSERT_TRUE(Load(team, roster.Text()).ok());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(team.pos[i], expected[i]) << codes[i];
    EXPECT_EQ(team.pos[10], Position::QB);
    // The stored text is the trimmed code, not the field as it stood in the file.
    EXPECT_EQ(team.position[10], "QB");
    EXPECT_EQ(team.pos[11], Position::K);
    EXPECT_EQ(team.pos[12], Position::QB);
    EXPECT_EQ(team.position[12], "qb");  // the text stays as written
    EXPECT_EQ(team.pos[13], Position::QB);
    const auto& lines = engine->log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Found unknown position: qb"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Found unknown position: FB"), 1);
    // Two lines in all: the padded codes in rows 10 and 11 are recognised after trimming and must
    // log nothing.
    EXPECT_EQ(lines.size(), 2u);
}

// Ratings in rating-index order: SPD TLB FUM CAT BLK THA THP KAC KPW BLB TCK FIT AWR COV HTP
// END AGI.
void SetRatings(TeamAttributes& t, int row, int all, std::vector<std::pair<int, int>> some) {
    // The place in this list is the rating index, and it differs from the file's order: index 6 is
    // THP here, while the seventh rating in the file is KPW. Pairs in "some" and the numbers from
    // GetAttributeOrder both use this index.
    TeamAttributes::PerPlayer<int>* arrays[] = {
        &t.speed,     &t.tackleBreaking, &t.fumbling,  &t.catching,       &t.blocking,
        &t.throwingAccuracy, &t.throwingPower, &t.kickingAccuracy, &t.kickingPower,
        &t.blockBreaking, &t.tackling,  &t.fitness,   &t.awareness,      &t.coverage,
        &t.hitPower,  &t.endurance,      &t.agility};
    // The common value goes in first, so the listed exceptions are not overwritten. Writing to the
    // arrays directly also skips the clamping that loading does.
    for (auto* a : arrays) (*a)[row] = all;
    for (auto [index, value] : some) (*arrays[index])[row] = value;
}

// Each position weighs the ratings its own way and the float sum is then rounded, with halves
// going to the even number. With all ratings at 60 and KAC at 61 a kicker sums to 60.5, so KAC
// carries half the weight: 60.5 gives 60, while KAC at 63 gives 61.5 and thus 62.
TEST_F(RosterTest, OverallIsASinglePrecisionSumRoundedHalfToEven) {
    // These are positions in the array list of SetRatings and must change with it.
    enum { BLK = 4, THA = 5, THP = 6, KAC = 7, KPW = 8, AWR = 12 };
    const struct {
        const char* what;
        Position position;
        int all;
        std::vector<std::pair<int, int>> some;
        int expected;
    } cases[] = {
        {"QB 87.3", Position::QB, 60, {{THA, 99}, {THP, 99}}, 87},
        {"kick-return blocker at most 86", Position::BLK, 99, {}, 86},
        {"K terms summing to 60.5 round down to even", Position::K, 60, {{KAC, 61}}, 60},
        {"K terms summing to 61.5 round up to even", Position::K, 60, {{KAC, 63}}, 62},
        {"P", Position::P, 60, {{KPW, 99}, {KAC, 99}, {AWR, 99}}, 99},
        {"slot receiver rates as a receiver", Position::SLT, 80, {}, 80},
        {"right guard rates as a lineman", Position::RG, 75, {}, 75},
        // Exactly x.5 in decimals, but not in a float summed in the listed order: a sum in
        // double, or in another order, rounds the other way.
        {"QB float sum 68.500008", Position::QB, 61, {{THP, 86}}, 69},
        {"K float sum 61.499996", Position::K, 63, {{KAC, 60}}, 61},
        {"TE float sum 67.499992", Position::TE, 60, {{BLK, 85}}, 67},
    };
    for (const auto& c : cases) {
        SetRatings(team, 3, c.all, c.some);
        // The position is an argument, so the rating does not depend on the position stored for
        // the row, and no roster has to be loaded first.
        EXPECT_EQ(team.GetOverall(3, c.position), c.expected) << c.what;
    }
}

// The result is a plain 0 although the ratings are 90, so a caller can't tell the failure from the
// number alone; the log line carries the bad value.
TEST_F(RosterTest, OverallOfAValueOutsideTheEnumerationIsZeroAndLogged) {
    SetRatings(team, 0, 90, {});
    EXPECT_EQ(team.GetOverall(0, static_cast<Position>(40)), 0);
    EXPECT_TRUE(engine->log.Contains("Unknown position specified: 40"));
}

TEST_F(RosterTest, AttributeOrderIsAPermutationOfAllRatingsForEveryPosition) {
    for (int p = 0; p < kPositionCount; ++p) {
        std::vector<int> order = TeamAttributes::GetAttributeOrder(static_cast<Position>(p));
        // The size comes first because the sorted comparison below prints whole lists, while a
        // wrong count is easier to read with the position's name.
        ASSERT_EQ(order.size(), 17u) << PositionName(static_cast<Position>(p));
        // Sorted, a complete order must read 0 to 16; a rating listed twice or left out breaks the
        // match.
        std::sort(order.begin(), order.end());
        std::vector<int> all(17);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(order, all) << PositionName(static_cast<Position>(p));
    }
    // The ratings that matter for the position lead and the others follow in rising index order.
    // For a kicker that is KAC, KPW and AWR (7, 8, 12), then 0, 1, 2 and so on.
    EXPECT_EQ(TeamAttributes::GetAttributeOrder(Position::K),
              (std::vector<int>{7, 8, 12, 0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 13, 14, 15, 16}));
    EXPECT_EQ(TeamAttributes::GetAttributeOrder(Position::DE),
              (std::vector<int>{12, 10, 9, 14, 0, 16, 11, 15, 1, 2, 3, 4, 5, 6, 7, 8, 13}));
}

TEST_F(RosterTest, AttributeOrderOfAValueOutsideTheEnumerationIsEmptyAndLogged) {
    EXPECT_TRUE(TeamAttributes::GetAttributeOrder(static_cast<Position>(-1)).empty());
    EXPECT_TRUE(engine->log.Contains("Position not found for position: -1"));
}

// Twelve inches make a foot: 74 is 6 * 12 + 2, shown as 6' 2". Zero inches are still written out.
// 60 and 99 are the ends of the range that loading allows.
TEST_F(RosterTest, StandardHeightIsFeetAndInches) {
    const struct {
        int height;
        const char* text;
    } cases[] = {{74, "6' 2\""}, {72, "6' 0\""}, {60, "5' 0\""}, {99, "8' 3\""}};
    for (const auto& c : cases) {
        team.height[9] = c.height;
        EXPECT_EQ(team.GetStandardHeight(9), c.text);
    }
}

TEST_F(RosterTest, MalformedRosterIsRefusedAndTheLoadedOneStays) {
    RosterText good;
    // This name marks the good roster. The bad ones below have "John" in row 0, so any overwriting
    // of that row is seen.
    good.rows[0][2] = "Kept";
    ASSERT_TRUE(Load(team, good.Text()).ok());

    struct Case {
        const char* what;
        std::string text;
        const char* mentions;
    };
    std::vector<Case> cases;
    {
        RosterText r;
        // The text is left with 40 rows and the four lines around them, too few for the parser to
        // find the ratings.
        r.rows.resize(40);
        cases.push_back({"too few lines", r.Text(), "lines"});
    }
    {
        RosterText r;
        r.rows[12].pop_back();
        cases.push_back({"a row of 25 fields", r.Text(), "roster row 12"});
    }
    // Out of range is not treated alike for all fields: a height is clamped, but a skin outside
    // 1..255 is refused. Since skin is stored one lower than written, the smallest int must be
    // turned away before that subtraction, which would overflow. A number too big for an int is
    // refused, not clamped.
    const struct {
        int field;
        const char* text;
        const char* mentions;
    } bad[] = {{6, "tall", "height"}, {5, "7a", "number"}, {4, "", "skin"},
               {19, "ninety", "THP"}, {7, "2 20", "weight"}, {9, "99999999999", "SPD"},
               {4, "-2147483648", "skin -2147483648 is outside 1..255"}, {4, "0", "skin 0"},
               {4, "256", "skin 256"}};
    for (const auto& b : bad) {
        RosterText r;
        // The fault sits in row 30, so the rows before it are good. A loader that stored players
        // while still reading would have replaced row 0 by the time it failed.
        r.rows[30][b.field] = b.text;
        cases.push_back({b.text, r.Text(), b.mentions});
    }
    for (const Case& c : cases) {
        const TeamAttributes::LoadResult result = Load(team, c.text);
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_NE(result.error().find(c.mentions), std::string::npos) << c.what << ": "
                                                                    << result.error();
        EXPECT_EQ(team.fullName[0], "Kept Smith") << c.what;
        EXPECT_EQ(team.number[30], 31) << c.what;
    }
    // An empty grid is what LoadTeamRoster gives for a broken roster, so SetAttributes must refuse
    // it and leave the team alone.
    EXPECT_FALSE(team.SetAttributes({}).ok());
    EXPECT_EQ(team.fullName[0], "Kept Smith");
}

// The registry's loaders return no error: a broken text becomes an empty grid or an all-zero
// rating, and the log names the team by index and name.
TEST_F(RosterTest, RegistryLogsAMalformedRosterAndGivesAnEmptyGrid) {
    TeamAssetManager teams;
    teams.teamAssets.push_back({});
    teams.teamAssets[0].teamName = "Broken";
    teams.teamAssets[0].rosterText = "only\nthree\nlines";
    EXPECT_TRUE(teams.LoadTeamRoster(0).empty());
    EXPECT_TRUE(engine->log.Contains("Cannot read the roster of team 0 (Broken)"));
    const TeamAssetManager::TeamRating zero{};
    EXPECT_EQ(teams.LoadTeamRating(0), zero);
}

// Only the first four fields count, so a fifth is ignored. Signs are accepted and, unlike player
// ratings, the values are not clamped: -3 and 0 come through as written.
TEST(TeamRating, FieldsAreTrimmedAndParsed) {
    const struct {
        const char* line;
        TeamAssetManager::TeamRating expected;
    } cases[] = {
        {" 84*\t80 *88*79", {84, 80, 88, 79}},
        {"\t \t90*71*99*75\r", {90, 71, 99, 75}},
        {"84*80*88*79*extra", {84, 80, 88, 79}},
        {"-3*+4*0*7", {-3, 4, 0, 7}},
    };
    for (const auto& c : cases) {
        RosterText roster;
        roster.ratings = c.line;
        const plat::Result<TeamAssetManager::TeamRating> out =
            TeamAssetManager::ParseTeamRating(roster.Text());
        ASSERT_TRUE(out.ok()) << c.line << ": " << out.error();
        EXPECT_EQ(*out, c.expected) << c.line;
    }
}

// The cases are too few fields, a word, an empty field, a number that is too large, and a line
// without asterisks, which counts as one field. Each must come with a message.
TEST(TeamRating, MalformedLineIsAnErrorWithAReason) {
    const char* lines[] = {"84*80*88", "84*x*88*79", "84**88*79", "40000*80*88*79", "84 80 88 79"};
    for (const char* line : lines) {
        RosterText roster;
        roster.ratings = line;
        const plat::Result<TeamAssetManager::TeamRating> out =
            TeamAssetManager::ParseTeamRating(roster.Text());
        EXPECT_FALSE(out.ok()) << line;
        EXPECT_NE(out.error(), "") << line;
    }
    const plat::Result<TeamAssetManager::TeamRating> out =
        TeamAssetManager::ParseTeamRating("just\na few\nlines\n");
    EXPECT_FALSE(out.ok());
    EXPECT_NE(out.error(), "");
}

// City, name and abbreviation are lines one, two and three, and further lines are ignored. With
// Windows line ends the city keeps its carriage return, but the abbreviation here ends in a bare
// line feed and comes out as "STP".
TEST(TeamNameText, LinesAreUpperCasedAndOnlyLineFeedsSeparate) {
    TeamAssetManager teams;
    teams.teamAssets.resize(2);
    teams.teamAssets[0].teamNameText = "Springfield\nHawks\nSph";
    teams.teamAssets[1].teamNameText = "St. Paul\r\nNorth Stars\r\nstp\nignored";
    EXPECT_EQ(teams.LoadTeamCity(0), "SPRINGFIELD");
    EXPECT_EQ(teams.LoadTeamName(0), "HAWKS");
    EXPECT_EQ(teams.LoadTeamAbbrev(0), "SPH");
    EXPECT_EQ(teams.LoadTeamCity(1), "ST. PAUL\r");
    EXPECT_EQ(teams.LoadTeamAbbrev(1), "STP");
    EXPECT_EQ(teams.LoadTeamCities(), (std::vector<std::string>{"SPRINGFIELD", "ST. PAUL\r"}));
    EXPECT_EQ(teams.LoadTeamAbbrev(), (std::vector<std::string>{"SPH", "STP"}));
}

// The text ends after the second line, so the abbreviation has no line to come from.
TEST(TeamNameText, AMissingLineGivesAnEmptyTextAndALogLine) {
    test::TestEngine engine;
    TeamAssetManager teams;
    teams.teamAssets.resize(1);
    teams.teamAssets[0].teamName = "Short";
    teams.teamAssets[0].teamNameText = "Springfield\nHawks";
    EXPECT_EQ(teams.LoadTeamAbbrev(0), "");
    EXPECT_TRUE(engine->log.Contains("team 0 (Short)"));
}

// Blanks, tabs and line ends around the number are allowed, and one sign before it. Anything else
// left over refuses the whole text: "12x" does not give 12, and a value beyond int gives nothing
// instead of wrapping.
TEST(ContentText, IntegersAreStrict) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"42", 42},           {" -7 \r", -7},     {"+5", 5},         {"\t0\n", 0},
                 {"", std::nullopt},   {"abc", std::nullopt}, {"4 2", std::nullopt},
                 {"12x", std::nullopt}, {"+-1", std::nullopt}, {"+", std::nullopt},
                 {"99999999999", std::nullopt}, {"1.5", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ContentText::ParseInt(c.text), c.value) << c.text;
}

// The carriage return stays, unlike in ParseInt, so text fields from files with Windows line ends
// may still carry it. A line feed at the end of a text yields one more, empty, line.
TEST(ContentText, TrimmingTakesOnlyTabsAndSpaces) {
    EXPECT_EQ(ContentText::TrimSpaceTab(" \tQB \t"), "QB");
    EXPECT_EQ(ContentText::TrimSpaceTab("QB\r"), "QB\r");
    EXPECT_EQ(ContentText::SplitLines("a\r\nb\n"), (std::vector<std::string_view>{"a\r", "b", ""}));
}

}  // namespace
}  // namespace kestrune
