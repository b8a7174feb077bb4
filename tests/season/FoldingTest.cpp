/*
 * Checks how a finished match is booked into the stored season: week scores, team records, career
 * records and the playoff bracket. The usual path is to start a game with PlayWeek or WatchMatch,
 * write a result into PersistentData with SetResult, then call Reopen().Init(), which does the
 * booking as a return from the match would. That order matters, because Init acts on what the
 * first two steps left behind. Expectations are read from the live settings, from the manager's
 * own arrays, or through OnDisk for what was really stored.
 */
#include <string>

#include <gtest/gtest.h>

#include "season/SeasonFixture.h"

namespace kestrune::test {
namespace {

using namespace season;

// TeamRecords holds four digits per team, two for wins and then two for losses, so team 5 has its
// wins at characters 20-21 and its losses at 22-23.
int Wins(SeasonFixture& f, int t) { return std::stoi(f.settings().GetString(f.Key("TeamRecords")).substr(4 * t, 2)); }
int Losses(SeasonFixture& f, int t) { return std::stoi(f.settings().GetString(f.Key("TeamRecords")).substr(4 * t + 2, 2)); }
std::array<int, kTeams> Scores(SeasonFixture& f, int week) {
    return *ReadStarList(f.settings().GetString(f.Key("ScoresWeek" + std::to_string(week))));
}

// Only fills in the match result; nothing is booked until Init or UpdateCareerRecords reads it.
// Yards, turnovers and sacks are fixed because later expectations are worked out from them.
void SetResult(PersistentData& pd, int user, int comp, int compPass = 150) {
    pd.userScore = user;
    pd.compScore = comp;
    pd.userPassYards = 210;
    pd.userRushYards = 95;
    pd.compPassYards = compPass;
    pd.compRushYards = 70;
    pd.userTurnovers = 1;
    pd.compTurnovers = 2;
    pd.userSacks = 3;
    pd.compSacks = 1;
}

// A game of week w between two other teams that is still open.
std::pair<int, int> OpenOtherGame(SeasonFixture& f, int week) {
    // Weeks count from 1 but the schedule from 0. A row lists its games as pairs, so game k sits
    // at 2k and 2k+1. The loop only skips team 5, the user's; the game is open because callers ask
    // for a week not yet played.
    const WeekRow& row = f.fm->schedule[static_cast<size_t>(week - 1)];
    for (int k = 0; k < kGamesPerWeek; ++k) {
        const int h = row[static_cast<size_t>(2 * k)], a = row[static_cast<size_t>(2 * k + 1)];
        if (h != 5 && a != 5) return {h, a};
    }
    return {-1, -1};
}

TEST(Folding, AWatchedGameBooksOnlyItsTwoTeamsAndOnlyOnce) {
    SeasonFixture f;
    f.StartSeason(5);
    f.SimulateTo(5);
    const auto [h, a] = OpenOtherGame(f, 5);
    const int hWins = Wins(f, h), aLosses = Losses(f, a);
    const int userWins = f.settings().GetInt(f.Key("Wins")), userTotal = f.settings().GetInt(f.Key("TotalWins"));
    ASSERT_TRUE(f.fm->WatchMatch(h, a));
    EXPECT_EQ(f.matchesLoaded, 0);  // the load applies at the next frame
    // In a watched game the first team takes the user's side of the result, so h gets the 24 and a
    // the 10.
    SetResult(f.pd(), 24, 10);
    ASSERT_TRUE(f.Reopen().Init().ok());
    EXPECT_EQ(Scores(f, 5)[static_cast<size_t>(h)], 24);
    EXPECT_EQ(Scores(f, 5)[static_cast<size_t>(a)], 10);
    EXPECT_EQ(Wins(f, h), hWins + 1);
    EXPECT_EQ(Losses(f, a), aLosses + 1);
    // The user's own win counts and the current week must not move, since the watched game is not
    // the user's.
    EXPECT_EQ(f.settings().GetInt(f.Key("Wins")), userWins);
    EXPECT_EQ(f.settings().GetInt(f.Key("TotalWins")), userTotal);
    EXPECT_EQ(f.pd().seasonWeek, 5);
    EXPECT_EQ(f.pd().userTeamIndex, 5);
    EXPECT_EQ(f.fm->passYards[static_cast<size_t>(h)] - 0, f.OnDisk().GetInt(f.Key("PassYards" + std::to_string(h))));
    // The decided game is neither watched nor simulated again.
    EXPECT_FALSE(f.fm->WatchMatch(h, a));
    // Another Init with no new match must leave the records as they are, or each visit to the home
    // screen would count the game again.
    const std::string records = f.settings().GetString(f.Key("TeamRecords"));
    ASSERT_TRUE(f.Reopen().Init().ok());
    EXPECT_EQ(f.settings().GetString(f.Key("TeamRecords")), records);
    f.fm->matchType = 3;
    f.fm->PlayWeek();
    EXPECT_EQ(Scores(f, 5)[static_cast<size_t>(h)], 24);
    // Four simulated weeks plus the watched game make five; a sixth would mean that PlayWeek had
    // played the decided game again.
    EXPECT_EQ(Wins(f, h) + Losses(f, h), 5);
}

TEST(Folding, APlayedOwnGameDecidesItsWeekOnce) {
    SeasonFixture f;
    f.StartSeason(5);
    f.fm->matchType = 0;
    f.fm->PlayWeek();
    // The flag stays set while the match is out and is cleared once Init has booked the result and
    // finished the week.
    EXPECT_TRUE(f.pd().simulateWeek);
    EXPECT_EQ(f.pd().quickMatchType, QuickMatchType::PlayerVsAI);
    const int opponent = f.pd().compTeamIndex;
    SetResult(f.pd(), 21, 14, 180);
    ASSERT_TRUE(f.Reopen().Init().ok());
    EXPECT_FALSE(f.pd().simulateWeek);
    EXPECT_EQ(f.pd().seasonWeek, 2);
    const auto scores = Scores(f, 1);
    EXPECT_EQ(scores[5], 21);
    EXPECT_EQ(scores[static_cast<size_t>(opponent)], 14);
    // The user's game comes from the match and the others are simulated, so after week 1 no team
    // may have zero games or two.
    for (int t = 0; t < kTeams; ++t) EXPECT_EQ(Wins(f, t) + Losses(f, t), 1) << "team " << t;
    // Worked from SetResult(21, 14, 180): the win is by 21 - 14 = 7, the user's yards are 210 + 95
    // = 305, and the lowest yards are those allowed, 180 passing and 180 + 70 = 250 in total.
    const struct {
        const char* key;
        int value;
    } records[] = {{"Wins", 1},          {"Losses", 0},           {"TotalWins", 1},     {"BestWins", 1},
                   {"BestLosses", 0},    {"LargestWin", 7},       {"MostPassYards", 210}, {"MostTotalYards", 305},
                   {"LowestPassYards", 180}, {"LowestTotalYards", 250}};
    plat::Settings disk = f.OnDisk();
    for (const auto& r : records) EXPECT_EQ(disk.GetInt(f.Key(r.key)), r.value) << r.key;
    // The opponent's 2 turnovers less the user's 1.
    EXPECT_EQ(f.fm->turnoverMargin[5], 1);
    EXPECT_EQ(f.fm->sacks[5], 3);
    ASSERT_TRUE(f.Reopen().Init().ok());
    EXPECT_EQ(f.pd().seasonWeek, 2);
    EXPECT_EQ(f.settings().GetInt(f.Key("Wins")), 1);
}

TEST(Folding, AMatchLeftEarlyBooksNothing) {
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched game" : "own game");
        SeasonFixture f;
        f.StartSeason(5);
        if (watched) {
            const auto [h, a] = OpenOtherGame(f, 1);
            ASSERT_TRUE(f.fm->WatchMatch(h, a));
        } else {
            f.fm->matchType = 1;
            f.fm->PlayWeek();
        }
        // Read after the game has started, so the comparison shows only what Init changes.
        const std::string before = f.settings().GetString(f.Key("ScoresWeek1"));
        // What leaving a season match before its end hands over.
        f.pd().simulateWeek = false;
        f.pd().watchingNonUserMatch = false;
        // A result is present all the same, so it is the two cleared flags that must keep Init
        // from booking it.
        SetResult(f.pd(), 3, 0);
        ASSERT_TRUE(f.Reopen().Init().ok());
        EXPECT_EQ(f.settings().GetString(f.Key("ScoresWeek1")), before);
        EXPECT_EQ(f.pd().seasonWeek, 1);
        // 32 teams of four digits each.
        EXPECT_EQ(f.settings().GetString(f.Key("TeamRecords")), std::string(128, '0'));
    }
}

TEST(CareerRecords, BestSeasonFollowsTheRunningSeasonAndBeatsOthersOnlyWhenBetter) {
    const struct {
        const char* name;
        int bestWins, bestLosses, bestSeason;
        int wins, losses, season;  // the season's record before the game
        bool won;
        int wantWins, wantLosses;
    } cases[] = {
        {"9-2 of this season gives way to 9-3", 9, 2, 2, 9, 2, 2, false, 9, 3},
        {"an earlier 9-3 is not beaten by 1-0", 9, 3, 1, 0, 0, 2, true, 9, 3},
        {"an earlier 9-3 is not beaten by 9-4", 9, 3, 1, 9, 3, 2, false, 9, 3},
        {"an earlier 9-3 is beaten by 10-1", 9, 3, 1, 9, 1, 2, true, 10, 1},
        {"an earlier 9-3 is beaten by 9-2", 9, 3, 1, 8, 2, 2, true, 9, 2},
        {"no best yet: 0-1 sets it", 0, 0, 0, 0, 0, 1, false, 0, 1},
    };
    // The game is added to the season's record first, then compared: more wins are better, and
    // with equal wins fewer losses. So 8-2 plus a win is 9-2 and beats 9-3. When the best belongs
    // to the running season it is simply replaced, even by a worse 9-3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeasonFixture f;
        f.StartSeason(5);
        plat::Settings& s = f.settings();
        for (auto [k, v] : {std::pair{"BestWins", c.bestWins}, {"BestLosses", c.bestLosses}, {"BestSeason", c.bestSeason},
                            {"Wins", c.wins}, {"Losses", c.losses}, {"SeasonNumber", c.season}})
            s.SetInt(f.Key(k), v);
        SetResult(f.pd(), c.won ? 20 : 10, 13);
        f.fm->UpdateCareerRecords(c.won);
        EXPECT_EQ(s.GetInt(f.Key("BestWins")), c.wantWins);
        EXPECT_EQ(s.GetInt(f.Key("BestLosses")), c.wantLosses);
    }
}

