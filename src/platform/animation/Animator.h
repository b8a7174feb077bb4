#pragma once
// Runs an AnimatorController on its object, once per physics step before the integration (the
// AnimationSystem calls Evaluate): parameters by id, the current state of every layer with its
// normalised time, transitions, root motion, curve parameters, clip events and the poses of the
// attachment points. Activating the object (or enabling the animator) returns it to its entry
// states with default parameters and layer weights; `speed` and `applyRootMotion` are kept.
//
// Each evaluation, layer by layer: the playing states advance by dt x speed x state speed; their
// events fire; a finished blend hands over to its destination; then at most one transition
// starts, any-state transitions first, then the current state's in the order they were added.
// While a blend still runs, only any-state transitions marked `interrupts` are tried.
//
// Root motion: while `applyRootMotion` is on, the base layer's velocity (body frame, blended
// through transitions, times the playback speed) becomes the horizontal velocity of the
// object's dynamic Rigidbody; without one (or while it is kinematic) the object itself is moved.
// A controller none of whose clips has root motion (the ball's) never touches the body.
// The body is looked up when the animator is enabled and when it starts.
//
// Events: each event of a playing clip fires exactly once per pass (once per loop of a looping
// clip), even when one step jumps over its time, by calling OnEvent(function, intParameter) on
// the enabled components of the object. States fading out in a transition still raise theirs,
// and layers raise theirs whatever their weight: events are game logic, not looks. Whatever the
// clip data says (a tiny length, a huge speed), one evaluation goes through at most
// kMaxEventPasses passes of a state and raises at most kMaxEventsPerEvaluation events; what is
// cut is logged once.
//
// Per-step code reaches parameters and states through handles resolved once (at creation or
// start), so no step searches for an id:
//
//   speed_ = animator->Parameter(kSpeed);           // or Parameter("Speed")
//   tackle_ = animator->State("Base Layer.Tackle");
//   ...
//   animator->SetFloat(speed_, 5.5f, 0.1f, dt);
//   if (animator->IsInState(tackle_)) ...
//
// A handle resolved on another controller (or before SetController) still works, through the
// slower id path, with the same warnings as the id calls.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"

namespace kestrune::plat {

class Rigidbody;

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    // Passes since the state was entered: 0..1 in the first, above 1 for later loops (or after
    // the end of a clip that does not loop).
    float normalizedTime = 0.0f;
    float length = 0.0f;       // seconds of one pass at playback speed 1
    bool loop = false;
    bool IsName(std::string_view fullPath) const;
};

// A parameter of an animator's controller, resolved once (see Animator::Parameter).
struct AnimatorParameterHandle {
    int id = 0;
    int slot = -1;
    AnimatorParameterType type = AnimatorParameterType::Float;
    uint64_t controller = 0;  // serial of the controller it was resolved on
    bool valid() const { return slot >= 0; }
};

// A state of an animator's controller, resolved once (see Animator::State).
struct AnimatorStateHandle {
    int fullPathHash = 0;
    int layer = -1;
    int state = -1;
    uint64_t controller = 0;
    bool valid() const { return state >= 0; }
};

class Animator : public Component {
public:
    static constexpr int kMaxEventPasses = 8;
    static constexpr int kMaxEventsPerEvaluation = 64;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // The platform's string-to-id function for parameter names and state paths (32-bit FNV-1a).
    static constexpr int StringToHash(std::string_view text) {
        uint32_t h = 2166136261u;
        for (char c : text) {
            h ^= static_cast<uint8_t>(c);
            h *= 16777619u;
        }
        return static_cast<int>(h);
    }

    // A finished controller (see AnimatorController::Finish); an unfinished one is refused and
    // logged. Resets the animator.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Playback speed of every layer; below 0 counts as 0.
    float speed = 1.0f;
    bool applyRootMotion = true;

