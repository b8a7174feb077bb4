// The body that moves: the playback-speed tables, running to a point on root motion, turning,
// the pass blocker's step, the per-step nudges, the ground state and contacts, the sounds, and
// degenerate directions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PlayersFixture.h"
#include "data/AssetManager.h"
#include "data/AudioPool.h"
#include "match/BallScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace kestrune {
namespace {

using test::Hash;

// The clip table's running speed at "Speed" 5.5 and playback 1, in units a second.
constexpr float kRunUnitsPerSecond = 3.5f;

// Stands in for the match loop: every physics step, a think that orders a run to `target` and
// stops within 0.25 of it, then movement management for each listed player.
struct MovementLoop : plat::Component {
    // These are borrowed pointers, run in list order. A case fills or replaces the list itself,
    // and while it is empty the loop does nothing.
    std::vector<PlayerAI*> players;
    bool think = true;
    void OnStep() override {
        for (PlayerAI* p : players) {
            // With `think` off, velocity and target stay as the case set them, which the
            // zero-direction cases rely on. With it on, a player standing on his target would get
            // velocity 0 on every step.
            if (think) {
                const plat::Vector3 d = p->target - p->trans->position();
                // The distance is measured on the ground only, so a difference in height never
                // keeps a player from arriving.
                const bool there = std::sqrt(d.x * d.x + d.z * d.z) < 0.25f;
                p->velocity = there ? 0.0f : 1.0f;
                // This flag is set here and never cleared, so a player who drifts out of range
                // still counts as arrived. A case that reuses a player has to reset it first.
                if (there) p->reachedGoal = true;
            }
            p->MovementManagement();
        }
    }
};

// Each case gets a fresh scene with both teams created, the ball on 20 and every player inactive.
// A case wakes players with Ready, then either calls their methods directly or lists them in
// `loop` and runs frames.
class Movement : public ::testing::Test {
protected:
    Movement() {
        s.CreateTeams(0, 1);
        s.match->ballOn = 20.0f;
        s.match->difficulty = 7;
        loop = s.t->CreateObject("Loop")->AddComponent<MovementLoop>();
        // Only the players a case uses stand on the field.
        s.players->DeactivatePlayers();
    }
    // Puts one player into a known state: active, facing +z, on his feet, with no speed modifier.
    // Velocity, target and reachedGoal are not written here, so the case sets those it depends on.
    // Called again on the same player, it gives the next table row the same start.
    PlayerAI& Ready(PlayerAI& p, plat::Vector3 at, float speed = 1.0f, float fatigue = 100.0f) {
        p.object()->SetActive(true);
        // The slot index alone does not tell the side, so the object found at that slot in the
        // user's list is compared with this one. The check for a negative index comes first and
        // keeps a failed lookup from indexing the array.
        p.onUserTeam = s.players->GetPlayerIndex(p.object()) >= 0 &&
                       s.players->curUserPlayers[s.players->GetPlayerIndex(p.object())] == p.object();
        p.trans->SetPosition(at);
        p.trans->SetRotation(plat::Quaternion::identity());
        p.SetPlayInfo(2, 2);
        // Written after SetPlayInfo, so the values the case asked for are the last ones stored.
        p.speed = p.savedSpeed = speed;
        p.speedMod = 0.0f;
        p.fatigue = fatigue;
        p.disableRotation = false;
        // Ready ends with the player off the ground. A case that wants him frozen must therefore
        // call SetOnGround after Ready, not before.
        p.SetOffGround();
        return p;
    }
    // Calls movement management once, outside any physics step, and reads the playback speed it
    // leaves on the animator. No frame runs, so table rows can follow each other without the
    // player travelling.
    float Playback(PlayerAI& p) {
        p.MovementManagement();
        return p.anim->speed;
    }
    test::PlayersScene s;
    MovementLoop* loop = nullptr;
};

TEST_F(Movement, StaminaScalesThePlaybackSpeed) {
    // The factor is (fatigue + 20) / 100 held between 0.75 and 1. So 79 gives 0.99 and 70 gives
    // 0.9, while 30 would give 0.5 and is raised to 0.75. The rows at 80 and 55 sit exactly on the
    // two limits.
    const struct {
        float fatigue, factor;
    } cases[] = {{100, 1}, {80, 1}, {79, 0.99f}, {70, 0.9f}, {55, 0.75f}, {30, 0.75f}, {0, 0.75f}};
    // A base speed other than 1 shows that stamina multiplies the speed: at fatigue 55 the
    // expected playback is 1.2 x 0.75 = 0.9.
    PlayerAI& p = Ready(s.User(7), {0, 0, 10}, 1.2f);
    s.match->SetCurrentMatchState(MatchManager::MatchState::userOnOffense);  // no bonus for side 1
    for (const auto& c : cases) {
        p.fatigue = c.fatigue;
        EXPECT_NEAR(Playback(p), 1.2f * c.factor, 1e-5f) << c.fatigue;
    }
}

TEST_F(Movement, DifficultyBonusGoesToTheDefendingSideOnly) {
    PlayerAI& user = Ready(s.User(7), {0, 0, 10});
    PlayerAI& comp = Ready(s.Comp(7), {0, 0, 12});
    s.play->samePlayCounter = 3;
    // The two bonuses run in opposite directions on the difficulty number. The user's is
    // (difficulty - 1) / 13 x 0.1, about 0.069 at 10 and nothing at 1. The computer's is (13 -
    // difficulty) / 13 x 0.1 + 0.03, about 0.122 at 1 and 0.076 at 7.
    const struct {
        const char* what;
        bool userAttacks, turnover;
        int difficulty;
        float userBonus, compBonus;
    } cases[] = {
        {"rookie, user defends", false, false, 10, 9.0f / 13 * 0.1f, 0},
        {"hall of fame, user defends", false, false, 1, 0, 0},
        {"hall of fame, user attacks", true, false, 1, 0, 12.0f / 13 * 0.1f + 0.03f},
        {"pro, user attacks", true, false, 7, 0, 6.0f / 13 * 0.1f + 0.03f},
        {"after a turnover nobody", true, true, 1, 0, 0},
        {"after a turnover nobody either way", false, true, 10, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.match->SetCurrentMatchState(c.userAttacks ? MatchManager::MatchState::userOnOffense
                                                    : MatchManager::MatchState::userOnDefense);
        // Turnover and difficulty are written for every row, so the result does not depend on the
        // order of the rows.
        s.match->turnover = c.turnover;
        s.match->difficulty = c.difficulty;
        EXPECT_NEAR(Playback(user), 1.0f + c.userBonus, 1e-5f);
        EXPECT_NEAR(Playback(comp), 1.0f + c.compBonus, 1e-5f);
    }
}

TEST_F(Movement, SprintCapsAndOverridesReplaceTheUsualFactor) {
    PlayerAI& p = Ready(s.User(1), {0, 0, 10});
    s.match->SetCurrentMatchState(MatchManager::MatchState::userOnDefense);
    s.match->difficulty = 10;
    // A sprint gives speed + 0.6, at most 1.4, times stamina: 0.8 at fatigue 55 gives 1.4 x 0.75 =
    // 1.05. The usual rows give speed + speedMod plus the defending bonus of 9/130, about 0.069.
    // They all use fatigue 100, so stamina does not show in them.
    const struct {
        const char* what;
        float speed, speedMod, fatigue;
        bool sprinting, handOffTarget, onOffense, ballThrown, carrier;
        PlayType play;
        float expected;
    } cases[] = {
        {"sprint from 0.8 is capped at 1.4", 0.8f, 0.5f, 100, true, false, false, false, false, PlayType::Pass, 1.4f},
        {"sprint from 1.2 is capped at 1.4", 1.2f, 0, 100, true, false, false, false, false, PlayType::Pass, 1.4f},
        {"sprint from 0.7 gives 1.3, no bonus or mod", 0.7f, 0.5f, 100, true, false, false, false, false, PlayType::Pass, 1.3f},
        {"sprinting still tires", 0.8f, 0, 55, true, false, false, false, false, PlayType::Pass, 1.05f},
        {"hand-off target: mod + 1, no stamina", 1.2f, 0.3f, 30, false, true, true, false, false, PlayType::Run, 1.3f},
        {"hand-off target after the hand-off: usual", 1.0f, 0.3f, 100, false, true, true, true, false, PlayType::Run, 1.3f + 9.0f / 130},
        {"hand-off target on a pass: usual", 1.0f, 0.0f, 100, false, true, true, false, false, PlayType::Pass, 1.0f + 9.0f / 130},
        {"punt in the air: 1.3 for all", 0.9f, 0, 30, false, false, false, true, false, PlayType::Punt, 1.3f},
        {"punt caught: usual", 0.9f, 0, 100, false, false, false, true, true, PlayType::Punt, 0.9f + 9.0f / 130},
        {"punt before the kick: usual", 0.9f, 0, 100, false, false, false, false, false, PlayType::Punt, 0.9f + 9.0f / 130},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p.speed = c.speed;
        p.speedMod = c.speedMod;
        p.fatigue = c.fatigue;
        p.isSprinting = c.sprinting;
        // The hand-off rows set this to true and those on the usual path still expect the
        // defending bonus. The bonus follows the match state, which says the user defends, and not
        // this flag.
        p.onOffense = c.onOffense;
        s.play->playType = c.play;
        // Null in the other rows, so the hand-off override cannot carry over from the row before.
        s.play->handOffTarget = c.handOffTarget ? &p : nullptr;
        s.players->ballThrown = c.ballThrown;
        // The carrier is a player on the other side, not `p`. This shows that the punt's flat 1.3
        // ends for everybody once anyone holds the ball.
        s.players->ballHolder = c.carrier ? s.Comp(9).object() : nullptr;
        EXPECT_NEAR(Playback(p), c.expected, 1e-5f);
    }
}

TEST_F(Movement, RunsToAPointAtTheClipSpeedTimesHisFactorAndStops) {
    const struct {
        const char* what;
        float speed, fatigue;
        plat::Vector3 from, to;
    } cases[] = {
        {"fast receiver, fresh", 1.25f, 100, {0, 0, 10}, {10, 0, 10}},
        {"slow lineman, tired", 0.9f, 55, {2, 0, 5}, {-4, 0, 13}},
        {"average back, straight ahead", 1.1f, 90, {-3, 0, 0}, {-3, 0, 10}},
    };
    s.match->SetCurrentMatchState(MatchManager::MatchState::userOnOffense);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerAI& p = Ready(s.User(8), c.from, c.speed, c.fatigue);
        p.target = c.to;
        // The loop only ever sets this flag, so without the reset the second case would count as
        // arrived from the start.
        p.reachedGoal = false;
        loop->players = {&p};
        // Side 1 attacks here, so no difficulty bonus enters. The fresh receiver should run 3.5 x
        // 1.25 = 4.375 units a second, and the tired lineman 3.5 x 0.9 x 0.75, about 2.36.
        const float expected =
            kRunUnitsPerSecond * c.speed * plat::Mathf::Clamp((c.fatigue + 20) * 0.01f, 0.75f, 1.0f);
        // The first step turns by 17 x 0.02 of the way toward the target.
        const plat::Quaternion look = plat::Quaternion::LookRotation(c.to - c.from);
        const plat::Quaternion firstTurn = plat::Quaternion::Lerp(plat::Quaternion::identity(), look, 0.34f);
        s.t->RunFrame();
        EXPECT_LT(plat::Quaternion::Angle(p.trans->rotation(), firstTurn), 0.5f);

        // Steady running speed, measured over one second once he is up to speed.
        s.t->RunFrames(25);
        // The 25 frames before this are half a second of getting up to speed. The 50 frames after
        // it are one second at 0.02 s a frame, which is why the distance is divided by 1.
        const plat::Vector3 a = p.trans->position();
        s.t->RunFrames(50);
        const plat::Vector3 b = p.trans->position();
        // Once he has arrived, part of the second was spent slowing or standing, and the average
        // would say nothing about his running speed.
        if (!p.reachedGoal) {
            const float measured = plat::Vector3::Distance(a, b) / 1.0f;
            EXPECT_NEAR(measured, expected, expected * 0.05f);
        }
        // Five more seconds are enough for the slowest case, which needs a little over four
        // seconds for its 10 units.
        s.t->RunFrames(250);
        ASSERT_TRUE(p.reachedGoal);
        const plat::Vector3 end = p.trans->position();
        // The limit is wider than the loop's 0.25 stopping distance, which leaves room for ground
        // covered after the order to stop. Height is dropped because the targets lie at y = 0.
        EXPECT_LT(plat::Vector3::Distance(plat::Vector3(end.x, 0, end.z), c.to), 0.6f);
        s.t->RunFrames(50);
        EXPECT_LT(plat::Vector3::Distance(p.trans->position(), end), 1e-3f);  // he has stopped
        EXPECT_FLOAT_EQ(p.anim->GetFloat(Hash("Speed")), 0.0f);
    }
}

TEST_F(Movement, TurnRateIsSevenForAQuarterbackCarryingOnARunElseSeventeen) {
    // The slow rate needs all three conditions together: quarterback, carrying, on a run. Each of
    // the other rows breaks just one of them and must fall back to 17.
    const struct {
        const char* what;
        const char* position;
        bool carrier;
        PlayType play;
        float rate;
    } cases[] = {
        {"quarterback carrier on a run", "QB", true, PlayType::Run, 7},
        {"quarterback carrier on a pass", "QB", true, PlayType::Pass, 17},
        {"back carrying on a run", "RB", true, PlayType::Run, 17},
        {"quarterback without the ball", "QB", false, PlayType::Run, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerAI& p = Ready(s.User(5), {0, 0, 10});
        p.position = c.position;
        s.play->playType = c.play;
        s.players->ballHolderScript = c.carrier ? &p : nullptr;
        p.target = {5, 0, 10};
        p.SetRotation();  // outside a step: the frame's time
        const float dt = s.t->time.deltaTime();
        // Ready resets the facing to identity, so each row turns from the same start. At 0.02 s a
        // frame the two rates cover 0.14 and 0.34 of the way to +x, far apart compared with the
        // 0.01 degree tolerance.
        const plat::Quaternion expected = plat::Quaternion::Lerp(
            plat::Quaternion::identity(), plat::Quaternion::LookRotation({1, 0, 0}), c.rate * dt);
        EXPECT_LT(plat::Quaternion::Angle(p.trans->rotation(), expected), 0.01f);
    }
}

TEST_F(Movement, BackpedalInALivePlayAndZeroDirectionsDoNotTurn) {
    PlayerAI& p = Ready(s.Comp(9), {1, 0, 25});
    const plat::Quaternion start = p.trans->rotation();
    p.target = {1, 3, 25};  // straight above: no direction on the ground
    p.SetRotation();
    EXPECT_EQ(p.trans->rotation(), start);
    p.target = {8, 0, 10};
    p.backpedal = true;
    s.play->playActive = true;
    p.SetRotation();
    EXPECT_EQ(p.trans->rotation(), start);
    // Target and backpedal flag stay the same and only the play's state changes, so the turn that
    // follows shows that backpedalling holds the facing in a live play only.
    s.play->playActive = false;
    p.SetRotation();
    EXPECT_NE(p.trans->rotation(), start);
}

TEST_F(Movement, PassBlockerStepsBackFacingAwayAndStandsStill) {
    PlayerAI& p = Ready(s.User(2), {0, 0, 19.7f});
    // Block type 3 with a velocity selects the pass blocker's own step. It moves him toward the
    // target by passBlockSpeed per physics step, not per second, so one frame takes him from 19.7
    // to 19.68.
    p.blockType = 3;
    p.passBlockSpeed = 0.02f;
    p.velocity = 1;
    p.target = {0, 0, 17};
    loop->think = false;
    loop->players = {&p};
    s.t->RunFrame();
    EXPECT_NEAR(p.trans->position().z, 19.68f, 1e-4f);
    EXPECT_NEAR(p.trans->forward().z, 1.0f, 1e-4f);  // back turned to the target
    // Velocity is 1, yet the running parameter stays at zero. The step moves the body itself, and
    // running on root motion as well would add to it.
    EXPECT_FLOAT_EQ(p.anim->GetFloat(Hash("Speed")), 0.0f);
    // A target on top of him gives no direction: he keeps facing and stays finite.
    p.target = p.trans->position();
    s.t->RunFrames(5);
    const plat::Vector3 at = p.trans->position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.z));
    EXPECT_NEAR(p.trans->forward().z, 1.0f, 1e-4f);
}

