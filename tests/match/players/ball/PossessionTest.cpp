// Possession changes and the carrying poses: the ball's pose on its carrier by speed and
// place, the catch types, the turnover's resets, team blocking and the lead-blocking zone.
#include <gtest/gtest.h>

#include "BallFixture.h"
#include "match/players/PlayerMath.h"

namespace kestrune {
namespace {

using test::Hash;

// Checks who may take the ball and what changes with it, calling SetBallHolder and the pose
// methods directly instead of playing the down out. The constructor lays out a run from the 20,
// deactivates the players and marks the play active by hand, because a pick-up outside a live play
// gives nobody the ball. A test then sets the ball state that fits its situation, hands the ball
// to a slot of one side and reads the results from the manager, the players, the match and the
// statistics. No frames are run in the tests, so changes come from their own calls.
class Possession : public ::testing::Test {
protected:
    Possession() {
        s.match->ballOn = 20.0f;
        s.SetUpScrimmage(s.plays->ifo_RBLead, s.plays->fourThree_baseMan, true);
        s.players->DeactivatePlayers();
        s.play->playActive = true;
    }
    test::BallScene s;
};

TEST_F(Possession, TheBallSwitchesBetweenHandAndArmAcrossSpeedPointOne) {
    PlayerAI& rb = s.User(8);
    // The pose by speed is that of a runner; a quarterback behind the line is treated differently.
    rb.position = "RB";
    s.match->SetBallState(BallState::InTransit);
    s.players->SetBallHolder(8, true);
    ASSERT_EQ(s.players->ballHolderScript.get(), &rb);
    plat::Object* b = s.ball->Transform();
    const struct {
        float speed;
        PlayersManager::BallPos pose;
        // In the hand the ball hangs on the finger, under the arm on the hand itself.
        const plat::Object* parent;
    } sequence[] = {
        {0.1f, PlayersManager::BallPos::hand, rb.rightHandFinger.get()},   // exactly 0.1: stays
        {0.11f, PlayersManager::BallPos::arm, rb.rightHand.get()},
        {0.1f, PlayersManager::BallPos::arm, rb.rightHand.get()},          // exactly 0.1: stays
        {5.5f, PlayersManager::BallPos::arm, rb.rightHand.get()},
        {0.09f, PlayersManager::BallPos::hand, rb.rightHandFinger.get()},
        {0.0f, PlayersManager::BallPos::hand, rb.rightHandFinger.get()},
    };
    // The order of the entries matters, since the same 0.1 is expected to give hand the first time
    // and arm the second: above 0.1 the ball goes to the arm, below it to the hand, and at exactly
    // 0.1 it stays where the previous entry left it.
    for (const auto& st : sequence) {
        rb.anim->SetFloat(Hash("Speed"), st.speed);
        s.players->UpdateBallHolder();
        EXPECT_EQ(s.players->ballPosition, st.pose) << st.speed;
        EXPECT_EQ(b->parent(), st.parent) << st.speed;
    }
    s.players->UpdateBallHolder();  // the pose of the place it is in
    EXPECT_EQ(b->localPosition, s.players->handPosition);
    rb.anim->SetFloat(Hash("Speed"), 1.0f);
    s.players->UpdateBallHolder();
    // The first call moves the ball to the arm; the arm's local position is checked only after
    // this second one.
    s.players->UpdateBallHolder();
    EXPECT_EQ(b->localPosition, s.players->armPosition);
}

TEST_F(Possession, AQuarterbackBehindTheLineKeepsThePassPoseWhateverHisSpeed) {
    PlayerAI& qb = s.User(5);
    s.match->SetBallState(BallState::InTransit);
    s.players->SetBallHolder(5, true);
    plat::Object* b = s.ball->Transform();
    for (float speed : {0.0f, 0.5f, 5.5f}) {
        qb.anim->SetFloat(Hash("Speed"), speed);
        s.players->UpdateBallHolder();
        EXPECT_EQ(s.players->ballPosition, PlayersManager::BallPos::hand);
        EXPECT_EQ(b->localPosition, s.players->passPosition);
    }
    // The speed is still 5.5 from the loop, so crossing the line at 20 is the only change and is
    // enough to bring the ball to the arm.
    qb.trans->SetPosition({0, 0, 21});  // past the line: by speed
    s.players->UpdateBallHolder();
    EXPECT_EQ(s.players->ballPosition, PlayersManager::BallPos::arm);
    // A dive ending after the diver lost the ball leaves it alone.
    s.players->ballPosition = PlayersManager::BallPos::hand;
    // Slot 8 does not hold the ball, so the call must change nothing; the same call for the holder
    // puts it under the arm.
    s.players->ResetBallInArm(&s.User(8));
    EXPECT_EQ(s.players->ballPosition, PlayersManager::BallPos::hand);
    s.players->ResetBallInArm(&qb);
    EXPECT_EQ(s.players->ballPosition, PlayersManager::BallPos::arm);
}

TEST_F(Possession, CatchTypesTurnAndShapeThePlayer) {
    const struct {
        const char* what;
        int type;
        bool qb;
        // The player stands at (10, 0, 30), so the target at (10.5, 0, 30.5) is about 0.7 away and
        // counts as near, while the others are 10 or more away.
        plat::Vector3 target;
        bool facesPasser, facesTarget, onTarget, layer1, wide;
    } cases[] = {
        {"standing catch faces the passer", 1, false, {5, 0, 40}, true, false, false, false, false},
        {"a quarterback's standing catch does not turn", 2, true, {5, 0, 40}, false, false, false, false, false},
        {"end-zone catch snaps onto a near target", 3, false, {10.5f, 0, 30.5f}, true, false, true, false, true},
        {"diving catch only sets the type", 4, false, {5, 0, 40}, false, false, false, false, false},
        {"running catch faces a far target", 5, false, {10, 0, 40}, false, true, false, true, false},
        {"running catch with a near target turns nothing", 6, false, {10.5f, 0, 30.5f}, false, false, false, true, false},
        {"the reset turns nobody", 0, false, {5, 0, 40}, false, false, false, false, false},
    };
    s.User(5).trans->SetPosition({0, 0, 15});
    for (const auto& c : cases) {
        PlayerAI& p = s.User(8);
        p.position = c.qb ? "QB" : "WR";
        p.trans->SetPosition({10, 0, 30});
        p.trans->SetRotation(plat::Quaternion::Euler(0, 45, 0));
        // One player serves all cases, so whatever a catch may change is put back first. Otherwise
        // the radius of 0.4 from the end-zone catch or the layer weight from a running catch would
        // show up in the next case.
        p.capCollider->radius = 0.1f;
        p.reachedGoal = false;
        p.target = c.target;
        p.anim->SetLayerWeight(1, 0.0f);
        p.setCatchType(c.type);
        EXPECT_EQ(p.anim->GetInteger(Hash("CatchType")), c.type) << c.what;
        EXPECT_TRUE(p.disableRotation) << c.what;
        const plat::Vector3 fwd = p.trans->forward();
        // Passer minus receiver: (0, 0, 15) - (10, 0, 30).
        const plat::Vector3 toPasser = players::SafeNormalize(plat::Vector3(-10, 0, -15));
        const plat::Vector3 toTarget = players::SafeNormalize(players::Flat(c.target - plat::Vector3(10, 0, 30)));
        if (c.facesPasser) {
            // Both vectors have length 1, so a dot product of 1 means the same direction.
            EXPECT_NEAR(plat::Vector3::Dot(fwd, toPasser), 1.0f, 1e-4f) << c.what;
        } else if (c.facesTarget) {
            EXPECT_NEAR(plat::Vector3::Dot(fwd, toTarget), 1.0f, 1e-4f) << c.what;
        } else {
            EXPECT_NEAR(p.trans->rotation().eulerAngles().y, 45.0f, 1e-3f) << c.what;
        }
        // Type 3 moves the player exactly onto the target; the other types must leave him off it.
        EXPECT_EQ(p.trans->position() == c.target, c.onTarget) << c.what;
        EXPECT_FLOAT_EQ(p.anim->GetLayerWeight(1), c.layer1 ? 1.0f : 0.0f) << c.what;
        EXPECT_FLOAT_EQ(p.capCollider->radius, c.wide ? 0.4f : 0.1f) << c.what;
    }
}

TEST_F(Possession, ATurnoverResetsCatchesAndTurnsNobody) {
    std::vector<float> yaws;
    for (int i = 0; i < PlayersManager::kSlots; ++i)
        for (PlayerAI* p : {&s.User(i), &s.Comp(i)}) {
            // Gives each player of a slot his own yaw, such as 30 and 35 in slot 3, so that a turn
            // toward a common point would show.
            p->trans->SetRotation(plat::Quaternion::Euler(0, 10.0f * i + (p->onUserTeam ? 0 : 5), 0));
            p->anim->SetInteger(Hash("CatchType"), 2);
            p->reachedGoal = true;
            // Stored in loop order, user before computer in each slot; the loop that reads the
            // values back must run in the same order.
            yaws.push_back(p->trans->rotation().eulerAngles().y);
        }
    // The constructor laid out a run, so the play type and ball state are changed to those of a
    // pass before the interception.
    s.play->playType = PlayType::Pass;
    s.match->SetBallState(BallState::PassInAir);
    s.players->SetBallHolder(9, false);  // an interception
    EXPECT_TRUE(s.match->turnover);
    EXPECT_EQ(s.stats->uTurnovers, 1);
    size_t k = 0;
    for (int i = 0; i < PlayersManager::kSlots; ++i)
        for (PlayerAI* p : {&s.User(i), &s.Comp(i)}) {
            EXPECT_EQ(p->anim->GetInteger(Hash("CatchType")), 0);
            // The interceptor is left out, as taking the ball may turn him.
            if (p != &s.Comp(9)) {
                EXPECT_NEAR(p->trans->rotation().eulerAngles().y, yaws[k], 1e-3f) << i;
            }
            // Advances for the interceptor too, or the yaws after him would be compared with the
            // wrong players.
            ++k;
        }
    EXPECT_FALSE(s.User(5).anim->GetBool(Hash("ThrowBall")));
    EXPECT_EQ(s.User(5).anim->GetInteger(Hash("Stance")), 0);
    // The side now carrying blocks (the whole list, as the team switch is made after the
    // carrier's own reset), the side that lost the ball pursues.
    for (int i = 0; i < PlayersManager::kSlots; ++i) {
        EXPECT_EQ(s.Comp(i).blockType, 1) << i;
        EXPECT_EQ(s.User(i).blockType, 0) << i;
    }
    EXPECT_TRUE(s.players->convergeOnBall);
}

TEST_F(Possession, SetBallHolderByOnlyClearsTheCarrierAfterThePlayOrForNobody) {
    s.match->SetBallState(BallState::InTransit);
    s.players->SetBallHolder(5, true);
    ASSERT_TRUE(s.players->ballHolder);
    // The cast selects the overload that takes an object instead of a slot number. Passing nobody
    // clears both the holder and his script.
    s.players->SetBallHolder(static_cast<plat::Object*>(nullptr), true);
    EXPECT_FALSE(s.players->ballHolder);
    EXPECT_FALSE(s.players->ballHolderScript);
    s.play->playActive = false;
    s.play->playType = PlayType::Kickoff;
    // With the play over, the call must leave no trace: no carrier, no running clock and no
    // turnover, although a computer player is named while the user has the offence.
    s.players->SetBallHolder(9, false);
    EXPECT_FALSE(s.players->ballHolder);
    EXPECT_FALSE(s.match->runClock);
    EXPECT_FALSE(s.match->turnover);
}

TEST_F(Possession, APitchInFlightIsTakenOnlyByTheRunnersSlotOnDefence) {
    s.ball->toss = true;
    s.match->SetBallState(BallState::InTransit);
    const int runner = s.play->handOffTargetIndex;
    // Picks a slot that is certainly not the runner's: 3, or 4 when the runner is in slot 3.
    s.players->SetBallHolder(runner == 3 ? 4 : 3, false);
    EXPECT_FALSE(s.players->ballHolder) << "a defender on another slot is ignored";
    EXPECT_TRUE(s.ball->toss);
    // The same defence may take the pitch in the runner's slot, and since it belongs to the other
    // side this counts as a turnover.
    s.players->SetBallHolder(runner, false);
    EXPECT_EQ(s.players->ballHolderScript.get(), &s.Comp(runner));
    EXPECT_TRUE(s.match->turnover);
}

TEST_F(Possession, AComputerReceiverWhoCatchesAgainstTheUserRunsForTheEndZone) {
    // Replaces the constructor's run with a pass by the computer. The set-up clears playActive and
    // ballThrown, so both are set after it.
    s.SetUpScrimmage(s.plays->sho_floodRight, s.plays->dime_baseMan, false);
    s.play->playActive = true;
    s.players->ballThrown = true;
    s.match->SetBallState(BallState::PassInAir);
    s.Comp(7).trans->SetPosition({6.5f, 0, 33});
    s.players->SetBallHolder(7, false);
    // The target keeps his x and lies straight ahead at z 52.
    EXPECT_EQ(s.Comp(7).target, plat::Vector3(6.5f, 0, 52));
    EXPECT_EQ(TeamStats::Get(s.stats->compTeamStats.receptions, s.Comp(7).indexOnTeam), 1);
    // The catch is booked twice, as a reception for slot 7 and as a completion for the passer in
    // slot 5.
    EXPECT_EQ(TeamStats::Get(s.stats->compTeamStats.qbComp, s.Comp(5).indexOnTeam), 1);
    for (int i = 0; i < PlayersManager::kSlots; ++i) EXPECT_EQ(s.Comp(i).blockType, 1) << i;
}

TEST_F(Possession, TheLeadBlockingZoneFollowsTheCarrierAndTurnsFromTheSidelines) {
    plat::Object* parent = s.t->CreateObject("Zone Parent");
    plat::Object* zone = s.t->CreateObject("Zone");
    plat::Object* formation = s.t->CreateObject("Formation");
    s.players->blockZoneParent = parent;
    s.players->blockZone = zone;
    s.players->blockFormation = formation;
    s.players->SetBlockZone();
    // Without a carrier the zone is parked far off the field.
    EXPECT_EQ(parent->position(), plat::Vector3(-1000, 0, 0));
    s.match->SetBallState(BallState::InTransit);
    s.players->SetBallHolder(8, true);
    const struct {
        float x;
        bool turnover;
        // The yaw turns by 10 degrees for each 6.3 units from the middle, away from the nearer
        // sideline: x 6.3 gives -10, written 350, and x 12.6 gives -20, written 340. After a
        // turnover the formation faces the other way, so the same 6.3 gives 180 + 10 = 190.
        float yaw;
    } cases[] = {{6.3f, false, 350}, {-6.3f, false, 10}, {0, false, 0}, {6.3f, true, 190}, {12.6f, false, 340}};
    for (const auto& c : cases) {
        s.User(8).trans->SetPosition({c.x, 0, 25});
        s.match->turnover = c.turnover;
        s.players->SetBlockZone();
        EXPECT_EQ(parent->position(), plat::Vector3(c.x, 0, 25));
        // Wraps the difference into -180 to 180, so that 359.995 against an expected 0 counts as
        // -0.005. Adding 540 keeps the argument of fmod positive, as its result takes the
        // argument's sign.
        EXPECT_NEAR(std::fmod(formation->rotation().eulerAngles().y - c.yaw + 540.0f, 360.0f) - 180.0f, 0.0f, 0.01f)
            << c.x << (c.turnover ? " after a turnover" : "");
    }
}

}  // namespace
}  // namespace kestrune
