#pragma once
// The definition an animator runs: parameters, clips, attachment points, and layers of states
// joined by transitions. Built in code (or read from content by ControllerLoader), checked once
// by Finish, then shared read-only by every animator that uses it.
//
//   AnimatorController c("Runner");
//   c.AddParameter("Speed", AnimatorParameterType::Float);
//   c.AddClip({.name = "Idle", .length = 2, .loop = true});
//   int base = c.AddLayer("Base Layer");
//   int idle = c.AddState(base, "Idle", "Idle");
//   ...
//   c.AddTransition(base, {.from = idle, .to = run, .duration = 0.1f,
//                          .conditions = {{"Speed", ConditionMode::Greater, 0.1f}}});
//   Status finished = c.Finish();  // finished.error() names the first fault
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Result.h"

namespace kestrune::plat {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int id = 0;                       // Animator::StringToHash(name)
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f;        // ints and bools (0 or 1) too
    int slot = 0;                     // index among the floats, or among the ints (int, bool, trigger)
    bool curve = false;               // written by clip curves every evaluation
};

// If / IfNot test bools and triggers; Greater / Less floats and ints; Equals / NotEqual ints.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter{};
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
    // Resolved by Finish, so evaluation reads nothing else.
    int parameterIndex = -1;
    int slot = -1;
    bool onFloat = false;
    bool trigger = false;
    int intThreshold = 0;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;             // state index in its layer, or kAnyState
    int to = 0;
    // Seconds of the animator's time (scaled by playback speed) over which the two states blend.
    float duration = 0.0f;
    // With an exit time the transition waits until the source state's normalised time reaches
    // it: in every loop for a looping state when below 1, once otherwise.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float offset = 0.0f;              // normalised start time of the destination
    bool canTransitionToSelf = false; // any-state transitions only
    // Any-state transitions only: also tried while the layer blends, so a short-lived condition
    // (a tackle attempt) is not missed behind a long blend. The blend's destination takes over
    // and blends on into this transition's; a transition into that destination is not taken.
    bool interrupts = false;
    std::vector<AnimatorCondition> conditions{};  // all must hold
    // Set by Finish: one bit per value its conditions read (see AnimatorController::ValueBit).
    uint64_t reads = 0;
};

struct AnimatorState {
    std::string name;
    std::string fullPath;             // "Base Layer.Locomotion"
    int fullPathHash = 0;
    int shortNameHash = 0;
    int clip = 0;
    float speed = 1.0f;               // multiplies the animator's playback speed
    std::vector<int> transitions;     // indices into the layer's transitions, in priority order
    // Set by Finish: the values read by the any-state transitions and by this state's own
    // transitions that wait for no exit time, and whether any of its own waits for one.
    uint64_t reads = 0;
    bool hasExitTimes = false;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;       // layer 0 always counts fully
    int entryState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<int> anyStateTransitions;  // tried before the current state's own
    uint64_t interruptReads = 0;           // set by Finish: what the interrupting ones read
    std::vector<uint64_t> anyStateReads;   // set by Finish: reads of each, in the same order
};

struct AttachmentPoint {
    std::string name;
    int id = 0;
    Vector3 localPosition;            // the pose where no playing clip gives one
    Quaternion localRotation;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = "") : name_(std::move(name)) {}

    // Building. Names are resolved and everything checked by Finish; before that the indices
    // returned here are valid, the definition is not.
    int AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    int AddAttachment(std::string name, Vector3 localPosition = {}, Quaternion localRotation = {});
    int AddClip(AnimationClip clip);
    int AddLayer(std::string name, float defaultWeight = 1.0f);
    // The first state of a layer is its entry state unless SetEntryState says otherwise.
    int AddState(int layer, std::string name, std::string clip, float speed = 1.0f);
    void SetEntryState(int layer, int state);
    int AddTransition(int layer, AnimatorTransition transition);
    // Checks the definition and resolves its names; fails with the first fault.
    Status Finish();
    bool finished() const { return finished_; }
    // Unique to this finished definition within the program (0 before Finish), so a handle
    // resolved on it is never mistaken for one of another controller.
    uint64_t serial() const { return serial_; }

    // Reading.
    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    const std::vector<AttachmentPoint>& attachments() const { return attachments_; }
    // Whether any clip moves the body; a controller without (the ball's) leaves it alone.
    bool hasRootMotion() const { return hasRootMotion_; }
    int floatCount() const { return floatCount_; }
    int intCount() const { return intCount_; }
    // Parameter index by id, -1 when absent.
    int FindParameter(int id) const;
    int FindParameter(std::string_view name) const;
    int FindClip(std::string_view name) const;
    int FindLayer(std::string_view name) const;
    // State index in a layer by short name, -1 when absent.
    int FindState(int layer, std::string_view name) const;
    // (layer, state) of a full-path hash, {-1, -1} when absent.
    std::pair<int, int> FindStateByHash(int fullPathHash) const;
    int FindAttachment(int id) const;

    // Derived tables for evaluation: the parameters written by curves, and per clip the curve of
    // each of them, the pose of each attachment point and the float slot of its blend parameter.
    const std::vector<int>& curveParameters() const { return curveParameters_; }
    const FloatCurve* ClipCurve(int clip, int curveIndex) const {
        return clipCurves_[static_cast<size_t>(clip) * curveParameters_.size() + curveIndex];
    }
    const AttachmentPose* ClipPose(int clip, int attachment) const {
        return clipPoses_[static_cast<size_t>(clip) * attachments_.size() + attachment];
    }
    int ClipBlendSlot(int clip) const { return clipBlendSlots_[clip]; }
    // The bit that stands for a float slot or an int slot in AnimatorTransition::reads; values
    // past the 64th share every bit, so they count as read by every transition.
    uint64_t ValueBit(int slot, bool isFloat) const {
        const int b = isFloat ? slot : floatCount_ + slot;
        return b < 64 ? uint64_t{1} << b : ~uint64_t{0};
    }

private:
    void Fail(std::string message);
    Status CheckCondition(AnimatorCondition& c) const;
    // The steps of Finish, in its order; each returns the first fault it finds.
    Status FinishParameters();
    Status FinishAttachments();
    Status FinishClips();
    Status FinishClipCurves(AnimationClip& c, const std::string& where);
    Status FinishLayers();
    Status FinishTransitions(AnimatorLayer& l, const std::string& where);
    Status ResolveStateClips();
    void BuildEvaluationTables();

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AttachmentPoint> attachments_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorLayer> layers_;
    std::vector<std::string> stateClips_;  // clip name per state, in order of AddState
    std::vector<std::pair<int, int>> stateOrder_;
    std::vector<int> sortedIds_;           // parameter ids, ascending, for lookups
    std::vector<int> sortedIndex_;
    struct IdEntry {
        int id;
        int index;  // -1: an empty bucket
    };
    std::vector<IdEntry> idTable_;  // open addressing over the ids, built with sortedIds_
    uint32_t idMask_ = 0;
    void BuildIdTable();
    std::vector<int> curveParameters_;
    std::vector<const FloatCurve*> clipCurves_;
    std::vector<const AttachmentPose*> clipPoses_;
    std::vector<int> clipBlendSlots_;
    std::string error_;
    int floatCount_ = 0;
    int intCount_ = 0;
    bool hasRootMotion_ = false;
    bool finished_ = false;
    uint64_t serial_ = 0;
};

}  // namespace kestrune::plat
