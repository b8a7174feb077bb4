// Controller texts from damaged or hostile files: refused with a line, or accepted within the
// bounds that keep a step's work bounded, and then playable.
#include <cstdlib>

#include "AnimationFixture.h"
#include "support/Mutate.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

// Mutates the text of the built-in players' controller over and over and parses each result. A
// refusal must name its source and stay short; an accepted controller must keep its clip lengths,
// event counts and state speeds within bounds. Some of the accepted ones then drive an Animator
// for a few frames, which shows that what passes the parser can also be played.
TEST(ControllerFuzz, MutatedControllersAreRefusedOrPlayable) {
    test::TestEngine t;
    t->SetClock(std::make_unique<VirtualClock>(0.02));
    const std::string path = ControllerLoader::ContentPath(t->files, "players.controller");
    const std::string original = t->files.Read(path).value_or("");
    ASSERT_FALSE(original.empty()) << path;
    // Fragments of the controller grammar, handed to the mutator so that changes can form new
    // statements and clauses as well as broken words.
    const std::vector<std::string> pieces = {" loop", " speed ", " event ", " exit ", " duration ", " when ",
                                             " and ", "state ", "clip ", "transition any ", "layer L\n",
                                             " velocity 1,1", " motion Speed 0:0,0", " curve "};
    Random rng(test::FuzzSeed(20261230));
    const int iterations = test::FuzzIterations(400);
    int accepted = 0;
    for (int i = 0; i < iterations; ++i) {
        const std::string text = test::Mutate(original, rng, pieces);
        auto r = ControllerLoader::Parse(text, "fuzz");
        if (!r.ok()) {
            ASSERT_EQ(r.error().rfind("fuzz", 0), 0u) << "names its source: " << r.error();
            ASSERT_LT(r.error().size(), 1000u);
            continue;
        }
        ++accepted;
        const AnimatorController& c = *r.value();
        for (const AnimationClip& clip : c.clips()) {
            // These bounds work together: a 0.02 s step at speed 10 passes a 0.02 s clip about ten
            // times, so with 64 events it raises some 640 at most.
            ASSERT_GE(clip.length, 0.02f) << clip.name;
            ASSERT_LE(clip.length, 600.0f) << clip.name;
            ASSERT_LE(clip.events.size(), 64u);
        }
        for (const AnimatorLayer& layer : c.layers())
            for (const AnimatorState& s : layer.states) {
                ASSERT_GE(s.speed, 0.0f);
                ASSERT_LE(s.speed, 10.0f);
            }
        // A few steps of the accepted controller at extreme parameter values.
        if (i % 8 == 0) {
            // With 400 iterations, i % 8 lets at most 50 mutations come this far, which keeps the
            // run short.
            Object* o = t->CreateObject("body");
            auto* a = o->AddComponent<Animator>(r.value());
            for (const AnimatorParameter& p : c.parameters()) {
                if (p.type == AnimatorParameterType::Float) a->SetFloat(p.id, 1e6f);
                if (p.type == AnimatorParameterType::Int) a->SetInteger(p.id, rng.Range(-3, 8));
                if (p.type == AnimatorParameterType::Bool) a->SetBool(p.id, true);
                if (p.type == AnimatorParameterType::Trigger) a->SetTrigger(p.id);
            }
            t->RunFrames(5);
            t->Destroy(o);
            t->RunFrame();
        }
    }
    // Guards the loop itself: if every text were refused, the checks on accepted controllers would
    // never run.
    EXPECT_GT(accepted, 0) << "light mutations should still be accepted";
}

}  // namespace
