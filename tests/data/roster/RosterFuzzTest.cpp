// Roster texts also come from mod folders: mutated rosters must be refused or loaded whole,
// never crash, and a loaded roster must stay inside the ranges the match relies on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/TeamAssetManager.h"
#include "data/TeamAttributes.h"
#include "platform/core/Random.h"
#include "support/Mutate.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

// Applies one to five random edits to its own copy of the text: overwrite a byte, cut out up to
// 199 characters, insert a piece, or drop the tail. The caller's original stays intact.
std::string Mutate(std::string text, plat::Random& rng) {
    static const char* pieces[] = {"*", "\n", "\r\n", "-", "99999999999", "\t", " ", "", "QB", "x",
                                   "**", "-2147483648", "1e9"};
    const int edits = rng.Range(1, 6);
    // An edit may empty the text, and then no index is left to pick, so the loop stops early.
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const auto at = static_cast<size_t>(rng.Range(0, static_cast<int>(text.size())));
        switch (rng.Range(0, 4)) {
            case 0: text[at] = static_cast<char>(rng.Range(0, 256)); break;
            case 1: text.erase(at, static_cast<size_t>(rng.Range(1, 200))); break;
            // The bound is the number of pieces, so this needs Range to leave out its upper end; a
            // new piece needs a new bound.
            case 2: text.insert(at, pieces[rng.Range(0, 13)]); break;
            default: text.resize(at); break;
        }
    }
    return text;
}

TEST(RosterFuzz, MutatedRostersAreRefusedOrLoadedWithinRange) {
    test::TestEngine t;
    const std::string root = t->files.ContentFolder() + "/teams/";
    const auto teams = t->files.ReadAll(root + "Teams.txt");
    ASSERT_TRUE(teams.has_value());
    // Without a line feed, find gives npos and substr takes the whole text as the first team's
    // folder.
    const std::string first = teams->substr(0, teams->find('\n'));
    const auto original = t->files.ReadAll(root + first + "/Roster.txt");
    ASSERT_TRUE(original.has_value()) << first;

    const int iterations = test::FuzzIterations(3000);
    plat::Random rng(test::FuzzSeed(20261226));
    int loaded = 0;
    for (int i = 0; i < iterations; ++i) {
        const std::string text = Mutate(*original, rng);
        (void)TeamAssetManager::ParseTeamRating(text);
        const plat::Result<RosterGrid> grid = TeamAssetManager::ParseRosterGrid(text);
        // A refusal is a good outcome; only a roster that passes both the parser and SetAttributes
        // has its ranges checked.
        if (!grid) continue;
        TeamAttributes team;
        if (!team.SetAttributes(*grid).ok()) continue;
        ++loaded;
        for (int row = 0; row < TeamAttributes::playersOnRoster; ++row) {
            ASSERT_GE(team.height[row], 60) << text;
            ASSERT_LE(team.height[row], 99);
            ASSERT_GE(team.weight[row], 125);
            ASSERT_LE(team.weight[row], 400);
            ASSERT_GE(team.speed[row], 60);
            ASSERT_LE(team.agility[row], 99);
            ASSERT_GE(team.GetOverall(row, team.pos[row]), 0);
        }
    }
    // If each mutated text were refused, the range checks above would never run and the test would
    // pass without proving anything.
    EXPECT_GT(loaded, 0) << "some light mutations should still load";
}

}  // namespace
}  // namespace kestrune
