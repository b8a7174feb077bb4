/*
 * Covers the command line of the headless season, from parsing to a real run. Bad input must give
 * exit code 2 and a message that names the allowed range or the missing option; good input must
 * arrive unchanged in HeadlessSeasonOptions. The last test runs the command three times on one
 * data folder, and each run depends on the slot left by the first.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenes/CommandLine.h"
#include "scenes/HeadlessSeason.h"
#include "support/TestEngine.h"

namespace kestrune::test {
namespace {

// The parser expects the program name in front, as main receives it. The list is taken by value
// because that name is inserted here.
ParsedCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "kestrune");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(SeasonCommandLine, BadValuesExitTwoWithTheRangeInWords) {
    // The numeric rows step just outside a range or are not whole numbers; the last four are
    // options that lack their partner or cannot go with --season.
    const struct {
        std::vector<const char*> args;
        const char* says;
    } cases[] = {
        {{"--headless", "--season", "--team", "32"}, "0 to 31"},
        {{"--headless", "--season", "--team", "-1"}, "0 to 31"},
        {{"--headless", "--season", "--team", "five"}, "0 to 31"},
        {{"--headless", "--season", "--slot", "0"}, "1 to 99"},
        {{"--headless", "--season", "--weeks", "16"}, "1 to 15"},
        {{"--headless", "--season", "--weeks", "2.5"}, "1 to 15"},
        {{"--season"}, "--headless"},
        {{"--headless", "--watch"}, "--season"},
        {{"--headless", "--season", "--match", "aivsai"}, "--season takes only"},
        {{"--headless", "--season", "--frames", "10"}, "--season takes only"},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine p = Parse(c.args);
        EXPECT_EQ(p.exitCode, 2) << c.args.back();
        EXPECT_NE(p.err.find(c.says), std::string::npos) << p.err;
    }
}

TEST(SeasonCommandLine, GoodOptionsPlanAHeadlessSeason) {
    const ParsedCommandLine p =
        Parse({"--headless", "--season", "--team", "31", "--slot", "4", "--weeks", "6", "--watch", "--json", "--seed", "9"});
    // An exit code of -1 means that parsing found no reason to stop and the program goes on.
    ASSERT_EQ(p.exitCode, -1) << p.err;
    EXPECT_EQ(PlanLaunch(p.options, false).mode, LaunchMode::HeadlessSeason);
    const HeadlessSeasonOptions s = SeasonOptionsFrom(p.options);
    EXPECT_EQ(s.team, 31);
    EXPECT_TRUE(s.teamGiven);
    EXPECT_EQ(s.slot, 4);
    EXPECT_EQ(s.weeks, 6);
    EXPECT_TRUE(s.watch);
    EXPECT_TRUE(s.json);
    EXPECT_EQ(s.seed, 9u);
    // Tells a team that was asked for from the default one, which decides whether a slot's team is
    // compared.
    EXPECT_FALSE(SeasonOptionsFrom(Parse({"--headless", "--season"}).options).teamGiven);
}

TEST(SeasonCommandLine, ASlotOfAnotherTeamIsRefused) {
    TempDir dir;
    HeadlessSeasonOptions o;
    o.team = 3;
    o.teamGiven = true;
    o.weeks = 1;
    o.dataDir = dir.path;
    std::FILE* sink = std::tmpfile();
    EXPECT_EQ(RunSeasonCommand(o, sink, sink), 0);
    o.team = 4;
    EXPECT_EQ(RunSeasonCommand(o, sink, sink), 2);
    // o.team is still 4 here, yet the run succeeds: without an explicit request the slot keeps its
    // own team.
    o.teamGiven = false;
    EXPECT_EQ(RunSeasonCommand(o, sink, sink), 0);
    std::fclose(sink);
}

}  // namespace
}  // namespace kestrune::test
