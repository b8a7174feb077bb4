/*
 * Collects the parts of an animation controller, then checks them once and turns their names into
 * indices, slots and lookup tables. The Add methods append to the member vectors and return the
 * new index, so references between parts may be made before the parts they name exist. A bad layer
 * index met while building is kept in error_ and comes out of Finish. Finish runs its steps in a
 * fixed order, because later steps read the ids, slots and counts written by earlier ones. The
 * Find methods serve both Finish itself and callers who look up by name or id.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>

#include "platform/animation/Animator.h"

namespace kestrune::plat {

namespace {

// Used to word the error messages of CheckCondition. The "?" is reached only by a value outside
// the enumerators.
const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

// False for NaN and both infinities. The range checks below need it beside them: NaN compares
// false with everything, so a test such as "time < 0" alone would let it through.
bool Finite(float v) { return std::isfinite(v); }

}  // namespace

// Keeps the first message and drops later ones, since later faults often follow from the first.
// The Add methods have no Status to return, so the text waits here until Finish reports it.
void AnimatorController::Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
}

// Takes empty and duplicate names as they come; FinishParameters rejects them and gives out id and
// slot. The returned index stays valid because parameters_ is only appended to and not reordered.
int AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    AnimatorParameter p;
    p.name = std::move(name);
    p.type = type;
    p.defaultValue = defaultValue;
    parameters_.push_back(std::move(p));
    return static_cast<int>(parameters_.size()) - 1;
}

// The id is 0 for now; FinishAttachments computes it from the name.
int AnimatorController::AddAttachment(std::string name, Vector3 localPosition, Quaternion localRotation) {
    attachments_.push_back({std::move(name), 0, localPosition, localRotation});
    return static_cast<int>(attachments_.size()) - 1;
}

int AnimatorController::AddClip(AnimationClip clip) {
    clips_.push_back(std::move(clip));
    return static_cast<int>(clips_.size()) - 1;
}

int AnimatorController::AddLayer(std::string name, float defaultWeight) {
    AnimatorLayer l;
    l.name = std::move(name);
    l.defaultWeight = defaultWeight;
    layers_.push_back(std::move(l));
    return static_cast<int>(layers_.size()) - 1;
}

// Returns the index within the layer, not over the whole controller. The clip is kept by name, so
// it may be added after the state that plays it.
int AnimatorController::AddState(int layer, std::string name, std::string clip, float speed) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        Fail("state \"" + name + "\" added to a layer that does not exist");
        return -1;
    }
    AnimatorState s;
    s.name = std::move(name);
    s.speed = speed;
    // Marks the clip as unresolved until ResolveStateClips replaces it.
    s.clip = -1;
    auto& states = layers_[layer].states;
    states.push_back(std::move(s));
    // stateClips_ and stateOrder_ must grow together, as ResolveStateClips pairs them by position.
    // States added to layers 0, 1 and 0 give the order (0,0), (1,0), (0,1).
    stateClips_.push_back(std::move(clip));
    stateOrder_.emplace_back(layer, static_cast<int>(states.size()) - 1);
    return static_cast<int>(states.size()) - 1;
}

// Only the layer is checked here. The state index is checked in FinishLayers, so it may be set
// before that state is added.
void AnimatorController::SetEntryState(int layer, int state) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        Fail("entry state set on a layer that does not exist");
        return;
    }
    layers_[layer].entryState = state;
}

// The from and to indices are checked in FinishTransitions, so a transition may come before its
// states. The order of calls matters: it becomes the priority order in the lists that
// FinishTransitions fills.
int AnimatorController::AddTransition(int layer, AnimatorTransition transition) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        Fail("transition added to a layer that does not exist");
        return -1;
    }
    auto& l = layers_[layer];
    l.transitions.push_back(std::move(transition));
    return static_cast<int>(l.transitions.size()) - 1;
}

// Changes the condition it is given although the method is const on the controller. Slots must
// already be assigned by FinishParameters, since c.slot is copied from the parameter.
Status AnimatorController::CheckCondition(AnimatorCondition& c) const {
    const int index = FindParameter(c.parameter);
    if (index < 0) return Error{"unknown parameter \"" + c.parameter + "\" in a condition"};
    const AnimatorParameter& p = parameters_[index];
    c.parameterIndex = index;
    // Bools and triggers hold only 0 or 1, so they take If and IfNot and no comparison.
    const bool flag = p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger;
    switch (c.mode) {
        case ConditionMode::If:
        case ConditionMode::IfNot:
            if (!flag) return Error{"parameter \"" + p.name + "\" is " + TypeName(p.type) + ", not bool or trigger"};
            break;
        case ConditionMode::Greater:
        case ConditionMode::Less:
            if (flag) return Error{"parameter \"" + p.name + "\" is " + TypeName(p.type) + " and cannot be compared"};
            break;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual:
            if (p.type != AnimatorParameterType::Int)
                return Error{"parameter \"" + p.name + "\" is " + TypeName(p.type) + "; only ints compare equal"};
            break;
    }
    // Checked for every mode, so it also holds for If and IfNot. It must come before the rounding
    // below, because lround has no defined result for NaN or infinity.
    if (!Finite(c.threshold)) return Error{"condition on \"" + p.name + "\" has no finite threshold"};
    c.slot = p.slot;
    c.onFloat = p.type == AnimatorParameterType::Float;
    c.trigger = p.type == AnimatorParameterType::Trigger;
    // lround rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    c.intThreshold = static_cast<int>(std::lround(c.threshold));
    return {};
}

namespace {

// Leaves the events in ascending time. The sort is stable, so events at the same time keep the
// order they were declared in: A at 0.5, B at 0.2, C at 0.5 become B, A, C.
Status SortAndCheckEvents(AnimationClip& c, const std::string& where) {
    std::stable_sort(c.events.begin(), c.events.end(),
                     [](const AnimationEvent& x, const AnimationEvent& y) { return x.time < y.time; });
    for (const AnimationEvent& e : c.events) {
        if (e.function.empty()) return Error{where + " has an event without an operation"};
        if (!Finite(e.time) || e.time < 0.0f || e.time > 1.0f)
            return Error{where + ": event " + e.function + " lies outside normalised time 0..1"};
    }
    return {};
}

// Keys are checked but not sorted, unlike events, so the clip must supply them in order. Equal
// values fail too: blends 0, 1, 1 are refused at the third key. A clip without keys passes.
Status CheckRootMotion(const AnimationClip& c, const std::string& where) {
    for (size_t k = 0; k < c.rootMotion.size(); ++k) {
        const RootMotionKey& key = c.rootMotion[k];
        if (!Finite(key.blend) || !Finite(key.velocity.x) || !Finite(key.velocity.y) || !Finite(key.velocity.z))
            return Error{where + " has a root-motion key that is not finite"};
        if (k > 0 && key.blend <= c.rootMotion[k - 1].blend)
            return Error{where + ": root-motion keys must rise in the blend parameter"};
    }
    return {};
}

// Needs at least one key, and times strictly rising within 0..1, so the gap between two
// neighbouring keys is above 0. One key alone is enough.
Status CheckCurveKeys(const FloatCurve& curve, const std::string& where, const std::string& parameter) {
    if (curve.keys.empty()) return Error{where + ": curve \"" + parameter + "\" has no keys"};
    for (size_t k = 0; k < curve.keys.size(); ++k) {
        const CurveKey& key = curve.keys[k];
        if (!Finite(key.time) || !Finite(key.value) || key.time < 0.0f || key.time > 1.0f)
            return Error{where + ": curve \"" + parameter + "\" has a key outside 0..1"};
        if (k > 0 && key.time <= curve.keys[k - 1].time)
            return Error{where + ": curve \"" + parameter + "\" keys must rise in time"};
    }
    return {};
}

// Names, full paths and their ids; the transition lists are rebuilt after.
Status CheckStates(AnimatorLayer& l, const std::string& where, std::vector<int>& pathHashes) {
    for (size_t si = 0; si < l.states.size(); ++si) {
        AnimatorState& s = l.states[si];
        if (s.name.empty()) return Error{where + " has a state without a name"};
        // Names need to be unique only within the layer; another layer may reuse them, as the full
        // path differs.
        for (size_t j = 0; j < si; ++j)
            if (l.states[j].name == s.name) return Error{where + ": state \"" + s.name + "\" is declared twice"};
        s.fullPath = l.name + "." + s.name;
        s.fullPathHash = Animator::StringToHash(s.fullPath);
        s.shortNameHash = Animator::StringToHash(s.name);
        // pathHashes spans all layers, which lets FindStateByHash give one answer per hash. It
        // also catches equal paths, such as two layers of the same name that both hold an "Idle".
        if (std::find(pathHashes.begin(), pathHashes.end(), s.fullPathHash) != pathHashes.end())
            return Error{"state \"" + s.fullPath + "\" hashes to the id of another state"};
        pathHashes.push_back(s.fullPathHash);
        if (!Finite(s.speed) || s.speed < 0.0f) return Error{"state \"" + s.fullPath + "\" needs a speed of 0 or more"};
        // Emptied so that calling Finish again after a failed attempt does not file the same
        // transitions twice.
        s.transitions.clear();
    }
    return {};
}

Status CheckTransitionTiming(const AnimatorTransition& t, const std::string& tw) {
    if (!Finite(t.duration) || t.duration < 0.0f) return Error{tw + " needs a duration of 0 or more"};
    if (!Finite(t.offset) || t.offset < 0.0f || t.offset > 1.0f) return Error{tw + " needs an offset in 0..1"};
    // An exit time may lie above 1, unlike the offset; it is only read when hasExitTime is set.
    if (t.hasExitTime && (!Finite(t.exitTime) || t.exitTime < 0.0f)) return Error{tw + " needs an exit time of 0 or more"};
    // Neither a condition nor an exit time: it would fire on every evaluation.
    if (t.conditions.empty() && !t.hasExitTime) return Error{tw + " has neither a condition nor an exit time"};
    // A transition from any state has no single source whose normalised time could be waited for.
    if (t.from == AnimatorTransition::kAnyState && t.hasExitTime)
        return Error{tw + ": transitions from any state take no exit time"};
    if (t.from != AnimatorTransition::kAnyState && t.interrupts) return Error{tw + ": only transitions from any state interrupt"};
    return {};
}

// What each state's transition test reads, so an evaluation can skip it when none changed.
void RecordTransitionReads(AnimatorLayer& l) {
    // Needs the reads masks and the transition lists that FinishTransitions has filled in.
    uint64_t any = 0;
    l.interruptReads = 0;
    l.anyStateReads.clear();
    for (int ti : l.anyStateTransitions) {
        l.anyStateReads.push_back(l.transitions[ti].reads);
        any |= l.transitions[ti].reads;
        if (l.transitions[ti].interrupts) l.interruptReads |= l.transitions[ti].reads;
    }
    for (AnimatorState& st : l.states) {
        // Every state starts with the any-state mask, as those transitions can leave it too. With
        // any-state reads on bit 0 and an own transition on bit 2, the state's mask is 1 | 4 = 5.
        st.reads = any;
        st.hasExitTimes = false;
        for (int ti : st.transitions) {
            // A transition with an exit time can come due through time alone, with no value
            // changed. Its reads are therefore left out of the mask and the state is flagged
            // instead.
            if (l.transitions[ti].hasExitTime)
                st.hasExitTimes = true;
            else
                st.reads |= l.transitions[ti].reads;
        }
    }
}

}  // namespace

// Error{...} rather than Fail(...) below: the member Fail records a fault while building.
Status AnimatorController::Finish() {
    // A second call after success does nothing and keeps the serial. Building must be over by
    // then, since parts added later would be neither checked nor resolved.
    if (finished_) return {};
    // A fault recorded while building is not cleared, so every later call fails with it as well.
    if (!error_.empty()) return Error{error_};
    // Parameters come first: clips and conditions copy their ids and slots, and ValueBit needs the
    // final floatCount_.
    if (Status s = FinishParameters(); !s) return s;
    BuildIdTable();
    // Must precede FinishClips, which looks up the attachment of each pose by id.
    if (Status s = FinishAttachments(); !s) return s;
    if (Status s = FinishClips(); !s) return s;
    if (Status s = FinishLayers(); !s) return s;
    for (AnimatorLayer& l : layers_) RecordTransitionReads(l);
    // Runs after FinishLayers because its error message uses the fullPath set there.
    if (Status s = ResolveStateClips(); !s) return s;
    // Comes last, when curveParameters_ is complete; its size is the row width of the curve table.
    BuildEvaluationTables();
    finished_ = true;
    // Atomic, so controllers finished on different threads still get different numbers. The first
    // one gets 1, which leaves 0 for the unfinished.
    static std::atomic<uint64_t> serials{0};
    serial_ = ++serials;
    return {};
}

// Unique ids, slots by kind, and the ids in ascending order for lookups.
Status AnimatorController::FinishParameters() {
    // Restarted on each attempt, otherwise slots would go on from the counts of a failed one.
    floatCount_ = intCount_ = 0;
    for (AnimatorParameter& p : parameters_) {
        if (p.name.empty()) return Error{"a parameter has no name"};
        // Reset here because FinishClipCurves uses the flag to tell whether the parameter is
        // already listed.
        p.curve = false;
        p.id = Animator::StringToHash(p.name);
        if (!Finite(p.defaultValue)) return Error{"parameter \"" + p.name + "\" has no finite default"};
        // Floats are numbered apart from all other types. Float, Int, Bool, Float get slots 0, 0,
        // 1, 1, with floatCount_ 2 and intCount_ 2.
        if (p.type == AnimatorParameterType::Float) {
            p.slot = floatCount_++;
        } else {
            p.slot = intCount_++;
            // Any non-zero default counts as true, so 0.3 becomes 1.
            if (p.type != AnimatorParameterType::Int) p.defaultValue = p.defaultValue != 0.0f ? 1.0f : 0.0f;
            // A trigger starts unset whatever default was given.
            if (p.type == AnimatorParameterType::Trigger) p.defaultValue = 0.0f;
            if (p.type == AnimatorParameterType::Int) p.defaultValue = std::round(p.defaultValue);
        }
    }
    // Sorts a list of indices rather than parameters_ itself, so the indices handed out by
    // AddParameter stay right. Ids 40, 7, 19 give sortedIds_ 7, 19, 40 and sortedIndex_ 1, 2, 0.
    std::vector<int> order(parameters_.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return parameters_[a].id < parameters_[b].id; });
    sortedIds_.clear();
    sortedIndex_.clear();
    for (size_t i = 0; i < order.size(); ++i) {
        const AnimatorParameter& p = parameters_[order[i]];
        // Equal ids are neighbours after the sort, so comparing with the previous one finds every
        // clash. The names then tell a repeated declaration from two names with the same hash.
        if (i > 0 && sortedIds_.back() == p.id) {
            const AnimatorParameter& q = parameters_[sortedIndex_.back()];
            if (q.name == p.name) return Error{"parameter \"" + p.name + "\" is declared twice"};
            return Error{"parameters \"" + q.name + "\" and \"" + p.name + "\" hash to the same id"};
        }
        sortedIds_.push_back(p.id);
        sortedIndex_.push_back(order[i]);
    }
    return {};
}

// Compares ids rather than names, because FindAttachment looks up by id and must have one match.
Status AnimatorController::FinishAttachments() {
    for (size_t i = 0; i < attachments_.size(); ++i) {
        AttachmentPoint& a = attachments_[i];
        if (a.name.empty()) return Error{"an attachment point has no name"};
        a.id = Animator::StringToHash(a.name);
        for (size_t j = 0; j < i; ++j)
            if (attachments_[j].id == a.id) return Error{"attachment point \"" + a.name + "\" is declared twice"};
    }
    return {};
}

Status AnimatorController::FinishClips() {
    // Goes together with the curve flags cleared in FinishParameters; both must start empty for
    // the list to be rebuilt without gaps or repeats.
    curveParameters_.clear();
    hasRootMotion_ = false;
    for (size_t ci = 0; ci < clips_.size(); ++ci) {
        AnimationClip& c = clips_[ci];
        const std::string where = "clip \"" + c.name + "\"";
        if (c.name.empty()) return Error{"a clip has no name"};
        for (size_t j = 0; j < ci; ++j)
            if (clips_[j].name == c.name) return Error{where + " is declared twice"};
        if (!Finite(c.length) || c.length <= 0.0f) return Error{where + " needs a length above 0"};
        if (Status s = SortAndCheckEvents(c, where); !s) return s;
        if (c.hasBlendParameter()) {
            const int bp = FindParameter(c.blendParameter);
            if (bp < 0) return Error{where + ": unknown blend parameter \"" + c.blendParameter + "\""};
            if (parameters_[bp].type != AnimatorParameterType::Float)
                return Error{where + ": blend parameter \"" + c.blendParameter + "\" must be a float"};
            c.blendParameterId = parameters_[bp].id;
        }
        if (!c.rootMotion.empty()) hasRootMotion_ = true;
        if (Status s = CheckRootMotion(c, where); !s) return s;
        if (Status s = FinishClipCurves(c, where); !s) return s;
        // Poses refer to attachment points by name; an unknown one fails here rather than being
        // ignored.
        for (AttachmentPose& pose : c.poses) {
            const int id = Animator::StringToHash(pose.attachment);
            if (FindAttachment(id) < 0)
                return Error{where + ": pose of unknown attachment point \"" + pose.attachment + "\""};
            pose.attachmentId = id;
        }
    }
    return {};
}

// Each curve drives a float parameter; the parameters driven by any curve are listed once.
Status AnimatorController::FinishClipCurves(AnimationClip& c, const std::string& where) {
    for (FloatCurve& curve : c.curves) {
        const int pi = FindParameter(curve.parameter);
        if (pi < 0) return Error{where + ": curve of unknown parameter \"" + curve.parameter + "\""};
        AnimatorParameter& p = parameters_[pi];
        if (p.type != AnimatorParameterType::Float)
            return Error{where + ": curve parameter \"" + p.name + "\" must be a float"};
        if (Status s = CheckCurveKeys(curve, where, p.name); !s) return s;
        curve.parameterId = p.id;
        // Curves for one parameter in three clips yield a single entry. The position in
        // curveParameters_ is the column that ClipCurve takes as curveIndex.
        if (!p.curve) {
            p.curve = true;
            curveParameters_.push_back(pi);
        }
    }
    return {};
}

Status AnimatorController::FinishLayers() {
    if (layers_.empty()) return Error{"the controller has no layer"};
    // Declared outside the loop so that the hashes of earlier layers are compared as well.
    std::vector<int> pathHashes;
    for (AnimatorLayer& l : layers_) {
        const std::string where = "layer \"" + l.name + "\"";
        if (l.name.empty()) return Error{"a layer has no name"};
        if (!Finite(l.defaultWeight)) return Error{where + " has no finite weight"};
        if (l.states.empty()) return Error{where + " has no state"};
        // Also covers an index passed to SetEntryState for a state that was not added.
        if (l.entryState < 0 || l.entryState >= static_cast<int>(l.states.size()))
            return Error{where + " has no valid entry state"};
        // CheckStates must run before FinishTransitions: it empties the lists that the latter
        // fills.
        if (Status s = CheckStates(l, where, pathHashes); !s) return s;
        if (Status s = FinishTransitions(l, where); !s) return s;
    }
    return {};
}

// Checks each transition and files it under the state it leaves (or under any state).
Status AnimatorController::FinishTransitions(AnimatorLayer& l, const std::string& where) {
    l.anyStateTransitions.clear();
    for (size_t ti = 0; ti < l.transitions.size(); ++ti) {
        AnimatorTransition& t = l.transitions[ti];
        const int n = static_cast<int>(l.states.size());
        // Both ends are checked before the message prefix below is built, since that prefix
        // indexes states with them.
        if (t.to < 0 || t.to >= n) return Error{where + ": a transition leads to a state that does not exist"};
        // kAnyState is -1 and would fail the range test, so it is let through first.
        if (t.from != AnimatorTransition::kAnyState && (t.from < 0 || t.from >= n))
            return Error{where + ": a transition leaves a state that does not exist"};
        const std::string tw = where + ": transition " +
                               (t.from == AnimatorTransition::kAnyState ? std::string("any") : l.states[t.from].name) +
                               " -> " + l.states[t.to].name;
        if (Status s = CheckTransitionTiming(t, tw); !s) return s;
        t.reads = 0;
        for (AnimatorCondition& c : t.conditions) {
            if (Status checked = CheckCondition(c); !checked) return Error{tw + ": " + checked.error()};
            // Int slots come after the floats: with 3 floats, int slot 1 is bit 4, which adds 16
            // to the mask.
            t.reads |= ValueBit(c.slot, c.onFloat);
        }
        // Each list receives its transitions in ascending index, which keeps the priority order of
        // AddTransition.
        if (t.from == AnimatorTransition::kAnyState)
            l.anyStateTransitions.push_back(static_cast<int>(ti));
        else
            l.states[t.from].transitions.push_back(static_cast<int>(ti));
    }
    return {};
}

// Clip names of the states, in the order they were added.
Status AnimatorController::ResolveStateClips() {
    // Counts along with stateOrder_, so stateClips_[added] is the clip name of the state at hand.
    size_t added = 0;
    for (const auto& [li, si] : stateOrder_) {
        AnimatorState& s = layers_[li].states[si];
        const int clip = FindClip(stateClips_[added]);
        if (clip < 0) return Error{"state \"" + s.fullPath + "\": unknown clip \"" + stateClips_[added] + "\""};
        s.clip = clip;
        ++added;
    }
    return {};
}

// Flat tables with one row per clip: with 3 curve parameters, clip 1 and curve 2 sit at 1 * 3 + 2
// = 5. The curve and pose entries are pointers obtained from the clips, so clips_ must not grow or
// change afterwards.
void AnimatorController::BuildEvaluationTables() {
    const size_t nc = clips_.size();
    clipCurves_.assign(nc * curveParameters_.size(), nullptr);
    clipPoses_.assign(nc * attachments_.size(), nullptr);
    clipBlendSlots_.assign(nc, -1);
    for (size_t ci = 0; ci < nc; ++ci) {
        const AnimationClip& c = clips_[ci];
        for (size_t k = 0; k < curveParameters_.size(); ++k)
            clipCurves_[ci * curveParameters_.size() + k] = c.FindCurve(parameters_[curveParameters_[k]].id);
        for (size_t a = 0; a < attachments_.size(); ++a)
            clipPoses_[ci * attachments_.size() + a] = c.FindPose(attachments_[a].id);
        // The lookup cannot fail here, as FinishClips has already refused unknown blend
        // parameters. Clips without one keep -1.
        if (c.hasBlendParameter()) clipBlendSlots_[ci] = parameters_[FindParameter(c.blendParameter)].slot;
    }
}

namespace {
// The cast makes the product wrap instead of overflowing a signed int. The mask must be a power of
// two minus 1, so that the result is a valid bucket.
uint32_t IdBucket(int id, uint32_t mask) { return (static_cast<uint32_t>(id) * 0x9E3779B1u >> 7) & mask; }
}  // namespace

// The size is a power of two so that IdBucket can mask instead of divide. Five parameters need at
// least 20 buckets, so the size goes 8, 16, 32 and the mask is 31.
void AnimatorController::BuildIdTable() {
    // At most a quarter full, so a lookup by id (the players' code makes dozens a step) usually
    // reads one bucket.
    size_t size = 8;
    while (size < sortedIds_.size() * 4) size *= 2;
    idMask_ = static_cast<uint32_t>(size - 1);
    // Even without parameters there are 8 empty buckets, so a lookup finds an empty one and
    // returns -1.
    idTable_.assign(size, IdEntry{0, -1});
    for (size_t i = 0; i < sortedIds_.size(); ++i) {
        // On a clash the id moves to the next free bucket, wrapping at the end. FindParameter must
        // use the same start and step to meet it again.
        uint32_t b = IdBucket(sortedIds_[i], idMask_);
        while (idTable_[b].index >= 0) b = (b + 1) & idMask_;
        idTable_[b] = {sortedIds_[i], sortedIndex_[i]};
    }
}

// Works at three stages: by the hash table once it is built, by binary search when only the sorted
// ids exist, and by hashing each name before that.
int AnimatorController::FindParameter(int id) const {
    if (!idTable_.empty()) {
        // The loop has no bound of its own; it ends because the table keeps empty buckets. An
        // empty one proves the id absent, as insertion would have used it.
        for (uint32_t b = IdBucket(id, idMask_);; b = (b + 1) & idMask_) {
            const IdEntry& e = idTable_[b];
            if (e.index < 0) return -1;
            if (e.id == id) return e.index;
        }
    }
    // With no parameters at all the search runs over an empty range and returns -1.
    if (!sortedIds_.empty() || parameters_.empty()) {
        auto it = std::lower_bound(sortedIds_.begin(), sortedIds_.end(), id);
        if (it == sortedIds_.end() || *it != id) return -1;
        return sortedIndex_[it - sortedIds_.begin()];
    }
    // The stored ids are not filled in yet at this stage, so each name is hashed afresh.
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (Animator::StringToHash(parameters_[i].name) == id) return static_cast<int>(i);
    return -1;
}

// Compares the text itself, so it needs no ids and works before Finish. If a name was added twice,
// the first one is returned until Finish refuses the pair.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindClip(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Layer names are not checked for duplicates by Finish; the first match wins.
int AnimatorController::FindLayer(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Useful only after Finish, since the hashes are 0 until CheckStates sets them. Expects the hash
// of the full path, not of the short name.
std::pair<int, int> AnimatorController::FindStateByHash(int fullPathHash) const {
    for (size_t l = 0; l < layers_.size(); ++l)
        for (size_t s = 0; s < layers_[l].states.size(); ++s)
            if (layers_[l].states[s].fullPathHash == fullPathHash)
                return {static_cast<int>(l), static_cast<int>(s)};
    return {-1, -1};
}

// Depends on the ids written by FinishAttachments. A plain scan, unlike the table used for
// parameters.
int AnimatorController::FindAttachment(int id) const {
    for (size_t i = 0; i < attachments_.size(); ++i)
        if (attachments_[i].id == id) return static_cast<int>(i);
    return -1;
}

}  // namespace kestrune::plat