TEST_F(Movement, NoNaNWhenEveryDirectionIsZero) {
    for (int i = 0; i < PlayersManager::kSlots; ++i) {
        for (PlayerAI* p : {&s.User(i), &s.Comp(i)}) {
            Ready(*p, {0, 0, 20});  // all 22 on one spot
            p->target = p->trans->position();
            p->velocity = 1;
            // Odd slots take the pass blocker's step and even slots the ordinary run, so both
            // direction calculations meet a zero vector on both teams.
            p->blockType = i % 2 ? 3 : 0;
            p->passBlockSpeed = 0.02f;
            p->backpedal = i == 3;
            // A negative value marks a tackler coming from behind, who is carried along with the
            // ball carrier.
            p->savedDot = -0.5f;
            loop->players.push_back(p);
        }
    }
    // With thinking on, every player would count as arrived and get velocity 0, and the code that
    // works out a direction would have little to do.
    loop->think = false;
    s.play->playActive = true;
    s.players->ballHolderScript = &s.User(4);
    s.User(6).anim->SetInteger(Hash("TackleType"), -1);
    // A hundred steps give a single NaN time to spread, since each step builds on the position and
    // rotation left by the last.
    s.t->RunFrames(100);
    for (PlayerAI* p : loop->players) {
        const plat::Vector3 at = p->trans->position();
        const plat::Quaternion q = p->trans->rotation();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << p->object()->name;
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.w)) << p->object()->name;
    }
}

