// Per-frame callbacks reach exactly the components whose type overrides them, in creation order,
// however the override is declared; GetComponent answers stay right as components come and go;
// the log keeps a bounded tail in memory and its file catches up at the end of each frame.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;
using kestrune::test::TempDir;
using kestrune::test::TestEngine;

namespace {

std::vector<std::string>* gCalls = nullptr;

void Note(const Component* c, const char* what) {
    if (gCalls) gCalls->push_back(c->object()->name + ":" + what);
}

struct Stepper : Component {
    void OnStep() override { Note(this, "step"); }
};
// Inherits its override through an intermediate class.
struct DerivedStepper : Stepper {};
// Declares its overrides where the engine cannot name them.
class PrivateFramer : public Component {
    void OnFrame() override { Note(this, "frame"); }
    void OnLateFrame() override { Note(this, "late"); }
};
struct FinalLate final : Component {
    void OnLateFrame() final { Note(this, "late"); }
};
struct Quiet : Component {};

class Dispatch : public ::testing::Test {
protected:
    Dispatch() { t->SetClock(std::make_unique<VirtualClock>(0.02)); }
    void SetUp() override { gCalls = &calls; }
    void TearDown() override { gCalls = nullptr; }
    TestEngine t;
    std::vector<std::string> calls;
};

TEST_F(Dispatch, OverridesAreFoundHoweverDeclaredAndRunInCreationOrder) {
    t->CreateObject("a")->AddComponent<PrivateFramer>();
    t->CreateObject("b")->AddComponent<DerivedStepper>();
    t->CreateObject("c")->AddComponent<Quiet>();
    t->CreateObject("d")->AddComponent<FinalLate>();
    t->CreateObject("e")->AddComponent<Stepper>();
    t->RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"b:step", "e:step", "a:frame", "a:late", "d:late"}));
}

TEST_F(Dispatch, DisabledAndDestroyedComponentsLeaveTheListsAtOnce) {
    auto* first = t->CreateObject("first")->AddComponent<Stepper>();
    auto* second = t->CreateObject("second")->AddComponent<Stepper>();
    auto* third = t->CreateObject("third")->AddComponent<Stepper>();
    t->RunFrame();
    calls.clear();
    first->SetEnabled(false);
    t->Destroy(second);
    t->RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"third:step"}));
    calls.clear();
    first->SetEnabled(true);
    t->CreateObject("fourth")->AddComponent<Stepper>();
    t->RunFrame();
    // Re-enabled keeps its place by creation; the new one comes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:step", "third:step", "fourth:step"}));
    (void)third;
}

// Sleeps until woken: idle for the frame walk while it has nothing to do.
struct Sleeper : Component {
    Sleeper() { SetCallbackIdle(kFrameCallback, true); }
    void Wake() { SetCallbackIdle(kFrameCallback, false); }
    void OnFrame() override {
        Note(this, "frame");
        SetCallbackIdle(kFrameCallback, true);  // once per waking
    }
};
struct Framer : Component {
    void OnFrame() override { Note(this, "frame"); }
};
// On its first armed frame, does something to the components created after it.
struct Meddler : Component {
    std::function<void()> act;
    void OnFrame() override {
        Note(this, "frame");
        if (act) std::exchange(act, nullptr)();
    }
};

