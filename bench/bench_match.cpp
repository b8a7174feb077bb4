// The platform's floor under a match: what the engine itself costs per 0.02 s physics step before
// any real game code runs. The scene is match-sized: 22 players, each a capsule, a body, the
// players' animator with the three hand attachment points bound, and about ten components in
// all (a few with step, frame and contact callbacks as the game's player classes have, the rest
// idle); a ball thrown now and then; a HUD canvas with 500 idle components. The game code here
// is a stand-in that does little, so what is measured is dispatch, animation, physics and layout.
//
// One iteration is six headless frames (1/60 s each), which run five steps, so the per-step
// figure includes the frames' share (60 frames per 50 steps). Targets: at most 4 microseconds per
// step (Release, one core), and the 31-ray hole search at most 3 microseconds.
//
// BM_WholeMatch plays whole computer-against-computer matches headless (5-minute quarters, one
// seed per iteration) with all the game's code: rules, computer players, physics, animation and
// the HUD. Targets: at most 0.5 s per match and at most 6 microseconds per physics step, its
// share of start-up included; peak memory at most 100 MB.
#include "BenchPlayer.h"
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <sys/resource.h>

#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/HeadlessMatch.h"

// Counts heap allocations, so the benchmark shows whether the frame allocates.
namespace {
std::atomic<long> gAllocations{0};
}
// Not inlined: g++ would otherwise pair the inlined free with `new` and warn.
[[gnu::noinline]] void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace kestrune::plat;

const int kSpeed = Animator::StringToHash("Speed");
const int kPlayActive = Animator::StringToHash("PlayActive");
const int kHasBall = Animator::StringToHash("HasBall");
const int kOnOffense = Animator::StringToHash("OnOffense");

constexpr int kOffenseLayer = 9;
constexpr int kDefenseLayer = 10;
constexpr int kFramesPerIteration = 6;  // five steps
constexpr int kStepsPerIteration = 5;
// Whether the players reach their animator through resolved handles or through ids.
bool gHandles = true;
// Whether the HUD's 50 widget objects carry layout rectangles (else its 500 idle components sit
// on plain objects, which shows what the layout pass costs).
bool gLayout = true;

// Stand-in for the player's AI: orders a speed (damped), runs and stops in turns so transitions
// keep happening, and on contact finds the other player's AI.
class PlayerAI : public Component {
public:
    Animator* animator = nullptr;
    int index = 0;
    long contacts = 0;
    long step = 0;

    void OnStart() override {
        speed_ = animator->Parameter(kSpeed);
        playActive_ = animator->Parameter(kPlayActive);
    }
    void OnStep() override {
        ++step;
        const bool run = ((step + index * 13) / 120) % 4 != 0;
        const float dt = engine().time.deltaTime();
        if (gHandles) {
            animator->SetFloat(speed_, run ? 5.5f : 0.0f, 0.1f, dt);
            animator->SetBool(playActive_, true);
        } else {
            animator->SetFloat(kSpeed, run ? 5.5f : 0.0f, 0.1f, dt);
            animator->SetBool(kPlayActive, true);
        }
    }
    void OnContactBegin(const Collision& c) override {
        if (c.other && c.other->GetComponent<PlayerAI>()) ++contacts;
    }

private:
    AnimatorParameterHandle speed_;
    AnimatorParameterHandle playActive_;
};

// Stand-in for steering: turns the player a little every step.
class PlayerMotion : public Component {
public:
    Quaternion turn;
    void OnStep() override {
        Object* o = object();
        o->localRotation = o->localRotation * turn;
    }
};

// Stand-in for per-frame presentation code reading the animator.
class PlayerLook : public Component {
public:
    Animator* animator = nullptr;
    float seen = 0.0f;
    void OnFrame() override {
        const AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
        seen += info.normalizedTime + (animator->IsInTransition(0) ? 1.0f : 0.0f);
    }
};

// Components that override no per-frame callback (stats, sounds, markers, HUD widgets).
class Idle : public Component {
public:
    int value = 0;
};

