/*
 * Plays an AnimatorController: holds the parameter values, moves each layer's clocks, raises clip
 * events, runs transitions, and then writes curve parameters, attachment poses and root motion.
 * Evaluate is the path taken each step; the setters reach it by marking changed values, so that
 * transition tests can skip what cannot have changed. generation_ moves on every reset or
 * controller swap and tells a running evaluation to stop. Playing states point into the
 * controller, so they are valid only while controller_ holds it. Enabling resets everything and
 * joins the AnimationSystem; disabling leaves it.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"

namespace kestrune::plat {

namespace {

// No turn between the two (the hands' poses have none): nothing to slerp.
Quaternion BlendRotation(Quaternion a, Quaternion b, float w) {
    if (a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w) return a;
    return Quaternion::Slerp(a, b, w);
}

// True when only the state clocks can move: no root motion, curve parameters, attachments,
// transitions or events. Evaluate then takes a short path that does little more than advance the
// clocks. A new effect added to Evaluate needs a test here too, or such controllers would skip it.
bool ClockOnly(const AnimatorController& c) {
    if (c.hasRootMotion() || !c.curveParameters().empty() || !c.attachments().empty()) return false;
    for (const AnimatorLayer& l : c.layers())
        if (!l.transitions.empty() || !l.anyStateTransitions.empty()) return false;
    for (const AnimationClip& clip : c.clips())
        if (!clip.events.empty()) return false;
    return true;
}

// Where a clip stands within its pass, for curves and poses.
float Phase(const AnimationClip& clip, double time) {
    // A loop at 2.25 passes stands at 0.25, and at exactly 2 it is back at 0. A clip that does not
    // loop stays at 1 once past its end.
    if (clip.loop) return static_cast<float>(time - std::floor(time));
    return static_cast<float>(std::min(time, 1.0));
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view fullPath) const {
    return Animator::StringToHash(fullPath) == fullPathHash;
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // A refused controller leaves the animator with none: no parameters, layers or bones, and
    // getters that return zero or false.
    if (controller && !controller->finished()) {
        Log("Animator: controller \"" + controller->name() + "\" was not finished and is not used");
        controller.reset();
    }
    controller_ = std::move(controller);
    ++generation_;
    const AnimatorController* c = controller_.get();
    floats_.assign(c ? c->floatCount() : 0, 0.0f);
    // Parallel to floats_: one damping velocity per float slot.
    dampVelocity_.assign(floats_.size(), 0.0f);
    ints_.assign(c ? c->intCount() : 0, 0);
    layers_.assign(c ? c->layers().size() : 0, Layer{});
    // Bones start unbound, so BindAttachment must be called again after a controller change.
    bones_.assign(c ? c->attachments().size() : 0, Bone{Ref<Object>(), Vector3::zero(), Quaternion::identity()});
    warned_.clear();
    // unheard_ holds addresses of names inside the old controller's clips, which mean nothing for
    // the new one.
    unheard_.clear();
    warnedLayers_ = 0;
    clockOnly_ = c && ClockOnly(*c);
    ResetState();
}

void Animator::ResetState() {
    // An evaluation or event in progress compares this number and stops when it has moved.
    ++generation_;
    posesDirty_ = true;
    rootVelocity_ = Vector3::zero();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters()) {
        if (p.type == AnimatorParameterType::Float)
            floats_[p.slot] = p.defaultValue;
        else
            ints_[p.slot] = static_cast<int>(p.defaultValue);
    }
    std::fill(dampVelocity_.begin(), dampVelocity_.end(), 0.0f);
    const auto& defs = controller_->layers();
    for (size_t i = 0; i < layers_.size(); ++i) {
        Layer& l = layers_[i];
        l = Layer{};
        Bind(static_cast<int>(i), defs[i].entryState, l.current);
        // The base layer counts fully whatever weight its definition gives.
        l.weight = i == 0 ? 1.0f : Mathf::Clamp01(defs[i].defaultWeight);
    }
    // Must come before UpdateCurves, which chooses between sampling and resting by the flag set
    // here.
    StatesChanged();
    UpdateCurves();
    UpdateAttachments();
}

// ---- parameters ---------------------------------------------------------------------------

int Animator::Slot(int id, Kind kind) const {
    const int index = controller_ ? controller_->FindParameter(id) : -1;
    // Without a controller every id is unknown, so nothing is logged; with one, an unknown id is
    // reported.
    if (index < 0) {
        if (controller_) Warn(id, "does not exist");
        return -1;
    }
    const AnimatorParameter& p = controller_->parameters()[index];
    bool ok = false;
    switch (kind) {
        case Kind::Float: ok = p.type == AnimatorParameterType::Float; break;
        case Kind::Int: ok = p.type == AnimatorParameterType::Int; break;
        // A trigger passes as a flag, so SetBool and GetBool work on it; a plain bool does not
        // pass as a trigger.
        case Kind::Flag:
            ok = p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger;
            break;
        case Kind::Trigger: ok = p.type == AnimatorParameterType::Trigger; break;
    }
    if (!ok) {
        Warn(id, "is used as the wrong type");
        return -1;
    }
    // An index into floats_ for a float parameter and into ints_ for the others.
    return p.slot;
}

void Animator::Warn(int id, const char* what) const {
    // One message per id until the next SetController, whichever problem came first; a setter
    // called every step would otherwise flood the log.
    if (std::find(warned_.begin(), warned_.end(), id) != warned_.end()) return;
    warned_.push_back(id);
    Log("Animator on " + (object() ? object()->Path() : std::string("(no object)")) + ": parameter " +
        std::to_string(id) + " " + what);
}

// Does the lookup once, so that setters given the handle need not repeat it. The controller's
// serial goes along because a slot means something only for the controller it came from. For an
// unknown id only the id and the serial are filled in.
AnimatorParameterHandle Animator::Parameter(int id) const {
    AnimatorParameterHandle h;
    h.id = id;
    if (!controller_) return h;
    h.controller = controller_->serial();
    const int index = controller_->FindParameter(id);
    if (index < 0) return h;
    const AnimatorParameter& p = controller_->parameters()[index];
    h.slot = p.slot;
    h.type = p.type;
    return h;
}

// Every write that changes a value marks it for the transition tests; writing the value already
// held (the same bool every step) changes nothing.
namespace {
// Returns whether the value changed. The comparison is exact, and a NaN differs even from itself,
// so storing one counts as a change each time.
template <class V>
bool Store(V& slot, V value) {
    if (slot == value) return false;
    slot = value;
    return true;
}
}  // namespace

void Animator::SetFloat(int id, float value) {
    const int s = Slot(id, Kind::Float);
    if (s < 0) return;
    if (Store(floats_[s], value)) Changed(s, true);
    // A direct write ends any damped movement, so the next damped call starts from rest.
    dampVelocity_[s] = 0.0f;
}

void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    const int s = Slot(id, Kind::Float);
    // A zero step (a paused frame) would divide by zero inside the damping; nothing moves then.
    if (s < 0 || !(deltaTime > 0.0f)) return;
    // `value` is the target, not the new value: the parameter moves part of the way on each call,
    // and dampVelocity_ carries its speed over to the next.
    if (Store(floats_[s], Mathf::SmoothDamp(floats_[s], value, dampVelocity_[s], dampTime, deltaTime)))
        Changed(s, true);
}

float Animator::GetFloat(int id) const {
    const int s = Slot(id, Kind::Float);
    return s < 0 ? 0.0f : floats_[s];
}

void Animator::SetInteger(int id, int value) {
    const int s = Slot(id, Kind::Int);
    if (s >= 0 && Store(ints_[s], value)) Changed(s, false);
}

int Animator::GetInteger(int id) const {
    const int s = Slot(id, Kind::Int);
    return s < 0 ? 0 : ints_[s];
}

void Animator::SetBool(int id, bool value) {
    const int s = Slot(id, Kind::Flag);
    if (s >= 0 && Store(ints_[s], value ? 1 : 0)) Changed(s, false);
}

bool Animator::GetBool(int id) const {
    const int s = Slot(id, Kind::Flag);
    return s >= 0 && ints_[s] != 0;
}

// The trigger stays set until a transition with it as a condition starts or ResetTrigger clears
// it. Setting it twice before that is the same as once.
void Animator::SetTrigger(int id) {
    const int s = Slot(id, Kind::Trigger);
    if (s >= 0 && Store(ints_[s], 1)) Changed(s, false);
}

void Animator::ResetTrigger(int id) {
    const int s = Slot(id, Kind::Trigger);
    if (s >= 0 && Store(ints_[s], 0)) Changed(s, false);
}

// The handle overloads do the same as those by id and differ only in how they find the slot, so a
// change to one set belongs in the other.
void Animator::SetFloat(const AnimatorParameterHandle& p, float value) {
    const int s = FastSlot(p, Kind::Float);
    if (s < 0) return;
    if (Store(floats_[s], value)) Changed(s, true);
    dampVelocity_[s] = 0.0f;
}

void Animator::SetFloat(const AnimatorParameterHandle& p, float value, float dampTime, float deltaTime) {
    const int s = FastSlot(p, Kind::Float);
    // Written as !(x > 0) so that a NaN step is refused along with zero and negative ones.
    if (s < 0 || !(deltaTime > 0.0f)) return;
    if (Store(floats_[s], Mathf::SmoothDamp(floats_[s], value, dampVelocity_[s], dampTime, deltaTime)))
        Changed(s, true);
}

void Animator::SetInteger(const AnimatorParameterHandle& p, int value) {
    const int s = FastSlot(p, Kind::Int);
    if (s >= 0 && Store(ints_[s], value)) Changed(s, false);
}

void Animator::SetBool(const AnimatorParameterHandle& p, bool value) {
    const int s = FastSlot(p, Kind::Flag);
    if (s >= 0 && Store(ints_[s], value ? 1 : 0)) Changed(s, false);
}

void Animator::SetTrigger(const AnimatorParameterHandle& p) {
    const int s = FastSlot(p, Kind::Trigger);
    if (s >= 0 && Store(ints_[s], 1)) Changed(s, false);
}

void Animator::ResetTrigger(const AnimatorParameterHandle& p) {
    const int s = FastSlot(p, Kind::Trigger);
    if (s >= 0 && Store(ints_[s], 0)) Changed(s, false);
}

AnimatorStateHandle Animator::State(int fullPathHash) const {
    AnimatorStateHandle h;
    h.fullPathHash = fullPathHash;
    if (!controller_) return h;
    h.controller = controller_->serial();
    const auto [layer, state] = controller_->FindStateByHash(fullPathHash);
    h.layer = layer;
    h.state = state;
    return h;
}

bool Animator::IsInState(const AnimatorStateHandle& s) const {
    if (!controller_) return false;
    // With the same serial the stored indices are used directly. The state is tested first because
    // a path that was not found has no layer to index with.
    if (s.controller == controller_->serial())
        return s.state >= 0 && layers_[s.layer].current.state == s.state;
    // A handle from another controller is still answered, through a fresh search by its path hash.
    const auto [layer, state] = controller_->FindStateByHash(s.fullPathHash);
    return state >= 0 && layers_[layer].current.state == state;
}

// True only while a blend into the state is running. A transition without duration makes its
// target current at once, so it does not show here.
bool Animator::IsEnteringState(const AnimatorStateHandle& s) const {
    if (!controller_) return false;
    if (s.controller == controller_->serial())
        return s.state >= 0 && layers_[s.layer].next.state == s.state;
    const auto [layer, state] = controller_->FindStateByHash(s.fullPathHash);
    return state >= 0 && layers_[layer].next.state == state;
}

bool Animator::HasParameter(int id) const {
    return controller_ && controller_->FindParameter(id) >= 0;
}

// ---- layers and states --------------------------------------------------------------------

int Animator::GetLayerIndex(std::string_view name) const {
    return controller_ ? controller_->FindLayer(name) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) {
        // Layer 0 is ignored silently. For layers 1 to 31 a bit remembers the message, so layer 3
        // sets bit 3 and is logged once; other numbers have no bit and are logged on each call.
        if (layer != 0 && !(layer > 0 && layer < 32 && (warnedLayers_ >> layer & 1u))) {
            if (layer > 0 && layer < 32) warnedLayers_ |= 1u << layer;
            Log("Animator on " + (object() ? object()->Path() : std::string("(no object)")) + ": layer " +
                std::to_string(layer) + " does not exist");
        }
        return;  // layer 0 always counts fully
    }
    // The clamped weight is compared, so setting 1.5 on a layer already at 1 does not cause the
    // poses to be computed again.
    if (Store(layers_[layer].weight, Mathf::Clamp01(weight))) posesDirty_ = true;
}

// Copies what the step reads often out of the state and clip, so the hot path needs no lookups.
// The clock is left alone; Start sets it afterwards. A clip without root-motion keys gives a zero
// `still`, which StateVelocity returns for it.
void Animator::Bind(int layer, int state, Playing& p) const {
    p.state = state;
    p.def = &controller_->layers()[layer].states[state];
    p.clip = &controller_->clips()[p.def->clip];
    p.stateSpeed = p.def->speed;
    p.length = p.clip->length;
    p.motion = !p.clip->rootMotion.empty();
    p.still = p.clip->RootVelocity(0.0f) * p.def->speed;
    p.events = !p.clip->events.empty();
    p.curves = !p.clip->curves.empty();
    p.poses = !p.clip->poses.empty();
}

// Has to run after each change of a current or next state. With a stale flag Evaluate would rest
// curves that should play, or sample when no clip carries one.
void Animator::StatesChanged() {
    curvesPlaying_ = false;
    for (const Layer& l : layers_) curvesPlaying_ = curvesPlaying_ || l.current.curves || l.next.curves;
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playing& p) const {
    AnimatorStateInfo info;
    const AnimatorState& s = StateOf(layer, p);
    const AnimationClip& clip = *p.clip;
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    // The time keeps counting whole passes: 2.5 is halfway through the third pass of a loop, and a
    // clip that does not loop goes past 1 as well.
    info.normalizedTime = static_cast<float>(p.time);
    info.length = clip.length;
    info.loop = clip.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return InfoOf(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    // Covers the range check too: a layer that does not exist is not in transition.
    if (!IsInTransition(layer)) return {};
    return InfoOf(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].next.state >= 0;
}

bool Animator::BindAttachment(std::string_view name, Object* bone) {
    const int index = controller_ ? controller_->FindAttachment(StringToHash(name)) : -1;
    if (index < 0) return false;
    bones_[index].object = bone;
    // ComputeAttachments skips points without a bone, so this one's stored pose may be out of
    // date; it must be marked before the update below writes it.
    posesDirty_ = true;
    UpdateAttachments();
    return true;
}

// ---- evaluation ---------------------------------------------------------------------------

void Animator::Advance(int /*layer*/, Playing& p, float dt) {
    // A state just entered includes its starting point in its first step, so an event exactly
    // there can fire. In later steps that point was the end of the step before and must not count
    // twice.
    p.inclusive = p.fresh;
    p.fresh = false;
    p.previous = p.time;
    // Time is counted in passes: a 0.1 second step at speed 1 through a 2 second clip adds 0.05.
    p.time += static_cast<double>(dt) * p.stateSpeed / p.length;
}