TEST_F(Movement, AHumanSteeredPlayerKeepsTheSpeedHisSteeringSets) {
    PlayerAI& p = Ready(s.User(6), {0, 0, 10});
    s.players->userPlayerScript = &p;
    p.velocity = 1;
    p.target = {5, 0, 10};
    // A value between standing and full running speed shows a change in either direction. Velocity
    // 1 and a target off to the side would alter both speed and facing if he were not the steered
    // player.
    p.anim->SetFloat(Hash("Speed"), 2.0f);
    const plat::Quaternion facing = p.trans->rotation();
    p.MovementManagement();
    EXPECT_FLOAT_EQ(p.anim->GetFloat(Hash("Speed")), 2.0f);
    EXPECT_EQ(p.trans->rotation(), facing);
    EXPECT_NEAR(p.anim->speed, 1.0f, 1e-5f);  // the playback speed still follows his factors
    // Clearing the pointer hands the same player back to movement management, and one call is
    // enough to raise his speed above 2.
    s.players->userPlayerScript = nullptr;
    p.MovementManagement();
    EXPECT_GT(p.anim->GetFloat(Hash("Speed")), 2.0f);
}

// One row of the nudge table. `tackleType`, `runnerAction`, `shift` and `leftOfBlocker` go into
// animator parameters, while `affected`, `dropBack` and `ownTackleType` go into the player's own
// fields. The two tackle types are separate inputs: the first drives a tackler's lunge, the second
// the fall of a man being tackled.
struct NudgeCase {
    const char* what;
    bool live;
    int tackleType, runnerAction, shift;
    bool leftOfBlocker, affected, dropBack;
    int ownTackleType;
    plat::Vector3 perStep;  // facing +z, playback 1
};