// Throws the ball across the field every second.
class BallThrower : public Component {
public:
    Rigidbody* body = nullptr;
    long step = 0;
    void OnStep() override {
        if (step++ % 50 != 0) return;
        const float across = static_cast<float>((step / 50) % 5) * 4.0f - 8.0f;
        body->SetPosition({across, 1.5f, -12.0f});
        body->velocity = {0.0f, 4.0f, 18.0f};
    }
};

EngineOptions Options() {
    EngineOptions o;
    o.logToStderr = false;
    o.dataDir = "/tmp/kestrune-bench";
    return o;
}

class Match {
public:
    Match() : engine_(Options()) {
        auto loaded = ControllerLoader::Load(
            engine_.files, ControllerLoader::ContentPath(engine_.files, "players.controller"));
        if (!loaded.ok()) {
            std::fprintf(stderr, "%s\n", loaded.error().c_str());
            return;
        }
        engine_.BeginBatch();
        for (int i = 0; i < 22; ++i) {
            const bool offense = i < 11;
            Object* o = engine_.CreateObject(offense ? "offense" : "defense");
            o->layer = offense ? kOffenseLayer : kDefenseLayer;
            const int slot = i % 11;
            o->localPosition = {static_cast<float>(slot) * 1.6f - 8.0f, 0.0f,
                                (offense ? -1.0f : 1.0f) * (1.0f + static_cast<float>(slot % 3))};
            o->localRotation = Quaternion::Euler(0.0f, static_cast<float>(i) * 47.0f, 0.0f);
            Animator* a = kestrune::bench::AddPlayerBody(engine_, o, loaded.value());
            a->SetBool(kHasBall, i == 5);
            a->SetBool(kOnOffense, offense);
            a->speed = 0.9f + 0.015f * static_cast<float>(i);
            auto* ai = o->AddComponent<PlayerAI>();
            ai->animator = a;
            ai->index = i;
            o->AddComponent<PlayerMotion>()->turn =
                Quaternion::Euler(0.0f, 1.0f + 0.05f * static_cast<float>(i), 0.0f);
            o->AddComponent<PlayerLook>()->animator = a;
            for (int k = 0; k < 4; ++k) o->AddComponent<Idle>();
            if (i == 5) carrier_ = o;
        }
        Object* ball = engine_.CreateObject("ball");
        ball->localPosition = {0.0f, 1.0f, 3.0f};
        auto* sphere = ball->AddComponent<SphereCollider>();
        sphere->radius = 0.15f;
        sphere->bounciness = 0.5f;
        auto* ballBody = ball->AddComponent<Rigidbody>();
        ballBody->mass = 0.4f;
        ball->AddComponent<BallThrower>()->body = ballBody;

        // The HUD: a canvas with 50 widgets of ten idle components each.
        Object* hud = engine_.CreateObject("HUD");
        if (gLayout) {
            hud->AddComponent<Canvas>();
            RectTransform::Of(hud);
        }
        for (int w = 0; w < 50; ++w) {
            Object* widget = engine_.CreateObject("widget", hud);
            if (gLayout) {
                RectTransform* rt = RectTransform::Of(widget);
                rt->anchorMin = rt->anchorMax = {static_cast<float>(w % 10) / 10.0f, w < 25 ? 0.9f : 0.1f};
            } else {
                widget->AddComponent<Idle>();
            }
            for (int k = 0; k < 9; ++k) widget->AddComponent<Idle>();
        }
        engine_.EndBatch();
        engine_.RunFrames(120);  // creation, starts, and the players into their running
        ready_ = true;
    }

    bool ready() const { return ready_; }
    Engine& engine() { return engine_; }
    Object* carrier() const { return carrier_; }

private:
    Engine engine_;
    Object* carrier_ = nullptr;
    bool ready_ = false;
};

