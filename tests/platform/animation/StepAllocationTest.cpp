// Per-step code of the 22 players allocates nothing: counted by replacing the global allocator
// for this test program.
#include "AnimationFixture.h"
#include "support/CountingAllocator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace kestrune;
using namespace kestrune::plat;
using test::Hash;
using AnimationTest = test::AnimationTest;

TEST_F(AnimationTest, TwentyTwoAnimatedPlayersStepWithoutAllocating) {
    auto controller = test::BuiltIn(t->files, "players.controller");
    ASSERT_TRUE(controller);
    std::vector<Animator*> players;
    for (int i = 0; i < 22; ++i) {
        Object* o = t->CreateObject("player");
        // Rows of six, 1.4 apart: player 21 stands in column 3 of row 3, at x = 4.2 and z = 4.2.
        o->localPosition = {static_cast<float>(i % 6) * 1.4f, 0.0f, static_cast<float>(i / 6) * 1.4f};
        auto* rec = o->AddComponent<test::EventRecorder>();
        // Reserved up front, so that recording an event does not grow the vectors during the
        // counted steps.
        rec->events.reserve(4096);
        rec->times.reserve(4096);
        o->AddComponent<CapsuleCollider>()->center = {0.0f, 1.0f, 0.0f};
        auto* rb = o->AddComponent<Rigidbody>();
        rb->constraints = Rigidbody::FreezePositionY | Rigidbody::FreezeRotation;
        Object* hand = t->CreateObject("RightHandFinger", o);
        auto* a = o->AddComponent<Animator>(controller);
        a->BindAttachment("RightHandFinger", hand);
        players.push_back(a);
    }
    t->RunFrames(5);  // lists grow to the scene's size
    gAllocations = 0;
    gCounting = true;
    for (int step = 0; step < 400; ++step) {
        for (size_t i = 0; i < players.size(); ++i) {
            Animator* a = players[i];
            // Each phase lasts 50 steps and the cycle 200, so 400 steps run it twice. The offset
            // of 17 spreads the players out: at step 0 player 0 is in phase 0, player 3 in phase 1
            // (51 / 50).
            const int phase = static_cast<int>((step + i * 17) / 50 % 4);
            a->SetFloat(Hash("Speed"), phase == 0 ? 0.0f : 5.5f, 0.1f, 0.02f);
            a->SetInteger(Hash("CatchType"), phase == 2 ? 6 : 0);
            // A phase 3 of 50 steps holds exactly one multiple of 50, so -1 is set for a single
            // step and goes back to 0 on the next.
            a->SetInteger(Hash("TackleType"), phase == 3 && step % 50 == 0 ? -1 : 0);
            a->SetBool(Hash("HasBall"), i == 5);
        }
        t->RunFrame();
    }
    // Counting ends before the checks, whose own allocations would otherwise be included.
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0) << "allocations in 400 steps of 22 players";
    size_t events = 0;
    for (Animator* a : players) events += a->GetComponent<test::EventRecorder>()->events.size();
    // Guards against a zero count that came from animators doing nothing.
    EXPECT_GT(events, 22u) << "the steps raised events too";
}

}  // namespace