bool Animator::Raise(const AnimationEvent& e) {
    const uint64_t generation = generation_;
    Object* o = object();
    bool handled = false;
    // Indexed, with the size read again each time, because a handler may add components and
    // invalidate iterators. Every live, enabled component is offered the event, even after one has
    // handled it.
    for (size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (!c->alive() || !c->isActiveAndEnabled()) continue;
        if (c->OnEvent(e.function, e.intParameter)) handled = true;
        // The handler may have reset, disabled or destroyed this animator.
        if (generation != generation_ || !alive() || !isActiveAndEnabled()) return false;
    }
    // Remembered by the address of the event's name, so each unhandled event of a clip is logged
    // once per controller.
    if (!handled && std::find(unheard_.begin(), unheard_.end(), &e.function) == unheard_.end()) {
        unheard_.push_back(&e.function);
        Log("Animator on " + o->Path() + ": no component handles the event " + e.function);
    }
    return true;
}

bool Animator::FireEvents(int /*layer*/, const Playing& p, int& budget) {
    const AnimationClip& clip = *p.clip;
    if (clip.events.empty()) return true;
    const double a = p.previous;
    const double b = p.time;
    // The interval is open at its start and closed at its end. For a step from 0.2 to 0.5, an
    // event at 0.5 fires now and not again in the next step; one at 0.2 fires only if the state
    // was just entered.
    auto inside = [&](double t) { return (p.inclusive ? t >= a : t > a) && t <= b; };
    auto cut = [&]() {
        if (warnedEventCut_) return;
        warnedEventCut_ = true;
        Log("Animator on " + object()->Path() + ": events of clip \"" + clip.name +
            "\" cut short in one step (at most " + std::to_string(kMaxEventPasses) + " passes and " +
            std::to_string(kMaxEventsPerEvaluation) + " events)");
    };
    // 1: go on; 0: the evaluation must stop; -1: the step's budget is spent.
    auto fire = [&](const AnimationEvent& e) {
        if (budget <= 0) {
            cut();
            return -1;
        }
        --budget;
        return Raise(e) ? 1 : 0;
    };
    if (!clip.loop) {
        // The end was passed in an earlier step, so a clip that does not loop has no events left.
        if (a > 1.0) return true;
        // A spent budget returns true, so the evaluation goes on without further events; only a
        // handler that reset or disabled the animator makes this return false.
        for (const AnimationEvent& e : clip.events)
            if (inside(e.time))
                if (const int r = fire(e); r <= 0) return r < 0;
        return true;
    }
    // Once per loop: every pass k crossed in this step, events in time order. The count of
    // passes is bounded and counted in integers: at huge times k + 1 == k in doubles.
    const double first = std::max(0.0, std::floor(a));
    // Going from 0.8 to 2.3 gives first = 0 and span = 3, so passes 0, 1 and 2 are looked at. An
    // event at 0.5 fires once, at 1.5; 0.5 is already past and 2.5 not yet reached.
    const double span = std::floor(b) - first + 1.0;
    if (!(span >= 1.0)) return true;  // not advanced past a pass (or not a number)
    int passes = kMaxEventPasses;
    // Converted only once it is known to fit the cap, since a huge span would not fit an int.
    if (span <= kMaxEventPasses)
        passes = static_cast<int>(span);
    else
        cut();
    for (int n = 0; n < passes; ++n) {
        const double k = first + n;
        for (const AnimationEvent& e : clip.events)
            if (inside(k + e.time))
                if (const int r = fire(e); r <= 0) return r < 0;
    }
    return true;
}