TEST_F(Movement, PerStepNudgesTakeTheFirstMatchingRow) {
    // Several rows set more than one input to fix the order. A tackle beats a runner move, and
    // both a rush move and being beaten beat the drop-back. Before the snap only the shift counts,
    // so the first lineman row ignores its tackle type, runner action and drop-back flag.
    const NudgeCase cases[] = {
        {"tackler -1 lunges", true, -1, 0, 0, false, false, false, 0, {0, 0, 0.06f}},
        {"other tacklers lunge less, before a runner move", true, -3, 1, 0, false, false, false, 0, {0, 0, 0.045f}},
        {"sidestep left", true, 0, 1, 0, false, false, false, 0, {-0.045f, 0, 0}},
        {"sidestep right", true, 0, 2, 0, false, false, false, 0, {0.045f, 0, 0}},
        {"burst", true, 0, 3, 0, false, false, false, 0, {0, 0, 0.05f}},
        {"shed move, blocker on the left", true, 0, 6, 0, true, false, false, 0, {-0.03f, 0, 0.02f}},
        {"shed move, blocker on the right", true, 0, 8, 0, false, false, false, 0, {0.03f, 0, 0.02f}},
        {"rush move does not move", true, 0, 9, 0, false, false, true, 0, {0, 0, 0}},
        {"beaten by a move", true, 0, 0, 0, true, true, true, 0, {-0.03f, 0, 0}},
        {"drop-back", true, 0, 4, 0, false, false, true, 0, {0, 0, -0.035f}},
        {"tackled back", true, 0, 0, 0, false, false, false, 10, {0, 0, -0.01f}},
        {"tackled forward", true, 0, 0, 0, false, false, false, 5, {0, 0, 0.015f}},
        {"nothing else", true, 0, 0, 0, false, false, false, 3, {0, 0, 0}},
        {"pre-snap lineman shift left", false, -1, 3, 1, false, false, true, 0, {-0.025f, 0, 0}},
        {"pre-snap linebacker shift right", false, 0, 0, 4, false, false, false, 0, {0.025f, 0, 0}},
        {"pre-snap back shifts move nobody", false, 0, 0, 5, false, false, false, 0, {0, 0, 0}},
        {"pre-snap shuffle moves nobody", false, 0, 0, 6, false, false, false, 0, {0, 0, 0}},
    };
    for (const NudgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerAI& p = Ready(s.Comp(3), {0, 0, 20});
        p.SetOnGround();  // no root motion: only the nudge moves him
        s.play->playActive = c.live;
        p.anim->SetInteger(Hash("TackleType"), c.tackleType);
        p.anim->SetInteger(Hash("RunnerAction"), c.runnerAction);
        p.anim->SetInteger(Hash("Shift"), c.shift);
        p.anim->SetBool(Hash("LeftSideOfBlocker"), c.leftOfBlocker);
        p.affectedByMove = c.affected;
        p.qbDropback = c.dropBack;
        p.tackleType = c.ownTackleType;
        // The nudges scale with playback speed, so it is set to 1 and the table can hold plain
        // distances per step.
        p.anim->speed = 1.0f;
        const plat::Vector3 before = p.trans->position();
        // Called directly and not through a frame, so no physics step or contact can add to the
        // measured distance.
        p.OnStep();
        const plat::Vector3 moved = p.trans->position() - before;
        EXPECT_NEAR(moved.x, c.perStep.x, 1e-6f);
        EXPECT_NEAR(moved.z, c.perStep.z, 1e-6f);
        p.affectedByMove = false;
        p.qbDropback = false;
    }
}

