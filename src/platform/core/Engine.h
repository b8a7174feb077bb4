#pragma once
// The engine: clock, objects, scenes, routines, random streams, settings, files, log and the
// systems (physics, input, UI, renderer) that take part in each frame. Everything runs on one
// thread. Frame order: clocks, scene loads, input, pending starts, physics steps, frame
// callbacks, routines, late callbacks and UI layout, render, end-of-frame routines, destroys.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Settings.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"

namespace kestrune::plat {

struct EngineOptions {
    bool headless = true;
    std::string dataDir;          // empty: the default data folder
    std::string appDir;           // empty: beside the executable
    bool persistentSettings = false;  // false: settings live in memory only
    bool logToStderr = true;
    bool logToFile = false;       // kestrune.log in the data folder
    bool keepLogLines = true;     // false where nothing reads the log's lines from memory
    uint64_t seed = 0;
    std::unique_ptr<Clock> clock;  // default: the virtual clock
};

enum class LoadMode { Single, Additive };

class Engine {
public:
    using SceneBuilder = std::function<void(Engine&)>;
    // Builds an object (and its children) at run time.
    using Template = std::function<Object*(Engine&, Object* parent)>;

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine constructed most recently and still alive.
    static Engine* Current();

    LogSink log;
    Files files;
    Settings settings;
    Time time;
    Scheduler scheduler{time};

    Random& Gameplay() { return gameplay_; }
    Random& Presentation() { return presentation_; }
    void Seed(uint64_t seed);
    bool headless() const { return headless_; }

    // Objects.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    Object* Instantiate(const Template& tmpl, Object* parent = nullptr);
    // Deferred to the end of the frame; handles read as empty at once.
    void Destroy(Object* object);
    void Destroy(Component* component);
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;
    // An active root object by name, or a path from it ("Canvas/panel/button").
    Object* Find(std::string_view path) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;
    std::vector<Object*> RootObjects() const;
    size_t ObjectCount() const { return objects_.size(); }

    // Creation callbacks of everything created between BeginBatch and the matching EndBatch run
    // together at the end, in creation order (scene loads and templates use this).
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
    // Applied at the start of the next frame.
    void LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    void UnloadScene(const std::string& name);
    const std::string& activeSceneName() const { return activeSceneName_; }
    // Makes a loaded scene the active one (objects created from now on join it); false while no
    // loaded scene has that name, as for one requested but not yet loaded.
    bool SetActiveScene(const std::string& name);
    std::vector<std::string> LoadedScenes() const;
    bool IsSceneLoaded(std::string_view name) const;
    // Counts the changes to the list of loaded scenes, so a system keeping something per scene
    // looks at the list only after it changed.
    uint64_t sceneListVersion() const { return sceneListVersion_; }

    // Frames.
    void RunFrame();
    void RunFrames(int count);
    void SetClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Systems.
    template <class T, class... Args>
    T* AddSystem(Args&&... args);
    template <class T>
    T* GetSystem() const;
    // The engine's system of type T, added on first use.
    template <class T>
    T& Use();

private:
    friend class Object;
    friend class Component;

    struct SceneRecord {
        std::string name;
        int handle;
    };

    void Register(Component* c);
    void QueueStart(Component* c);
    void ApplySceneLoads();
    void BuildScene(const std::string& name, LoadMode mode);
    void DestroyNow(Object* object);
    void MarkDestroyed(Object* object);
    void FinishDestroy(Object* object);
    void RunPendingStarts();
    void ProcessDestroys();
    void Compact();
    void CreateNow(Component* c);
    // A callback list: every component whose type overrides the callback, in creation order,
    // and the positions of those due to be called (live, started, not idle), worked out again
    // only after one of them changed.
    struct CallbackList {
        std::vector<Component*> all;
        std::vector<uint32_t> due;
        uint64_t generation = 1;
        uint64_t dueGeneration = 0;
    };
    // Something that decides whether c is due changed.
    void Changed(const Component* c);
    // Calls fn on the live, started components of a callback list; those added meanwhile wait.
    template <class F>
    void Dispatch(CallbackList& list, uint8_t callback, F&& fn);
    void InsertSystem(std::unique_ptr<plat::System> system);
    // Calls fn on every system in order; systems added meanwhile join from the next call.
    template <class F>
    void ForEachSystem(F&& fn);

