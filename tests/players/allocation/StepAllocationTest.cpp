// The players' per-step code (movement management, turning, the nudges, sounds) allocates
// nothing: counted by replacing the global allocator for this test program.
#include <atomic>
#include <cstdlib>
#include <new>

#include "../PlayersFixture.h"
#include "data/AssetManager.h"
#include "data/AudioPool.h"
#include "platform/audio/AudioClip.h"

// Optimised g++ 12 sees the replaced operator delete's free() paired with the standard new
// expression and warns, though every new in this program is the malloc-backed one below.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

namespace {
void* Allocate(std::size_t n) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* AllocateAligned(std::size_t n, std::align_val_t a) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t al = static_cast<std::size_t>(a);
    return std::aligned_alloc(al, (n + al - 1) / al * al);
}
}  // namespace

// Every form, so that whatever allocates is counted and freed by the same allocator.
void* operator new(std::size_t n) {
    if (void* p = Allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = Allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) {
    if (void* p = AllocateAligned(n, a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
    if (void* p = AllocateAligned(n, a)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace kestrune {
namespace {

TEST(PlayersStep, AllocatesNothing) {
    test::PlayersScene s;
    s.CreateTeams(0, 1);
    AudioPool* pool = AssetManager::instance->GetAudioPool();
    pool->runWithBall = {plat::AudioClip::OfLength("run", 0.05, 22050)};
    pool->tackle = {plat::AudioClip::OfLength("hit", 0.05, 22050), plat::AudioClip::OfLength("hit2", 0.05, 22050)};
    // Starting a clip is the sound back end's business (it may set up its channel); the players'
    // side of the sounds runs, the back end is not asked.
    s.match->soundOn = false;
    s.match->ballOn = 20.0f;
    s.SetUpPlay(s.plays->ifo_RBLead, s.plays->fourThree_baseMan, true, false);
    s.Snap();
    s.players->ballHolderScript = &s.User(1);
    s.play->handOffTarget = &s.User(1);
    std::vector<PlayerAI*> all;
    for (int i = 0; i < PlayersManager::kSlots; ++i) all.insert(all.end(), {&s.User(i), &s.Comp(i)});
    for (int frame = 0; frame < 150; ++frame) {
        gCounting = true;
        for (size_t k = 0; k < all.size(); ++k) {
            PlayerAI& p = *all[k];
            p.velocity = (frame / 20 + static_cast<int>(k)) % 3 ? 1.0f : 0.0f;
            p.target = {static_cast<float>(k % 5) - 2.0f, 0.0f, 20.0f + static_cast<float>(frame % 7)};
            p.anim->SetInteger(test::Hash("RunnerAction"), (frame / 10 + static_cast<int>(k)) % 10);
            p.anim->SetInteger(test::Hash("TackleType"), k == 3 && frame % 30 < 5 ? -1 : 0);
            p.MovementManagement();
            p.OnStep();
            if (frame % 25 == 0) p.PlaySound(static_cast<int>(k) % 4);
        }
        gCounting = false;
        s.t->RunFrame();
    }
    EXPECT_EQ(gAllocations.load(), 0);
}

}  // namespace
}  // namespace kestrune