bool Animator::ExitReached(int /*layer*/, const Playing& p, float exitTime) const {
    const AnimationClip& clip = *p.clip;
    // Here the total time counts: exit time 2.5 on a loop is reached after two and a half passes
    // and stays reached.
    if (!clip.loop || exitTime >= 1.0f) return p.time >= exitTime;
    // Looping with an exit time inside the pass: reached each time a loop passes it.
    double k = std::max(0.0, std::ceil(p.previous - exitTime));
    // A point exactly at the start belongs to the previous step, so the next pass is taken unless
    // the state was just entered. With exit time 0.75, a step from 0.5 to 0.9 has k = 0 and
    // reaches it; one from 0.75 to 0.9 moves on to 1.75 and does not.
    if (!p.inclusive && k + exitTime <= p.previous) k += 1.0;
    return k + exitTime <= p.time;
}

// All conditions must hold, so an empty list passes. Greater and Less are strict, and Equals and
// NotEqual compare integers only.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = ints_[c.slot] != 0; break;
            case ConditionMode::IfNot: ok = ints_[c.slot] == 0; break;
            case ConditionMode::Greater:
                ok = (c.onFloat ? floats_[c.slot] : static_cast<float>(ints_[c.slot])) > c.threshold;
                break;
            case ConditionMode::Less:
                ok = (c.onFloat ? floats_[c.slot] : static_cast<float>(ints_[c.slot])) < c.threshold;
                break;
            case ConditionMode::Equals: ok = ints_[c.slot] == c.intThreshold; break;
            case ConditionMode::NotEqual: ok = ints_[c.slot] != c.intThreshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Start(int layer, const AnimatorTransition& t) {
    // Parameters are shared by all layers and the layers are tested in order, so a trigger
    // consumed here is already clear for the layers after this one.
    for (const AnimatorCondition& c : t.conditions)
        if (c.trigger && Store(ints_[c.slot], 0)) Changed(c.slot, false);  // consumed
    posesDirty_ = true;
    Layer& l = layers_[layer];
    Playing entered;
    Bind(layer, t.to, entered);
    // Both times start at the offset, so the first step covers only the part from there on and not
    // the part skipped.
    entered.time = entered.previous = t.offset;
    // Without a duration there is no blend: the target becomes current at once and `next` stays
    // empty.
    if (t.duration <= 0.0f) {
        l.current = entered;
        l.next = Playing{};
    } else {
        l.next = entered;
        l.elapsed = 0.0f;
        l.duration = t.duration;
    }
    StatesChanged();
}

