// The computer's play-calling: the clock, try and fourth-down decisions, the situation lists by
// band and die, and both sides' calls when the computer plays itself. The draws are foreseen
// from a copy of the gameplay stream, so each case knows the exact play it must get.
#include <algorithm>
#include <string>
#include <vector>

#include "PlaysFixture.h"

using namespace kestrune;
using kestrune::test::PlaysFixture;

namespace {

// Who calls: the kind of match and whether the user's side is the one that attacks.
struct Caller {
    const char* name;
    QuickMatchType kind;
    bool userAttacks;
};
// In a match against the user the computer attacks only when the user defends; when it plays
// itself it calls for both sides. The decisions must be the same for all three callers.
const Caller kCallers[] = {{"computer against the user", QuickMatchType::PlayerVsAI, false},
                           {"computer for the user's side", QuickMatchType::AIVsAI, true},
                           {"computer for the other side", QuickMatchType::AIVsAI, false}};

class PlayCalling : public PlaysFixture {
protected:
    // The attacking side trails by `trailBy` (negative: leads).
    void Scores(const Caller& c, int trailBy) {
        // The cases depend on the margin, so one score is fixed: trailing by 2 is 10 against 12,
        // leading by 3 is 10 against 7.
        const int attack = 10;
        (c.userAttacks ? mm->userScore : mm->compScore) = attack;
        (c.userAttacks ? mm->compScore : mm->userScore) = attack + trailBy;
    }
    void Clock(int quarter, int remaining) {
        mm->quarter = quarter;
        ShowRemaining(remaining);
        // The HUD is given the new time as well, so that it agrees with the match manager before a
        // play is called.
        hud->RunClock(mm->clockTimer);
    }
    void Use(const Caller& c) {
        record->quickMatchType = c.kind;
        Attacking(c.userAttacks);
    }
    // A null play counts as neither, so callers can pass the result of GetOffPlay without checking
    // it first.
    bool RunOrPass(const PlayDataOff* p) const { return p && (p->playType == 1 || p->playType == 2); }
};

TEST_F(PlayCalling, ClockTryAndFourthDownDecisions) {
    // Play stands for any run or pass, since the dice decide which one comes.
    enum Want { FieldGoal, Punt, Play };
    // Pairs of rows mark each limit. On fourth down 30.0 is in field goal range and 28.0 is not.
    // Late in the fourth quarter a side trailing by 2 kicks on any down, because three points put
    // it ahead, but trailing by 3 it plays on. A try goes for two when trailing by 2 or 9 even
    // early, and when trailing by 5 or 12 only late: 1:30 left is late, 2:30 is not.
    const struct {
        const char* name;
        int quarter, remaining;
        float ballOn;
        int down;
        bool try_;
        int trailBy;
        Want want;
    } cases[] = {
        {"0:15 of the second quarter from 30: field goal on any down", 2, 15, 30.0f, 1, false, -7, FieldGoal},
        {"0:25 of the second quarter: no", 2, 25, 30.0f, 1, false, 0, Play},
        {"0:15 of the second quarter out of range", 2, 15, 27.0f, 1, false, 0, Play},
        {"level at 0:10 of the fourth from 35: no automatic field goal", 4, 10, 35.0f, 1, false, 0, Play},
        {"level at 0:10 of the fourth on fourth down: field goal", 4, 10, 35.0f, 4, false, 0, FieldGoal},
        {"trailing by 2 at 0:10 of the fourth", 4, 10, 35.0f, 2, false, 2, FieldGoal},
        {"trailing by 3 at 0:10 of the fourth: play on", 4, 10, 35.0f, 2, false, 3, Play},
        {"try trailing by 2: two", 1, 200, 40.8f, 1, true, 2, Play},
        {"try trailing by 9: two", 2, 200, 40.8f, 1, true, 9, Play},
        {"try trailing by 5 at 1:30 of the fourth: two", 4, 90, 40.8f, 1, true, 5, Play},
        {"try trailing by 12 late: two", 4, 90, 40.8f, 1, true, 12, Play},
        {"try trailing by 5 earlier: kick", 4, 150, 40.8f, 1, true, 5, FieldGoal},
        {"try level: kick", 4, 30, 40.8f, 1, true, 0, FieldGoal},
        {"try leading: kick", 3, 30, 40.8f, 1, true, -3, FieldGoal},
        {"fourth down at 9.6 trailing by 3 with a minute left: punt", 4, 60, 9.6f, 4, false, 3, Punt},
        {"fourth down at 9.6 trailing by 4: go for it", 4, 60, 9.6f, 4, false, 4, Play},
        {"fourth down in range", 1, 200, 30.0f, 4, false, 0, FieldGoal},
        {"fourth down out of range", 1, 200, 28.0f, 4, false, 0, Punt},
    };
    for (const Caller& who : kCallers) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << who.name << ": " << c.name);
            Use(who);
            Spot(c.ballOn, c.down, 4.8f);
            mm->runningPat = c.try_;
            Scores(who, c.trailBy);
            Clock(c.quarter, c.remaining);
            const PlayDataOff* p = play->GetOffPlay();
            // The kick plays are single library objects, so their address is compared. A run or
            // pass is drawn at random and can only be checked by its kind.
            switch (c.want) {
                case FieldGoal: EXPECT_EQ(p, &lib->spc_fieldGoal); break;
                case Punt: EXPECT_EQ(p, &lib->spc_puntLeft); break;
                case Play: EXPECT_TRUE(RunOrPass(p)) << (p ? p->playName : "none"); break;
            }
        }
    }
}

