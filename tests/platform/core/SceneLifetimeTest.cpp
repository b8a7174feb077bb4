/*
 * Checks when objects, components and routines live and die as scenes load, unload and replace
 * each other. Components defined here count their callbacks by object name or write to a shared
 * log; the scene tests arrange objects in a fresh engine, request loads, run some frames and
 * compare the counts, the log and what Find still returns. LoadScene and Destroy take full effect
 * only as frames run, while references to a destroyed object read as empty at once, and several
 * cases turn on that gap. The counts go through file-wide pointers that must point at live maps or
 * be null.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

// Callback counts by object name, shared by every case of a test.
std::map<std::string, int>* gCreates = nullptr;
std::map<std::string, int>* gDestroys = nullptr;
std::map<std::string, int>* gFrames = nullptr;

// Counts its callbacks under the object's name, so objects with the same name share one count. A
// null pointer turns that counter off.
struct Counted : Component {
    void OnCreate() override {
        if (gCreates) ++(*gCreates)[object()->name];
    }
    void OnFrame() override {
        if (gFrames) ++(*gFrames)[object()->name];
    }
    void OnDestroy() override {
        if (gDestroys) ++(*gDestroys)[object()->name];
    }
};

// First wins; a later copy destroys its own object as soon as it is created.
struct FirstWins : Counted {
    // Static, so it lasts from one engine to the next; the fixture and the case loop empty it.
    static inline Ref<FirstWins> instance;
    void OnCreate() override {
        Counted::OnCreate();
        // An empty field is claimed, whether it was never set or its holder was destroyed. The
        // last branch leaves the holder alone if it meets itself.
        if (!instance)
            instance = this;
        else if (instance.get() != this)
            engine().Destroy(object());
    }
};

// Takes its own component away at creation.
struct DropsItself : Counted {
    void OnCreate() override {
        Counted::OnCreate();
        // The cast names the component, so only it is removed and the object lives on.
        engine().Destroy(static_cast<Component*>(this));
    }
};

// On its destruction takes another object with it (a kept one, say).
struct TakesAlong : Counted {
    Ref<Object> other;
    // Runs while the engine is already destroying, so it adds a destruction in the middle of the
    // others. The check covers a companion that has died first.
    void OnDestroy() override {
        Counted::OnDestroy();
        if (other) engine().Destroy(other.get());
    }
};

class SceneLifetime : public ::testing::Test {
protected:
    void SetUp() override {
        gCreates = &creates;
        gDestroys = &destroys;
        gFrames = &frames;
    }
    void TearDown() override {
        // The maps die with the fixture, so the pointers are cleared before a component in a later
        // test could write through them.
        gCreates = gDestroys = gFrames = nullptr;
        FirstWins::instance.reset();
    }
    std::map<std::string, int> creates, destroys, frames;
};

// Objects whose destruction is still pending when a later load in the same frame clears the
// world must be destroyed once, properly, and never touched after they are freed.
TEST_F(SceneLifetime, DestroysPendingDuringALoadFinishOnce) {
    struct Case {
        const char* what;
        std::function<void(Engine&)> setUp;  // registers scenes, requests loads
        const char* victim;
        bool objectGoes;  // else only its component does
    };
    const Case cases[] = {
        {"a copy that destroys itself in an additive load, then a single load",
         [](Engine& e) {
             // Holds the claim and survives the single load, so the copy that Night makes finds
             // the field taken and destroys its own object.
             e.CreateObject("first")->AddComponent<FirstWins>()->object()->KeepAcrossLoads();
             e.RegisterScene("Night", [](Engine& s) { s.CreateObject("copy")->AddComponent<FirstWins>(); });
             e.RegisterScene("Title", [](Engine& s) { s.CreateObject("menu"); });
             // Both loads are only requested here and carried out in the same frame, so Title
             // clears the world while the copy's destruction is still pending.
             e.LoadScene("Night", LoadMode::Additive);
             e.LoadScene("Title");
         },
         "copy", true},
        {"a component that drops itself in an additive load, then a single load",
         [](Engine& e) {
             e.RegisterScene("Night", [](Engine& s) {
                 Object* o = s.CreateObject("lamp");
                 o->AddComponent<DropsItself>();
                 // Kept, so that the single load spares the object; the one OnDestroy counted must
                 // come from the component's own removal.
                 o->KeepAcrossLoads();
             });
             e.RegisterScene("Title", [](Engine& s) { s.CreateObject("menu"); });
             e.LoadScene("Night", LoadMode::Additive);
             e.LoadScene("Title");
         },
         "lamp", false},
        {"a scene object that takes a kept one along when the scene goes",
         [](Engine& e) {
             Object* kept = e.CreateObject("user");
             kept->AddComponent<Counted>();
             kept->KeepAcrossLoads();
             // The load destroys manager, whose OnDestroy then destroys user, an object the load
             // itself would have spared.
             e.CreateObject("manager")->AddComponent<TakesAlong>()->other = kept;
             e.RegisterScene("Title", [](Engine& s) { s.CreateObject("menu"); });
             e.LoadScene("Title");
         },
         "user", true},
        {"a kept object destroyed between frames, then a single load",
         [](Engine& e) {
             Object* kept = e.CreateObject("splash");
             kept->AddComponent<Counted>();
             kept->KeepAcrossLoads();
             e.RunFrame();
             e.Destroy(kept);
             e.RegisterScene("Title", [](Engine& s) { s.CreateObject("menu"); });
             e.LoadScene("Title");
         },
         "splash", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        creates.clear();
        destroys.clear();
        FirstWins::instance.reset();
        test::TestEngine t;
        c.setUp(*t);
        t->RunFrames(3);
        EXPECT_EQ(destroys[c.victim], 1);
        EXPECT_EQ(t->Find(c.victim) == nullptr, c.objectGoes);
        EXPECT_NE(t->Find("menu"), nullptr);
    }
}

TEST_F(SceneLifetime, ComponentAddedToAnObjectThatDestroyedItselfNeverRuns) {
    test::TestEngine t;
    t->CreateObject("first")->AddComponent<FirstWins>();
    Object* copy = t->CreateObject("copy");
    copy->AddComponent<FirstWins>();
    // The copy is marked destroyed but its memory is kept until a frame runs, so the pointer can
    // still be used here and on the next line.
    ASSERT_TRUE(copy->destroyed());
    Ref<Counted> late = copy->AddComponent<Counted>();
    EXPECT_FALSE(late) << "a component of a destroyed object reads as empty";
    t->RunFrames(3);
    EXPECT_EQ(creates["copy"], 1) << "only the copy's own creation ran";
    EXPECT_EQ(frames["copy"], 0);
    EXPECT_EQ(t->ObjectCount(), 1u);
}

TEST_F(SceneLifetime, ReparentingDecidesWhatSurvivesASingleLoad) {
    struct Case {
        const char* what;
        // Builds the objects before the load; returns the one to watch.
        std::function<Object*(Engine&)> arrange;
        bool survives;
    };
    const Case cases[] = {
        {"a scene object moved under a kept root",
         [](Engine& e) {
             Object* kept = e.CreateObject("kept");
             kept->KeepAcrossLoads();
             Object* o = e.CreateObject("ball");
             // Being under a kept root is enough: ball never calls KeepAcrossLoads itself.
             o->SetParent(kept);
             return o;
         },
         true},
        {"a child of a kept root moved out to the top",
         [](Engine& e) {
             Object* kept = e.CreateObject("kept");
             kept->KeepAcrossLoads();
             Object* o = e.CreateObject("user", kept);
             // The child takes the kept state with it when it leaves, though only its former root
             // was marked.
             o->SetParent(nullptr);
             return o;
         },
         true},
        {"a kept root moved under a scene object",
         [](Engine& e) {
             Object* o = e.CreateObject("registry");
             o->KeepAcrossLoads();
             // Under a scene object the registry belongs to that scene and loses its kept state.
             o->SetParent(e.CreateObject("field"));
             return o;
         },
         false},
        {"a kept root moved under a scene object and back out",
         [](Engine& e) {
             Object* o = e.CreateObject("registry");
             o->KeepAcrossLoads();
             o->SetParent(e.CreateObject("field"));
             // The state was lost in the first move, and going back to the top does not bring it
             // back.
             o->SetParent(nullptr);
             return o;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestEngine t;
        t->RegisterScene("Title", [](Engine& s) { s.CreateObject("menu"); });
        Ref<Object> watched = c.arrange(*t);
        t->RunFrame();
        t->LoadScene("Title");
        t->RunFrame();
        EXPECT_EQ(static_cast<bool>(watched), c.survives);
        EXPECT_EQ(watched ? watched->keptAcrossLoads() : false, c.survives);
    }
}

TEST_F(SceneLifetime, ReparentingAroundADestroyedObjectLeavesNoLiveDanglers) {
    struct Case {
        const char* what;
        bool moveChildOut;  // else: move a live object under the dying one
    };
    for (Case c : {Case{"the dying parent's child moved to a live root", true},
                   Case{"a live object moved under the dying parent", false}}) {
        SCOPED_TRACE(c.what);
        destroys.clear();
        test::TestEngine t;
        Object* live = t->CreateObject("live");
        Object* parent = t->CreateObject("parent");
        Object* child = t->CreateObject("child", parent);
        child->AddComponent<Counted>();
        Object* stray = t->CreateObject("stray");
        stray->AddComponent<Counted>();
        t->RunFrame();
        // Marks parent and child destroyed at once, but both are freed only as the frames below
        // run. The move happens in between.
        t->Destroy(parent);
        // Taken before the move. Stray is still alive at this point and is lost by the move; child
        // was already lost with its parent, and moving it does not save it.
        Ref<Object> moved = c.moveChildOut ? child : stray;
        if (c.moveChildOut)
            child->SetParent(live);
        else
            stray->SetParent(parent);
        EXPECT_FALSE(moved) << "it goes with the destroyed parent";
        t->RunFrames(2);
        EXPECT_EQ(destroys[c.moveChildOut ? "child" : "stray"], 1);
        // A freed child left in this list would be followed by the Find below.
        EXPECT_TRUE(live->children().empty());
        EXPECT_EQ(t->ObjectCount(), c.moveChildOut ? 2u : 1u) << "live and, if not moved, stray";
        // Touching the survivors after the frees must be safe.
        EXPECT_EQ(live->Find("child"), nullptr);
        // No scene has this name; the point is that the engine gets through a frame with the
        // survivors after such a request.
        t->LoadScene("Nowhere");
        t->RunFrame();
    }
}

// Lighting: a routine started at creation waits to the end of the frame, then asks for its
// additively loaded scene to become active until it is.
struct Dresser : Component {
    std::vector<std::string>* log = nullptr;
    void OnCreate() override {
        engine().LoadScene("Night", LoadMode::Additive);
        StartRoutine(Activate());
    }
    Routine Activate() {
        // This wait comes before the first use of log, since the routine starts inside OnCreate
        // while log is still null.
        co_await EndOfFrame();
        log->push_back("end of frame " + std::to_string(engine().time.frameCount()));
        // SetActiveScene returns false until Night is loaded, so the routine asks again each
        // frame.
        while (!engine().SetActiveScene("Night")) {
            log->push_back("refused");
            co_await NextFrame();
        }
        log->push_back("active " + std::to_string(engine().time.frameCount()));
    }
};

TEST(Scenes, AnAdditiveSceneCanBeMadeActiveOnceItIsLoaded) {
    test::TestEngine t;
    std::vector<std::string> log;
    t->RegisterScene("Game", [&log](Engine& e) {
        e.CreateObject("setup")->AddComponent<Dresser>()->log = &log;
    });
    t->RegisterScene("Night", [](Engine& e) { e.CreateObject("lights"); });
    EXPECT_FALSE(t->SetActiveScene("Game")) << "not loaded yet";
    t->LoadScene("Game");
    t->RunFrames(3);
    // Frame 1 loads Game, whose Dresser requests Night. Night is not there at the end of that
    // frame, so the first try is refused; frame 2 loads it and the next try succeeds.
    EXPECT_EQ(log, (std::vector<std::string>{"end of frame 1", "refused", "active 2"}));
    EXPECT_EQ(t->activeSceneName(), "Night");
    Object* made = t->CreateObject("rain");
    EXPECT_EQ(made->scene(), t->Find("lights")->scene()) << "new objects join the active scene";
    t->UnloadScene("Night");
    t->RunFrame();
    EXPECT_EQ(t->activeSceneName(), "Game") << "the active scene went; the one left takes over";
    EXPECT_EQ(t->CreateObject("later")->scene(), t->Find("setup")->scene());
    t->LoadScene("Night", LoadMode::Additive);
    t->RunFrame();
    t->RegisterScene("Title Screen", [](Engine& e) { e.CreateObject("menu"); });
    t->LoadScene("Title Screen");
    t->RunFrame();
    EXPECT_EQ(t->LoadedScenes(), (std::vector<std::string>{"Title Screen"}));
    EXPECT_EQ(t->Find("lights"), nullptr);
}

// Routines and scene changes.
struct Sequencer : Component {
    std::vector<std::string>* log = nullptr;
    bool keep = false;
    // Starts here rather than at creation because the builder sets log and keep only after
    // AddComponent returns.
    void OnStart() override {
        if (keep) object()->KeepAcrossLoads();
        StartRoutine(Run());
    }
    Routine Run() {
        log->push_back("start");
        co_await WaitGame(0.5);
        // Only requests the load: the routine runs on to its next wait, and there it ends if its
        // object goes with the old scene.
        engine().LoadScene("Title Screen");
        log->push_back("requested");
        co_await WaitGame(1.0);
        log->push_back("after load");
        // The kept object removes itself, so splash is gone and the scheduler empty in both cases.
        engine().Destroy(object());
    }
};

TEST(RoutinesAndScenes, ARoutineThatLoadsASceneGoesOnOnlyIfItsObjectIsKept) {
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "scene object");
        test::TestEngine t;
        std::vector<std::string> log;
        t->RegisterScene("Splash", [&log, keep](Engine& e) {
            auto* s = e.CreateObject("splash")->AddComponent<Sequencer>();
            s->log = &log;
            s->keep = keep;
        });
        t->RegisterScene("Title Screen", [](Engine& e) { e.CreateObject("menu"); });
        t->LoadScene("Splash");
        t->RunFrames(120);
        std::vector<std::string> expected{"start", "requested"};
        if (keep) expected.push_back("after load");
        EXPECT_EQ(log, expected);
        EXPECT_NE(t->Find("menu"), nullptr);
        EXPECT_EQ(t->Find("splash"), nullptr);
        EXPECT_EQ(t->scheduler.Count(), 0u);
    }
}

struct Nested : Component {
    // A reference to the test's own vector, so the entries can be read after the component has
    // been destroyed.
    std::vector<std::string>& log;
    explicit Nested(std::vector<std::string>& l) : log(l) {}
    // The tag is taken by value so that the coroutine owns it across its waits.
    Routine Inner(std::string tag) {
        log.push_back(tag + " inner begin");
        co_await NextFrame();
        co_await NextFrame();
        log.push_back(tag + " inner end");
    }
    Routine StopsAllThenAwaits() {
        // This stops the calling routine too, but it runs on to its next wait. Inner therefore
        // still begins, while "outer resumed" is never logged.
        StopAllRoutines();
        co_await Inner("after stop");
        log.push_back("outer resumed");
    }
    Routine Outer() {
        co_await Inner("outer");
        log.push_back("outer resumed");
    }
    Routine Ticker() {
        for (;;) {
            // Waits before its first entry, so ending it in the same frame leaves the log empty.
            co_await NextFrame();
            log.push_back("tick");
        }
    }
};

TEST(RoutinesAndScenes, StoppingAndDestroyingAroundNestedRoutines) {
    struct Case {
        const char* what;
        std::function<void(Engine&, Nested&, Object& parent)> act;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Stopped at its next wait; what it awaits from then on runs alone to its end.
        {"stop all from inside a routine, then await another",
         [](Engine&, Nested& n, Object&) { n.StartRoutine(n.StopsAllThenAwaits()); },
         {"after stop inner begin", "after stop inner end"}},
        {"stopping the outer routine stops the one it awaits",
         [](Engine& e, Nested& n, Object&) {
             RoutineHandle h = n.StartRoutine(n.Outer());
             // Leaves Inner at its second wait; stopping the outer routine through h must keep
             // "inner end" from appearing.
             e.RunFrame();
             n.StopRoutine(h);
         },
         {"outer inner begin"}},
        {"destroying the parent object ends a child's routines",
         [](Engine& e, Nested& n, Object& parent) {
             n.StartRoutine(n.Outer());
             e.Destroy(&parent);
         },
         {"outer inner begin"}},
        {"deactivating the parent ends a child's routine for good",
         [](Engine&, Nested& n, Object& parent) {
             n.StartRoutine(n.Ticker());
             parent.SetActive(false);
             parent.SetActive(true);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestEngine t;
        Object* parent = t->CreateObject("parent");
        std::vector<std::string> seen;
        Nested* n = t->CreateObject("child", parent)->AddComponent<Nested>(seen);
        c.act(*t, *n, *parent);
        t->RunFrames(5);
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(t->scheduler.Count(), 0u);
    }
}

}  // namespace

namespace {

struct Timer : Component {
    // Stays 0 if the wait never ends, which no case accepts, as each expects at least one frame.
    uint64_t resumedAt = 0;
    Routine Game(double s) {
        co_await WaitGame(s);
        resumedAt = engine().time.frameCount();
    }
    Routine Real(double s) {
        co_await WaitRealSeconds(s);
        resumedAt = engine().time.frameCount();
    }
};

// A wait ends on the first frame whose clock has reached its end, not one frame later because
// sixtieths of a second do not add up exactly in binary.
TEST(WaitLengths, EndOnTheFrameTheWaitIsReached) {
    struct Case {
        bool real;
        double seconds;
        int framesBefore;
        uint64_t frames;  // at 1/60 s per frame
    };
    // The count is seconds times 60: 0.2 s gives 12. Starting after 7, 13 or 41 frames begins the
    // wait at other clock values, where rounding differs. A wait of 0 s still takes one frame.
    const Case cases[] = {
        {false, 0.5, 0, 30}, {false, 1.5, 0, 90}, {false, 0.5, 7, 30}, {false, 2.5, 13, 150},
        {true, 0.2, 0, 12},  {true, 0.2, 7, 12},  {true, 1.0, 41, 60}, {false, 0.0, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.real ? "real " : "game ") + std::to_string(c.seconds) + " after " +
                     std::to_string(c.framesBefore));
        test::TestEngine t;
        Timer* timer = t->CreateObject("timer")->AddComponent<Timer>();
        t->RunFrames(c.framesBefore);
        // With the game clock stopped, only the real clock can end the wait.
        if (c.real) t->time.timeScale = 0.0f;
        timer->StartRoutine(c.real ? timer->Real(c.seconds) : timer->Game(c.seconds));
        const uint64_t start = t->time.frameCount();
        // Two spare frames let a late wait record its frame, so the failure shows how late it was.
        t->RunFrames(static_cast<int>(c.frames) + 2);
        EXPECT_EQ(timer->resumedAt - start, c.frames);
    }
}

}  // namespace

namespace {

// Noted uses it without a check, so it must be set before any Noted is created.
std::vector<std::string>* gOrder = nullptr;

struct Noted : Component {
    void OnCreate() override { gOrder->push_back(object()->name + " create"); }
    void OnStart() override { gOrder->push_back(object()->name + " start"); }
};

// Creates helpers from its own creation callback, as managers do during a load.
struct Spawner : Noted {
    void OnCreate() override {
        Noted::OnCreate();
        engine().CreateObject("helper")->AddComponent<Noted>();
        Object* kept = engine().CreateObject("registry");
        kept->KeepAcrossLoads();
        kept->AddComponent<Noted>();
    }
};

TEST(Scenes, ObjectsMadeInACreationCallbackJoinTheLoad) {
    test::TestEngine t;
    std::vector<std::string> order;
    gOrder = &order;
    t->RegisterScene("Game", [](Engine& e) {
        e.CreateObject("manager")->AddComponent<Spawner>();
        e.CreateObject("ball")->AddComponent<Noted>();
    });
    t->RegisterScene("Title Screen", [](Engine& e) { e.CreateObject("menu"); });
    t->LoadScene("Game");
    t->RunFrame();
    // Helpers are made, and enabled, inside the manager's creation; every creation of the load
    // still comes before any start.
    ASSERT_EQ(order.size(), 8u);
    // Four objects, with one creation and one start each, make the eight entries; the creations
    // come first.
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
              (std::vector<std::string>{"manager create", "helper create", "registry create",
                                        "ball create"}));
    for (size_t i = 4; i < order.size(); ++i)
        EXPECT_NE(order[i].find(" start"), std::string::npos) << order[i];
    t->LoadScene("Title Screen");
    t->RunFrame();
    EXPECT_EQ(t->Find("helper"), nullptr) << "made during the load, it belongs to the scene";
    EXPECT_NE(t->Find("registry"), nullptr);
    gOrder = nullptr;
}

}  // namespace