// What one component does in a frame walk to those after it shows in the same walk, as the
// engine has always had it: disabled ones are skipped, re-enabled started ones are called,
// never-started ones wait for their start, woken idle ones are called.
TEST_F(Dispatch, ChangesMadeDuringAWalkShowInThatWalk) {
    struct Case {
        const char* name;
        std::function<void(Meddler&, Framer&, Framer&, Sleeper&)> arm;  // before the frame
        std::function<void(Framer&, Framer&, Sleeper&)> act;             // during the walk
        std::vector<std::string> walk;                                   // that frame's calls
    };
    const Case cases[] = {
        {"disables a later one", nullptr, [](Framer& x, Framer&, Sleeper&) { x.SetEnabled(false); },
         {"m:frame", "y:frame"}},
        {"re-enables a later started one",
         [](Meddler&, Framer& x, Framer&, Sleeper&) { x.SetEnabled(false); },
         [](Framer& x, Framer&, Sleeper&) { x.SetEnabled(true); },
         {"m:frame", "x:frame", "y:frame"}},
        {"deactivates and reactivates a later object",
         nullptr, [](Framer& x, Framer& y, Sleeper&) {
             x.object()->SetActive(false);
             y.object()->SetActive(false);
             y.object()->SetActive(true);
         },
         {"m:frame", "y:frame"}},
        {"wakes a later idle one", nullptr, [](Framer&, Framer&, Sleeper& z) { z.Wake(); },
         {"m:frame", "x:frame", "y:frame", "z:frame"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine e;
        e->SetClock(std::make_unique<VirtualClock>(0.02));
        auto* m = e->CreateObject("m")->AddComponent<Meddler>();
        auto* x = e->CreateObject("x")->AddComponent<Framer>();
        auto* y = e->CreateObject("y")->AddComponent<Framer>();
        auto* z = e->CreateObject("z")->AddComponent<Sleeper>();
        e->RunFrame();  // all started; the sleeper stays idle
        EXPECT_EQ(calls, (std::vector<std::string>{"m:frame", "x:frame", "y:frame"}));
        if (c.arm) c.arm(*m, *x, *y, *z);
        if (c.arm) e->RunFrame();
        calls.clear();
        m->act = [&] { c.act(*x, *y, *z); };
        e->RunFrame();
        EXPECT_EQ(calls, c.walk);
        calls.clear();
        e->RunFrame();  // the next walk sees the same state, and the sleeper asleep again
        std::vector<std::string> next;
        for (const std::string& call : c.walk)
            if (call != "z:frame") next.push_back(call);
        EXPECT_EQ(calls, next);
        calls.clear();
    }
}

TEST_F(Dispatch, AComponentEnabledDuringAWalkWaitsForItsStart) {
    auto* m = t->CreateObject("m")->AddComponent<Meddler>();
    Object* late = t->CreateObject("late");
    late->SetActive(false);
    late->AddComponent<Framer>();
    t->RunFrame();
    calls.clear();
    m->act = [&] { late->SetActive(true); };
    t->RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"m:frame"}));
    calls.clear();
    t->RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"m:frame", "late:frame"}));
}

struct Marker : Component {};
struct OtherMarker : Component {};

TEST(ComponentLookup, AnswersFollowComponentsAddedAndDestroyed) {
    TestEngine t;
    Object* o = t->CreateObject("o");
    // Asked before they exist: remembered as absent, then found once added.
    EXPECT_EQ(o->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(o->GetComponent<OtherMarker>(), nullptr);
    auto* m = o->AddComponent<Marker>();
    EXPECT_EQ(o->GetComponent<Marker>(), m);
    EXPECT_EQ(o->GetComponent<Component>(), m);  // a base type finds the first component
    // More types than the object remembers: older answers fall out and are worked out again.
    auto* other = o->AddComponent<OtherMarker>();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(o->GetComponent<Marker>(), m);
        EXPECT_EQ(o->GetComponent<OtherMarker>(), other);
        EXPECT_EQ(o->GetComponent<Stepper>(), nullptr);
        EXPECT_EQ(o->GetComponent<Quiet>(), nullptr);
        EXPECT_EQ(o->GetComponent<FinalLate>(), nullptr);
    }
    // Destroyed reads as gone at once, before the end of the frame frees it.
    t->Destroy(m);
    EXPECT_EQ(o->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(o->GetComponent<Component>(), other);
    auto* again = o->AddComponent<Marker>();
    EXPECT_EQ(o->GetComponent<Marker>(), again);
    t->RunFrame();
    EXPECT_EQ(o->GetComponent<Marker>(), again);
    t->Destroy(o);
    EXPECT_EQ(o->GetComponent<Marker>(), nullptr);
}

TEST(DebugLog, MemoryKeepsTheLatestLinesAndTheFileCatchesUpEachFrame) {
    TempDir dir;
    EngineOptions o = TestEngine::MakeOptions(dir.path, 1, false);
    o.logToFile = true;
    Engine e(std::move(o));
    const size_t total = LogSink::kMaxLines * 2 + 7;
    for (size_t i = 0; i < total; ++i) e.log.Write("line " + std::to_string(i));
    const auto& lines = e.log.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), LogSink::kMaxLines);
    EXPECT_EQ(lines.back(), "line " + std::to_string(total - 1));
    EXPECT_EQ(e.log.droppedLines() + lines.size(), total);
    EXPECT_TRUE(e.log.Contains("line " + std::to_string(total - 2)));
    EXPECT_FALSE(e.log.Contains("line 0\n"));

    e.RunFrame();  // the frame's end writes the buffered lines out
    std::ifstream in(e.files.persistentDataPath() + "/kestrune.log");
    std::stringstream text;
    text << in.rdbuf();
    const std::string file = text.str();
    // The file keeps everything, the dropped lines included.
    EXPECT_NE(file.find("line 0\n"), std::string::npos);
    EXPECT_NE(file.find("line " + std::to_string(total - 1) + "\n"), std::string::npos);
}

}  // namespace
