// Block contests, tackles, broken tackles and fumbles on a small fixture: a few placed players,
// the rest parked far off, the gameplay random source predicted from a copy.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "match/MatchStatsManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "match/players/ai/AiFixture.h"

namespace kestrune::test {
namespace {

// Checks how players block, tackle, break tackles and fumble by calling the PlayerAI methods
// directly or by letting frames run until players touch. A case builds its own AiScene, places the
// few players it needs, gives one of them the ball and sets difficulty, play type and match state.
// Where chance decides, the scene's random source is seeded, Upcoming copies it, and the test
// draws from the copy in the order the game draws, so the expected result is exact and not
// statistical. The copy has to be taken after seeding and before the call under test.
struct BlockLengthCase {
    const char* name;
    bool userOnOffense;
    bool coach;
    int kAboveT;  // K - T: 0 gives margin 0, 1 gives margin 1
};

// K is the defender's blockBreaking plus his roll, T the total of the blocker's side. The test
// predicts the rolls first and then solves for the blockBreaking that puts K exactly at T or one
// above it.
TEST(BlockLength, MarginAtTheBreakingTotalAndCoachMode) {
    const BlockLengthCase cases[] = {
        {"user attacks, T = K", true, false, 0},
        {"user attacks, T = K - 1", true, false, 1},
        {"computer attacks, T = K", false, false, 0},
        {"computer attacks, T = K - 1", false, false, 1},
        {"coach mode, T = K - 1", false, true, 1},
    };
    for (const BlockLengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene s;
        s.record->quickMatchType = c.coach ? QuickMatchType::CoachMode : QuickMatchType::PlayerVsAI;
        s.match->SetCurrentMatchState(c.userOnOffense ? MatchManager::MatchState::userOnOffense
                                                      : MatchManager::MatchState::userOnDefense);
        // The expressions below that contain 7 are this difficulty, so they have to change along
        // with it.
        s.match->difficulty = 7;
        s.match->playTimer = 0;
        s.play->playType = PlayType::Run;
        PlayerAI& b = c.userOnOffense ? s.User(2) : s.Comp(2);
        PlayerAI& d = c.userOnOffense ? s.Comp(1) : s.User(1);
        b.position = "OL";
        b.blocking = 70;
        // A seed whose quick-block roll does not end the block at once.
        int r = 0, kr = 0, e = 0;
        // The copy advances by one draw a line, so these four draws have to keep the order used by
        // getBlockDuration: the blocker's roll, the defender's roll, the quick-block roll, the
        // extra length. The scene's own source stays at the seed until the call.
        for (uint64_t seed = 1;; ++seed) {
            s.Seed(seed);
            plat::Random up = s.Upcoming();
            r = Draw(up, 100, 119);
            kr = Draw(up, 0, 24);
            const int q = Draw(up, 0, 499);
            e = c.userOnOffense ? Draw(up, 10, 19) + 7 * 3 : Draw(up, 10, 14);
            if (q >= 12) break;
        }
        // With the user attacking and a roll of 100, T is 70 + 100 + 14 + 7 = 191. With the
        // computer attacking it is 70 + 100 - 14 + 30 = 186, so difficulty works for the user's
        // blockers in one case and against the computer's in the other.
        const int t = c.userOnOffense ? 70 + r + 2 * 7 + 7 : 70 + r - 2 * 7 + 30;
        // With T at 191 and a defender's roll of 10, a blockBreaking of 181 gives a margin of 0
        // and 182 a margin of 1.
        d.blockBreaking = t - kr + c.kAboveT;
        // Each point of margin adds two to the length. Coach mode then keeps four fifths in
        // integer arithmetic, so the multiplication has to come first: 13 * 4 / 5 is 10.
        const int uncoached = e + 2 * c.kAboveT;
        EXPECT_EQ(b.getBlockDuration(&d), c.coach ? uncoached * 4 / 5 : uncoached);
    }
}

TEST(BlockLength, CoachModeTurnsThirteenIntoTen) {
    AiScene s;
    s.record->quickMatchType = QuickMatchType::CoachMode;
    s.match->SetCurrentMatchState(MatchManager::MatchState::userOnOffense);
    s.match->difficulty = 1;
    s.play->playType = PlayType::Run;
    PlayerAI& b = s.User(2);
    PlayerAI& d = s.Comp(1);
    b.blocking = 70;
    // E = 10..19 + 3 at difficulty 1; a seed where E is 13 and T = K gives 13.
    for (uint64_t seed = 1;; ++seed) {
        s.Seed(seed);
        plat::Random up = s.Upcoming();
        const int r = Draw(up, 100, 119);
        const int kr = Draw(up, 0, 24);
        // The result is not needed, but the draw is: without it the next line would read the
        // quick-block roll as the extra length. At difficulty 1 with the user attacking, no roll
        // gives a quick block.
        Draw(up, 0, 499);
        // A rejected seed needs no cleanup, since only the copy was advanced and the next pass
        // seeds again. The accepted seed is left in place for the call below.
        if (Draw(up, 10, 19) != 10) continue;
        // This solves K = T as in the test above, with difficulty 1 in place of 7. The margin is
        // then 0, the length is 13, and 52 / 5 is cut off to 10.
        d.blockBreaking = 70 + r + 2 + 1 - kr;
        break;
    }
    EXPECT_EQ(b.getBlockDuration(&d), 10);
}

// The field q is the exact quick-block roll that the case needs, from 0 to 499.
struct QuickCase {
    const char* name;
    bool userOnOffense;
    int difficulty;
    int q;
    bool quick;
};

// The rows sit on both sides of the limit: a roll of 5 ends the block quickly and a roll of 6 does
// not. With the user attacking at difficulty 1 even the lowest roll, 0, does not.
TEST(BlockLength, QuickBlockThreshold) {
    const QuickCase cases[] = {
        {"hall of fame, user attacks, q 0", true, 1, 0, false},
        {"user attacks at 7, q 5", true, 7, 5, true},
        {"user attacks at 7, q 6", true, 7, 6, false},
        {"computer attacks at 1, q 5", false, 1, 5, true},
        {"computer attacks at 1, q 6", false, 1, 6, false},
    };
    for (const QuickCase& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene s;
        s.match->SetCurrentMatchState(c.userOnOffense ? MatchManager::MatchState::userOnOffense
                                                      : MatchManager::MatchState::userOnDefense);
        s.match->difficulty = c.difficulty;
        s.match->playTimer = 0;
        // The quick-block roll is the third draw, so two draws are thrown away to reach it. One
        // particular value out of 500 can take many seeds to find, which is why the search has no
        // upper limit.
        for (uint64_t seed = 1;; ++seed) {
            s.Seed(seed);
            plat::Random up = s.Upcoming();
            Draw(up, 100, 119);
            Draw(up, 0, 24);
            if (Draw(up, 0, 499) == c.q) break;
        }
        PlayerAI& b = c.userOnOffense ? s.User(2) : s.Comp(2);
        PlayerAI& d = c.userOnOffense ? s.Comp(1) : s.User(1);
        const int n = b.getBlockDuration(&d);
        if (c.quick)
            EXPECT_EQ(n, 5);
        else
            EXPECT_GE(n, 10);  // the early extra alone is 10 or more
    }
}

// The push is the value expected in both players' blockDirection: positive when the blocker drives
// forward, negative when he is driven back.
struct PushCase {
    const char* name;
    const char* position;
    PlayType play;
    bool thrown;
    bool blockerStronger;
    float push;
};

// Besides returning a length, getBlockDuration writes the push into both players; this test looks
// at the push and ignores the length.
TEST(BlockLength, PushesAreClampedAndNeverPositiveBeforeAThrow) {
    const PushCase cases[] = {
        {"lineman drives back on a run", "OL", PlayType::Run, false, true, 0.015f},
        {"no drive on a pass before the throw", "OL", PlayType::Pass, false, true, 0.0f},
        {"drive on a pass after the throw", "OL", PlayType::Pass, true, true, 0.015f},
        {"beaten lineman is driven back", "OL", PlayType::Run, false, false, -0.015f},
        {"beaten pass blocker is driven back", "OL", PlayType::Pass, false, false, -0.015f},
        {"tight end pushes nobody", "TE", PlayType::Run, false, true, 0.0f},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene s;
        s.match->difficulty = 1;  // the user attacks at 1: never the quick block, so pushes are written
        s.play->playType = c.play;
        s.players->ballThrown = c.thrown;
        PlayerAI& b = s.User(2);
        PlayerAI& d = s.Comp(1);
        b.position = c.position;
        // These are references to the two players, so swapping the roles changes the real blocker
        // and defender and not copies of them.
        PlayerAI& strong = c.blockerStronger ? b : d;
        PlayerAI& weak = c.blockerStronger ? d : b;
        // Ratings, weight and height all lean the same way and as far as they reasonably can, so
        // the push runs into its limit of 0.015 whatever share each of them has.
        strong.blocking = strong.blockBreaking = 99;
        strong.weight = 330;
        strong.height = 80;
        weak.blocking = weak.blockBreaking = 0;
        weak.weight = 150;
        weak.height = 60;
        // No case expects 0.5, so a push that was never written cannot pass for a correct one, not
        // even in the rows that expect 0.
        b.blockDirection = d.blockDirection = 0.5f;
        b.getBlockDuration(&d);
        EXPECT_FLOAT_EQ(b.blockDirection, c.push);
        EXPECT_FLOAT_EQ(d.blockDirection, c.push);
    }
}

// The block comes from the collision during a frame here, not from a direct call. A carrier has to
// exist, or the contact starts no block.
TEST(BlockContact, TouchingOpponentsFormALinkedBlockThatEndsAfterItsLength) {
    AiScene s;
    s.play->playActive = true;
    s.match->difficulty = 1;
    PlayerAI& carrier = s.User(5);
    AiScene::Place(carrier, 0.0f, 17.0f);
    s.GiveBall(carrier);
    PlayerAI& b = s.User(2);
    PlayerAI& d = s.Comp(1);
    b.blockType = 1;
    b.position = "OL";
    AiScene::Place(b, 0.0f, 20.0f, 0.0f);
    AiScene::Place(d, 0.0f, 20.15f, 180.0f);
    s.t->RunFrame();
    ASSERT_TRUE(b.isBlocking);
    ASSERT_TRUE(d.isBlocking);
    // Each player holds his opponent twice, as a script and as an object, and both links have to
    // agree on both sides.
    EXPECT_EQ(b.inBlockWithScript.get(), &d);
    EXPECT_EQ(d.inBlockWithScript.get(), &b);
    EXPECT_EQ(b.inBlockWith.get(), d.object());
    EXPECT_EQ(d.inBlockWith.get(), b.object());
    // The length is read before the think steps run, because the number of steps expected below is
    // worked out from it.
    const int n = b.blockDuration;
    EXPECT_EQ(d.blockDuration, n);
    EXPECT_GE(n, 5);
    // The blocker's think step holds the block for ceil(n / 4) think steps, then both are free.
    int thinks = 0;
    // Only the blocker thinks in this loop, so his step has to free the defender too. The limit of
    // 1000 turns a block that never ends into a failure instead of a hang.
    while (b.isBlocking && thinks < 1000) {
        b.runOffense();
        ++thinks;
    }
    // A think step takes four off the length, and a remainder costs one more step: a length of 5
    // lasts 2 steps, a length of 13 lasts 4.
    EXPECT_EQ(thinks, (n + 3) / 4);
    EXPECT_FALSE(d.isBlocking);
    // The release also starts an animation on the defender, one of the actions 5 to 8.
    const int shed = d.anim->GetInteger(Hash("RunnerAction"));
    EXPECT_GE(shed, 5);
    EXPECT_LE(shed, 8);
}

struct ContactCase {
    const char* name;
    int ballState;
    int defenderTackleTimer;
    bool carrier;
    bool engages;
};

// Each refused row differs from the ordinary contact in a single condition, so a failure points at
// the check for that condition.
TEST(BlockContact, NoBlockWhileTheBallIsLooseOrAfterATackleAttemptOrWithoutACarrier) {
    const ContactCase cases[] = {
        {"ordinary contact", BallState::Held, 30, true, true},
        {"ball loose", BallState::Loose, 30, true, false},
        {"defender has tried a tackle", BallState::Held, 0, true, false},
        {"nobody carries the ball", BallState::Held, 30, false, false},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene s;
        s.play->playActive = true;
        PlayerAI& carrier = s.User(5);
        AiScene::Place(carrier, 0.0f, 17.0f);
        if (c.carrier) s.GiveBall(carrier);
        // This has to follow GiveBall, which sets the state to Held and would undo the loose ball.
        // In the row without a carrier the state is Held as well, so the refusal there comes from
        // the missing ball holder.
        s.match->ballState = c.ballState;
        PlayerAI& b = s.User(2);
        PlayerAI& d = s.Comp(1);
        b.blockType = 1;
        d.tackleTimer = c.defenderTackleTimer;
        AiScene::Place(b, 0.0f, 20.0f, 0.0f);
        AiScene::Place(d, 0.0f, 20.15f, 180.0f);
        s.t->RunFrame();
        EXPECT_EQ(b.isBlocking, c.engages);
        EXPECT_EQ(d.isBlocking, c.engages);
    }
}

TEST(BlockRelease, TeammatesPassThroughABlockingTeammateAndTheStunFollowsDifficulty) {
    AiScene s;
    PlayerAI& a = s.User(2);
    PlayerAI& mate = s.User(3);
    // One of the two teammates being in a block is enough; the other is not blocking. The frame
    // that follows makes the physics world ignore the pair, so the free man does not get stuck on
    // the block.
    mate.isBlocking = true;
    AiScene::Place(a, 0.0f, 20.0f);
    AiScene::Place(mate, 0.0f, 20.15f);
    s.t->RunFrame();
    auto* world = s.t->GetSystem<plat::PhysicsWorld>();
    EXPECT_TRUE(world->IsIgnored(a.capCollider.get(), mate.capCollider.get()));

    struct Stun {
        bool userOnOffense;
        int difficulty;
        int steps;
    };
    // The same user player is asked each time, and only the attacking side and the difficulty
    // change. While the user attacks, the stun grows from 0 to 11 steps with difficulty; while the
    // computer attacks, it shrinks from 4 to 1.
    const Stun stuns[] = {{true, 10, 11}, {true, 7, 7}, {true, 4, 4}, {true, 1, 0},
                          {false, 10, 1}, {false, 7, 2}, {false, 4, 3}, {false, 1, 4}};
    for (const Stun& st : stuns) {
        s.match->SetCurrentMatchState(st.userOnOffense ? MatchManager::MatchState::userOnOffense
                                                       : MatchManager::MatchState::userOnDefense);
        s.match->difficulty = st.difficulty;
        EXPECT_EQ(a.getStunDuration(), st.steps) << st.userOnOffense << " " << st.difficulty;
    }
}

struct BreakCase {
    const char* name;
    float carrierFatigue;
    float tacklerFatigue;
    int brokenBefore;
    bool behindLine;
    int chance;  // percent
};

// The adjustments add up before the result is used. In the last row the base of 10 gains 10 behind
// the line and 10 for the tired tackler and loses 10 for each of two earlier broken tackles, which
// leaves 10.
TEST(BrokenTackle, StaminaStackingAndTheLineChangeTheChance) {
    // Tackler of the computer's side at difficulty 7, equal scores, ratings 60 against 60: 10 %.
    const BreakCase cases[] = {
        {"fresh carrier", 85.0f, 100.0f, 0, false, 10},
        {"carrier at 65", 65.0f, 100.0f, 0, false, 0},
        {"one broken tackle before", 85.0f, 100.0f, 1, false, 0},
        {"behind the line", 85.0f, 100.0f, 0, true, 20},
        {"tackler at 65", 85.0f, 65.0f, 0, false, 20},
        {"two broken before, behind the line, tired tackler", 85.0f, 65.0f, 2, true, 10},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene s;
        s.match->difficulty = 7;
        PlayerAI& carrier = s.User(6);
        PlayerAI& tackler = s.Comp(3);
        // The line is at 20, the fixture's ballOn, and the user attacks toward larger z, so 19 is
        // behind it and 21 is past it.
        AiScene::Place(carrier, 0.0f, c.behindLine ? 19.0f : 21.0f);
        s.GiveBall(carrier);
        carrier.fatigue = c.carrierFatigue;
        tackler.fatigue = c.tacklerFatigue;
        // The count is set once for all forty seeds, so the expected chance holds only while
        // breakTackle itself leaves it alone.
        s.match->brokenTackles = c.brokenBefore;
        int broken = 0;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            s.Seed(seed);
            plat::Random up = s.Upcoming();
            // A tackle breaks when a roll from 0 to 99 is below the chance, so a chance of 10
            // covers the ten rolls 0 to 9 and a chance of 0 covers none.
            const bool expected = Draw(up, 0, 99) < c.chance;
            const bool got = tackler.breakTackle(60, 60);
            EXPECT_EQ(got, expected) << "seed " << seed;
            broken += got;
        }
        if (c.chance == 0) {
            EXPECT_EQ(broken, 0);
        }
    }
}

// The field fum is the number passed in, and outcomes is what remains of it after the deductions.
// A larger number therefore means a safer carrier.
struct FumbleCase {
    const char* name;
    int fum;
    float carrierFatigue;
    bool qbPastLine;
    PlayType play;
    bool tryPlay;
    bool turnover;
    int outcomes;  // 1 in N; 0: no fumble and no draw
};

// Fatigue of 65 takes 20 off, so 30 leaves 10 and 21 leaves 1. A quarterback past the line loses
// 15, so 40 leaves 25. With fewer than two outcomes left there is no fumble at all.
TEST(Fumble, OneChanceInNAndNoneOnPuntsTriesTurnoversOrWithoutTwoOutcomes) {
    const FumbleCase cases[] = {
        {"two outcomes", 2, 85.0f, false, PlayType::Run, false, false, 2},
        {"one outcome", 1, 90.0f, false, PlayType::Run, false, false, 0},
        {"tired carrier leaves one", 21, 65.0f, false, PlayType::Run, false, false, 0},
        {"tired carrier leaves ten", 30, 65.0f, false, PlayType::Run, false, false, 10},
        {"quarterback past the line", 40, 85.0f, true, PlayType::Run, false, false, 25},
        {"punt", 2, 85.0f, false, PlayType::Punt, false, false, 0},
        {"try", 2, 85.0f, false, PlayType::Run, true, false, 0},
        {"after a turnover", 2, 85.0f, false, PlayType::Run, false, true, 0},
    };
    for (const FumbleCase& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene s;
        s.play->playType = c.play;
        s.match->runningPat = c.tryPlay;
        s.match->turnover = c.turnover;
        PlayerAI& carrier = s.User(c.qbPastLine ? 5 : 6);
        carrier.position = c.qbPastLine ? "QB" : "RB";
        // Every carrier stands past the line at 20, yet only the quarterback pays for it, so the
        // deduction depends on the position as well as on the place.
        AiScene::Place(carrier, 0.0f, 22.0f);
        s.GiveBall(carrier);
        carrier.fatigue = c.carrierFatigue;
        PlayerAI& tackler = s.Comp(3);
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            s.Seed(seed);
            plat::Random up = s.Upcoming();
            const bool got = tackler.checkForFumble(c.fum);
            if (c.outcomes == 0) {
                EXPECT_FALSE(got);
                // Both sources still give the same next number, which proves that the call drew
                // nothing. An extra draw would shift every later random result of the game.
                EXPECT_EQ(s.t->Gameplay().NextUInt(), up.NextUInt()) << "no draw was made";
            } else {
                // The upper bound is exclusive and the fumble is the value 1: with two outcomes
                // the draw is 0 or 1, one chance in two.
                EXPECT_EQ(got, up.Range(0, c.outcomes) == 1) << "seed " << seed;
            }
        }
    }
}

