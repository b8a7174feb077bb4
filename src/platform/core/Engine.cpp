/*
 * Runs the frame loop and takes components from creation through enabling, start and per-frame
 * callbacks to destruction. Scene requests, starts and destroys are queued when asked for and
 * drained at a set point of RunFrame, so callbacks can ask for them freely. Flags on a component
 * record how far it has come; a change to one that decides whether it is called must go with
 * Changed, or Dispatch works from a stale list. Destruction has stages: destroyed_ hides a thing
 * at once, finished_ says its last callbacks have run, and only then does Compact free it.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace kestrune::plat {

namespace {
// Each thread has its own value, so an engine built on one thread is not Current() on another.
thread_local Engine* gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

Engine::Engine(EngineOptions options)
    : headless_(options.headless),
      clock_(options.clock ? std::move(options.clock) : std::make_unique<VirtualClock>()) {
    // With engine A built before B, Current() gives B, then A again once B has been destroyed.
    previous_ = gCurrent;
    gCurrent = this;
    // The folders come first because the log file and the settings below take their paths from
    // files.
    files.Configure(options.dataDir, options.appDir);
    log.toStderr = options.logToStderr;
    log.keepLines = options.keepLogLines;
    if (options.logToFile && files.CreateDirectory(files.persistentDataPath()))
        log.OpenFile(files.persistentDataPath() + "/kestrune.log");
    if (options.persistentSettings)
        settings.Open(files, files.persistentDataPath() + "/settings.txt");
    Seed(options.seed);
    // The unnamed start-up scene has handle 0, the initial currentScene_, so objects created
    // before any load belong to a listed scene. Loaded scenes count from 1.
    scenes_.push_back({"", 0});
    components_.reserve(1024);
    systemSlots_.reserve(64);  // a system first asked for mid-match finds its room
    for (auto* list : {&steppers_, &framers_, &lateFramers_}) {
        list->all.reserve(256);
        list->due.reserve(256);
    }
    objects_.reserve(1024);
    // A screen shown for the first time starts many at once. The queue and the batch trade
    // their buffers on every run, so both need the room: with only the queue's, the queue is
    // left with the batch's empty one and grows again in play (the half-time statistics).
    pendingStart_.reserve(1024);
    startBatch_.reserve(1024);
}

Engine::~Engine() {
    // Objects go while the systems still exist, since their last callbacks may use them.
    // ProcessDestroys then handles whatever those callbacks queued.
    for (Object* root : RootObjects()) DestroyNow(root);
    ProcessDestroys();
    Compact();
    objects_.clear();
    // The slots hold raw pointers to the systems, so they are emptied before the systems are
    // freed.
    systemSlots_.clear();
    addedSystems_.clear();
    systems_.clear();
    if (gCurrent == this) gCurrent = previous_;
}

void Engine::Seed(uint64_t seed) {
    // The two streams are separate, so drawing from one does not shift the other. Seeding again
    // restarts both.
    gameplay_ = Random(seed, 0x4b65737472756e65ULL);
    presentation_ = Random(seed, 0x50726573656e7421ULL);
}

Object* Engine::CreateObject(std::string name, Object* parent) {
    // The engine owns the object and the caller gets a plain pointer. It stays valid when the
    // vector grows, as only the owning pointers move.
    objects_.push_back(std::unique_ptr<Object>(new Object(*this, std::move(name))));
    Object* o = objects_.back().get();
    o->scene_ = currentScene_;
    if (parent) o->SetParent(parent, false);
    return o;
}

Object* Engine::Instantiate(const Template& tmpl, Object* parent) {
    // Inside a scene build the depth goes from 1 to 2 and back to 1, so the callbacks wait for the
    // scene's own EndBatch.
    BeginBatch();
    Object* o = tmpl(*this, parent);
    EndBatch();
    return o;
}

void Engine::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    // The queue is swapped out before the walk because OnCreate may add to it, which could
    // invalidate the iterators. Further rounds take what was added.
    while (!pendingCreate_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingCreate_);
        // A component on an inactive object leaves the queue uncreated.
        for (Component* c : batch)
            if (!c->destroyed_ && !c->created_ && c->object_->activeInHierarchy()) CreateNow(c);
    }
}

void Engine::CreateNow(Component* c) {
    // Set before the callback, so that a batch ending inside OnCreate cannot create the component
    // a second time.
    c->created_ = true;
    c->OnCreate();
    // Everything is checked again because OnCreate may have destroyed, disabled or already enabled
    // the component, or deactivated its object.
    if (!c->destroyed_ && c->enabled_ && !c->live_ && c->object_->activeInHierarchy()) {
        c->live_ = true;
        Changed(c);
        c->OnEnable();
        QueueStart(c);
    }
}

void Engine::InsertSystem(std::unique_ptr<plat::System> system) {
    // ForEachSystem is walking systems_, and an insertion could move its elements. The new system
    // is parked until the outermost walk ends.
    if (systemsRunning_ > 0) {
        addedSystems_.push_back(std::move(system));
        return;
    }
    // Equal orders keep the order of arrival: into 10, 20, 20 a new 20 goes last and a new 15 goes
    // second.
    auto at = systems_.begin();
    while (at != systems_.end() && (*at)->Order() <= system->Order()) ++at;
    systems_.insert(at, std::move(system));
}

void Engine::Register(Component* c) {
    // No call to Changed is needed here: a component is due only once live and started, and those
    // steps report themselves. Appending also leaves the positions in the due lists valid.
    components_.push_back(c);
    if (c->callbacks_ & Component::kStepCallback) steppers_.all.push_back(c);
    if (c->callbacks_ & Component::kFrameCallback) framers_.all.push_back(c);
    if (c->callbacks_ & Component::kLateFrameCallback) lateFramers_.all.push_back(c);
}

void Engine::QueueStart(Component* c) {
    // A component enabled twice before its first start is still queued once.
    if (c->started_ || c->pendingStart_) return;
    c->pendingStart_ = true;
    pendingStart_.push_back(c);
}

void Engine::RunPendingStarts() {
    // Repeats until nothing is queued, so a component enabled by another's OnStart starts in the
    // same frame.
    while (!pendingStart_.empty()) {
        // The batch hands its capacity back, so starts in play (a player shown again) allocate
        // nothing once the lists have grown.
        std::vector<Component*> batch;
        // With spare buffer S and queue buffer Q, the batch takes S, then trades it for Q and its
        // entries. The queue goes on filling S, and Q becomes the spare at the end.
        batch.swap(startBatch_);
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            // Cleared before the checks, so a component skipped for not being live can be queued
            // again later.
            c->pendingStart_ = false;
            if (c->destroyed_ || c->started_ || !c->live_) continue;
            c->started_ = true;
            Changed(c);
            c->OnStart();
        }
        batch.clear();
        if (startBatch_.capacity() < batch.capacity()) startBatch_.swap(batch);
    }
}

void Engine::MarkDestroyed(Object* o) {
    // A marked object has had its whole subtree marked already, so the recursion can stop here.
    if (o->destroyed_) return;
    o->destroyed_ = true;
    o->MarkDead();
    o->ForgetLookups();
    for (auto& c : o->components_) {
        c->destroyed_ = true;
        Changed(c.get());
        c->MarkDead();
    }
    for (Object* ch : o->children_) MarkDestroyed(ch);
}

void Engine::Destroy(Object* object) {
    if (!object || object->destroyed_) return;
    MarkDestroyed(object);
    // Only the top object is queued; FinishDestroy collects its descendants itself.
    pendingDestroy_.push_back(object);
}

void Engine::Destroy(Component* c) {
    if (!c || c->destroyed_) return;
    c->destroyed_ = true;
    Changed(c);
    c->MarkDead();
    c->object_->ForgetLookups();
    pendingComponentDestroy_.push_back(c);
}

void Engine::FinishDestroy(Object* o) {
    // A child destroyed on its own may already have finished as part of its parent's subtree. Its
    // separate queue entry then ends here, and the callbacks run once.
    if (o->finished_) return;
    // Disable down the tree, then destroy.
    std::vector<Object*> subtree{o};
    // The list grows while it is walked, hence the index. Parents come before their children.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Object* ch : subtree[i]->children_) subtree.push_back(ch);
    // Indexed and measured afresh each turn, because a callback may add components to the object.
    for (Object* x : subtree)
        for (size_t i = 0; i < x->components_.size(); ++i) {
            Component* c = x->components_[i].get();
            scheduler.StopOwnedBy(c);
            // Only a live component gets OnDisable, and the flag drops first so that it cannot be
            // called twice.
            if (c->live_) {
                c->live_ = false;
                Changed(c);
                c->OnDisable();
            }
        }
    // A second pass, so every OnDestroy runs after the whole subtree has been disabled. Components
    // that never had OnCreate are left out.
    for (Object* x : subtree)
        for (size_t i = 0; i < x->components_.size(); ++i) {
            Component* c = x->components_[i].get();
            if (c->created_) c->OnDestroy();
        }
    // Set after all the callbacks: Compact frees what is finished, and one triggered from a
    // callback must not free this subtree.
    for (Object* x : subtree) {
        x->finished_ = true;
        for (auto& c : x->components_) c->finished_ = true;
    }
    // Only the top object is unlinked, so that a surviving parent keeps no pointer to freed
    // memory. Links within the subtree go with it.
    if (o->parent_) {
        auto& sib = o->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
        o->parent_ = nullptr;
    }
    needsCompact_ = true;
}

void Engine::DestroyNow(Object* o) {
    if (!o) return;
    if (!o->destroyed_) MarkDestroyed(o);
    // The entry is dropped because the work is done now. The memory stays until Compact, so
    // pointers in a caller's list of roots remain readable.
    auto it = std::find(pendingDestroy_.begin(), pendingDestroy_.end(), o);
    if (it != pendingDestroy_.end()) pendingDestroy_.erase(it);
    FinishDestroy(o);
}

void Engine::ProcessDestroys() {
    // OnDisable and OnDestroy may destroy more, so this goes on until both queues are empty.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        std::vector<Object*> objs;
        objs.swap(pendingDestroy_);
        for (Object* o : objs) FinishDestroy(o);
        std::vector<Component*> comps;
        comps.swap(pendingComponentDestroy_);
        for (Component* c : comps) {
            if (c->finished_ || c->object_->destroyed_) continue;  // went with its object
            scheduler.StopOwnedBy(c);
            if (c->live_) {
                c->live_ = false;
                Changed(c);
                c->OnDisable();
            }
            if (c->created_) c->OnDestroy();
            c->finished_ = true;
            needsCompact_ = true;
        }
    }
    if (needsCompact_) Compact();
}

// Raising generation makes the next Dispatch rebuild its due list, and makes one already under way
// check each remaining component.
void Engine::Changed(const Component* c) {
    if (c->callbacks_ & Component::kStepCallback) ++steppers_.generation;
    if (c->callbacks_ & Component::kFrameCallback) ++framers_.generation;
    if (c->callbacks_ & Component::kLateFrameCallback) ++lateFramers_.generation;
}

void Engine::Compact() {
    needsCompact_ = false;
    // The due lists hold positions in all, and the erasures below shift those positions.
    for (auto* list : {&steppers_, &framers_, &lateFramers_}) ++list->generation;
    // Only what has finished is freed: a scene load compacts mid-frame, while objects and
    // components destroyed earlier (in a creation callback, say) still wait for the frame's end.
    auto finishedObject = [](const Object* o) { return o->finished_; };
    auto finishedComponent = [](const Component* c) { return c->finished_; };
    // Lists of raw pointers are purged before the owners are freed, since these tests read through
    // the pointers.
    pendingDestroy_.erase(
        std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(), finishedObject),
        pendingDestroy_.end());
    pendingComponentDestroy_.erase(std::remove_if(pendingComponentDestroy_.begin(),
                                                  pendingComponentDestroy_.end(), finishedComponent),
                                   pendingComponentDestroy_.end());
    auto destroyedComponent = [](const Component* c) { return c->destroyed_; };
    components_.erase(std::remove_if(components_.begin(), components_.end(), destroyedComponent),
                      components_.end());
    for (auto* list : {&steppers_.all, &framers_.all, &lateFramers_.all})
        list->erase(std::remove_if(list->begin(), list->end(), destroyedComponent), list->end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [](Component* c) { return c->destroyed_; }),
                        pendingStart_.end());
    for (auto& o : objects_) {
        // A destroyed object keeps its components until it is freed itself, because FinishDestroy
        // may still have to call them.
        if (o->destroyed_) continue;
        auto& cs = o->components_;
        cs.erase(std::remove_if(cs.begin(), cs.end(),
                                [](const std::unique_ptr<Component>& c) { return c->finished_; }),
                 cs.end());
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<Object>& o) { return o->finished_; }),
                   objects_.end());
}

Object* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<Object*> Engine::FindObjectsWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

std::vector<Object*> Engine::RootObjects() const {
    std::vector<Object*> out;
    // A copy, so callers can destroy roots while walking it.
    for (const auto& o : objects_)
        if (!o->destroyed_ && !o->parent_) out.push_back(o.get());
    return out;
}

Object* Engine::Find(std::string_view path) const {
    // "Canvas/panel/button" splits at 6 into "Canvas" and "panel/button". Without a slash, substr
    // takes the whole path as the root's name.
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->destroyed_ || o->parent_ || o->name != rootName || !o->activeInHierarchy()) continue;
        if (slash == std::string_view::npos) return o.get();
        // Several roots may share a name, so a miss below one moves on to the next.
        if (Object* f = o->Find(path.substr(slash + 1))) return f;
    }
    return nullptr;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

void Engine::LoadScene(const std::string& name, LoadMode mode) { loadRequests_.emplace_back(name, mode); }

void Engine::UnloadScene(const std::string& name) { unloadRequests_.push_back(name); }

bool Engine::SetActiveScene(const std::string& name) {
    for (const auto& s : scenes_)
        if (!s.name.empty() && s.name == name) {
            activeSceneName_ = name;
            currentScene_ = s.handle;
            return true;
        }
    return false;
}

std::vector<std::string> Engine::LoadedScenes() const {
    std::vector<std::string> out;
    for (const auto& s : scenes_)
        if (!s.name.empty()) out.push_back(s.name);
    return out;
}

bool Engine::IsSceneLoaded(std::string_view name) const {
    for (const auto& s : scenes_)
        if (!s.name.empty() && s.name == name) return true;
    return false;
}

void Engine::ApplySceneLoads() {
    // Unloads run before loads, whatever order they were asked for in. Swapping the lists out
    // leaves requests made by callbacks here for the next frame.
    std::vector<std::string> unloads;
    unloads.swap(unloadRequests_);
    for (const auto& name : unloads) {
        auto it = std::find_if(scenes_.begin(), scenes_.end(),
                               [&](const SceneRecord& r) { return r.name == name; });
        if (it == scenes_.end()) continue;
        int handle = it->handle;
        // Handles tell apart two loads of the same scene: only the first one's roots go. Kept
        // roots stay.
        for (Object* root : RootObjects())
            if (root->scene_ == handle && !root->kept_) DestroyNow(root);
        scenes_.erase(it);
        ++sceneListVersion_;
        if (currentScene_ == handle) {
            // The active scene went: another loaded one takes over, or the unnamed start-up one.
            auto next = std::find_if(scenes_.begin(), scenes_.end(),
                                     [](const SceneRecord& r) { return !r.name.empty(); });
            activeSceneName_ = next != scenes_.end() ? next->name : std::string();
            currentScene_ = next != scenes_.end() ? next->handle : 0;
        }
    }
    std::vector<std::pair<std::string, LoadMode>> loads;
    loads.swap(loadRequests_);
    for (const auto& [name, mode] : loads) BuildScene(name, mode);
    if (needsCompact_) Compact();
}

void Engine::BuildScene(const std::string& name, LoadMode mode) {
    auto it = builders_.find(name);
    // Checked before anything is torn down, so an unknown name leaves the current scenes as they
    // are.
    if (it == builders_.end()) {
        Log("Scene not found: " + name);
        return;
    }
    if (mode == LoadMode::Single) {
        for (Object* root : RootObjects())
            if (!root->kept_) DestroyNow(root);
        scenes_.clear();
        Compact();
    }
    int handle = nextSceneHandle_++;
    scenes_.push_back({name, handle});
    ++sceneListVersion_;
    int activeHandle = currentScene_;
    if (mode == LoadMode::Single || activeSceneName_.empty()) {
        activeSceneName_ = name;
        activeHandle = handle;
    }
    // Objects join the scene being built, even when it is additive. With scene 1 active and 2
    // loading, this is 2 through the builder and creation callbacks, then 1 again.
    currentScene_ = handle;
    BeginBatch();
    // Copy: a builder may register scenes.
    SceneBuilder builder = it->second;
    builder(*this);
    EndBatch();
    currentScene_ = activeHandle;
}

void Engine::RunFrame() {
    const double real = clock_->NextFrameDelta();
    time.unscaledDeltaTime_ = static_cast<float>(real);
    time.realTime_ += real;
    // The limit applies before the scale: a 0.5 s stall with a maximum of 0.1 and timeScale 2
    // advances game time by 0.2. The unscaled times above keep the full delta.
    const double scaled = std::min<double>(real, time.maximumDeltaTime) * time.timeScale;
    time.deltaTime_ = static_cast<float>(scaled);
    time.time_ += scaled;
    ++time.frameCount_;

    // Loading before the starts lets a new scene's components start and be stepped in this same
    // frame.
    ApplySceneLoads();
    ForEachSystem([](plat::System& s) { s.PollInput(); });
    RunPendingStarts();

    // Physics steps.
    stepAccumulator_ += scaled;
    const double fixed = time.fixedDeltaTime;
    // The most steps a frame of maximum length needs: 0.1 s at 0.02 gives 5, or 10 at timeScale 2.
    // Slow motion does not lower it.
    const int cap = std::max(1, static_cast<int>(std::lround(
                                    time.maximumDeltaTime * std::max(1.0f, time.timeScale) / fixed)));
    int steps = 0;
    // With 0.05 gathered and steps of 0.02, two run and 0.01 carries over. The small tolerance
    // keeps rounding from delaying a step that is due.
    while (fixed > 0.0 && stepAccumulator_ + 1e-9 >= fixed && steps < cap) {
        stepAccumulator_ -= fixed;
        time.inStep_ = true;
        ++time.stepCount_;
        // Components go before the systems, so what OnStep sets is in place for the systems' part
        // of the same step.
        Dispatch(steppers_, Component::kStepCallback, [](Component* c) { c->OnStep(); });
        ForEachSystem([&](plat::System& s) { s.Step(static_cast<float>(fixed)); });
        time.inStep_ = false;
        ++steps;
    }
    // Less than one step left over is kept even at the cap.
    if (steps == cap && stepAccumulator_ >= fixed) stepAccumulator_ = 0.0;  // drop the backlog

    Dispatch(framers_, Component::kFrameCallback, [](Component* c) { c->OnFrame(); });
    scheduler.RunFramePhase();
    Dispatch(lateFramers_, Component::kLateFrameCallback, [](Component* c) { c->OnLateFrame(); });
    ForEachSystem([](plat::System& s) { s.LateFrame(); });
    ForEachSystem([](plat::System& s) { s.Render(); });
    scheduler.RunEndOfFramePhase();
    ProcessDestroys();
    log.Flush();  // a crash loses at most this frame's lines
}

void Engine::RunFrames(int count) {
    // Quit is looked at between frames, so the frame that asks for it still completes.
    for (int i = 0; i < count && !quitRequested_; ++i) RunFrame();
}

}  // namespace kestrune::plat
