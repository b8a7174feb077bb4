// One physics step of a play at the line: 22 player capsules driven into each other (velocity
// written every step, as root motion does) and a ball thrown through the pile again and again.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using namespace kestrune::plat;

struct BeginCounter : Component {
    long* count;
    explicit BeginCounter(long* c) : count(c) {}
    void OnContactBegin(const Collision&) override { ++*count; }
};

struct Line {
    std::vector<Rigidbody*> players;
    std::vector<Vector3> drive;
    Rigidbody* ball = nullptr;
    long begins = 0;
};

void BuildLine(Engine& e, Line& line) {
    for (int i = 0; i < 22; ++i) {
        const bool offence = i < 11;
        const int slot = i % 11;
        Object* o = e.CreateObject(offence ? "off" : "def");
        // Linemen shoulder to shoulder, backs and receivers a little behind them.
        const float x = -2.5f + 0.5f * static_cast<float>(slot);
        const float z = (offence ? -1.0f : 1.0f) * (slot < 5 ? 0.2f : 0.9f);
        o->localPosition = {x, 0, z};
        auto* c = o->AddComponent<CapsuleCollider>();
        c->radius = slot < 5 ? (offence ? 0.15f : 0.2f) : 0.1f;
        c->height = 1.2f;
        c->center = {0, 0.6f, 0};
        auto* b = o->AddComponent<Rigidbody>();
        b->mass = slot < 5 ? 140.0f : 95.0f;
        b->drag = 14;
        b->constraints = Rigidbody::FreezePositionY | Rigidbody::FreezeRotation;
        o->AddComponent<BeginCounter>(&line.begins);
        line.players.push_back(b);
        // Everyone leans into the other side, drifting across so the pile keeps sliding.
        line.drive.push_back({(slot % 2 ? 0.6f : -0.6f), 0, offence ? 4.0f : -4.0f});
    }
    PhysicsWorld& w = e.Use<PhysicsWorld>();
    for (int i = 11; i < 22; ++i)  // defenders in coverage pass through each other
        for (int j = i + 1; j < 22; ++j)
            if (i % 11 >= 5 && j % 11 >= 5)
                w.IgnoreCollision(line.players[i]->object()->GetComponent<CapsuleCollider>(),
                                  line.players[j]->object()->GetComponent<CapsuleCollider>());
    Object* ball = e.CreateObject("ball");
    auto* s = ball->AddComponent<SphereCollider>();
    s->radius = 0.1f;
    s->bounciness = 0.5f;
    line.ball = ball->AddComponent<Rigidbody>();
    line.ball->mass = 0.4f;
}

void Drive(Line& line, int step, bool cutting) {
    for (size_t i = 0; i < line.players.size(); ++i) {
        Rigidbody* p = line.players[i];
        Vector3 v = line.drive[i];
        // Pull back towards the line so the pile never breaks up; with `cutting`, backs and
        // receivers run across it instead, making and breaking contacts.
        v.z -= 2.0f * p->object()->localPosition.z;
        if (!cutting || i % 11 < 5)
            v.x -= 1.0f * p->object()->localPosition.x;
        else
            v.x = ((step / 40 + static_cast<int>(i)) % 2 ? 5.0f : -5.0f);
        p->velocity.x = v.x;
        p->velocity.z = v.z;
    }
    if (step % 25 == 0) {
        const float across = static_cast<float>(step % 125) / 25.0f - 2.0f;
        line.ball->SetPosition({across, 1.0f, -4.0f});
        line.ball->velocity = {0, 1.0f, 30.0f};
    }
}

// Arg 0: everyone in one pile (most touching pairs); 1: backs cutting across (most begins).
void BM_PhysicsStep22CapsulesAndBall(benchmark::State& state) {
    const bool cutting = state.range(0) != 0;
    EngineOptions opts;
    opts.logToStderr = false;
    opts.dataDir = "/tmp/kestrune-bench";
    Engine engine(std::move(opts));
    Line line;
    BuildLine(engine, line);
    engine.RunFrame();
    PhysicsWorld& world = engine.Use<PhysicsWorld>();
    int step = 0;
    for (int i = 0; i < 200; ++i) {  // settle into the pile
        Drive(line, step++, cutting);
        world.Step(0.02f);
    }
    for (auto _ : state) {
        Drive(line, step++, cutting);
        world.Step(0.02f);
        benchmark::ClobberMemory();
    }
    int touching = 0;
    for (size_t i = 0; i < line.players.size(); ++i)
        for (size_t j = i + 1; j < line.players.size(); ++j) {
            const Collider* a = line.players[i]->object()->GetComponent<CapsuleCollider>();
            const Collider* b = line.players[j]->object()->GetComponent<CapsuleCollider>();
            const Vector3 d = a->WorldCenter() - b->WorldCenter();
            if (d.magnitude() <= a->WorldRadius() + b->WorldRadius() + 0.011f &&
                !world.IsIgnored(a, b))
                ++touching;
        }
    state.counters["touching_pairs"] = touching;
    state.counters["begins_per_step"] =
        benchmark::Counter(static_cast<double>(line.begins) / static_cast<double>(step));
    state.counters["steps_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PhysicsStep22CapsulesAndBall)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