// A fumble puts the pass circle away as every other place does, by deactivating it: what asks
// whether the circle is shown must see it gone.
TEST(Fumble, PutsThePassCircleAway) {
    bool fumbled = false;
    // Each seed gets a new scene, because a tackle that lands changes the match and the players.
    // The search stops at the first fumble.
    for (uint64_t seed = 1; seed <= 30 && !fumbled; ++seed) {
        AiScene s;
        s.Seed(seed);
        s.play->playActive = true;
        s.play->playType = PlayType::Run;
        PlayerAI& carrier = s.User(6);
        carrier.position = "RB";
        // A rating of 0 keeps the carrier from breaking the tackle, which would end the attempt
        // before any fumble is rolled.
        carrier.tackleBreaking = 0;
        carrier.fumbling = 2;  // one chance in two
        carrier.fatigue = 85.0f;
        AiScene::Place(carrier, 0.0f, 22.0f);
        s.GiveBall(carrier);
        PlayerAI& tackler = s.Comp(3);
        AiScene::Place(tackler, 0.3f, 22.0f, 270.0f);
        // These two fields stand in for a started attempt, so checkForApplyTackle can be called
        // without checkForBeginTackle before it.
        tackler.tackleType = -3;
        tackler.ableToTackle = true;
        // The circle is shown first, so finding it inactive afterwards is the work of the fumble.
        s.players->passCircle->SetActive(true);
        tackler.checkForApplyTackle();
        fumbled = s.match->fumbleOccured;
        if (fumbled) {
            EXPECT_FALSE(s.players->passCircle->activeSelf());
        }
    }
    // Without this line the test would pass when no seed fumbles, since the check on the circle
    // would never run.
    EXPECT_TRUE(fumbled) << "no seed fumbled";
}