TEST_F(Movement, ShiftsScaleWithPlaybackAndRushMovesRaiseTheCapsule) {
    PlayerAI& p = Ready(s.User(9), {0, 0, 20});
    p.SetOnGround();
    // Shift 2 goes to the right at 0.025 a step, and playback 1.6 makes that 0.04.
    p.anim->SetInteger(Hash("Shift"), 2);
    p.anim->speed = 1.6f;
    p.OnStep();
    EXPECT_NEAR(p.trans->position().x, 0.04f, 1e-6f);

    // In a live play the shift that is still set no longer counts and the rush move takes over.
    // The capsule height then follows the animator's ColliderHeight, with 1.2 as its lower limit.
    s.play->playActive = true;
    p.anim->SetInteger(Hash("RunnerAction"), 9);
    p.anim->SetFloat(Hash("ColliderHeight"), 1.55f);
    p.OnStep();
    EXPECT_FLOAT_EQ(p.capCollider->height, 1.55f);
    p.anim->SetFloat(Hash("ColliderHeight"), 0.8f);
    p.OnStep();
    EXPECT_FLOAT_EQ(p.capCollider->height, 1.2f);  // never below the standing height
}

TEST_F(Movement, ATacklerFromBehindIsCarriedAlongAndABlockPushesBoth) {
    s.play->playActive = true;
    PlayerAI& carrier = Ready(s.User(1), {3, 0, 20});
    carrier.trans->SetRotation(plat::Quaternion::Euler(0, 90, 0));  // running along +x
    s.players->ballHolderScript = &carrier;
    PlayerAI& tackler = Ready(s.Comp(1), {2, 0, 20});
    tackler.SetOnGround();
    // The negative value means he comes from behind, and its size scales the carry: 0.04 x 0.5 =
    // 0.02 along the carrier's facing. His own lunge is added to it, so both axes change in one
    // step.
    tackler.savedDot = -0.5f;
    tackler.anim->SetInteger(Hash("TackleType"), -2);
    tackler.OnStep();
    EXPECT_NEAR(tackler.trans->position().x, 2.0f + 0.02f, 1e-5f);  // carrier's facing x 0.04 x 0.5
    EXPECT_NEAR(tackler.trans->position().z, 20.045f, 1e-5f);       // own facing x 0.045

    PlayerAI& blocker = Ready(s.User(3), {0, 0, 19.6f});
    PlayerAI& defender = Ready(s.Comp(3), {0, 0, 20.0f});
    blocker.SetOnGround();
    defender.SetOnGround();
    blocker.onOffense = true;
    blocker.isBlocking = defender.isBlocking = true;
    blocker.blockDirection = 0.015f;
    defender.blockDirection = 0.5f;  // a defender's own push is never used
    // The two must point at each other, because the defender's movement comes from his blocker's
    // push and not from his own value.
    blocker.inBlockWithScript = &defender;
    defender.inBlockWithScript = &blocker;
    blocker.OnStep();
    defender.OnStep();
    // Both have moved exactly once by the blocker's 0.015. A push applied in both steps would show
    // 0.03, and the defender's own value would throw him half a unit.
    EXPECT_NEAR(blocker.trans->position().z, 19.615f, 1e-5f);
    EXPECT_NEAR(defender.trans->position().z, 20.015f, 1e-5f);
}