TEST(CareerRecords, GameRecordsKeepTheMostAndTheFewest) {
    SeasonFixture f;
    f.StartSeason(5);
    plat::Settings& s = f.settings();
    SetResult(f.pd(), 35, 7, 120);
    f.fm->UpdateCareerRecords(true);
    SetResult(f.pd(), 10, 24, 300);  // a loss: no margin, more yards allowed
    // Must follow SetResult, which puts 210 back. The 400 counts although the game is lost.
    f.pd().userPassYards = 400;
    f.fm->UpdateCareerRecords(false);
    EXPECT_EQ(s.GetInt(f.Key("LargestWin")), 28);
    EXPECT_EQ(s.GetInt(f.Key("MostPassYards")), 400);
    EXPECT_EQ(s.GetInt(f.Key("LowestPassYards")), 120);
    EXPECT_EQ(s.GetInt(f.Key("TotalWins")), 1);
    EXPECT_EQ(s.GetInt(f.Key("TotalLosses")), 1);
}

// A slot standing at playoff week `week` with the user (team 5) in the given round.
void SetBracket(SeasonFixture& f, int week, const std::string& r1, const std::string& r2, const std::string& r3) {
    plat::Settings& s = f.settings();
    s.SetInt(f.Key("Week"), week);
    s.SetString(f.Key("PlayoffR1"), r1);
    s.SetString(f.Key("PlayoffR2"), r2);
    s.SetString(f.Key("PlayoffR3"), r3);
    // Init reads the bracket from the settings, so they are written first. A failed ASSERT here
    // leaves only this helper, not the test that called it.
    ASSERT_TRUE(f.Reopen().Init().ok()) << f.fm->damage;
}