TEST(TackleAttempt, StartsBelowOnePointTwo) {
    for (const auto& [distance, starts] : {std::pair{1.19f, true}, std::pair{1.2f, false}}) {
        AiScene s;
        PlayerAI& carrier = s.User(6);
        PlayerAI& tackler = s.Comp(3);
        AiScene::Place(carrier, 0.0f, 22.0f);
        AiScene::Place(tackler, distance, 22.0f, 270.0f);
        s.GiveBall(carrier);
        EXPECT_EQ(tackler.checkForBeginTackle(), starts) << distance;
        // A negative tackleType is the mark of an attempt under way, so a refused start has to
        // leave it at zero or above.
        EXPECT_EQ(tackler.tackleType < 0, starts);
        // A second attempt cannot start while the first one stands.
        EXPECT_FALSE(tackler.checkForBeginTackle());
    }
}

// After a throw, hand-off or kick the last carrier stays named but no longer holds the ball:
// bringing him down must not end the play while the ball flies.
TEST(TackleAttempt, NobodyIsTackledOnceTheBallHasLeftTheCarrier) {
    AiScene s;
    PlayerAI& kicker = s.User(5);
    PlayerAI& rusher = s.Comp(3);
    AiScene::Place(kicker, 0.0f, 22.0f);
    // At 0.5 the rusher is within reach both to start an attempt and to land one, so distance
    // cannot be the reason for either refusal.
    AiScene::Place(rusher, 0.5f, 22.0f, 270.0f);
    s.GiveBall(kicker);
    // GiveBall left the ball state at Held and it stays so; the empty ballHolder alone has to stop
    // the tackle.
    s.players->ballHolder = nullptr;  // released, as a kick leaves it
    ASSERT_EQ(s.players->ballHolderScript.get(), &kicker);
    EXPECT_FALSE(rusher.checkForBeginTackle());
    // An attempt that began before the release is set up by hand, since none can begin now. It
    // must not land either.
    rusher.tackleType = -3;
    rusher.ableToTackle = true;
    EXPECT_FALSE(rusher.checkForApplyTackle());
    EXPECT_FALSE(kicker.isTackled);
}