TEST_F(Movement, FrozenPlayersAreImmovableAndRunnersPushEachOtherALittle) {
    s.match->SetCurrentMatchState(MatchManager::MatchState::userOnOffense);
    PlayerAI& runner = Ready(s.User(8), {0, 0, 10}, 1.2f);
    PlayerAI& frozen = Ready(s.Comp(8), {0, 0, 13});
    frozen.SetOnGround();
    EXPECT_TRUE(frozen.onGround);
    EXPECT_EQ(frozen.groundPos, plat::Vector3(0, 0, 13));
    EXPECT_TRUE(frozen.rigidbd->isKinematic);
    EXPECT_FLOAT_EQ(frozen.rigidbd->drag, 500.0f);
    EXPECT_FALSE(frozen.anim->applyRootMotion);
    runner.target = {0, 0, 20};
    loop->players = {&runner};
    // Three seconds at about 4.2 units a second would take a free runner to his target at 20, well
    // past the frozen player at 13. Ending short of 13 therefore means that he was stopped.
    s.t->RunFrames(150);
    EXPECT_EQ(frozen.trans->position(), plat::Vector3(0, 0, 13));
    EXPECT_LT(runner.trans->position().z, 13.0f);  // held up behind him

    // Back on his feet, a runner's contact moves him, though not by much.
    frozen.AllowRotation();
    // AllowRotation undoes the whole frozen state, not just the rotation lock: contact, drag and
    // root motion all come back.
    EXPECT_FALSE(frozen.onGround);
    EXPECT_FALSE(frozen.rigidbd->isKinematic);
    EXPECT_FLOAT_EQ(frozen.rigidbd->drag, 14.0f);
    EXPECT_TRUE(frozen.anim->applyRootMotion);
    s.t->RunFrames(10);
    const float moved = plat::Vector3::Distance(frozen.trans->position(), {0, 0, 13});
    EXPECT_GT(moved, 0.0f);
    EXPECT_LT(moved, 1.0f);
}

