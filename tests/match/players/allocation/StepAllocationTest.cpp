// The players' per-step code (movement management, turning, the nudges, sounds) allocates
// nothing, nor does a whole match's live play: counted by replacing the global allocator for
// this test program.
#include "../PlayersFixture.h"
#include "data/AssetManager.h"
#include "data/AudioPool.h"
#include "platform/audio/AudioClip.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "platform/core/Engine.h"
#include "scenes/HeadlessMatch.h"
#include "support/CountingAllocator.h"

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

// A whole computer-against-computer match with everything the game runs, after the same match
// has warmed the process (its block pool) and a few plays this one (its own lists): from then
// to the final whistle, live plays, the time between them and the half-time break, no step or
// frame allocates. A per-play cost would show as a few hundred, a per-step one as thousands.
TEST(WholeMatchSteps, AllocateNothingOnceWarm) {
    constexpr int kWarmPlays = 3;
    HeadlessMatchOptions o;
    o.quarters = 0;
    o.seed = 3;
    o.recordSounds = false;  // the sound log grows with the match by design
    ASSERT_TRUE(PlayHeadlessMatch(o).finished);
    HeadlessMatch match(o);
    ASSERT_TRUE(MatchManager::instance && MatchManager::instance->playManager);
    const PlayManager& play = *MatchManager::instance->playManager;
    plat::Engine& engine = match.engine();
    int snaps = 0;
    long countedSteps = 0, allocations = 0;
    for (bool more = true, was = false; more;) {
        const bool live = play.playActive;
        if (live && !was) ++snaps;
        was = live;
        const uint64_t steps = engine.time.stepCount();
        gAllocations = 0;
        gCounting = snaps > kWarmPlays;
        more = match.RunFrame();
        gCounting = false;
        if (snaps > kWarmPlays) {
            allocations += gAllocations.load();
            countedSteps += static_cast<long>(engine.time.stepCount() - steps);
        }
    }
    const HeadlessMatchResult r = match.Finish();
    ASSERT_TRUE(r.finished) << r.stopReason;
    EXPECT_GT(countedSteps, 10000);
    EXPECT_EQ(allocations, 0) << "over " << countedSteps << " steps";
}

}  // namespace
}  // namespace kestrune