// A cheap test made before TryTransitions. It may say yes needlessly, but a no must mean that
// TryTransitions would find nothing, so the two have to change together.
bool Animator::MayTransition(const Layer& l) {
    if (l.testedCurrent != l.current.state || l.testedNext >= 0) return true;
    return (l.changed & l.current.def->reads) != 0 || l.current.def->hasExitTimes;
}

bool Animator::TryTransitions(int layer) {
    const AnimatorLayer& def = controller_->layers()[layer];
    Layer& l = layers_[layer];
    const auto& own = def.states[l.current.state].transitions;
    // In the states of the last test that found nothing, a transition reading no changed value
    // fails again, unless its exit time has just been reached.
    const bool same = l.testedCurrent == l.current.state && l.testedNext < 0;
    // After a change of state nothing is known about the earlier conditions, so every bit counts
    // as changed.
    const uint64_t changed = same ? l.changed : ~uint64_t{0};
    const AnimatorState& state = def.states[l.current.state];
    // This gates the any-state list as well as the state's own transitions, so `reads` has to
    // cover both.
    const bool readsChanged = (changed & state.reads) != 0;
    if (readsChanged) {
        // Any-state transitions come before the state's own, and within each list the first that
        // holds wins, so list order is priority.
        for (size_t k = 0; k < def.anyStateTransitions.size(); ++k) {
            if (!(def.anyStateReads[k] & changed)) continue;  // a compact list: most are skipped
            const AnimatorTransition& t = def.transitions[def.anyStateTransitions[k]];
            if (t.to == l.current.state && !t.canTransitionToSelf) continue;
            if (!ConditionsHold(t)) continue;
            Start(layer, t);
            return true;
        }
    }
    if (readsChanged || state.hasExitTimes) {
        for (int ti : own) {
            const AnimatorTransition& t = def.transitions[ti];
            // An exit time is reached by the clock and not by a parameter, so these are tested
            // even when no value they read has changed.
            if (t.hasExitTime) {
                if (!ExitReached(layer, l.current, t.exitTime)) continue;
            } else if (!(t.reads & changed)) {
                continue;
            }
            if (!ConditionsHold(t)) continue;
            Start(layer, t);
            return true;
        }
    }
    // Recorded only when nothing started; the next test then needs to look only at values written
    // since. -1 notes that no blend was running.
    l.changed = 0;
    l.testedCurrent = l.current.state;
    l.testedNext = -1;
    return false;
}

