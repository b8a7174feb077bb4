// The snap: what starts with it, the pass aids of a human passer and the collisions it loosens.
#include <string>

#include "PlaysFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"

using namespace kestrune;
using kestrune::test::PlaysFixture;

namespace {

// Calls SnapBall directly on players and flags set by hand, without laying out a play first.
// Possession, play type, positions and block types are therefore the whole input, and each test
// has to set the ones it depends on before the snap. The results are read from the clock and
// flags, from the receiver buttons and pass circle in the HUD, and from the collision pairs
// ignored by the physics world.
class Snap : public PlaysFixture {
protected:
    // Offence slots 0..10: linemen but for the listed receivers, each at its x.
    void Receivers(const std::vector<std::pair<int, float>>& slots, const char* code = "WR") {
        // Every slot is first made a blocking lineman, so a receiver from an earlier row cannot
        // stay eligible. The listed ones share one z, which leaves x as the only difference for
        // the sorting.
        for (int i = 0; i < PlayersManager::kSlots; ++i) {
            User(i)->position = "OL";
            User(i)->blockType = 1;
        }
        for (auto [slot, x] : slots) {
            User(slot)->position = code;
            User(slot)->blockType = 0;
            User(slot)->trans->SetPosition({x, 0.0f, 20.0f});
        }
    }
    PlayerAI* Button(size_t i) const { return hud->receiverButtons[i]->assignedRec.get(); }
    bool ButtonShown(size_t i) const { return hud->receiverButtons[i]->object()->activeSelf(); }
};

TEST_F(Snap, WhatTheSnapStarts) {
    const struct {
        const char* name;
        PlayType type;
        bool try_;
        bool clockRuns;
    } cases[] = {{"run", PlayType::Run, false, true},
                 {"pass", PlayType::Pass, false, true},
                 {"kickoff: the clock starts at the catch", PlayType::Kickoff, false, false},
                 {"a try is untimed", PlayType::Run, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Attacking(true);
        play->playType = c.type;
        play->playActive = false;
        mm->runningPat = c.try_;
        // The flags start opposite to what the snap should leave, so a snap that did nothing would
        // fail. The clock starts stopped, and it has to stay so for kickoffs and tries.
        mm->runClock = false;
        mm->allowSnap = true;
        mm->checkForEnd = true;
        players->allowShifts = true;
        hud->ins1->SetActive(true);
        hud->ShowSnapButton();
        mm->SnapBall({10.0f, 10.0f});
        EXPECT_EQ(mm->runClock, c.clockRuns);
        EXPECT_TRUE(play->playActive);
        EXPECT_FALSE(mm->allowSnap) << "a second press in the same frame does nothing";
        EXPECT_FALSE(mm->checkForEnd);
        EXPECT_FALSE(players->allowShifts);
        EXPECT_FALSE(hud->ins1->activeSelf());
        EXPECT_FALSE(hud->snapButton->activeSelf());
        EXPECT_TRUE(mobile->onScreenControlsShown);
    }
}

TEST_F(Snap, ReceiverButtonsHoldAtMostFiveFromLeftToRight) {
    const struct {
        const char* name;
        std::vector<std::pair<int, float>> receivers;
        // The limit of five is applied before the sorting. With six eligible, slots 1, 3, 6, 7 and
        // 9 are taken and then ordered by x as 7, 9, 6, 3, 1. Slot 10 is dropped although he
        // stands furthest left. With equal x the higher slot comes first.
        std::vector<int> expected;  // slots on buttons 0.., left to right
    } cases[] = {
        {"one receiver sits on button 0", {{8, 3.0f}}, {8}},
        {"three, sorted by x", {{6, 3.0f}, {8, -2.0f}, {10, 1.0f}}, {8, 10, 6}},
        {"equal x", {{6, 1.0f}, {7, 1.0f}}, {7, 6}},
        {"six eligible: the first five in slot order", {{1, 9.0f}, {3, 8.0f}, {6, 7.0f}, {7, -1.0f}, {9, 0.0f}, {10, -9.0f}},
         {7, 9, 6, 3, 1}},
        {"none", {}, {}},
    };
    mm->buttonPassing = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Attacking(true);
        // A button left from an earlier play, possibly on a player of the other team.
        hud->receiverButtons[4]->assignedRec = Comp(3);
        Receivers(c.receivers);
        play->playType = PlayType::Pass;
        mm->SnapBall({1.0f, 1.0f});
        for (size_t b = 0; b < 5; ++b) {
            SCOPED_TRACE(b);
            if (b < c.expected.size()) {
                EXPECT_EQ(Button(b), User(c.expected[b]));
                EXPECT_TRUE(ButtonShown(b));
            } else {
                // An unused button has to lose its player as well as be hidden, or it would still
                // point at someone from an earlier play.
                EXPECT_EQ(Button(b), nullptr);
                EXPECT_FALSE(ButtonShown(b));
            }
        }
        hud->SetRecieverButtons(false);
    }
}

TEST_F(Snap, ABlockingTightEndGetsNoButton) {
    mm->buttonPassing = true;
    Attacking(true);
    Receivers({{7, 2.0f}, {9, -3.0f}}, "TE");
    // Has to follow Receivers, which gives both ends block type 0. Slot 7 would otherwise be
    // sorted onto button 1, the one that must stay empty.
    User(7)->blockType = 3;
    play->playType = PlayType::Pass;
    mm->SnapBall({1.0f, 1.0f});
    EXPECT_EQ(Button(0), User(9));
    EXPECT_EQ(Button(1), nullptr);
}

TEST_F(Snap, WhenTheComputerPassesThereAreNoAidsAndTheQuarterbackScrambles) {
    mm->buttonPassing = true;
    Attacking(false);
    // The computer's whole team is made eligible, so missing buttons can only be due to who has
    // the ball.
    for (int i = 0; i < PlayersManager::kSlots; ++i) {
        Comp(i)->position = "WR";
        Comp(i)->blockType = 0;
    }
    play->playType = PlayType::Pass;
    players->ballThrown = false;
    players->passCircle->SetActive(false);
    mm->forceQBScamble = false;
    mm->SnapBall({1.0f, 1.0f});
    for (size_t b = 0; b < 5; ++b) EXPECT_FALSE(ButtonShown(b));
    EXPECT_FALSE(players->passCircle->activeSelf());
    // The scramble is forced by a delay and not by the snap itself, so the clock has to run for
    // about four seconds with the ball still unthrown.
    RunSeconds(4.1);
    EXPECT_TRUE(mm->forceQBScamble);
}

TEST_F(Snap, ThePassCircleModeShowsTheCircleFlat) {
    mm->buttonPassing = false;
    Attacking(true);
    play->playType = PlayType::Pass;
    players->passCircle->SetActive(false);
    mm->SnapBall({1.0f, 1.0f});
    EXPECT_TRUE(players->passCircle->activeSelf());
    EXPECT_FLOAT_EQ(players->passCircle->localScale.y, 0.0125f);
}

TEST_F(Snap, APassLoosensCoverageAndRouteCollisionsOnly) {
    plat::PhysicsWorld* world = &t->Use<plat::PhysicsWorld>();
    // Ignored collisions are recorded per pair of colliders, so every player needs a capsule
    // before the snap.
    for (int i = 0; i < PlayersManager::kSlots; ++i)
        for (PlayerAI* p : {User(i), Comp(i)}) p->capCollider = p->object()->AddComponent<plat::CapsuleCollider>();
    Attacking(true);
    for (int i = 0; i < PlayersManager::kSlots; ++i) {
        User(i)->blockType = i >= 6 ? 0 : 1;
        // Slots 0 to 3 rush. Above them the two coverage types alternate: 4 gets type 2, 5 gets
        // type 1, and so on up to 10.
        Comp(i)->defType = i < 4 ? 3 : (i % 2 ? 1 : 2);  // four rushers, the rest in coverage
    }
    User(7)->blockType = 3;  // a tight end kept in to block
    play->playType = PlayType::Pass;
    mm->SnapBall({1.0f, 1.0f});
    auto ignored = [&](PlayerAI* a, PlayerAI* b) { return world->IsIgnored(a->capCollider.get(), b->capCollider.get()); };
    // Slot 4 has coverage type 2 and slot 9 type 1, so the pair also shows that the two types
    // ignore each other.
    EXPECT_TRUE(ignored(Comp(4), Comp(9)));
    EXPECT_FALSE(ignored(Comp(0), Comp(9))) << "a rusher still collides with the cover men";
    EXPECT_FALSE(ignored(Comp(0), Comp(1)));
    // A route runner passes through rushers as well as cover men, while two defenders ignore each
    // other only if both are in coverage.
    EXPECT_TRUE(ignored(User(6), Comp(0)));
    EXPECT_TRUE(ignored(User(10), Comp(10)));
    EXPECT_FALSE(ignored(User(7), Comp(5))) << "the blocking tight end keeps his collisions";
    EXPECT_FALSE(ignored(User(3), Comp(3)));

    // The ignored pairs outlast the play until they are reset, so without this call they would
    // carry over to the next down.
    players->ResetPlayerCollisions();
    EXPECT_FALSE(ignored(User(6), Comp(0)));
}

}  // namespace