struct ApplyCase {
    const char* name;
    float distance;
    bool throwing;
    bool applied;
};

// The reach is exclusive, so exactly 0.6 misses. The passer stands well inside it at 0.3, which
// leaves his throwing motion as the only reason for the refusal.
TEST(TackleAttempt, AppliesBelowZeroPointSixAndNeverDuringTheThrowingMotion) {
    const ApplyCase cases[] = {
        {"just inside", 0.59f, false, true},
        {"at the reach", 0.6f, false, false},
        {"passer in his throwing motion", 0.3f, true, false},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene s;
        s.play->playActive = true;
        PlayerAI& carrier = s.User(5);
        carrier.position = "QB";
        carrier.tackleBreaking = 0;  // never breaks it
        carrier.fumbling = 0;        // never fumbles
        AiScene::Place(carrier, 0.0f, 22.0f);
        s.GiveBall(carrier);
        if (c.throwing) {
            carrier.anim->SetBool(Hash("ThrowBall"), true);
            // The animator needs some frames to move into the throwing state. The assertion after
            // them makes sure that the case really tests a throw and not a standing passer.
            for (int i = 0; i < 10; ++i) s.t->RunFrame();
            ASSERT_EQ(carrier.anim->GetCurrentStateInfo(0).fullPathHash, Hash("Base Layer.QBThrow"));
        }
        PlayerAI& tackler = s.Comp(3);
        AiScene::Place(tackler, c.distance, 22.0f, 270.0f);
        tackler.tackleType = -3;
        tackler.ableToTackle = true;
        EXPECT_EQ(tackler.checkForApplyTackle(), c.applied);
        EXPECT_EQ(carrier.isTackled, c.applied);
    }
}