TEST_F(Movement, ClipEventsGetUpEndADiveAndResetTheSpeedMod) {
    plat::Object* ballObject = s.t->CreateObject("Ball");
    auto* ball = ballObject->AddComponent<BallScript>();
    // ResetDive moves the ball through the players manager, so the case has to supply one here
    // before it sends the event.
    s.players->ballScript = ball;
    PlayerAI& carrier = Ready(s.User(1), {0, 0, 25});
    PlayerAI& other = Ready(s.Comp(1), {1, 0, 25});
    s.players->ballHolderScript = &carrier;
    // The carrier comes first on purpose. If the other player's ResetDive also took the ball, it
    // would end up in his hand and the parent check below would fail.
    for (PlayerAI* p : {&carrier, &other}) {
        p->isDiving = true;
        p->speedMod = 0.4f;
        p->disableRotation = true;
        p->SetOnGround();
        EXPECT_TRUE(p->OnEvent("ResetDive", 0));
        EXPECT_TRUE(p->OnEvent("resetSpeed", 0));
        EXPECT_TRUE(p->OnEvent("AllowRotation", 0));
        EXPECT_FALSE(p->isDiving);
        EXPECT_FLOAT_EQ(p->speedMod, 0.0f);
        EXPECT_FALSE(p->disableRotation);
        EXPECT_FALSE(p->onGround);
    }
    // Only the carrier's dive puts the ball back into his arm.
    EXPECT_EQ(ballObject->parent(), carrier.rightHand.get());
    EXPECT_EQ(ballObject->localPosition, s.players->armPosition);
    EXPECT_EQ(s.players->ballPosition, PlayersManager::BallPos::arm);
    // The return value tells whether the name was recognised, so a misspelled event shows up as
    // false.
    EXPECT_FALSE(carrier.OnEvent("NoSuchEvent", 0));
}