// Names for the situation lists. Short and Mid each have a run list and a pass list, while the
// other three have a single list; for the defence Deep means the prevent list.
enum class L { Short, Mid, Goal, Long, Deep };

// The band table: what die values 0, 1 and 2..5 pick.
struct Band {
    const char* name;
    // The spot can outweigh the distance: 3.0 to go is the medium band at 20.0, but at 46.0 it
    // takes the same cells as inches.
    float toGo, ballOn;
    // The last cell covers four of the six die values, so it is the usual choice for its band.
    L cells[3];
};
const Band kBands[] = {{"inches", 0.5f, 20.0f, {L::Short, L::Short, L::Goal}},
                       {"at the goal", 3.0f, 46.0f, {L::Short, L::Short, L::Goal}},
                       {"short", 1.5f, 20.0f, {L::Goal, L::Mid, L::Short}},
                       {"medium", 3.0f, 20.0f, {L::Short, L::Long, L::Mid}},
                       {"long", 6.0f, 20.0f, {L::Mid, L::Deep, L::Long}},
                       {"very long", 13.0f, 20.0f, {L::Long, L::Deep, L::Deep}}};

// Second down, a level score and 200 seconds left in the first quarter keep the try, clock,
// fourth-down and trailing rules out of the way, so that the band, the dice and the tendency alone
// decide.
TEST_F(PlayCalling, TheOffencesListByBandDieAndTendency) {
    for (const Caller& who : kCallers) {
        // The defenders' counters get 9 passes and no runs, or no passes and 30 runs. The
        // attackers' own counters get the opposite lean, so reading the wrong side's numbers would
        // give the wrong kind of play.
        for (bool passHeavy : {false, true}) {
            for (const Band& band : kBands) {
                for (uint64_t seed = 1; seed <= 12; ++seed) {
                    SCOPED_TRACE(::testing::Message() << who.name << ", " << band.name << ", pass heavy " << passHeavy
                                                      << ", seed " << seed);
                    Use(who);
                    Spot(band.ballOn, 2, band.toGo);
                    mm->runningPat = false;
                    Scores(who, 0);
                    Clock(1, 200);
                    // The defending side's counters lead the attack's call.
                    const bool userDefends = !who.userAttacks;
                    (userDefends ? stats->totalPassPlays : stats->compTotalPassPlays) = passHeavy ? 9 : 0;
                    (userDefends ? stats->totalRunPlays : stats->compTotalRunPlays) = passHeavy ? 0 : 30;
                    (userDefends ? stats->compTotalPassPlays : stats->totalPassPlays) = passHeavy ? 0 : 99;
                    (userDefends ? stats->compTotalRunPlays : stats->totalRunPlays) = passHeavy ? 99 : 0;
                    t->Gameplay().Seed(seed);
                    // A copy, so drawing from it does not move the real stream. It must be taken
                    // after the seeding and before the call, or the two would no longer give the
                    // same numbers.
                    plat::Random foresee = t->Gameplay();
                    // The draws must come in the order GetOffPlay makes them: run or pass, then
                    // the cell, then the play. The upper bound of Range is not included, so this
                    // gives 0 to 3.
                    const int c = foresee.Range(0, 4);
                    const int d = foresee.Range(0, 6);
                    // The comparison works as an exclusive or. With pass heavy false only c = 0
                    // gives a run, one time in four; with pass heavy true c = 1, 2 or 3 does,
                    // three times in four.
                    const bool run = (c == 0) != passHeavy;  // pass score above run score: run
                    // For example, d = 4 in the long band takes the last cell, L::Long, and so the
                    // off_long list.
                    const L cell = band.cells[d == 0 ? 0 : d == 1 ? 1 : 2];
                    const std::vector<PlayDataOff*>* list = nullptr;
                    switch (cell) {
                        case L::Short: list = run ? &lib->off_shortRun : &lib->off_shortPass; break;
                        case L::Mid: list = run ? &lib->off_midRun : &lib->off_midPass; break;
                        case L::Goal: list = &lib->off_goal; break;
                        case L::Long: list = &lib->off_long; break;
                        case L::Deep: list = &lib->off_bomb; break;
                    }
                    // Drawn last, because its range is the size of the list that the first two
                    // draws selected.
                    const size_t k = static_cast<size_t>(foresee.Range(0, static_cast<int>(list->size())));
                    EXPECT_EQ(play->GetOffPlay(), (*list)[k]);
                }
            }
        }
    }
}

