#pragma once
// The players' scene with both teams created, and helpers to stand players on chosen spots and
// predict the gameplay random source's next draws.
#include "match/players/PlayersFixture.h"

#include "match/BallScript.h"
#include "platform/core/Random.h"
#include "platform/physics/SphereCollider.h"

namespace kestrune::test {

class AiScene : public PlayersScene {
public:
    explicit AiScene(uint64_t seed = 1) : PlayersScene(seed) {
        CreateTeams(0, 1);
        plat::Object* b = t->CreateObject("Ball");
        ball = b->AddComponent<BallScript>();
        ball->trans = b;
        ball->ballCollider = b->AddComponent<plat::SphereCollider>();
        ball->ballCollider->radius = 0.1f;
        ball->rigidbd = b->AddComponent<plat::Rigidbody>();
        ball->rigidbd->isKinematic = true;
        players->ballScript = ball;
        match->ballScript = ball;
        match->ballOn = 20.0f;
        match->ballOnHash = 0.0f;
        match->SetCurrentMatchState(MatchManager::MatchState::userOnOffense);
        // Everybody far off, out of each other's way, until a case places him.
        for (int i = 0; i < PlayersManager::kSlots; ++i) {
            Park(User(i), i);
            Park(Comp(i), i + 11);
            User(i).onUserTeam = true;
            Comp(i).onUserTeam = false;
            User(i).indexOnTeam = i;
            Comp(i).indexOnTeam = 20 + i;
            User(i).fatigue = Comp(i).fatigue = 100.0f;
            User(i).tackleTimer = 30;
            Comp(i).tackleTimer = 30;
            User(i).distanceToBlocker = 100.0f;
            Comp(i).distanceToBlocker = 100.0f;
            User(i).stunDur = -1;
            Comp(i).stunDur = -1;
        }
        // Two steps: the moves to the parking spots sweep through each other on the first.
        t->RunFrame();
        t->RunFrame();
    }

    static void Park(PlayerAI& p, int k) { p.trans->SetPosition({40.0f + 3.0f * k, 0.0f, -60.0f}); }
    static void Place(PlayerAI& p, float x, float z, float yaw = 0.0f) {
        p.trans->SetPosition({x, 0.0f, z});
        p.trans->SetRotation(plat::Quaternion::Euler(0.0f, yaw, 0.0f));
    }
    void GiveBall(PlayerAI& p) {
        players->ballHolder = p.object();
        players->ballHolderScript = &p;
        match->ballState = BallState::Held;
    }
    // A copy of the gameplay random source: its draws are the ones the game makes next.
    plat::Random Upcoming() { return t->Gameplay(); }
    void Seed(uint64_t s) { t->Gameplay().Seed(s); }

    BallScript* ball = nullptr;
};

// A whole number from lo to hi inclusive, drawn as the game draws it.
inline int Draw(plat::Random& r, int lo, int hi) { return r.Range(lo, hi + 1); }

}  // namespace kestrune::test
