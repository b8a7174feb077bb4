#pragma once
// Behaviour attached to an object. Callbacks: OnCreate once when the object first becomes active
// (after the whole load or template it came with was built), OnEnable/OnDisable as it becomes
// live or not (enabled, and its object active in the hierarchy), OnStart once before its first
// frame or step callback, OnFrame each frame, OnStep each physics step, OnLateFrame after the
// frame callbacks and routines, OnDestroy at the end of the frame it was destroyed in.
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/Collision.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace kestrune::plat {

class Engine;
class Object;

class Component : public Trackable {
public:
    // Which per-frame callbacks a component type overrides; the engine visits only those.
    enum Callbacks : uint8_t { kStepCallback = 1, kFrameCallback = 2, kLateFrameCallback = 4 };
    template <class T>
    static constexpr uint8_t OverriddenCallbacks();

    Component() = default;
    ~Component() override = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnStep() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnContactBegin(const Collision& /*collision*/) {}
    // Named operations raised by animation events and bound UI controls.
    virtual bool OnEvent(const std::string& /*name*/, int /*arg*/) { return false; }

    Object* object() const { return object_; }
    Engine& engine() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }
    bool started() const { return started_; }

    template <class T>
    T* GetComponent() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    // A type whose own per-frame callback has nothing to do for now says so, and the engine
    // leaves it out of that callback's walk until it says otherwise. Only for the callbacks the
    // calling class itself overrides (a subclass overriding them again must not call this).
    void SetCallbackIdle(Callbacks callback, bool idle);

private:
    friend class Object;
    friend class Engine;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;   // OnCreate has run
    bool live_ = false;      // OnEnable has run without a matching OnDisable
    bool started_ = false;
    bool destroyed_ = false;
    bool finished_ = false;  // OnDestroy has run (or never will); freed at the next compaction
    bool pendingStart_ = false;
    uint8_t callbacks_ = 0;  // OverriddenCallbacks of the concrete type
    uint8_t idle_ = 0;       // callbacks with nothing to do for now (SetCallbackIdle)
};

// A type that overrides a callback names it through its own class; one that inherits it names
// it through Component's. Checked at compile time, so the lists cost nothing to keep right. An
// override this cannot see (declared private) counts as an override.
namespace detail {
using PlainCallback = void (Component::*)();
template <class T>
concept InheritsOnStep = requires { { &T::OnStep } -> std::same_as<PlainCallback>; };
template <class T>
concept InheritsOnFrame = requires { { &T::OnFrame } -> std::same_as<PlainCallback>; };
template <class T>
concept InheritsOnLateFrame = requires { { &T::OnLateFrame } -> std::same_as<PlainCallback>; };
}  // namespace detail

template <class T>
constexpr uint8_t Component::OverriddenCallbacks() {
    uint8_t mask = 0;
    if constexpr (!detail::InheritsOnStep<T>) mask |= kStepCallback;
    if constexpr (!detail::InheritsOnFrame<T>) mask |= kFrameCallback;
    if constexpr (!detail::InheritsOnLateFrame<T>) mask |= kLateFrameCallback;
    return mask;
}

}  // namespace kestrune::plat

#include "platform/core/Object.h"
