#pragma once
// The players' scene with a football, the kick meter, both landing markers and a stand-in for
// the match loop's per-step calls (movement of the 22, the hand-off approach, the ball's pose).
// SetUpScrimmage lays out a play and spots the ball with the collisions the play set-up keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "match/BallScript.h"
#include "match/KickControlScript.h"
#include "match/LandingSpotScript.h"
#include "platform/core/Collision.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Material.h"
#include "match/players/PlayersFixture.h"

namespace kestrune::test {

// What the match loop does for the players each step of a live play, and each frame.
class LoopStandIn : public plat::Component {
public:
    PlayersManager* players = nullptr;
    HashIDs* ids = nullptr;
    bool moveAll = false;
    std::function<void()> beforeStep;
    void OnStep() override {
        if (!PlayManager::instance || !PlayManager::instance->playActive) return;
        if (beforeStep) beforeStep();
        if (moveAll)
            for (int i = 0; i < PlayersManager::kSlots; ++i)
                for (PlayerAI* p : {players->curUserScriptRef[i].get(), players->curCompScriptRef[i].get()})
                    if (p) p->MovementManagement();
        players->CheckForHandOffInit(*ids);
    }
    void OnFrame() override { players->UpdateBallHolder(); }
};

class BallScene : public PlayersScene {
public:
    explicit BallScene(uint64_t seed = 1) : PlayersScene(seed) {
        auto body = BallScript::LoadBody(t->files);
        EXPECT_TRUE(body.ok()) << (body.ok() ? "" : body.error());
        ball = BallScript::Build(*t, body.ok() ? body.value() : BallScript::BodyTable{}, nullptr);
        match->ballScript = ball;
        players->ballScript = ball;
        play->ballScript = ball;
        plat::Object* meterRoot = t->CreateObject("Kick Meter");
        kick = meterRoot->AddComponent<KickControlScript>();
        kick->kickMeter = meterRoot;
        kick->powerBar = t->CreateObject("Power Bar");
        kick->aimBar = t->CreateObject("Aim Bar");
        meterRoot->SetActive(false);
        match->kickScript = kick;
        plat::Object* spotObj = t->CreateObject("Pass Landing Spot");
        landing = spotObj->AddComponent<LandingSpotScript>();
        landing->mat = std::make_shared<plat::Material>("Landing");
        landing->trans = spotObj;
        match->landingSpotScript = landing;
        match->landingSpot = t->CreateObject("Kick Landing Spot");
        loop = t->CreateObject("Loop")->AddComponent<LoopStandIn>();
        loop->players = players;
        loop->ids = ids;
        t->RunFrame();
        CreateTeams(0, 1);
    }

    plat::PhysicsWorld& World() { return *t->GetSystem<plat::PhysicsWorld>(); }
    PlayersManager::Side& Offence() { return match->IsUserOnOffense() ? players->curUserScriptRef : players->curCompScriptRef; }
    PlayersManager::Side& Defence() { return match->IsUserOnOffense() ? players->curCompScriptRef : players->curUserScriptRef; }
    plat::Vector3 BallPos() { return ball->Transform()->position(); }

    // The play set-up's part for the ball: the run's carrier and hand-off direction, the ball on
    // its spot and the collisions it keeps (with the quarterback, the punter and the carrier).
    void SetUpScrimmage(const PlayDataOff& off, const PlayDataDef& def, bool userOnOffense, bool flip = false) {
        players->ResetPlayerCollisions();
        SetUpPlay(off, def, userOnOffense, flip);
        auto& o = Offence();
        play->playActive = false;
        play->playOver = false;
        players->ballThrown = players->throwStarted = players->mouseDown = players->convergeOnBall = false;
        players->ballHolder = nullptr;
        players->ballHolderScript = nullptr;
        match->turnover = false;
        match->SetBallState(BallState::AtRest);
        ball->Transform()->localScale = plat::Vector3::one();
        if (play->playType == PlayType::Run) {
            play->handOffTargetIndex = off.GetHandoffTarget();
            play->handOffTarget = o[static_cast<size_t>(play->handOffTargetIndex)];
            o[5]->anim->SetInteger(Hash("HandoffDirection"), off.GetHandoffType() * (flip ? -1 : 1));
            World().IgnoreCollision(o[5]->capCollider.get(), play->handOffTarget->capCollider.get());
        }
        ball->toss = false;
        ball->PlaceAtRest({match->ballOnHash + 0.1f, 0.1f, match->ballOn}, {0, 0, 0});
        players->ResetIgnoreCollision();
        plat::Collider* b = ball->ballCollider.get();
        for (int i = 0; i < PlayersManager::kSlots; ++i)
            if (i < 5 || play->playType != PlayType::Pass) World().IgnoreCollision(b, o[i]->capCollider.get());
        if (play->playType == PlayType::Punt) World().IgnoreCollision(b, o[6]->capCollider.get(), false);
        if (play->playType == PlayType::Run)
            World().IgnoreCollision(b, play->handOffTarget->capCollider.get(), false);
        World().IgnoreCollision(b, o[5]->capCollider.get(), false);
    }

    // The snap's last steps: the play and its players live, then the ball snapped (no snap on a
    // kickoff).
    void SnapPlay() {
        Snap();
        if (play->playType != PlayType::Kickoff) ball->snapBall();
    }

    // Runs physics steps until `done` or `limit` steps; true when done.
    template <class F>
    bool RunUntil(F done, int limit = 500) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            t->RunFrame();
        }
        return done();
    }

    BallScript* ball = nullptr;
    KickControlScript* kick = nullptr;
    LandingSpotScript* landing = nullptr;
    LoopStandIn* loop = nullptr;
};

}  // namespace kestrune::test
