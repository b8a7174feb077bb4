/*
 * Keeps a component's live state in step with its enabled flag and hands its routines to the
 * engine's scheduler, with the component as owner so they can be stopped together.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"

namespace kestrune::plat {

Engine& Component::engine() const { return object_->engine(); }

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // Before creation or after destruction only the flag changes; no callbacks run.
    if (!created_ || destroyed_) return;
    if (on && !live_ && object_->activeInHierarchy()) {
        // Set before OnEnable, so the callback already sees itself as active.
        live_ = true;
        engine().Changed(this);
        OnEnable();
        engine().QueueStart(this);
    } else if (!on && live_) {
        live_ = false;
        engine().Changed(this);
        OnDisable();
    }
}

void Component::SetCallbackIdle(Callbacks callback, bool idle) {
    const uint8_t was = idle_;
    // With step idle (1), adding frame (2) gives 3; clearing step then leaves 2. The engine hears
    // only of real changes.
    idle_ = idle ? static_cast<uint8_t>(idle_ | callback) : static_cast<uint8_t>(idle_ & ~callback);
    if (idle_ != was && object_) engine().Changed(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_ || destroyed_ || !object_->activeInHierarchy()) {
        Log("Routine not started: " + (object_ ? object_->name : std::string("?")) +
            " is not active");
        return {};
    }
    return engine().scheduler.Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) { engine().scheduler.Stop(handle); }

void Component::StopAllRoutines() { engine().scheduler.StopOwnedBy(this); }

}  // namespace kestrune::plat
