// The movement step of the 22 players in a live play: a think every fourth step that sends
// each player toward a new point, movement management and the per-step nudges of every
// player, then the animation of their bodies and the physics integration. Aim: at most 20
// microseconds per 0.02 s step on one core (Release).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>

#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "match/players/HashIDs.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayerBuilder.h"
#include "match/players/PlayersManager.h"

namespace {

using namespace kestrune;

class LivePlay {
public:
    LivePlay() : engine_(Options()) {
        auto controller = PlayerBuilder::LoadController(engine_.files);
        if (!controller) return;
        plat::Object* m = engine_.CreateObject("Match");
        auto* ids = m->AddComponent<HashIDs>();
        manager_ = m->AddComponent<PlayersManager>();
        match_ = m->AddComponent<MatchManager>();
        play_ = m->AddComponent<PlayManager>();
        match_->hash = ids;
        match_->playersManager = manager_;
        match_->playManager = play_;
        match_->ballOn = 20.0f;
        match_->SetCurrentMatchState(MatchManager::MatchState::userOnOffense);
        PlayerBuilder::BuildTeams(engine_, *manager_, controller);
        engine_.RunFrame();  // creation and starts
        for (int i = 0; i < PlayersManager::kSlots; ++i) {
            players_[i] = manager_->curUserScriptRef[i].get();
            players_[i + 11] = manager_->curCompScriptRef[i].get();
        }
        for (int k = 0; k < 22; ++k) {
            PlayerAI& p = *players_[k];
            p.SetReferences();
            p.onUserTeam = k < 11;
            p.onOffense = k < 11;
            p.trans->SetPosition({static_cast<float>(k % 11) * 1.1f - 5.5f, 0.0f, k < 11 ? 19.5f : 20.5f});
            p.SetPlayInfo(k % 11 < 5 ? 0 : 2, 2);
            p.speed = p.savedSpeed = 0.9f + 0.015f * static_cast<float>(k);
            p.fatigue = 60.0f + static_cast<float>(k);
            p.blockType = k == 2 ? 3 : 0;  // one pass blocker stepping back
            p.passBlockSpeed = 0.02f;
            p.SetOffGround();
            p.disableRotation = false;
        }
        play_->playType = PlayType::Pass;
        play_->playActive = true;
        for (PlayerAI* p : players_) p->setPlayActive(true);
        engine_.RunFrame();
        animation_ = engine_.GetSystem<plat::AnimationSystem>();
        physics_ = engine_.GetSystem<plat::PhysicsWorld>();
    }

    bool ready() const { return animation_ && physics_ && players_[21]; }

    void Step() {
        if (step_ % 4 == 0) Think();
        ++step_;
        for (PlayerAI* p : players_) {
            p->MovementManagement();
            p->OnStep();
        }
        animation_->Step(0.02f);
        physics_->Step(0.02f);
    }

private:
    // Runs and stops in turns toward points around the field, so turns and transitions go on.
    void Think() {
        for (int k = 0; k < 22; ++k) {
            PlayerAI& p = *players_[k];
            const long phase = (step_ / 4 + k * 7) % 60;
            p.velocity = phase < 45 ? 1.0f : 0.0f;
            const float a = static_cast<float>((step_ / 60 + k) % 8) * 0.785f;
            p.target = {8.0f * std::sin(a), 0.0f, 20.0f + 8.0f * std::cos(a)};
            p.reachedGoal = false;
        }
    }

    static plat::EngineOptions Options() {
        plat::EngineOptions o;
        o.logToStderr = false;
        o.dataDir = "/tmp/kestrune-bench";
        return o;
    }

    plat::Engine engine_;
    PlayersManager* manager_ = nullptr;
    MatchManager* match_ = nullptr;
    PlayManager* play_ = nullptr;
    std::array<PlayerAI*, 22> players_{};
    plat::AnimationSystem* animation_ = nullptr;
    plat::PhysicsWorld* physics_ = nullptr;
    long step_ = 0;
};

void BM_PlayersMovementStep(benchmark::State& state) {
    LivePlay play;
    if (!play.ready()) {
        state.SkipWithError("the players could not be built");
        return;
    }
    for (auto _ : state) play.Step();
}

BENCHMARK(BM_PlayersMovementStep)->Unit(benchmark::kMicrosecond);

}  // namespace