TEST(TackleAttempt, ATackledReturnerIsNoSack) {
    // Both rounds tackle a carrier at 18, behind the line at 20, on a pass play. Only the turnover
    // separates a sack from an ordinary tackle.
    for (const bool turnover : {false, true}) {
        SCOPED_TRACE(turnover ? "returner after a turnover" : "passer behind the line");
        AiScene s;
        s.play->playActive = true;
        s.play->playType = PlayType::Pass;
        s.match->turnover = turnover;
        // The user's side attacks; after a turnover the computer's returner runs the other way.
        PlayerAI& carrier = turnover ? s.Comp(9) : s.User(5);
        PlayerAI& tackler = turnover ? s.User(2) : s.Comp(3);
        carrier.tackleBreaking = 0;
        carrier.fumbling = 0;
        AiScene::Place(carrier, 0.0f, 18.0f);
        s.GiveBall(carrier);
        AiScene::Place(tackler, 0.3f, 18.0f, 270.0f);
        tackler.tackleType = -3;
        tackler.ableToTackle = true;
        ASSERT_TRUE(tackler.checkForApplyTackle());
        // Both teams' counters are added, so a sack booked for the wrong side after a turnover is
        // caught too.
        EXPECT_EQ(s.stats->uSacks + s.stats->cSacks, turnover ? 0 : 1);
        // The sheet belongs to the tackler's team, and the entry is found by his indexOnTeam,
        // which starts at 20 for the computer's players. The tackle itself is credited in both
        // rounds.
        const TeamStats& sheet = tackler.onUserTeam ? s.stats->userTeamStats : s.stats->compTeamStats;
        EXPECT_EQ(TeamStats::Get(sheet.sacks, tackler.indexOnTeam), turnover ? 0 : 1);
        EXPECT_EQ(TeamStats::Get(sheet.tackles, tackler.indexOnTeam), 1);
    }
}

}  // namespace
}  // namespace kestrune::test

