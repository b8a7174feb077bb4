/*
 * Checks who is credited with points and how the difficulty drifts to keep a match close. Run sets
 * a start difficulty and clears the score, then sends each row through Book, which first settles
 * who has the ball and then adds the points. After every row it compares both scores, the
 * difficulty and its drift. A lower difficulty number helps the computer, so a user lead lowers it
 * and a user deficit raises it. Rows build on the state left by the rows before them, so their
 * order matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MatchFixture.h"

using namespace kestrune;

namespace {

// One score: who had the ball and how many points.
struct Score {
    bool userAttacks;
    // Negative for a safety: the points go to the side without the ball, so {U, -2} gives the
    // computer 2.
    int amt;
};

// State after the score. dynamicDif is the signed shift from the start difficulty: from a start of
// 7, a shift of -1 goes with a difficulty of 6.
struct Expect {
    int user, comp, difficulty, dynamicDif;
};

class Scoring : public test::MatchFixture {
protected:
    void Book(const Score& s) {
        // The state has to be set before AddScore, which is told no side and credits the one with
        // the ball.
        mm->SetCurrentMatchState(s.userAttacks ? MatchManager::MatchState::userOnOffense
                                               : MatchManager::MatchState::userOnDefense);
        mm->AddScore(s.amt);
    }
    void Run(int startDifficulty, const std::vector<std::pair<Score, Expect>>& steps) {
        mm->difficulty = startDifficulty;
        mm->dynamicDif = 0;
        mm->userScore = mm->compScore = 0;
        int n = 0;
        for (const auto& [score, e] : steps) {
            SCOPED_TRACE(::testing::Message() << "score " << ++n << ": " << (score.userAttacks ? "user " : "comp ")
                                              << score.amt);
            Book(score);
            EXPECT_EQ(mm->userScore, e.user);
            EXPECT_EQ(mm->compScore, e.comp);
            EXPECT_EQ(mm->difficulty, e.difficulty);
            EXPECT_EQ(mm->dynamicDif, e.dynamicDif);
        }
    }
};

constexpr bool U = true;   // the user side had the ball
constexpr bool C = false;  // the comp side had it

TEST_F(Scoring, ProLeadIsEvenedOutAndGivenBackWhenTheComputerGoesAhead) {
    // Leads of 6 and 7 change nothing; the touchdown to 13-0 costs one step. That step survives
    // the tie at 14-14 and is returned once the computer leads 17-14.
    Run(7, {{{U, 6}, {6, 0, 7, 0}},
            {{U, 1}, {7, 0, 7, 0}},
            {{U, 6}, {13, 0, 6, -1}},
            {{U, 1}, {14, 0, 6, -1}},
            {{C, 6}, {14, 6, 6, -1}},
            {{C, 1}, {14, 7, 6, -1}},
            {{C, 6}, {14, 13, 6, -1}},
            {{C, 1}, {14, 14, 6, -1}},
            {{C, 3}, {14, 17, 7, 0}}});
    EXPECT_TRUE(t->log.Contains("Comp needs help. Difficulty is now: 6"));
    EXPECT_TRUE(t->log.Contains("Comp came back - setting DDA back to 0. Difficulty is now: 7"));
}

TEST_F(Scoring, HallOfFameStepsToZeroAndStaysThere) {
    // At 9-0 the one step from 1 down to 0 is used up, so 15-0 takes nothing more. The computer's
    // later lead leaves the shift of -1 in place.
    Run(1, {{{U, 6}, {6, 0, 1, 0}},
            {{U, 3}, {9, 0, 0, -1}},
            {{U, 6}, {15, 0, 0, -1}},
            {{C, 6}, {15, 6, 0, -1}},
            {{C, 6}, {15, 12, 0, -1}},
            {{C, 6}, {15, 18, 0, -1}},
            {{C, 3}, {15, 21, 0, -1}}});
}

// The undo of the computer's help waits for a difficulty of 2 or more, as designed.
TEST_F(Scoring, AllStarHelpIsNotUndoneBelowDifficultyTwo) {
    // Three field goals take 4 down to 1. The computer then leads 18-15, but at difficulty 1 the
    // shift of -3 stays.
    Run(4, {{{U, 6}, {6, 0, 4, 0}},
            {{U, 3}, {9, 0, 3, -1}},
            {{U, 3}, {12, 0, 2, -2}},
            {{U, 3}, {15, 0, 1, -3}},
            {{C, 6}, {15, 6, 1, -3}},
            {{C, 6}, {15, 12, 1, -3}},
            {{C, 6}, {15, 18, 1, -3}}});
}

TEST_F(Scoring, TrailingUserIsHelpedUpToFiveStepsAndTheHelpEndsWhenHeLeads) {
    // The shift stops at 5, although 24 points behind is a wider gap than 21. A tie keeps it; the
    // try to 25-24 removes all five steps at once, from 15 back to 10.
    Run(10, {{{C, 6}, {0, 6, 10, 0}},
             {{C, 3}, {0, 9, 11, 1}},
             {{C, 3}, {0, 12, 12, 2}},
             {{C, 3}, {0, 15, 13, 3}},
             {{C, 3}, {0, 18, 14, 4}},
             {{C, 3}, {0, 21, 15, 5}},
             {{C, 3}, {0, 24, 15, 5}},
             {{U, 6}, {6, 24, 15, 5}},
             {{U, 6}, {12, 24, 15, 5}},
             {{U, 6}, {18, 24, 15, 5}},
             {{U, 6}, {24, 24, 15, 5}},
             {{U, 1}, {25, 24, 10, 0}}});
    EXPECT_TRUE(t->log.Contains("User needs help. Difficulty is now: 11"));
    EXPECT_TRUE(t->log.Contains("User came back - setting DDA back to 0. Difficulty is now: 10"));
}

TEST_F(Scoring, SafetiesAndTriesNeverMoveTheDifficultyButMayUndoIt) {
    // The gap grows to 10 and 11, more than the 9 that moves the difficulty in the next run, yet
    // points from a safety or a try leave it alone.
    Run(7, {{{C, 6}, {0, 6, 7, 0}},
            {{C, 2}, {0, 8, 7, 0}},
            {{U, -2}, {0, 10, 7, 0}},
            {{C, 1}, {0, 11, 7, 0}}});
    // The safety conceded by the computer turns 9-9 into 11-9, which puts the user ahead and ends
    // his help.
    Run(7, {{{C, 3}, {0, 3, 7, 0}},
            {{C, 6}, {0, 9, 8, 1}},
            {{U, 6}, {6, 9, 8, 1}},
            {{U, 3}, {9, 9, 8, 1}},
            {{C, -2}, {11, 9, 7, 0}}});
}

class ScoringTwoPlayers : public test::MatchFixture {
protected:
    ScoringTwoPlayers() : MatchFixture(QuickMatchType::PlayerVsPlayer) {}
};

TEST_F(ScoringTwoPlayers, NoDynamicDifficultyBetweenTwoHumans) {
    mm->difficulty = 7;
    // Against the computer, 12-0 and 18-0 would be leads wide enough to lower the difficulty.
    for (int i = 0; i < 3; ++i) mm->AddScore(6);
    EXPECT_EQ(mm->userScore, 18);
    EXPECT_EQ(mm->difficulty, 7);
    EXPECT_EQ(mm->dynamicDif, 0);
}

TEST_F(Scoring, EachSideShowsItsScoreOnItsOwnSideOfTheBoard) {
    for (bool home : {true, false}) {
        SCOPED_TRACE(home);
        mm->userIsHomeTeam = home;
        mm->userScore = mm->compScore = 0;
        // The user ends with 6, the computer with 3 for its field goal plus 2 for the safety, 5 in
        // all.
        Book({U, 6});
        Book({C, 3});
        Book({U, -2});
        EXPECT_EQ((home ? gui->homeScoreTxt : gui->awayScoreTxt)->text, "6");
        EXPECT_EQ((home ? gui->awayScoreTxt : gui->homeScoreTxt)->text, "5");
    }
}

// Once the dynamic difficulty has reached 0, a spread drawn from it (a punter's aim, say) is
// still a proper draw and never an empty range.
TEST_F(Scoring, ZeroDifficultyGivesNoEmptyRandomRange) {
    Run(1, {{{U, 6}, {6, 0, 1, 0}}, {{U, 3}, {9, 0, 0, -1}}});
    for (int i = 0; i < 50; ++i) EXPECT_EQ(mm->DifficultyOffset(t->Gameplay()), 0);
    mm->difficulty = 1;
    // At difficulty 1 the draw gives -1 or 0; seeing -1 at least once shows that it isn't stuck at
    // 0.
    bool minusOne = false;
    for (int i = 0; i < 50; ++i) {
        const int d = mm->DifficultyOffset(t->Gameplay());
        EXPECT_TRUE(d == -1 || d == 0) << d;
        minusOne |= d == -1;
    }
    EXPECT_TRUE(minusOne);
    // A play after it: a field goal and a try still score without moving anything.
    Run(1, {{{U, 6}, {6, 0, 1, 0}}, {{U, 3}, {9, 0, 0, -1}}, {{U, 3}, {12, 0, 0, -1}}, {{U, 1}, {13, 0, 0, -1}}});
}

}  // namespace