bool Animator::TryInterrupts(int layer) {
    const AnimatorLayer& def = controller_->layers()[layer];
    Layer& l = layers_[layer];
    // Interrupts have no exit time: in the same states, only a changed value can start one.
    const bool same = l.testedCurrent == l.current.state && l.testedNext == l.next.state;
    const uint64_t changed = same ? l.changed : ~uint64_t{0};
    // No interrupt of this layer reads a changed value: record the test and skip the list.
    if (!(changed & def.interruptReads)) {
        l.changed = 0;
        l.testedCurrent = l.current.state;
        l.testedNext = l.next.state;
        return false;
    }
    for (int ti : def.anyStateTransitions) {
        const AnimatorTransition& t = def.transitions[ti];
        if (!t.interrupts || !(t.reads & changed)) continue;
        // A transition into the state already being blended in would only restart that blend.
        if (t.to == l.next.state || !ConditionsHold(t)) continue;
        // The state being blended in takes over where it stands; the one fading out is dropped.
        l.current = l.next;
        l.next = Playing{};
        Start(layer, t);
        return true;
    }
    l.changed = 0;
    l.testedCurrent = l.current.state;
    l.testedNext = l.next.state;
    return false;
}

// 0 means only the current state shows, 1 only the next: 0.1 elapsed of 0.4 gives 0.25.
float Animator::TransitionWeight(const Layer& l) const {
    if (l.next.state < 0) return 0.0f;
    return l.duration > 0.0f ? Mathf::Clamp01(l.elapsed / l.duration) : 1.0f;
}

