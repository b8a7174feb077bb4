/*
 * Shows that a physics step repeats bit for bit and allocates nothing, using a crowded scene
 * driven by seeded random draws. While the scene runs, one component rewrites velocities, radii,
 * ignore flags and constraints; after each step of a hashed run the positions and velocities of
 * all bodies and the count of begins are folded into a hash. Because that hash is also compared
 * with a pinned value, the number and order of the draws, the order of the bodies and the start
 * value all belong to the result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "PhysicsScene.h"

// Counts allocations while `gCounting` is set, to show that a physics step allocates nothing.
namespace {
bool gCounting = false;
long gAllocations = 0;
void* Allocate(std::size_t n) {
    if (gCounting) ++gAllocations;
    // malloc(0) may return null, which would then be taken for exhausted memory, so a request for
    // zero bytes asks for one.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

// These replacements serve the whole program, so the deletes have to match them: memory from
// malloc goes back through free, in the sized forms too.
void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace kestrune;
using namespace kestrune::plat;

namespace {

struct Counter : Component {
    int* begins;
    explicit Counter(int* b) : begins(b) {}
    void OnContactBegin(const Collision&) override { ++*begins; }
};

// Plays something like a down: 22 players chase random spots (their velocity written every step,
// as root motion does), the ball is thrown at them again and again, pairs are ignored and reset,
// catch radii grow and players go down and get up.
struct Director : Component {
    std::vector<Rigidbody*> players;
    Rigidbody* ball = nullptr;
    // Indexed like players, as is speeds; both must have the same length as players before the
    // first OnStep.
    std::vector<Vector3> targets;
    std::vector<float> speeds;
    int step = 0;

    void OnStep() override {
        Random& r = engine().Gameplay();
        PhysicsWorld& w = engine().Use<PhysicsWorld>();
        const int n = static_cast<int>(players.size());
        if (step % 25 == 0)
            for (int i = 0; i < n; ++i) {
                // The braces fix the order of the two draws from left to right. As arguments in
                // parentheses they could be drawn in either order, and another compiler might then
                // give another hash.
                targets[i] = {r.Range(-6.0f, 6.0f), 0, r.Range(-3.0f, 3.0f)};
                speeds[i] = r.Range(2.0f, 8.0f);
            }
        if (step % 60 == 0) {
            const Vector3 from = players[r.Range(0, n)]->object()->position() + Vector3{0, 1.5f, 0};
            const Vector3 to = players[r.Range(0, n)]->object()->position() + Vector3{0, 0.8f, 0};
            ball->SetPosition(from + Vector3{0, 0, -1});
            ball->velocity = (to - from).normalized() * 25.0f;
        }
        if (step % 10 == 0)
            for (int k = 0; k < 40; ++k) {
                auto* a = test::ColliderOf<CapsuleCollider>(players[r.Range(0, n)]);
                auto* b = test::ColliderOf<CapsuleCollider>(players[r.Range(0, n)]);
                w.IgnoreCollision(a, b, r.Range(0, 2) == 0);
            }
        if (step % 40 == 0) {
            // All go back to 0.15 first, so only one player at a time has the wide radius.
            for (Rigidbody* p : players) test::ColliderOf<CapsuleCollider>(p)->radius = 0.15f;
            test::ColliderOf<CapsuleCollider>(players[r.Range(0, n)])->radius = 0.4f;
        }
        if (step % 70 == 0) {
            Rigidbody* p = players[r.Range(0, n)];
            // The pick toggles: a player chosen while down gets up again, with its drag back at
            // 14.
            const bool down = !p->isKinematic;
            p->isKinematic = down;
            p->drag = down ? 500.0f : 14.0f;
            p->constraints = down ? Rigidbody::FreezeAll
                                  : Rigidbody::FreezePositionY | Rigidbody::FreezeRotation;
        }
        for (int i = 0; i < n; ++i) {
            Rigidbody* p = players[i];
            const Vector3 d = targets[i] - p->object()->position();
            const Vector3 v = d.magnitude() > 0.1f ? d.normalized() * speeds[i] : Vector3::zero();
            p->velocity.x = v.x;
            p->velocity.z = v.z;
        }
        ++step;
    }
};

// Folds in the bits of the float, not its value, by xor and multiply in the FNV-1a manner. Taking
// the bytes by shifts keeps the result independent of the machine's byte order. Even 0 and -0 hash
// differently.
void Mix(uint64_t& h, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i) {
        h ^= (bits >> (8 * i)) & 0xFFu;
        h *= 1099511628211ull;
    }
}

struct Outcome {
    uint64_t hash = 1469598103934665603ull;
    int begins = 0;
};

struct Down {
    explicit Down(uint64_t seed) {
        s.t->Seed(seed);
        director = s.t->CreateObject("director")->AddComponent<Director>();
        for (int i = 0; i < 22; ++i) {
            const float x = -5.0f + static_cast<float>(i % 11);
            const float z = i < 11 ? -0.3f : 0.3f;
            Rigidbody* p =
                s.Player("p" + std::to_string(i), {x, 0, z}, 0.15f, 80.0f + 5.0f * (i % 7));
            p->drag = 14;
            // The counter keeps a pointer into this Down, which therefore has to stay where it was
            // built; PlayDown returns a copy of run instead.
            p->object()->AddComponent<Counter>(&run.begins);
            director->players.push_back(p);
        }
        director->targets.resize(22);
        director->speeds.resize(22);
        director->ball = s.Ball("ball", {0, 1, 0});
        test::ColliderOf<SphereCollider>(director->ball)->bounciness = 0.5f;
        director->ball->object()->AddComponent<Counter>(&run.begins);
        all = director->players;
        all.push_back(director->ball);
    }

    void Play(int steps) {
        for (int i = 0; i < steps; ++i) {
            s.Steps(1);
            for (Rigidbody* b : all) {
                const Vector3 p = b->object()->position();
                Mix(run.hash, p.x);
                Mix(run.hash, p.y);
                Mix(run.hash, p.z);
                Mix(run.hash, b->velocity.x);
                Mix(run.hash, b->velocity.y);
                Mix(run.hash, b->velocity.z);
            }
            Mix(run.hash, static_cast<float>(run.begins));
        }
    }

    test::PhysicsScene s;
    Outcome run;
    Director* director = nullptr;
    std::vector<Rigidbody*> all;
};

Outcome PlayDown(uint64_t seed, int steps) {
    Down d(seed);
    d.Play(steps);
    return d.run;
}

TEST(Determinism, TwoThousandStepsOfADownGiveTheSameBitsOnEveryRun) {
    const Outcome first = PlayDown(7, 2000);
    const Outcome second = PlayDown(7, 2000);
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.begins, second.begins);
    EXPECT_GT(first.begins, 200) << "the scene is meant to be contact-heavy";
    EXPECT_NE(PlayDown(8, 2000).hash, first.hash) << "the hash follows the scene";
}

// The bits of this down as the physics gives them now. Work the step skips or keeps from the
// last one must leave every bit as it was: a change here changes every match.
TEST(Determinism, ADownKeepsItsBits) {
    const Outcome run = PlayDown(7, 2000);
    EXPECT_EQ(run.hash, 0xb2bce63864b37c32ull) << std::hex << run.hash;
    EXPECT_EQ(run.begins, 874);
}

}  // namespace

namespace {

// The 200 steps beforehand let containers grow to their working size. The 500 counted ones are
// enough for every branch of the director, whose longest period is 70 steps.
TEST(Determinism, AStepAllocatesNothingOnceTheSceneIsBuilt) {
    Down d(3);
    d.Play(200);
    const int before = d.run.begins;
    gAllocations = 0;
    gCounting = true;
    for (int i = 0; i < 500; ++i) {
        // Called by hand, so that nothing else s.Steps may do falls within the count.
        d.director->OnStep();
        d.s.world.Step(0.02f);
    }
    // Switched off before the checks, which may allocate on their own account.
    gCounting = false;
    EXPECT_EQ(gAllocations, 0);
    EXPECT_GT(d.run.begins, before) << "contacts happened meanwhile";
}

}  // namespace
