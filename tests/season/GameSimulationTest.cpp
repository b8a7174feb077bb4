/*
 * Plays season games from fixed draw lists and compares yards, turnovers, sacks, score and winner
 * with worked results. ScriptedDraws takes the place of the random source, so the order of draws
 * is part of what is tested: a draw added, dropped or moved upsets the scripts. The first tests
 * call the simulation functions directly. The last two go through FranchiseManager::SimulateGame
 * and check what is booked to the save slot, the kept record and the per-team tables; they need a
 * started season first, then the draws and ratings set on the manager.
 */
#include <vector>

#include <gtest/gtest.h>

#include "season/GameSimulation.h"
#include "season/SeasonFixture.h"

namespace kestrune::test {
namespace {

using namespace season;

constexpr TeamRatings kAverage = {73, 73, 73, 73};

TEST(GameSimulation, TwentyFourDrawsGiveTheScriptedGame) {
    // Each yardage takes three draws: a base and two amounts weighted by the steps of the offence
    // and of the opposing defence. In the rated case home passing is 300 + 2 x 20 + 2 x 20 = 380,
    // and x 0.9 gives 342; away passing is 260 - 25 - 22 = 213, which gives 192. Average teams
    // have step 0, so only the base counts.
    const struct {
        const char* name;
        TeamRatings home, away;
        int quarters;
        std::vector<int> draws;
        SimulatedGame want;
    } cases[] = {
        // 0.9 x 285 is 256.5 in single precision: half to even gives 256.
        {"average teams, bonus to the trailing home side", kAverage, kAverage, 1,
         {285, 25, 25, 250, 20, 20, 100, 15, 15, 90, 10, 10, 1, 0, 0, 0, 60, 70, 1, 0, 2, 1, 1, 2},
         {.homePass = 256, .awayPass = 225, .homeRush = 90, .awayRush = 81, .homeTurnovers = 1, .awayTurnovers = 0,
          .homeSacks = 0, .awaySacks = 0, .homeScore = 26, .awayScore = 17, .homeWins = true}},
        // Offence 83, defence 78, special 88 against 68 / 63 / 73: steps 2, 1, 3 and -1, -2, 0. The
        // away defence bounds both sack draws at -1: an empty range, still two draws.
        {"rated teams, bonus to the trailing away side", {80, 83, 78, 88}, {66, 68, 63, 73}, 1,
         {300, 20, 20, 260, 25, 22, 110, 12, 11, 95, 14, 13, 1, 3, 0, 0, 80, 55, 0, 1, 3, 0, 1, 1},
         {.homePass = 342, .awayPass = 192, .homeRush = 140, .awayRush = 61, .homeTurnovers = 1, .awayTurnovers = 3,
          .homeSacks = 0, .awaySacks = 0, .homeScore = 30, .awayScore = 17, .homeWins = true}},
        {"a tie that survives the bonus goes home", kAverage, kAverage, 1,
         {250, 20, 20, 250, 20, 20, 90, 10, 10, 90, 10, 10, 0, 0, 0, 0, 50, 50, 0, 0, 0, 0, 0, 0},
         {.homePass = 225, .awayPass = 225, .homeRush = 81, .awayRush = 81, .homeScore = 0, .awayScore = 0,
          .homeWins = true}},
        {"quarter setting 3 scales by 1.4", kAverage, kAverage, 3,
         {250, 20, 20, 324, 20, 20, 90, 10, 10, 129, 10, 10, 1, 1, 0, 0, 50, 50, 0, 1, 0, 0, 0, 0},
         {.homePass = 350, .awayPass = 454, .homeRush = 126, .awayRush = 181, .homeTurnovers = 1, .awayTurnovers = 1,
          .homeScore = 0, .awayScore = 7 * 3 + 7, .homeWins = false}},
        {"any other setting scales by 1.4 too", kAverage, kAverage, 7,
         {250, 20, 20, 324, 20, 20, 90, 10, 10, 129, 10, 10, 1, 1, 0, 0, 50, 50, 0, 1, 0, 0, 0, 0},
         {.homePass = 350, .awayPass = 454, .homeRush = 126, .awayRush = 181, .homeTurnovers = 1, .awayTurnovers = 1,
          .homeScore = 0, .awayScore = 28, .homeWins = false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDraws draws(c.draws);
        const SimulatedGame g = SimulateGameDraws(c.home, c.away, c.quarters, draws);
        // A draw too many already fails inside ScriptedDraws and is not counted, so this line is
        // what catches a draw too few.
        EXPECT_EQ(draws.used(), 24u);
        // Fields a row leaves out of its expected game are compared too, with the value
        // SimulatedGame gives them by default.
        EXPECT_EQ(g.homePass, c.want.homePass);
        EXPECT_EQ(g.awayPass, c.want.awayPass);
        EXPECT_EQ(g.homeRush, c.want.homeRush);
        EXPECT_EQ(g.awayRush, c.want.awayRush);
        EXPECT_EQ(g.homeTurnovers, c.want.homeTurnovers);
        EXPECT_EQ(g.awayTurnovers, c.want.awayTurnovers);
        EXPECT_EQ(g.homeSacks, c.want.homeSacks);
        EXPECT_EQ(g.awaySacks, c.want.awaySacks);
        EXPECT_EQ(g.homeScore, c.want.homeScore);
        EXPECT_EQ(g.awayScore, c.want.awayScore);
        EXPECT_EQ(g.homeWins, c.want.homeWins);
    }
}

// The pairs fit (rating - 73) / 5 rounded to the nearest whole number: 70 gives -0.6 and so -1, 99
// gives 5.2 and so 5. Cutting off the fraction would turn 70 into 0 and 65 into -1.
TEST(GameSimulation, RatingStepsRoundHalfToEven) {
    const struct {
        int rating, step;
    } cases[] = {{73, 0}, {78, 1}, {70, -1}, {65, -2}, {99, 5}, {80, 1}, {63, -2}, {60, -3}};
    for (const auto& c : cases) EXPECT_EQ(RatingStep(c.rating), c.step) << c.rating;
}

// Two generators with the same seed stay level only if each Range call uses up exactly one value,
// even when there is nothing to choose. Were the draw skipped, the later draws of a game would
// shift whenever a defence empties the sack range.
TEST(GameSimulation, AnEmptySackRangeStillTakesItsDraw) {
    plat::Random a(9), b(9);
    GameplayDraws draws(a);
    EXPECT_EQ(draws.Range(0, -1), 0);
    EXPECT_EQ(draws.Range(0, 0), 0);
    b.NextUInt();
    b.NextUInt();
    EXPECT_EQ(a.NextUInt(), b.NextUInt());
}

// The user's game books the same winner everywhere, a tie included: the simulation's home team.
TEST(GameSimulation, TheUsersSimulatedGameBooksOneResult) {
    const std::vector<int> tie = {250, 20, 20, 250, 20, 20, 90, 10, 10, 90, 10, 10, 0, 0, 0, 0, 50, 50, 0, 0, 0, 0, 0, 0};
    for (bool userHome : {true, false}) {
        SCOPED_TRACE(userHome ? "user at home" : "user away");
        SeasonFixture f;
        f.StartSeason(5);
        ScriptedDraws draws(tie);
        // The manager is given the address of this local, so the script must live until the last
        // simulated game.
        f.fm->draws = &draws;
        const int other = 9;
        // Step 0 for both teams makes their yards equal, so the checks on yards below hold
        // whichever side the user plays.
        f.fm->teamRatings[5] = f.fm->teamRatings[other] = kAverage;
        // The home team is the first argument and the result is true when it wins, so the user's
        // win or loss depends on the side.
        const bool homeWon = userHome ? f.fm->SimulateGame(5, other, true) : f.fm->SimulateGame(other, 5, true);
        EXPECT_TRUE(homeWon);
        EXPECT_EQ(f.settings().GetInt(f.Key("Wins")), userHome ? 1 : 0);
        EXPECT_EQ(f.settings().GetInt(f.Key("Losses")), userHome ? 0 : 1);
        EXPECT_EQ(f.pd().userPassYards, 225);
        EXPECT_EQ(f.pd().compRushYards, 81);
        EXPECT_EQ(f.fm->weekScores[5], 0);
        EXPECT_EQ(f.fm->passYards[5], 225);
        // All yards of the opponent count as allowed: 225 passing + 81 rushing = 306.
        EXPECT_EQ(f.fm->totalYardsAllowed[other], 306);
    }
}

TEST(GameSimulation, AGameOfTwoOtherTeamsLeavesTheRecordAlone) {
    SeasonFixture f;
    f.StartSeason(5);
    // Marker values: a game without the user's team 5 must leave them as they are.
    f.pd().userScore = 11;
    f.pd().compPassYards = 123;
    ScriptedDraws draws({285, 25, 25, 250, 20, 20, 100, 15, 15, 90, 10, 10, 1, 0, 0, 0, 60, 70, 1, 0, 2, 1, 1, 2});
    f.fm->draws = &draws;
    f.fm->teamRatings[3] = f.fm->teamRatings[4] = kAverage;
    EXPECT_TRUE(f.fm->SimulateGame(3, 4, true));
    EXPECT_EQ(f.pd().userScore, 11);
    EXPECT_EQ(f.pd().compPassYards, 123);
    EXPECT_EQ(f.settings().GetInt(f.Key("Wins")) + f.settings().GetInt(f.Key("Losses")), 0);
    EXPECT_EQ(f.fm->weekScores[3], 26);
    EXPECT_EQ(f.fm->weekScores[4], 17);
    EXPECT_EQ(f.fm->teamPlusMinus[3], 9);
    // The script gives the home team one turnover and the away team none, so team 4 stands at 1 -
    // 0 = +1.
    EXPECT_EQ(f.fm->turnoverMargin[4], 1);
    EXPECT_EQ(f.fm->pointsAllowed[4], 26);
}

}  // namespace
}  // namespace kestrune::test