void Animator::Evaluate(float dt) {
    // Refuses zero, negative and NaN steps, so a paused frame changes nothing.
    if (!controller_ || !(dt > 0.0f)) return;
    // A negative speed counts as 0: the clocks stand still, while transitions on parameters are
    // still tested.
    const float rate = speed > 0.0f ? speed : 0.0f;
    const float step = dt * rate;
    // A handler that swaps the controller ends the evaluation (below), so the count holds.
    const int layers = layerCount();
    if (clockOnly_) {
        // These controllers have no transitions, so only the current state needs its clock.
        for (int li = 0; li < layers; ++li) Advance(li, layers_[li].current, step);
        ComputeRootMotion(rate);
        return;
    }
    const uint64_t generation = generation_;
    // Shared by all layers, so it bounds the events of the whole step and not of each layer.
    int budget = kMaxEventsPerEvaluation;
    for (int li = 0; li < layers; ++li) {
        Layer& l = layers_[li];
        // Clocks move first, then events fire, and only then do states change, so the events
        // belong to the states that played during this step.
        Advance(li, l.current, step);
        const bool blending = l.next.state >= 0;
        if (blending) {
            Advance(li, l.next, step);
            l.elapsed += step;
            // The blend weight moved; it only shows in poses when one of the two has any.
            if (l.current.poses || l.next.poses) posesDirty_ = true;
        }
        // Most clips have no events: no call for them.
        if (l.current.events && !FireEvents(li, l.current, budget)) return;
        if (blending && layers_[li].next.events && !FireEvents(li, layers_[li].next, budget)) return;
        // A moved generation means layers_ was reset or rebuilt, so `l` and its states must not be
        // used any further.
        if (generation != generation_) return;
        // The state blended in keeps its clock and becomes current; its own transitions can then
        // be tested in this same step.
        if (blending && l.elapsed >= l.duration) {
            l.current = l.next;
            l.next = Playing{};
            StatesChanged();
        }
        // During a blend only interrupts may start; the current state's own transitions wait until
        // it has ended.
        if (l.next.state >= 0)
            TryInterrupts(li);
        else if (MayTransition(l))
            TryTransitions(li);
        else
            l.changed = 0;  // what the test would have recorded
    }
    ComputeRootMotion(rate);
    // Curves are written after the transition tests, so a condition on a curve parameter sees the
    // new value in the next step.
    if (curvesPlaying_)
        SampleCurves();
    else
        RestCurves();
    UpdateAttachments();
    // Takes dt and not `step`: rootVelocity_ already contains the playback rate, which would
    // otherwise count twice.
    ApplyRootMotion(dt);
}