// The same dice and bands as for the offence, but the counters pull the other way: when the
// defenders' numbers lean to passes, the attack mostly runs while the defence mostly calls from
// its pass lists.
TEST_F(PlayCalling, TheDefencesListByBandDieAndTendency) {
    for (const Caller& who : kCallers) {
        for (bool runHeavy : {false, true}) {
            for (const Band& band : kBands) {
                for (uint64_t seed = 1; seed <= 12; ++seed) {
                    SCOPED_TRACE(::testing::Message() << who.name << ", " << band.name << ", run heavy " << runHeavy
                                                      << ", seed " << seed);
                    Use(who);
                    Spot(band.ballOn, 2, band.toGo);
                    // The defending side reads its own counters.
                    const bool userDefends = !who.userAttacks;
                    (userDefends ? stats->totalRunPlays : stats->compTotalRunPlays) = runHeavy ? 9 : 0;
                    (userDefends ? stats->totalPassPlays : stats->compTotalPassPlays) = runHeavy ? 0 : 9;
                    (userDefends ? stats->compTotalRunPlays : stats->totalRunPlays) = runHeavy ? 0 : 99;
                    (userDefends ? stats->compTotalPassPlays : stats->totalPassPlays) = runHeavy ? 99 : 0;
                    t->Gameplay().Seed(seed);
                    plat::Random foresee = t->Gameplay();
                    const int a = foresee.Range(0, 4);
                    const int b = foresee.Range(0, 6);
                    // With run heavy true, a = 0 gives a pass list and 1 to 3 a run list. Goal,
                    // Long and Deep ignore the result, though the number is still drawn.
                    const bool run = (a == 0) != runHeavy;
                    const L cell = band.cells[b == 0 ? 0 : b == 1 ? 1 : 2];
                    const std::vector<PlayDataDef*>* list = nullptr;
                    switch (cell) {
                        case L::Short: list = run ? &lib->def_shortRun : &lib->def_shortPass; break;
                        case L::Mid: list = run ? &lib->def_midRun : &lib->def_midPass; break;
                        case L::Goal: list = &lib->def_goal; break;
                        case L::Long: list = &lib->def_long; break;
                        case L::Deep: list = &lib->def_prevent; break;
                    }
                    const size_t k = static_cast<size_t>(foresee.Range(0, static_cast<int>(list->size())));
                    EXPECT_EQ(play->GetDefPlay(), (*list)[k]);
                }
            }
        }
    }
}

// A margin of 15 overrides the band table, so whatever the distance, the play must come from
// off_long.
TEST_F(PlayCalling, TrailingByFifteenGoesLong) {
    for (const Caller& who : kCallers) {
        SCOPED_TRACE(who.name);
        Use(who);
        Scores(who, 15);
        Clock(1, 250);
        mm->runningPat = false;
        for (int n = 0; n < 60; ++n) {
            // The steps walk through distances from 0.5 to 13.0, spots from 10.0 to 38.0 and downs
            // 1 to 3. For example, n = 7 gives 3.0 to go at 24.0 on second down. Fourth down is
            // left out because it would bring kicks.
            const float toGo = 0.5f + static_cast<float>(n % 6) * 2.5f;
            Spot(10.0f + static_cast<float>(n % 5) * 7.0f, 1 + n % 3, toGo);
            const PlayDataOff* p = play->GetOffPlay();
            EXPECT_NE(std::find(lib->off_long.begin(), lib->off_long.end(), p), lib->off_long.end())
                << (p ? p->playName : "none");
        }
        // Leading by 15 is no reason to hurry.
        Scores(who, -15);
        // The lead restores the random choice, so a single draw may prove nothing; one play from
        // outside off_long within 60 tries is enough.
        bool other = false;
        for (int n = 0; n < 60 && !other; ++n) {
            Spot(20.0f, 1, 0.5f);
            const PlayDataOff* p = play->GetOffPlay();
            other = std::find(lib->off_long.begin(), lib->off_long.end(), p) == lib->off_long.end();
        }
        EXPECT_TRUE(other);
    }
}