namespace kestrune::test {
namespace {

// The tackler lunges while his attempt lasts: from just inside the attempt's reach in front of a
// carrier who stands, the attempt lands before its quarter second runs out. Once the attempt is
// over the tackler lies where he fell instead of sliding on.
TEST(TackleAttempt, TheTacklerLungesDuringTheAttemptAndThenStays) {
    {
        AiScene s;
        s.play->playActive = true;
        s.play->playType = PlayType::Run;
        PlayerAI& carrier = s.User(7);
        carrier.tackleBreaking = 0;
        carrier.fumbling = 0;
        AiScene::Place(carrier, 0.0f, 30.0f);  // facing +z, toward the tackler
        s.GiveBall(carrier);
        PlayerAI& tackler = s.Comp(3);
        tackler.fatigue = 100.0f;
        // The gap is 1.15: close enough to start an attempt, which needs less than 1.2, but too
        // far to land one, which needs less than 0.6. The lunge has to close the difference.
        AiScene::Place(tackler, 0.0f, 31.15f, 180.0f);
        for (PlayerAI* p : {&carrier, &tackler}) p->setPlayActive(true);
        s.t->RunFrame();
        ASSERT_TRUE(tackler.checkForBeginTackle());
        ASSERT_LE(tackler.tackleType, -3);  // head-on: the slower of the tacklers' steps
        bool landed = false;
        // The landing is tried on every fourth step, as a think step would do it, so the attempt
        // has three chances: steps 4, 8 and 12.
        for (int step = 1; step <= 14 && !landed; ++step) {
            s.t->RunFrame();
            if (step % 4 == 0) landed = tackler.checkForApplyTackle();
        }
        EXPECT_TRUE(landed);
        EXPECT_TRUE(carrier.isTackled);
    }

    // A missed attempt: nobody to bring down; the lunge ends with the attempt.
    AiScene miss;
    // No one has been given the ball in this scene, so the attempt is started by setting its type
    // directly; checkForBeginTackle needs a carrier.
    miss.play->playActive = true;
    PlayerAI& alone = miss.Comp(3);
    AiScene::Place(alone, 0.0f, 31.15f, 180.0f);
    alone.setPlayActive(true);
    miss.t->RunFrame();
    alone.SetTackleType(-3);
    for (int step = 0; step < 25; ++step) miss.t->RunFrame();  // the attempt and its blend are over
    const float fell = alone.trans->position().z;
    // He faces toward smaller z, so the lunge has to have carried him more than 0.8 that way, to
    // below 30.35.
    EXPECT_LT(fell, 31.15f - 0.8f);
    // Twice as many frames pass as before, so a lunge speed that outlives the attempt would carry
    // him well past the 0.1 allowed here.
    for (int step = 0; step < 50; ++step) miss.t->RunFrame();
    EXPECT_NEAR(alone.trans->position().z, fell, 0.1f);
}

}  // namespace
}  // namespace kestrune::test
