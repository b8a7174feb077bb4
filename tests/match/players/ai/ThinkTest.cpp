// The computer players' think steps and reads on small fixtures: the runner's lane search, the
// quarterback's read, the reaction to a run, pursuit, evasion, coverage, blocks after a
// turnover and the catch spot.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "match/BlockZoneScript.h"
#include "match/MatchStatsManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "match/players/ai/AiFixture.h"

namespace kestrune::test {
namespace {

// Checks single decisions of PlayerAI by laying out a small scene, calling one method directly and
// comparing what it returned or wrote: a target, a velocity, a timer or the throw fields of the
// players' manager. Each table case builds its own AiScene, so neither player state nor the ball
// carries over from one case to the next. Positions, the carrier and the match state have to be
// set before the call, because the decision is read off them. The user side attacks towards +z
// from a line at 20, the computer towards -z. Where a test counts think steps it calls the think
// method itself in a loop, so no frames pass between them.
constexpr float kLane0 = -4.5f;  // ballOnHash 0

// A post that closes lane i in front of the line (ballOn 20).
void Post(AiScene& s, int lane) {
    plat::Object* o = s.t->CreateObject("Post");
    auto* c = o->AddComponent<plat::CapsuleCollider>();
    c->radius = 0.1f;
    c->height = 1.2f;
    // With height 1.2 around y 0.8 the capsule reaches from 0.2 to 1.4 above the ground.
    c->center = plat::Vector3(0.0f, 0.8f, 0.0f);
    o->SetPosition({kLane0 + 0.3f * static_cast<float>(lane), 0.0f, 20.5f});
}

struct HoleCase {
    const char* name;
    std::vector<int> open;  // lanes left open; all others closed (empty + allOpen: none closed)
    bool allOpen;
    float carrierX;
    float holeX;
};

TEST(FindHole, PicksTheBestScoredOpeningNearTheRunner) {
    const HoleCase cases[] = {
        {"every lane closed: the runner's own lane", {}, false, 0.05f, kLane0 + 0.3f * 16},
        {"a run of 6 two lanes off beats a run of 2 at the centre", {15, 16, 18, 19, 20, 21, 22, 23}, false, 0.05f,
         kLane0 + 0.3f * 18 + 0.15f * 6},
        {"a runner far outside the lanes takes lane 0", {}, true, -7.0f, kLane0 + 0.15f * 31},
    };
    for (const HoleCase& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene s;
        PlayerAI& runner = s.User(7);
        AiScene::Place(runner, c.carrierX, 15.0f);
        s.GiveBall(runner);
        if (!c.allOpen)
            for (int lane = 0; lane < 31; ++lane)
                if (std::find(c.open.begin(), c.open.end(), lane) == c.open.end()) Post(s, lane);
        s.t->RunFrame();
        const plat::Vector3 hole = PlayerAI::findHole();
        EXPECT_NEAR(hole.x, c.holeX, 1e-4f);
        // The point lies 0.3 past the line at 20, whichever lane was chosen, and in front of the
        // posts at 20.5.
        EXPECT_FLOAT_EQ(hole.z, 20.3f);
    }
}

// One row is a whole passing situation. The first element of recX belongs to slot 6, and the order
// of the elements is the order of the read, so an eligible open man in a lower slot wins.
struct ReadCase {
    const char* name;
    float recX[5];      // receivers in slots 6..10 (x; 0 parks him out of the read)
    float coverDist;    // a defender this far in front of each receiver (0: none)
    bool coverBehind;   // and one as far behind
    int kind6;          // assignment kind of slot 6
    int down;
    int playTimer;
    bool force;
    int thrownTo;       // -1: no throw
};

// The 4.5 limit is measured across the field: a receiver at x 4 is about 10.8 from the ball in a
// straight line and is still skipped. A defender behind counts at one and a half times his
// distance, 1.2 as 1.8, which alone would pass the threshold of 1.5; the one in front at a plain
// 1.2 does not. Forcing drops the openness test but not eligibility, so the man at x 2 is passed
// over and slot 7 gets the ball with a defender at 0.5.
TEST(FindOpenReceiver, ReadsSlotsInOrderAgainstTheOpennessThreshold) {
    // Threshold at user difficulty 7: 1.5 from step 125 on.
    const ReadCase cases[] = {
        {"separation 2 is open", {8, 0, 0, 0, 0}, 2.0f, false, 0, 1, 130, false, 6},
        {"one in front and one behind at 1: covered", {8, 0, 0, 0, 0}, 1.0f, true, 0, 1, 130, false, -1},
        {"behind at 1.2 counts 1.8 but the one in front counts", {8, 0, 0, 0, 0}, 1.2f, true, 0, 1, 130, false, -1},
        {"a kept-in blocker is never read", {8, -8, 0, 0, 0}, 0.0f, false, 3, 1, 130, false, 7},
        {"within 4.5 of the ball is never read", {4, -6, 0, 0, 0}, 0.0f, false, 0, 1, 130, false, 7},
        {"near the sideline he is passed over", {12.5f, -8, 0, 0, 0}, 0.0f, false, 0, 1, 130, false, 7},
        {"forced throw to the first eligible however covered", {2, 8, -8, 0, 0}, 0.5f, false, 0, 1, 130, true, 7},
        {"third down, short of the marker, before step 120", {8, 0, 0, 0, 0}, 0.0f, false, 0, 3, 100, false, -1},
        {"third down, short of the marker, at step 120", {8, 0, 0, 0, 0}, 0.0f, false, 0, 3, 120, false, 6},
        {"early in the play the threshold is higher", {8, 0, 0, 0, 0}, 2.0f, false, 0, 1, 40, false, -1},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene s;
        s.match->userDifficulty = 7;
        s.match->down = c.down;
        // The marker matters on third down only in these cases: the same z of 27 is thrown to on
        // first down, refused on third at step 100 and accepted at step 120.
        s.match->firstDown = 30.0f;  // receivers stand at z 27: 3 short
        s.match->playTimer = c.playTimer;
        PlayerAI& qb = s.User(5);
        AiScene::Place(qb, 0.0f, 17.0f);
        s.GiveBall(qb);
        int defender = 0;
        for (int k = 0; k < 5; ++k) {
            // Zero doubles as the mark for an unused slot, so a case cannot put a receiver exactly
            // at x 0.
            if (c.recX[k] == 0.0f) continue;
            PlayerAI& r = s.User(6 + k);
            AiScene::Place(r, c.recX[k], 27.0f);
            r.blockType = k == 0 ? c.kind6 : 0;
            // The counter runs on across receivers, so no defender is placed twice; a second
            // placing would move him away from the first receiver and leave that man open.
            if (c.coverDist > 0.0f) AiScene::Place(s.Comp(defender++), c.recX[k], 27.0f + c.coverDist);
            if (c.coverBehind) AiScene::Place(s.Comp(defender++), c.recX[k], 27.0f - c.coverDist);
        }
        PlayerAI::findOpenReceiver(c.force);
        // Checked in both directions, so a throw in a case that expects none fails too.
        EXPECT_EQ(s.players->throwStarted, c.thrownTo >= 0);
        if (c.thrownTo >= 0) {
            EXPECT_EQ(s.players->compReceiver, c.thrownTo);
            EXPECT_EQ(s.players->recTarget.get(), s.User(c.thrownTo).object());
            EXPECT_TRUE(qb.anim->GetBool(Hash("ThrowBall")));
        }
    }
}

// The receiver stands alone at x 8 at step 130 and the throw is forced, which is more than the
// table above needs for a throw. The match type is what holds the ball back.
TEST(FindOpenReceiver, NeverThrowsOnItsOwnInAPlayerAgainstPlayerMatch) {
    AiScene s;
    s.record->quickMatchType = QuickMatchType::PlayerVsPlayer;
    s.match->playTimer = 130;
    AiScene::Place(s.User(5), 0.0f, 17.0f);
    s.GiveBall(s.User(5));
    AiScene::Place(s.User(6), 8.0f, 27.0f);
    PlayerAI::findOpenReceiver(true);
    EXPECT_FALSE(s.players->throwStarted);
}

// The value of base also picks the branch of the check: exactly -1000 expects immediate pursuit,
// anything below it expects a timer of 1, and larger values are added to the random draw and
// clamped to 1..35.
struct ReactionCase {
    const char* name;
    bool userSide;
    PlayType play;
    float z;
    int awareness;
    int quarter;
    int rushYards;
    int passRun;
    int difficulty;
    int base;  // a = u + base, u from 0 up to 100 - awareness; -1000: pass play
};

// The computer linebacker's base is 35 - 60 + 15 + 3 = -7, so a draw of 10 gives 3 steps and a
// draw of 5 gives -2, raised to 1. The user-side defender's base is 130, so every draw ends at the
// cap of 35.
TEST(DetectHandoff, ReactionDelayFromAwarenessTheGameAndTheCalls) {
    const ReactionCase cases[] = {
        {"pass play: pursue at once", false, PlayType::Pass, 30.0f, 80, 1, 0, 0, 7, -1000},
        {"at the line: one step", false, PlayType::Run, 20.5f, 80, 1, 0, 0, 7, 1 - 1000000},
        {"computer linebacker against a running user", false, PlayType::Run, 25.0f, 80, 1, 60, 3, 10,
         35 - 60 + 15 + 3},
        {"user-side defender late in the game", true, PlayType::Run, 25.0f, 50, 4, 0, 20, 7, 120 + 10},
    };
    for (const ReactionCase& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene s;
        s.play->playType = c.play;
        s.match->quarter = c.quarter;
        s.match->difficulty = c.difficulty;
        // Both sides' counters get the same number, so a case needs no separate columns for the
        // two teams.
        s.stats->uRushYards = s.stats->cRushYards = c.rushYards;
        s.stats->conseqPassPlays = s.stats->compConseqPassPlays = c.passRun;
        PlayerAI& d = c.userSide ? s.User(3) : s.Comp(3);
        AiScene::Place(d, 0.0f, c.z);
        d.awareness = c.awareness;
        // A value other than zero, so that the check below shows the call resetting it.
        d.speedMod = 0.4f;
        // The generator's state has to be taken before the call, which uses up the draw. Repeating
        // the draw with the same bounds then predicts it; another draw placed ahead of it in
        // detectHandoff, or other bounds, would break the prediction.
        plat::Random up = s.Upcoming();
        d.detectHandoff();
        EXPECT_EQ(d.speedMod, 0.0f);
        if (c.base == -1000) {
            EXPECT_TRUE(d.killBH);
            EXPECT_EQ(d.reactionTimer, 0);
        } else if (c.base < -1000) {
            EXPECT_EQ(d.reactionTimer, 1);
        } else {
            const int u = up.Range(0, 100 - c.awareness);
            EXPECT_EQ(d.reactionTimer, std::clamp(u + c.base, 1, 35));
        }
    }
}

// In the first scene 20 - 35 = -15 lies beyond the field and becomes -4.5. In the second the gap
// is 26 - 20 = 6, so the defender aims 3 ahead of the carrier, at z 23.
TEST(Pursuit, AimsAheadOfTheCarrierAndStaysOnTheField) {
    // After a turnover a former receiver 10 behind a carrier running for -z aims 35 beyond him,
    // clamped to z -4.5; a defender between the carrier and his goal aims half his distance ahead.
    {
        AiScene s;
        s.match->turnover = true;
        PlayerAI& carrier = s.Comp(9);
        AiScene::Place(carrier, 0.0f, 20.0f, 180.0f);
        carrier.anim->SetFloat(Hash("Speed"), 5.5f);
        s.GiveBall(carrier);
        PlayerAI& chaser = s.User(8);
        AiScene::Place(chaser, 0.0f, 30.0f);
        // The user side still thinks with runOffense after losing the ball, so the chase has to
        // work from there.
        chaser.runOffense();
        EXPECT_NEAR(chaser.target.x, 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(chaser.target.z, -4.5f);
        EXPECT_EQ(chaser.velocity, 1.0f);
    }
    {
        AiScene s;
        PlayerAI& carrier = s.User(7);
        AiScene::Place(carrier, 0.0f, 20.0f, 0.0f);
        carrier.anim->SetFloat(Hash("Speed"), 5.5f);
        s.GiveBall(carrier);
        PlayerAI& d = s.Comp(4);
        AiScene::Place(d, 0.0f, 26.0f, 180.0f);
        // Puts him in pursuit straight away, the state detectHandoff leaves a defender in on a
        // pass play.
        d.killBH = true;
        d.disableRotation = true;  // no tackle attempt from here
        d.runDefense();
        EXPECT_NEAR(d.target.x, 0.0f, 1e-4f);
        EXPECT_NEAR(d.target.z, 23.0f, 1e-4f);
    }
}

// A veer is expected only for a lone tackler ahead; with one on each side, or one behind, the
// runner keeps to the straight line.
struct EvadeCase {
    const char* name;
    std::vector<plat::Vector3> tacklers;
    int side;  // -1 veers left (smaller x), +1 right, 0 straight for the end zone
};

TEST(OpenFieldRunner, VeersAwayFromASingleTacklerAhead) {
    const EvadeCase cases[] = {
        {"nobody ahead", {}, 0},
        {"one ahead on his left", {{-1.0f, 0.0f, 32.3f}}, +1},
        {"one ahead on his right", {{1.0f, 0.0f, 32.3f}}, -1},
        {"one on each side", {{-1.0f, 0.0f, 32.3f}, {1.0f, 0.0f, 32.0f}}, 0},
        {"one behind him", {{-1.0f, 0.0f, 28.0f}}, 0},
    };
    for (const EvadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene s;
        s.play->playType = PlayType::Run;
        PlayerAI& runner = s.User(7);
        AiScene::Place(runner, 0.0f, 30.0f);
        s.GiveBall(runner);
        for (size_t k = 0; k < c.tacklers.size(); ++k) {
            PlayerAI& t = s.Comp(static_cast<int>(k));
            AiScene::Place(t, c.tacklers[k].x, c.tacklers[k].z, 180.0f);
        }
        runner.runOffenseBH();
        EXPECT_EQ(runner.velocity, 1.0f);
        if (c.side == 0) {
            EXPECT_FLOAT_EQ(runner.target.x, 0.0f);
            EXPECT_FLOAT_EQ(runner.target.z, 52.0f);
        } else {
            // Multiplying by the side lets one check serve both directions: a target x of -0.8
            // with side -1 gives 0.8. As the target is only 1 away from the runner, more than 0.5
            // of that must be sideways.
            EXPECT_GT(runner.target.x * static_cast<float>(c.side), 0.5f);
            EXPECT_NEAR(plat::Vector3::Distance(runner.target, {0.0f, 0.0f, 30.0f}), 1.0f, 1e-4f);
        }
    }
}

// In the zone scene slot 6 is 7 away from the defender and slot 7 about 1.4, so depth and
// closeness point to different men. In the stun scene each think step takes 4 off: 11, 7 and 3 are
// still above zero, and the fourth call moves.
TEST(Coverage, ZoneChoiceAndTheStunOfACut) {
    // Two receivers in a zone, the deeper one in the lower slot: a DB keeps the deeper one,
    // anyone else takes the closer.
    for (const auto& [code, expected] : {std::pair{"DB", 6}, std::pair{"LB", 7}}) {
        AiScene s;
        s.match->SetCurrentMatchState(MatchManager::MatchState::userOnOffense);
        PlayerAI& d = s.Comp(8);
        d.position = code;
        // Three corners describe the zone, x from -10 to 10 and z from 22 to 35, and both
        // receivers stand inside it.
        d.topLeft = {-10.0f, 0.0f, 35.0f};
        d.topRight = {10.0f, 0.0f, 35.0f};
        d.botLeft = {-10.0f, 0.0f, 22.0f};
        AiScene::Place(d, 0.0f, 25.0f);
        AiScene::Place(s.User(6), 0.0f, 32.0f);  // deeper, farther
        AiScene::Place(s.User(7), 1.0f, 26.0f);  // shallower, closer
        EXPECT_EQ(d.findRecInZone(), expected) << code;
    }
    // A covering defender stunned for 11 steps stands for 3 think steps (11, 7, 3), then moves.
    AiScene s;
    PlayerAI& d = s.Comp(8);
    d.defType = 4;
    AiScene::Place(d, 0.0f, 25.0f);
    d.target = {0.0f, 0.0f, 30.0f};
    d.stunDur = 11;
    std::vector<float> velocities;
    for (int i = 0; i < 4; ++i) {
        d.runDefense();
        velocities.push_back(d.velocity);
    }
    EXPECT_EQ(velocities, (std::vector<float>{0.0f, 0.0f, 0.0f, 1.0f}));
}

// At 4 steps per think a length of 10 goes to 6, 2 and -2, which gives the three thinks expected.
// Only the thinker's method is called, so his step has to release both men; the human's own flag
// would otherwise stay set.
TEST(BlockAfterTurnover, EndsByItsLengthForBothSides) {
    // An escort of the side that gained the ball, or a player of the side that lost it, holding a
    // human-steered opponent in a block: the block ends after its length, freeing the human.
    for (const bool escortThinks : {true, false}) {
        SCOPED_TRACE(escortThinks ? "escort" : "player of the side that lost the ball");
        AiScene s;
        s.match->turnover = true;
        PlayerAI& returner = s.Comp(9);
        AiScene::Place(returner, 5.0f, 10.0f, 180.0f);
        s.GiveBall(returner);
        PlayerAI& thinker = escortThinks ? s.Comp(4) : s.User(3);
        // The human is always an opponent of the thinker. A user-side man is registered as player
        // one and a computer-side man as player two.
        PlayerAI& human = escortThinks ? s.User(7) : s.Comp(2);
        (escortThinks ? s.players->userPlayerScript : s.players->userPlayerScriptP2) = &human;
        AiScene::Place(thinker, 0.0f, 20.0f);
        AiScene::Place(human, 0.0f, 20.3f, 180.0f);
        // A block is held by both men: flag, partner script, partner object and length are set on
        // each, as the release has to undo it from one side.
        thinker.isBlocking = human.isBlocking = true;
        thinker.inBlockWithScript = &human;
        human.inBlockWithScript = &thinker;
        thinker.inBlockWith = human.object();
        human.inBlockWith = thinker.object();
        thinker.blockDuration = human.blockDuration = 10;
        int thinks = 0;
        // The limit of 50 ends the loop when the block is never released, so the test fails on the
        // count and does not hang.
        while (human.isBlocking && thinks < 50) {
            // The method follows the side a player started the play on, not who has the ball now:
            // the escort of the computer's returner still runs runDefense.
            escortThinks ? thinker.runDefense() : thinker.runOffense();
            ++thinks;
        }
        EXPECT_EQ(thinks, 3);
        EXPECT_FALSE(thinker.isBlocking);
        EXPECT_FALSE(human.isBlocking);
    }
}

// With a carrier the blocker aims 2 beyond the zone, 24 + 2 = 26. Without one the zone sits at x
// -1000, and a target taken from it would send him far off the field.
TEST(RunBlocker, NeverHeadsForTheParkedZoneWhileNobodyHoldsTheBall) {
    for (const bool carrier : {true, false}) {
        SCOPED_TRACE(carrier ? "carrier" : "ball in the air");
        AiScene s;
        plat::Object* zone = s.t->CreateObject("Block Zone");
        zone->SetPosition(carrier ? plat::Vector3(0.0f, 0.0f, 24.0f) : plat::Vector3(-1000.0f, 0.0f, 0.0f));
        s.players->blockZone = zone;
        if (carrier) {
            AiScene::Place(s.User(7), 0.0f, 22.0f);
            s.GiveBall(s.User(7));
        } else {
            s.match->ballState = BallState::InTransit;
        }
        PlayerAI& b = s.User(2);
        AiScene::Place(b, 0.0f, 19.7f);
        b.blockType = 1;
        b.lookForBlockers = true;
        b.inBlockZone = false;
        b.runOffense();
        if (carrier) {
            EXPECT_FLOAT_EQ(b.target.z, 26.0f);
        } else {
            // Wide bounds are enough here: they leave the choice of target open and rule out only
            // one derived from the parked zone.
            EXPECT_LT(std::abs(b.target.x), 30.0f);
            EXPECT_LT(std::abs(b.target.z), 60.0f);
        }
    }
}

struct CatchSpotCase {
    const char* name;
    plat::Vector3 ball;
    float heading;  // degrees, 0 = +z, 90 = +x
    plat::Vector3 spot;
    plat::Vector3 target;
};

// The field is limited to x 12.7 either way and z 52.5, and the target is put back along the
// ball's path. At heading 60 the path gains tan 30 in z per unit of x, so it meets x 12.7 at 10 +
// 7.33, plus 0.2, about 17.53. At heading 0.5 the crossing would lie over 1400 units away, so z is
// held at 52.5; at 89.5 the same happens to x, held at 12.7.
TEST(CatchApproach, CatchSpotsOutOfBoundsComeBackOntoTheField) {
    const float tan30 = std::tan(30.0f * plat::Mathf::Deg2Rad);
    const float tan10 = std::tan(10.0f * plat::Mathf::Deg2Rad);
    const CatchSpotCase cases[] = {
        {"where the pass crosses the right sideline", {0.0f, 1.5f, 10.0f}, 60.0f, {13.5f, 0.0f, 30.0f},
         {12.7f, 0.0f, 10.0f + 12.7f * tan30 + 0.2f}},
        {"a spot past the end line", {0.0f, 1.5f, 15.0f}, 10.0f, {6.0f, 0.0f, 55.0f},
         {37.5f * tan10, 0.0f, 52.5f}},
        {"past both: the sideline rule", {0.0f, 1.5f, 20.0f}, 30.0f, {13.0f, 0.0f, 55.0f},
         {12.7f, 0.0f, 20.0f + 12.7f * std::tan(60.0f * plat::Mathf::Deg2Rad) + 0.2f}},
        {"nearly along the right sideline", {0.0f, 1.5f, 10.0f}, 0.5f, {13.0f, 0.0f, 40.0f}, {12.7f, 0.0f, 52.5f}},
        {"nearly along the left sideline", {0.0f, 1.5f, 10.0f}, 359.5f, {-13.0f, 0.0f, 40.0f}, {-12.7f, 0.0f, 52.5f}},
        {"nearly along the end line", {0.0f, 1.5f, 15.0f}, 89.5f, {6.0f, 0.0f, 55.0f}, {12.7f, 0.0f, 52.5f}},
    };
    for (const CatchSpotCase& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene s;
        AiScene::Place(s.User(5), c.ball.x, c.ball.z);
        s.ball->Transform()->SetPosition(c.ball);
        s.ball->ballRotation = c.heading;
        s.ball->passVelocity = 20.0f;
        PlayerAI& r = s.User(8);
        r.gotoCatchPos(c.spot);
        EXPECT_TRUE(r.forceMove);
        EXPECT_NEAR(r.target.x, c.target.x, 1e-3f);
        EXPECT_NEAR(r.target.z, c.target.z, 1e-3f);
        EXPECT_FLOAT_EQ(r.distAdj, 2.0f);
        // The pass velocity of 20 set above is divided by 15, giving about 1.33.
        EXPECT_NEAR(r.heightAdj, 20.0f / 15.0f, 1e-6f);
    }
}

}  // namespace
}  // namespace kestrune::test

namespace kestrune::test {
namespace {

// A quarterback whose runner went past without the exchange keeps the ball on a run play: he
// waits at his spot while a hand-off can still come, then runs for the line like any runner.
TEST(RunPlayQuarterback, KeepsTheBallAndRunsOnceTheExchangeIsOverdue) {
    // Steps 99 and 100 sit on either side of the limit; two seconds are 100 steps, so a step is a
    // fiftieth of a second. The pass play at 400 shows that the timer alone does not send him
    // running.
    const struct {
        const char* name;
        PlayType play;
        int step;
        bool runs;
    } cases[] = {
        {"the exchange may still come", PlayType::Run, 99, false},
        {"two seconds without it", PlayType::Run, 100, true},
        {"a pass play keeps its pocket rules", PlayType::Pass, 400, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AiScene s;
        s.play->playType = c.play;
        s.match->playTimer = c.step;
        // Keeps a forced scramble out of the case, so that the step count and the play type
        // decide.
        s.match->forceQBScamble = false;
        PlayerAI& qb = s.User(5);
        qb.position = "QB";
        AiScene::Place(qb, 1.0f, 17.0f);  // three units behind the line at 20
        s.GiveBall(qb);
        s.t->RunFrame();
        const plat::Vector3 spot{1.0f, 0.0f, 17.0f};
        // Set after the frame, so the call starts from exactly this target, and a z that is still
        // 17 means he was left waiting.
        qb.target = spot;
        qb.runOffenseBH();
        if (c.runs) {
            EXPECT_FLOAT_EQ(qb.target.z, 20.3f) << "the lane point just past the line";
        } else {
            EXPECT_EQ(qb.target.z, spot.z);
        }
    }
}

}  // namespace
}  // namespace kestrune::test