    bool headless_;
    std::unique_ptr<Clock> clock_;
    Random gameplay_;
    Random presentation_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;  // creation order
    // The components whose type overrides each per-frame callback, in creation order.
    CallbackList steppers_;
    CallbackList framers_;
    CallbackList lateFramers_;
    std::vector<Component*> pendingCreate_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_;  // spare capacity for RunPendingStarts
    std::vector<Object*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<std::unique_ptr<System>> addedSystems_;  // added while the systems were running
    int systemsRunning_ = 0;
    mutable std::vector<void*> systemSlots_;  // found systems by SystemSlot<T>()
    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::pair<std::string, LoadMode>> loadRequests_;
    std::vector<std::string> unloadRequests_;
    std::vector<SceneRecord> scenes_;
    std::string activeSceneName_;
    int currentScene_ = 0;
    int nextSceneHandle_ = 1;
    uint64_t sceneListVersion_ = 0;
    int batchDepth_ = 0;
    double stepAccumulator_ = 0.0;
    bool quitRequested_ = false;
    bool needsCompact_ = false;
    Engine* previous_ = nullptr;
};

template <class F>
void Engine::Dispatch(CallbackList& list, uint8_t callback, F&& fn) {
    const auto due = [callback](const Component* c) {
        return c->live_ && c->started_ && !c->destroyed_ && !(c->idle_ & callback);
    };
    const size_t n = list.all.size();
    if (list.dueGeneration != list.generation) {
        list.due.clear();
        for (size_t i = 0; i < n; ++i)
            if (due(list.all[i])) list.due.push_back(static_cast<uint32_t>(i));
        list.dueGeneration = list.generation;
    }
    const uint64_t generation = list.generation;
    for (size_t k = 0; k < list.due.size(); ++k) {
        const size_t i = list.due[k];
        Component* c = list.all[i];
        if (due(c)) fn(c);
        if (list.generation != generation) {
            // A callback changed who is due: the rest of the walk looks at every component, as
            // the list stood when the walk began.
            for (size_t j = i + 1; j < n; ++j)
                if (Component* d = list.all[j]; due(d)) fn(d);
            return;
        }
    }
}

template <class T>
T* Engine::FindComponent(bool includeInactive) const {
    for (Component* c : components_)
        if (c && c->alive() && (includeInactive || c->object()->activeInHierarchy()))
            if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : components_)
        if (c && c->alive() && (includeInactive || c->object()->activeInHierarchy()))
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

template <class T, class... Args>
T* Engine::AddSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = s.get();
    raw->engine_ = this;
    InsertSystem(std::move(s));
    return raw;
}

namespace detail {
inline size_t NextSystemSlot() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}
// A small number of its own for each system type asked for, the same in every engine.
template <class T>
size_t SystemSlot() {
    static const size_t slot = NextSystemSlot();
    return slot;
}
}  // namespace detail

template <class T>
T* Engine::GetSystem() const {
    // Systems stay until the engine goes, so an answer once found holds.
    const size_t slot = detail::SystemSlot<T>();
    if (slot < systemSlots_.size() && systemSlots_[slot]) return static_cast<T*>(systemSlots_[slot]);
    T* found = nullptr;
    for (const auto& s : systems_)
        if (auto* t = dynamic_cast<T*>(s.get())) {
            found = t;
            break;
        }
    if (!found)
        for (const auto& s : addedSystems_)
            if (auto* t = dynamic_cast<T*>(s.get())) {
                found = t;
                break;
            }
    if (found) {
        if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1, nullptr);
        systemSlots_[slot] = static_cast<void*>(found);
    }
    return found;
}

template <class F>
void Engine::ForEachSystem(F&& fn) {
    ++systemsRunning_;
    for (auto& s : systems_) fn(*s);
    --systemsRunning_;
    if (systemsRunning_ == 0 && !addedSystems_.empty()) {
        std::vector<std::unique_ptr<plat::System>> added;
        added.swap(addedSystems_);
        for (auto& s : added) InsertSystem(std::move(s));
    }
}

template <class T>
T& Engine::Use() {
    if (T* s = GetSystem<T>()) return *s;
    return *AddSystem<T>();
}

}  // namespace kestrune::plat
