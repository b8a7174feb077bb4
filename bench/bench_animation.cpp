// One physics step's animation of the 22 players (players' controller, root motion into their
// bodies, the three hand attachment points bound), alone and together with the physics
// integration of their capsules and the ball.
// Aim: both together under 20 microseconds per step.
#include "BenchPlayer.h"
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using namespace kestrune::plat;

const int kSpeed = Animator::StringToHash("Speed");
const int kPlayActive = Animator::StringToHash("PlayActive");
const int kHasBall = Animator::StringToHash("HasBall");

// 22 players running in overlapping circles (so they keep meeting), and a ball.
class Field {
public:
    Field() : engine_(Options()) {
        auto loaded = ControllerLoader::Load(engine_.files, ControllerLoader::ContentPath(engine_.files, "players.controller"));
        if (!loaded.ok()) {
            std::fprintf(stderr, "%s\n", loaded.error().c_str());
            return;
        }
        for (int i = 0; i < 22; ++i) {
            Object* o = engine_.CreateObject("player");
            o->localPosition = {static_cast<float>(i % 6) * 1.4f - 3.5f, 0.0f, static_cast<float>(i / 6) * 1.4f};
            o->localRotation = Quaternion::Euler(0.0f, static_cast<float>(i) * 47.0f, 0.0f);
            Animator* a = kestrune::bench::AddPlayerBody(engine_, o, loaded.value());
            a->SetBool(kPlayActive, true);
            a->SetBool(kHasBall, i == 5);
            a->speed = 0.9f + 0.015f * static_cast<float>(i);
            players_[i] = a;
        }
        Object* ball = engine_.CreateObject("ball");
        ball->localPosition = {0.0f, 1.0f, 3.0f};
        ball->AddComponent<SphereCollider>()->radius = 0.1f;
        ball->AddComponent<Rigidbody>()->velocity = {4.0f, 6.0f, 9.0f};
        engine_.RunFrame();  // creation, starts
        animation_ = engine_.GetSystem<AnimationSystem>();
        physics_ = engine_.GetSystem<PhysicsWorld>();
    }

    bool ready() const { return animation_ && physics_; }

    // What the players' movement code does each step: speed orders, turning, playback speed.
    void Drive() {
        ++step_;
        for (int i = 0; i < 22; ++i) {
            Animator* a = players_[i];
            // Runs and stops in turns, so transitions keep happening.
            const bool run = ((step_ + i * 13) / 120) % 4 != 0;
            a->SetFloat(kSpeed, run ? 5.5f : 0.0f, 0.1f, 0.02f);
            Object* o = a->object();
            o->localRotation = o->localRotation * Quaternion::Euler(0.0f, 1.5f, 0.0f);
        }
    }

    void Animate() { animation_->Step(0.02f); }
    void Integrate() { physics_->Step(0.02f); }

private:
    static EngineOptions Options() {
        EngineOptions o;
        o.logToStderr = false;
        o.dataDir = "/tmp/kestrune-bench";
        return o;
    }

    Engine engine_;
    Animator* players_[22] = {};
    AnimationSystem* animation_ = nullptr;
    PhysicsWorld* physics_ = nullptr;
    long step_ = 0;
};

// The animation system's evaluation alone (the bodies are not integrated, so they stay put).
void BM_AnimationSystemStep22Players(benchmark::State& state) {
    Field field;
    if (!field.ready()) {
        state.SkipWithError("the players' controller did not load");
        return;
    }
    for (auto _ : state) {
        field.Drive();
        field.Animate();
    }
}

void BM_AnimationAndPhysicsStep22Players(benchmark::State& state) {
    Field field;
    if (!field.ready()) {
        state.SkipWithError("the players' controller did not load");
        return;
    }
    for (auto _ : state) {
        field.Drive();
        field.Animate();
        field.Integrate();
    }
}

BENCHMARK(BM_AnimationSystemStep22Players)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimationAndPhysicsStep22Players)->Unit(benchmark::kMicrosecond);

}  // namespace