TEST(Playoffs, EachEndOfTheBracketIsStoredAsItStands) {
    const struct {
        const char* name;
        int week;
        int userScore, compScore;
        int wantWeek;  // stored
        const char* wantState;
        int wantChampion;  // PlayoffR4, -1: not written
    } cases[] = {
        {"won the final", 15, 28, 14, 16, "Regular Season", 5},
        {"lost the final", 15, 14, 28, 15, "Lost In Playoffs", 9},
        {"lost round two", 14, 3, 10, 14, "Lost In Playoffs", -1},
        {"won round two", 14, 10, 3, 15, "Regular Season", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeasonFixture f;
        f.StartSeason(5);
        // Two digits per team, neighbours playing each other: in round one 08 meets 05, in round
        // two 12 meets 05, and in the final 09 meets 05. That is why a lost final makes 9 the
        // champion.
        SetBracket(f, c.week, "1009201130120805", "09111205", c.week == 15 ? "0905" : "0000");
        ASSERT_FALSE(f.fm->seasonOver);
        f.fm->matchType = 2;
        f.fm->PlayWeek();
        SetResult(f.pd(), c.userScore, c.compScore);
        ASSERT_TRUE(f.Reopen().Init().ok());
        plat::Settings disk = f.OnDisk();
        EXPECT_EQ(disk.GetInt(f.Key("Week")), c.wantWeek);
        EXPECT_EQ(disk.GetString(f.Key("SeasonState")), c.wantState);
        if (c.wantChampion >= 0) {
            EXPECT_EQ(disk.GetInt(f.Key("PlayoffR4")), c.wantChampion);
        }
        // Only the round two win leaves the season running: it alone ends at week 15 still in the
        // regular state. The std::string makes this a comparison of text, not of pointers.
        EXPECT_EQ(f.fm->seasonOver, c.wantWeek != 15 || c.wantState != std::string("Regular Season"));
        if (c.week == 14 && c.userScore > c.compScore) {
            EXPECT_EQ(disk.GetString(f.Key("PlayoffR3")).substr(2, 2), "05");  // the user's half of the final
            EXPECT_FALSE(f.fm->seasonOver);
        }
    }
}

TEST(Playoffs, EveryTitleFromTheThirdEarnsTheAchievement) {
    for (int before : {1, 2, 3}) {
        SCOPED_TRACE(before);
        SeasonFixture f;
        f.StartSeason(5);
        f.settings().SetInt(f.Key("Championships"), before);
        SetBracket(f, 15, "1009201130120805", "09111205", "0905");
        f.fm->matchType = 0;
        f.fm->PlayWeek();
        SetResult(f.pd(), 31, 17);
        ASSERT_TRUE(f.Reopen().Init().ok());
        plat::Settings disk = f.OnDisk();
        EXPECT_EQ(disk.GetInt(f.Key("Championships")), before + 1);
        // With 1 title before, the win makes 2 and earns nothing; with 2 or 3 before, it makes 3
        // or 4 and sets the key. The key is used without f.Key, unlike the slot's own values.
        EXPECT_EQ(disk.GetInt("a16"), before + 1 > 2 ? 1 : 0);
    }
}

TEST(Playoffs, ASimulatedPlayoffWeekIgnoresAnEarlierMatchResult) {
    SeasonFixture f;
    f.StartSeason(5);
    SetBracket(f, 13, "1009201130120805", "00000000", "0000");
    // Left over before the week is played. Simulation must replace it, not book 99-0 as the user's
    // game.
    SetResult(f.pd(), 99, 0);
    f.fm->matchType = 3;
    f.fm->PlayWeek();
    EXPECT_NE(f.pd().userScore, 99);
    // The simulated game may go either way, so the expected week follows the stored state: a win
    // moves on to 14, a loss stays at 13.
    const bool won = f.OnDisk().GetString(f.Key("SeasonState")) == kRegularSeason;
    EXPECT_EQ(f.OnDisk().GetInt(f.Key("Week")), won ? 14 : 13);
}

}  // namespace
}  // namespace kestrune::test

namespace kestrune::test {
namespace {

TEST(SeasonManager, LetsGoOfItsStaticReferenceWhenItDies) {
    SeasonFixture f;
    f.StartSeason(5);
    ASSERT_EQ(FranchiseManager::self.get(), f.fm);
    f.engine().Destroy(f.fm->object());
    // The frame lets the destruction take effect before the static reference is checked; the next
    // manager must then be able to take its place.
    f.engine().RunFrame();
    EXPECT_FALSE(FranchiseManager::self);
    FranchiseManager& next = f.Reopen();
    ASSERT_TRUE(next.Init().ok());
    EXPECT_EQ(FranchiseManager::self.get(), &next);
}

}  // namespace
}  // namespace kestrune::test