TEST_F(PlayCalling, EmptySituationListsFallBackAndNeverGiveNothing) {
    Use(kCallers[0]);
    Clock(1, 250);
    // In the band used below, die values 2 to 5 point to this list, so most of the draws meet the
    // empty list and need the fallback.
    lib->off_goal.clear();
    lib->def_goal.clear();
    for (int n = 0; n < 40; ++n) {
        Spot(20.0f, 1, 0.5f);  // the goal-line band
        const PlayDataOff* off = play->GetOffPlay();
        ASSERT_NE(off, nullptr);
        EXPECT_TRUE(RunOrPass(off));
        EXPECT_NE(play->GetDefPlay(), nullptr);
    }
    // Together with off_goal, cleared above, this empties all the lists the offence's bands can
    // point to, which leaves the single back page as the last resort.
    for (auto* l : {&lib->off_shortPass, &lib->off_shortRun, &lib->off_midPass, &lib->off_midRun, &lib->off_long,
                    &lib->off_bomb})
        l->clear();
    const PlayDataOff* off = play->GetOffPlay();
    ASSERT_NE(off, nullptr);
    const auto& page = lib->singleBackPlays.GetPlays();
    EXPECT_NE(std::find(page.begin(), page.end(), off), page.end()) << "any play of the page";
}

class ComputerAgainstComputer : public PlaysFixture {
protected:
    ComputerAgainstComputer() : PlaysFixture(QuickMatchType::AIVsAI) {}
};

TEST_F(ComputerAgainstComputer, KickoffsAreNeverFlippedAndRunsAndPassesOneTimeInFour) {
    int flippedKickoffs = 0;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        for (bool userKicks : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", user kicks " << userKicks);
            Attacking(userKicks);
            Spot(16.8f);
            t->Gameplay().Seed(seed);
            // The argument true asks for a kickoff. It is tried with both sides kicking, which
            // makes 32 kickoffs over the 16 seeds.
            play->PickNextAIPlay(true);
            EXPECT_EQ(play->playType, PlayType::Kickoff);
            EXPECT_EQ(hud->visibleTimer, -35);
            const FormationPositions& kick = *lib->spc_kickoffMid.GetFormation();
            PlayerAI* kicker = userKicks ? User(0) : Comp(0);
            // Unmirrored, the kicker stands at half his formation x plus the hash. Any other place
            // counts as a flip, and the total is checked once after the loop.
            if (At(kicker).x != (*kick.xLocations)[0] * 0.5f + mm->ballOnHash) ++flippedKickoffs;
        }
    }
    EXPECT_EQ(flippedKickoffs, 0);

    int flipped = 0;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        Attacking(true);
        Spot(20.0f, 1, 6.0f);
        // The same draws in the same order tell which play comes and whether it is mirrored.
        t->Gameplay().Seed(seed);
        // The flip is drawn before the play. GetOffPlay then goes on from the same stream, so it
        // must be called after this line to foresee the right play.
        const bool flips = t->Gameplay().Range(0, 4) == 0;
        const PlayDataOff* off = play->GetOffPlay();
        // Stops the test here on a null or unexpected play, since its formation is read further
        // down.
        ASSERT_TRUE(off && (off->playType == 1 || off->playType == 2));
        // Seeded again, because the two foreseeing steps used up the numbers PickNextAIPlay has to
        // draw.
        t->Gameplay().Seed(seed);
        play->PickNextAIPlay(false);
        const float x0 = (*off->GetFormation()->xLocations)[0] * 0.5f;
        EXPECT_FLOAT_EQ(At(User(0)).x, flips ? -x0 : x0);
        flipped += flips ? 1 : 0;
        EXPECT_TRUE(mm->allowSnap);
        EXPECT_TRUE(mm->ComputerSnapPending()) << "nobody steers either side";
    }
    // Both outcomes must turn up among the 24 seeds; otherwise the check of the player's place
    // would have covered just one of them.
    EXPECT_GT(flipped, 0);
    EXPECT_LT(flipped, 24);
}

}  // namespace
