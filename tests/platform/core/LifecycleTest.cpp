/*
 * Drives an engine frame by frame and checks which callbacks its components and systems receive,
 * and in what order. Recorder components append text such as "a:start" to a list owned by the
 * fixture, reached through a global pointer that is set before each fixture test and cleared after
 * it. The tests then compare positions and counts in that list, often clearing it first to look at
 * one step alone. Scene loads and the final part of destruction need a RunFrame to take effect,
 * while activation changes report at once. The system tests at the end keep their own log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

std::vector<std::string>* gEvents = nullptr;

struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    // Does nothing while no list is set, so callbacks that arrive after TearDown are dropped.
    void Note(const char* what) {
        if (gEvents) gEvents->push_back(id + ":" + what);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Singleton : Component {
    // Shared by the whole process and not tied to one engine, so tests that fill it reset it
    // before they end.
    static inline Ref<Singleton> instance;
    void OnCreate() override {
        // The first component to be created wins. Once its object is gone the handle reads empty,
        // and the next one created can take its place.
        if (!instance) instance = this;
    }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { gEvents = &events; }
    void TearDown() override { gEvents = nullptr; }
    // Gives the list's size when the event is missing, which is later than any real position. An
    // ordering check therefore needs a separate check that the event took place.
    size_t IndexOf(const std::string& e) const {
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i] == e) return i;
        return events.size();
    }
    size_t Count(const std::string& e) const {
        size_t n = 0;
        for (auto& x : events) n += x == e;
        return n;
    }
    // Declared before the engine so that it is destroyed after it.
    std::vector<std::string> events;
    test::TestEngine t;
};

TEST_F(Lifecycle, EveryCreationOfALoadRunsBeforeAnyStart) {
    t->RegisterScene("Three", [](Engine& e) {
        for (const char* n : {"a", "b", "c"}) e.CreateObject(n)->AddComponent<Recorder>(n);
    });
    t->LoadScene("Three");
    EXPECT_TRUE(events.empty()) << "loads apply at the start of the next frame";
    t->RunFrame();
    // Taking the largest position means that one missing create yields the list's size and fails
    // the assertion below.
    size_t lastCreate = std::max({IndexOf("a:create"), IndexOf("b:create"), IndexOf("c:create")});
    size_t firstStart = std::min({IndexOf("a:start"), IndexOf("b:start"), IndexOf("c:start")});
    ASSERT_LT(lastCreate, events.size());
    ASSERT_LT(firstStart, events.size());
    EXPECT_LT(lastCreate, firstStart);
    EXPECT_LT(IndexOf("a:create"), IndexOf("b:create"));
    EXPECT_LT(IndexOf("b:create"), IndexOf("c:create"));
    EXPECT_EQ(t->activeSceneName(), "Three");
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstStepOrFrame) {
    t->CreateObject("a")->AddComponent<Recorder>("a");
    // Several frames, so that a start repeated on each frame would show up in the count.
    t->RunFrames(5);
    EXPECT_EQ(Count("a:start"), 1u);
    size_t start = IndexOf("a:start");
    EXPECT_LT(start, IndexOf("a:frame"));
    EXPECT_LT(start, IndexOf("a:step"));
}

TEST_F(Lifecycle, DeactivationDisablesDownTheTreeAndReactivationEnables) {
    Object* parent = t->CreateObject("p");
    parent->AddComponent<Recorder>("p");
    Object* child = t->CreateObject("c", parent);
    child->AddComponent<Recorder>("c");
    t->RunFrame();
    events.clear();
    parent->SetActive(false);
    // No frame is run in between: SetActive itself makes the calls, parent first.
    EXPECT_EQ(events, (std::vector<std::string>{"p:disable", "c:disable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays set; it is inactive just because its parent is. That is why
    // reactivating the parent is enough to enable it again.
    EXPECT_TRUE(child->activeSelf());
    events.clear();
    t->RunFrame();
    EXPECT_TRUE(events.empty()) << "inactive objects get no callbacks";
    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"p:enable", "c:enable"}));
}

TEST_F(Lifecycle, CreationWaitsForAnInactiveObjectToBeActivated) {
    Object* o = t->CreateObject("x");
    // Must come before the component is added, or the create callback would already have run.
    o->SetActive(false);
    o->AddComponent<Recorder>("x");
    t->RunFrame();
    EXPECT_TRUE(events.empty());
    o->SetActive(true);
    // The exact comparison also shows that start is not part of activation; it waits for a frame.
    EXPECT_EQ(events, (std::vector<std::string>{"x:create", "x:enable"}));
}

TEST_F(Lifecycle, DestroyedRefReadsEmptyAtOnceAndOnDestroyRunsAtTheEndOfTheFrame) {
    Object* o = t->CreateObject("victim");
    Ref<Recorder> r = o->AddComponent<Recorder>("v");
    Ref<Object> ro = o;
    Object* child = t->CreateObject("child", o);
    Ref<Object> rc = child;
    t->RunFrame();
    t->Destroy(o);
    // From here on the handles are the way to ask about these objects; they read empty although
    // the destroy callback is still to come.
    EXPECT_FALSE(r);
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rc) << "children go with their parent";
    EXPECT_EQ(Count("v:destroy"), 0u);
    EXPECT_EQ(t->Find("victim"), nullptr) << "a destroyed object is not found";
    t->RunFrame();
    EXPECT_EQ(Count("v:destroy"), 1u);
    EXPECT_EQ(Count("v:disable"), 1u);
    EXPECT_LT(IndexOf("v:disable"), IndexOf("v:destroy"));
    // The child is counted too, so zero means that both objects were removed.
    EXPECT_EQ(t->ObjectCount(), 0u);
}

TEST_F(Lifecycle, KeptObjectSurvivesASingleLoadAndSceneSingletonsReadEmpty) {
    t->RegisterScene("Match", [](Engine& e) { e.CreateObject("manager")->AddComponent<Singleton>(); });
    t->RegisterScene("Title", [](Engine& e) { e.CreateObject("title"); });
    Object* kept = t->CreateObject("registry");
    kept->KeepAcrossLoads();
    Ref<Object> keptRef = kept;
    t->LoadScene("Match");
    t->RunFrame();
    ASSERT_TRUE(Singleton::instance);
    t->LoadScene("Title");
    t->RunFrame();
    EXPECT_FALSE(Singleton::instance) << "a static handle to an unloaded scene's object";
    EXPECT_TRUE(keptRef);
    EXPECT_NE(t->Find("title"), nullptr);
    EXPECT_EQ(t->Find("manager"), nullptr);
    // The next match registers its own singleton again.
    t->LoadScene("Match");
    t->RunFrame();
    // Works because the handle was empty again when the new manager was created; a stale one would
    // have kept it from registering.
    EXPECT_TRUE(Singleton::instance);
    Singleton::instance.reset();
}

TEST_F(Lifecycle, AdditiveLoadKeepsTheActiveSceneAndUnloadRemovesOnlyItsObjects) {
    t->RegisterScene("Game", [](Engine& e) { e.CreateObject("field"); });
    t->RegisterScene("Night", [](Engine& e) { e.CreateObject("lights"); });
    t->LoadScene("Game");
    t->RunFrame();
    t->LoadScene("Night", LoadMode::Additive);
    t->RunFrame();
    EXPECT_EQ(t->activeSceneName(), "Game");
    EXPECT_NE(t->Find("lights"), nullptr);
    t->UnloadScene("Night");
    t->RunFrame();
    EXPECT_EQ(t->Find("lights"), nullptr);
    EXPECT_NE(t->Find("field"), nullptr);
}

TEST_F(Lifecycle, TemplateCreationCallbacksRunAfterTheWholeTemplateIsBuilt) {
    std::string seenName;
    struct Reader : Component {
        std::string* out;
        Object* sibling = nullptr;
        explicit Reader(std::string* o) : out(o) {}
        // Records what was wired at the moment of the call. Had the callback run inside
        // AddComponent, the sibling would still be null and the text would be "unwired".
        void OnCreate() override { *out = sibling ? sibling->name : "unwired"; }
    };
    Object* made = t->Instantiate([&](Engine& e, Object* parent) {
        Object* root = e.CreateObject("root", parent);
        auto* r = root->AddComponent<Reader>(&seenName);
        r->sibling = e.CreateObject("wired", root);
        return root;
    });
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(seenName, "wired");
    // A slash in the name walks from parent to child.
    EXPECT_NE(t->Find("root/wired"), nullptr);
}

TEST_F(Lifecycle, TagsAndComponentLookUp) {
    Object* a = t->CreateObject("a");
    a->tag = "Ball";
    a->AddComponent<Recorder>("a");
    Object* b = t->CreateObject("b", a);
    b->AddComponent<Singleton>();
    EXPECT_EQ(t->FindWithTag("Ball"), a);
    // The singleton sits on the child b, so the search through children finds it while the plain
    // lookup on a does not.
    EXPECT_NE(a->GetComponentInChildren<Singleton>(), nullptr);
    EXPECT_EQ(a->GetComponent<Singleton>(), nullptr);
    EXPECT_NE(b->GetComponentInParent<Recorder>(), nullptr);
    a->SetActive(false);
    EXPECT_EQ(t->FindWithTag("Ball"), nullptr);
    Singleton::instance.reset();
}

}  // namespace

namespace {

struct CountingSystem : kestrune::plat::System {
    int order;
    std::vector<std::string>* log;
    CountingSystem(int o, std::vector<std::string>* l) : order(o), log(l) {}
    int Order() const override { return order; }
    void LateFrame() override { log->push_back("late " + std::to_string(order)); }
};

struct AddingSystem : kestrune::plat::System {
    std::vector<std::string>* log;
    explicit AddingSystem(std::vector<std::string>* l) : log(l) {}
    int Order() const override { return 50; }
    void LateFrame() override {
        log->push_back("late 50");
        // Adds to the list of systems while the engine is running through it. The check keeps it
        // to one addition, however many frames follow.
        if (!engine_->GetSystem<CountingSystem>()) engine_->AddSystem<CountingSystem>(10, log);
    }
};

TEST(Systems, RunInOrderAndOneAddedWhileRunningJoinsFromTheNextFrame) {
    kestrune::test::TestEngine t;
    std::vector<std::string> log;
    t->AddSystem<AddingSystem>(&log);
    t->RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"late 50"}));
    ASSERT_NE(t->GetSystem<CountingSystem>(), nullptr) << "found at once";
    log.clear();
    t->RunFrame();
    // The added system has order 10 and so runs ahead of the one with order 50, although it was
    // added later.
    EXPECT_EQ(log, (std::vector<std::string>{"late 10", "late 50"}));
}

}  // namespace