    // Parameters by id. An unknown id or a parameter of another type is logged once and
    // ignored; getters then return 0 / false. Curve parameters are overwritten by their curves.
    void SetFloat(int id, float value);
    // Critically damped approach toward `value` over `dampTime` seconds; no overshoot.
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    float GetFloat(int id) const;
    void SetInteger(int id, int value);
    int GetInteger(int id) const;
    // Bools and triggers.
    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    // A trigger stays set until a transition that tests it fires, or ResetTrigger.
    void SetTrigger(int id);
    void ResetTrigger(int id);
    bool HasParameter(int id) const;

    // Handles: an absent parameter or state gives an invalid handle (logged once when used).
    AnimatorParameterHandle Parameter(int id) const;
    AnimatorParameterHandle Parameter(std::string_view name) const { return Parameter(StringToHash(name)); }
    void SetFloat(const AnimatorParameterHandle& p, float value);
    void SetFloat(const AnimatorParameterHandle& p, float value, float dampTime, float deltaTime);
    float GetFloat(const AnimatorParameterHandle& p) const {
        return Resolved(p, Kind::Float) ? floats_[p.slot] : GetFloat(p.id);
    }
    void SetInteger(const AnimatorParameterHandle& p, int value);
    int GetInteger(const AnimatorParameterHandle& p) const {
        return Resolved(p, Kind::Int) ? ints_[p.slot] : GetInteger(p.id);
    }
    void SetBool(const AnimatorParameterHandle& p, bool value);
    bool GetBool(const AnimatorParameterHandle& p) const {
        return Resolved(p, Kind::Flag) ? ints_[p.slot] != 0 : GetBool(p.id);
    }
    void SetTrigger(const AnimatorParameterHandle& p);
    void ResetTrigger(const AnimatorParameterHandle& p);

    // A state by its full path ("Base Layer.Tackle") or the hash of it.
    AnimatorStateHandle State(int fullPathHash) const;
    AnimatorStateHandle State(std::string_view fullPath) const { return State(StringToHash(fullPath)); }
    // Whether the state is its layer's current one (IsInState) or the destination of the
    // layer's running transition (IsEnteringState).
    bool IsInState(const AnimatorStateHandle& s) const;
    bool IsEnteringState(const AnimatorStateHandle& s) const;

    // Layers. Layer 0 always counts fully.
    int layerCount() const { return static_cast<int>(layers_.size()); }
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    // The destination while a transition runs, else an empty info.
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Attachment points: the animator sets the local pose of `bone` (a child of this object)
    // from the playing states each evaluation. False when the controller has no such point.
    bool BindAttachment(std::string_view name, Object* bone);

    // Root velocity of the last evaluation, in the body frame, playback speed included.
    Vector3 rootVelocity() const { return rootVelocity_; }

    // Back to the entry states, default parameters and default layer weights.
    void ResetState();
    // One evaluation of `dt` seconds (called by the AnimationSystem in each physics step).
    void Evaluate(float dt);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Kind { Float, Int, Flag, Trigger };
    struct Playing {
        int state = -1;
        // The state's definition and clip, kept from entry so a step does not look them up.
        const AnimatorState* def = nullptr;
        const AnimationClip* clip = nullptr;
        // The state's speed and the clip's length, widened once for the clock's double sums.
        double stateSpeed = 1.0;
        double length = 1.0;
        bool motion = false;    // the clip has root motion
        // Without: its velocity, the same at every blend value (zero times the state speed).
        Vector3 still;
        bool events = false;    // the clip raises events
        bool curves = false;    // the clip drives curve parameters
        bool poses = false;     // the clip poses attachment points
        double time = 0.0;      // normalised, passes since entry
        double previous = 0.0;  // time before the last advance
        bool fresh = true;      // entered and not advanced yet
        bool inclusive = false; // the last advance started at entry: its start time counts
    };
    struct Layer {
        Playing current;
        Playing next;           // state -1: no transition
        float elapsed = 0.0f;
        float duration = 0.0f;
        float weight = 1.0f;
        // Since the last transition test that found nothing, in the same states: the values
        // that changed (ValueBit). A transition reading none of them still fails, unless it
        // waits for an exit time that has just been passed.
        uint64_t changed = ~uint64_t{0};
        int testedCurrent = -1;
        int testedNext = -1;
    };