Vector3 Animator::StateVelocity(int layer, const Playing& p) const {
    if (!p.motion) return p.still;
    const AnimatorState& s = StateOf(layer, p);
    const int blendSlot = controller_->ClipBlendSlot(s.clip);
    // A clip without a blend parameter is sampled at blend 0.
    const float blend = blendSlot >= 0 ? floats_[blendSlot] : 0.0f;
    return p.clip->RootVelocity(blend) * s.speed;
}

void Animator::ComputeRootMotion(float rate) {
    // Only the base layer moves the body; the others add curves and poses.
    const Layer& l = layers_[0];
    if (l.current.motion || l.next.state >= 0)
        BlendRootMotion(rate);
    else
        rootVelocity_ = l.current.still * rate;
}

void Animator::BlendRootMotion(float rate) {
    const Layer& l = layers_[0];
    Vector3 v = StateVelocity(0, l.current);
    // Forward speeds of 4 and 6 at weight 0.25 give 4.5.
    if (l.next.state >= 0) v = Vector3::LerpUnclamped(v, StateVelocity(0, l.next), TransitionWeight(l));
    rootVelocity_ = v * rate;
}

void Animator::UpdateCurves() {
    if (!controller_) return;
    if (curvesPlaying_)
        SampleCurves();
    else
        RestCurves();
}

// No playing clip carries a curve: every curve parameter rests at its default.
void Animator::RestCurves() {
    const auto& params = controller_->parameters();
    for (int pi : controller_->curveParameters())
        if (Store(floats_[params[pi].slot], params[pi].defaultValue)) Changed(params[pi].slot, true);
}

// Each curve parameter starts at its default and the layers are blended over it in order. The
// result is written every step, so a value put into such a parameter by SetFloat lasts only until
// the next sampling.
void Animator::SampleCurves() {
    const auto& curveParams = controller_->curveParameters();
    const auto& params = controller_->parameters();
    const auto& clips = controller_->clips();
    for (size_t k = 0; k < curveParams.size(); ++k) {
        const AnimatorParameter& p = params[curveParams[k]];
        float value = p.defaultValue;
        for (int li = 0; li < layerCount(); ++li) {
            const Layer& l = layers_[li];
            if (l.weight <= 0.0f) continue;
            // Most clips carry no curve at all: nothing to look up.
            if (!l.current.curves && !l.next.curves) continue;
            const int cc = StateOf(li, l.current).clip;
            const FloatCurve* cur = controller_->ClipCurve(cc, static_cast<int>(k));
            const FloatCurve* nxt = nullptr;
            int nc = -1;
            if (l.next.state >= 0) {
                nc = StateOf(li, l.next).clip;
                nxt = controller_->ClipCurve(nc, static_cast<int>(k));
            }
            // Neither clip drives this parameter, so the result of the layers below stands.
            if (!cur && !nxt) continue;
            // A side without the curve takes the value from the layers below, so blending into
            // such a clip fades back to it instead of to zero.
            float lv = cur ? cur->Evaluate(Phase(clips[cc], l.current.time)) : value;
            if (nc >= 0) {
                const float nv = nxt ? nxt->Evaluate(Phase(clips[nc], l.next.time)) : value;
                lv = Mathf::LerpUnclamped(lv, nv, TransitionWeight(l));
            }
            // A curve value of 0.8 on a layer of weight 0.5 over a default of 0 gives 0.4.
            value = Mathf::LerpUnclamped(value, lv, l.weight);
        }
        if (Store(floats_[p.slot], value)) Changed(p.slot, true);
    }
}