// Movement's scene with named clips in the shared audio pool, so a case can tell from the clip's
// name which list and which entry was drawn. Sound is on and the play is live, because PlaySound
// stays silent outside a live play.
class Sounds : public Movement {
protected:
    Sounds() {
        pool = AssetManager::instance->GetAudioPool();
        // Order matters: entry 0 is the big hit, and the ordinary hits are drawn from the entries
        // after it.
        pool->tackle = {Clip("big hit"), Clip("hit a"), Clip("hit b"), Clip("hit c")};
        pool->block = {Clip("block a"), Clip("block b")};
        pool->runWithBall = {Clip("run a")};
        s.play->playActive = true;
        s.match->soundOn = true;
    }
    static std::shared_ptr<plat::AudioClip> Clip(const char* name) {
        return plat::AudioClip::OfLength(name, 0.5, 22050);
    }
    AudioPool* pool = nullptr;
};

TEST_F(Sounds, ClipsComeFromTheirListsButNeverTheLastOfSeveral) {
    PlayerAI& p = Ready(s.User(4), {0, 0, 20});
    // With four tackle clips the ordinary hit can draw entries 1 and 2, never "hit c". With two
    // block clips only entry 0 can come up, while a list of one clip still plays that clip.
    const struct {
        int sound;
        std::vector<std::string> allowed;
    } cases[] = {{0, {"big hit"}}, {1, {"hit a", "hit b"}}, {2, {"block a"}}, {3, {"run a"}}};
    for (const auto& c : cases)
        for (int k = 0; k < 20; ++k) {
            p.aud->Stop();
            p.PlaySound(c.sound);
            ASSERT_TRUE(p.aud->clip);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), p.aud->clip->name), c.allowed.end())
                << c.sound << ": " << p.aud->clip->name;
        }
    // The ordinary hit draws from 1 to count - 2: a tackle list of one or two clips leaves it
    // nothing (the first is the big hit, the last is never drawn), so it plays nothing.
    for (auto list : {AudioPool::ClipList{Clip("big hit"), Clip("hit a")}, AudioPool::ClipList{Clip("big hit")}}) {
        pool->tackle = list;
        p.aud->Stop();
        // The clip is cleared so that one left from the previous draw cannot pass for a new one.
        p.aud->clip.reset();
        p.PlaySound(1);
        EXPECT_FALSE(p.aud->clip) << list.size() << " clips";
        p.PlaySound(0);
        ASSERT_TRUE(p.aud->clip);
        EXPECT_EQ(p.aud->clip->name, "big hit");
    }
    pool->block.clear();
    p.PlaySound(2);  // nothing to play, nothing breaks
    // With an empty list the source keeps the clip it had before, which here is still the big hit
    // from the loop.
    EXPECT_EQ(p.aud->clip->name, "big hit");
    s.play->playActive = false;
    p.aud->clip.reset();
    p.PlaySound(0);
    EXPECT_FALSE(p.aud->clip);
}

TEST_F(Sounds, NoRunningSoundForAQuarterbackBehindTheLine) {
    // The ball lies on 20, so z 19 is behind the line and z 21 past it. Only the quarterback's row
    // behind the line is silent, which shows that both position and place count.
    const struct {
        const char* what;
        const char* position;
        float z;
        bool plays;
    } cases[] = {{"quarterback behind the line", "QB", 19, false},
                 {"quarterback past the line", "QB", 21, true},
                 {"back behind the line", "RB", 19, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerAI& p = Ready(s.User(5), {0, 0, c.z});
        p.SetOnGround();
        p.position = c.position;
        p.aud->Stop();
        // Whether a clip is set afterwards is the whole result, so the row must start without one.
        p.aud->clip.reset();
        s.players->ballHolderScript = &p;
        p.anim->SetFloat(Hash("Speed"), 3.0f);
        p.OnStep();
        EXPECT_EQ(static_cast<bool>(p.aud->clip), c.plays);
    }
}

}  // namespace
}  // namespace kestrune