    int Slot(int id, Kind kind) const;
    static constexpr bool Fits(AnimatorParameterType type, Kind kind) {
        switch (kind) {
            case Kind::Float: return type == AnimatorParameterType::Float;
            case Kind::Int: return type == AnimatorParameterType::Int;
            case Kind::Flag: return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
            case Kind::Trigger: return type == AnimatorParameterType::Trigger;
        }
        return false;
    }
    // Whether a handle was resolved on this controller for this use; otherwise the id path
    // decides (and warns).
    bool Resolved(const AnimatorParameterHandle& p, Kind kind) const {
        return controller_ && p.slot >= 0 && p.controller == controller_->serial() && Fits(p.type, kind);
    }
    // The slot of a handle resolved on this controller for this use, else -1.
    int FastSlot(const AnimatorParameterHandle& p, Kind kind) const {
        return Resolved(p, kind) ? p.slot : Slot(p.id, kind);
    }
    void Changed(int slot, bool isFloat) {
        const uint64_t bit = controller_->ValueBit(slot, isFloat);
        for (Layer& l : layers_) l.changed |= bit;
    }
    void Warn(int id, const char* what) const;
    const AnimatorState& StateOf(int /*layer*/, const Playing& p) const { return *p.def; }
    // Points `p` at state `state` of `layer`.
    void Bind(int layer, int state, Playing& p) const;
    // After any layer's playing states changed.
    void StatesChanged();
    AnimatorStateInfo InfoOf(int layer, const Playing& p) const;
    void Advance(int layer, Playing& p, float dt);
    // False when a handler reset, disabled or destroyed the animator: the evaluation stops.
    bool FireEvents(int layer, const Playing& p, int& budget);
    bool Raise(const AnimationEvent& e);
    bool ExitReached(int layer, const Playing& p, float exitTime) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    // False when a test of the layer's current state's transitions would find nothing again.
    static bool MayTransition(const Layer& l);
    bool TryTransitions(int layer);
    bool TryInterrupts(int layer);
    void Start(int layer, const AnimatorTransition& t);
    float TransitionWeight(const Layer& l) const;
    Vector3 StateVelocity(int layer, const Playing& p) const;
    void ComputeRootMotion(float rate);
    void BlendRootMotion(float rate);
    void UpdateCurves();
    void SampleCurves();
    void RestCurves();
    void UpdateAttachments();
    void ComputeAttachments();
    void ApplyRootMotion(float dt);
    void FindBody();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> floats_;
    std::vector<float> dampVelocity_;
    std::vector<int> ints_;
    std::vector<Layer> layers_;
    // A bound attachment point and the pose last computed for it; recomputed only when a state,
    // a blend or a layer weight changes, and written every evaluation (so a bone moved by hand
    // is put back).
    struct Bone {
        Ref<Object> object;
        Vector3 position;
        Quaternion rotation;
    };
    std::vector<Bone> bones_;
    bool posesDirty_ = true;
    // Some playing state's clip drives a curve; without one the curve parameters sit at their
    // defaults and need no sampling.
    bool curvesPlaying_ = false;
    // The controller only keeps time (no transitions, events, curves, root motion or poses, as
    // the sideline's idle loops): an evaluation then only advances its clocks.
    bool clockOnly_ = false;
    Ref<Rigidbody> body_;
    Vector3 rootVelocity_;
    uint64_t generation_ = 0;                          // bumped by every reset
    mutable std::vector<int> warned_;                  // parameter ids already reported
    mutable std::vector<const std::string*> unheard_;  // events already reported unhandled
    mutable uint32_t warnedLayers_ = 0;
    bool warnedEventCut_ = false;
};

}  // namespace kestrune::plat