void Animator::UpdateAttachments() {
    if (!controller_ || bones_.empty()) return;
    if (posesDirty_) {
        ComputeAttachments();
        posesDirty_ = false;
    }
    // The poses are computed only when marked, but written on every call, so a bone moved by other
    // code returns to its pose at the next step.
    for (const Bone& b : bones_)
        if (Object* bone = b.object.get()) {
            bone->localPosition = b.position;
            bone->localRotation = b.rotation;
        }
}

void Animator::ComputeAttachments() {
    const auto& points = controller_->attachments();
    for (size_t a = 0; a < points.size(); ++a) {
        if (!bones_[a].object) continue;
        Vector3 pos = points[a].localPosition;
        Quaternion rot = points[a].localRotation;
        for (int li = 0; li < layerCount(); ++li) {
            const Layer& l = layers_[li];
            if (l.weight <= 0.0f) continue;
            if (!l.current.poses && !l.next.poses) continue;
            const AttachmentPose* cur = controller_->ClipPose(StateOf(li, l.current).clip, static_cast<int>(a));
            const AttachmentPose* nxt =
                l.next.state >= 0 ? controller_->ClipPose(StateOf(li, l.next).clip, static_cast<int>(a)) : nullptr;
            if (!cur && !nxt) continue;
            // As with curves, a missing pose falls back to the result of the layers below, which
            // starts as the attachment's own rest pose.
            Vector3 lp = cur ? cur->localPosition : pos;
            Quaternion lr = cur ? cur->localRotation : rot;
            if (l.next.state >= 0) {
                const float w = TransitionWeight(l);
                lp = Vector3::LerpUnclamped(lp, nxt ? nxt->localPosition : pos, w);
                lr = BlendRotation(lr, nxt ? nxt->localRotation : rot, w);
            }
            pos = Vector3::LerpUnclamped(pos, lp, l.weight);
            rot = BlendRotation(rot, lr, l.weight);
        }
        bones_[a].position = pos;
        bones_[a].rotation = rot;
    }
}

void Animator::ApplyRootMotion(float dt) {
    if (!applyRootMotion || !controller_->hasRootMotion()) return;
    Object* o = object();
    // Root motion is in the body's frame, so the object's rotation turns it to where the object
    // faces.
    const Vector3 world = o->rotation() * rootVelocity_;
    Rigidbody* body = body_.get();
    if (body && body->isActiveAndEnabled() && !body->isKinematic) {
        // Horizontal only: the vertical belongs to gravity and the body's constraints.
        body->velocity.x = world.x;
        // Set and not added, and written even when zero, so a clip without movement stops the
        // body's horizontal motion. Physics then does the moving, which is why this branch leaves
        // the position alone.
        body->velocity.z = world.z;
    } else if (world.sqrMagnitude() > 0.0f) {
        o->SetPosition(o->position() + world * dt);
    }
}

void Animator::FindBody() { body_ = GetComponent<Rigidbody>(); }

// ---- lifecycle ----------------------------------------------------------------------------

void Animator::OnEnable() {
    // Enabling starts again from the entry states and default values; parameters set before that
    // are lost.
    ResetState();
    FindBody();
    engine().Use<AnimationSystem>().Add(this);
}

// Looks again, to find a Rigidbody that was not there yet when this was enabled.
void Animator::OnStart() { FindBody(); }

void Animator::OnDisable() {
    if (auto* s = engine().GetSystem<AnimationSystem>()) s->Remove(this);
}

void Animator::OnDestroy() {
    // Removing an animator that has already left does nothing, so this may follow OnDisable.
    if (auto* s = engine().GetSystem<AnimationSystem>()) s->Remove(this);
}

}  // namespace kestrune::plat