// First argument 1: the players use parameter handles (the habit the platform asks for); 0:
// parameter ids. Second argument 1: the HUD is laid out; 0: its components sit on plain objects.
void BM_MatchPlatformFloor(benchmark::State& state) {
    gHandles = state.range(0) != 0;
    gLayout = state.range(1) != 0;
    Match match;
    if (!match.ready()) {
        state.SkipWithError("the players' controller did not load");
        return;
    }
    Engine& e = match.engine();
    const uint64_t steps0 = e.time.stepCount();
    const long allocs0 = gAllocations.load();
    for (auto _ : state) e.RunFrames(kFramesPerIteration);
    const double steps = static_cast<double>(e.time.stepCount() - steps0);
    if (steps != static_cast<double>(state.iterations()) * kStepsPerIteration)
        state.SkipWithError("the frames did not run five steps each");
    state.counters["time_per_step"] = benchmark::Counter(
        steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] =
        static_cast<double>(gAllocations.load() - allocs0) / std::max(1.0, steps);
}
BENCHMARK(BM_MatchPlatformFloor)
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMicrosecond);

// The AI's search for a hole: 31 rays fanned over the half circle ahead of the ball carrier,
// 20 units long, against the defenders' layer, on the scene as a step left it.
void BM_HoleSearch31Rays(benchmark::State& state) {
    gHandles = gLayout = true;
    Match match;
    if (!match.ready()) {
        state.SkipWithError("the players' controller did not load");
        return;
    }
    PhysicsWorld& world = match.engine().Use<PhysicsWorld>();
    const Object* carrier = match.carrier();
    const Vector3 origin = carrier->position() + Vector3{0.0f, 1.0f, 0.0f};
    Vector3 dirs[31];
    for (int k = 0; k < 31; ++k) {
        const float yaw = -90.0f + 6.0f * static_cast<float>(k);
        dirs[k] = Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward();
    }
    const int mask = LayerMask::Of(kDefenseLayer);
    int hits = 0;
    for (auto _ : state) {
        for (const Vector3& d : dirs) {
            RaycastHit hit;
            if (world.Raycast(origin, d, hit, 20.0f, mask)) ++hits;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits_per_search"] =
        static_cast<double>(hits) / std::max<double>(1.0, static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HoleSearch31Rays)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// One whole match per iteration, seeds 1, 2, ..., start-up included (the process reads the
// content once, in the first). allocs_per_step counts the frames after the kick-off's first ten
// seconds: the few left are the first matches filling the process-wide pools (about a dozen in
// seed 1, none by seed 3); a warm match allocates nothing (WholeMatchSteps.AllocateNothingOnceWarm).
void BM_WholeMatch(benchmark::State& state) {
    double steps = 0.0, gameSeconds = 0.0, matches = 0.0, unfinished = 0.0, hung = 0.0;
    double steadySteps = 0.0, steadyAllocations = 0.0;
    uint64_t seed = 1;
    for (auto _ : state) {
        kestrune::HeadlessMatchOptions o;
        o.quarters = 1;
        o.seed = seed++;
        o.recordSounds = false;
        kestrune::HeadlessMatch match(o);
        for (int k = 0; k < 600 && match.RunFrame(); ++k) {
        }
        const uint64_t steps0 = match.engine().time.stepCount();
        const long allocations0 = gAllocations.load();
        while (match.RunFrame()) {
        }
        steadyAllocations += static_cast<double>(gAllocations.load() - allocations0);
        steadySteps += static_cast<double>(match.engine().time.stepCount() - steps0);
        const kestrune::HeadlessMatchResult r = match.Finish();
        steps += static_cast<double>(r.steps);
        gameSeconds += r.gameSeconds;
        matches += 1.0;
        unfinished += r.finished ? 0.0 : 1.0;
        hung += r.hungPlays;
        benchmark::DoNotOptimize(r.hash);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["steps_per_match"] = steps / std::max(1.0, matches);
    state.counters["time_per_step"] =
        benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["realtime_ratio"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["allocs_per_step"] = steadyAllocations / std::max(1.0, steadySteps);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["unfinished"] = unfinished;
    state.counters["hung_plays"] = hung;
}
BENCHMARK(BM_WholeMatch)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
