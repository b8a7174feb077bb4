/*
 * Runs coroutines under a scheduler that owns their frames once they are started or awaited. A
 * routine suspends by recording a wait in its RoutineState; the two phase functions scan the
 * entries and resume those that are due, while a finished child hands control straight back to its
 * parent. Stopping only marks a state. Frames are destroyed in Sweep, which runs at depth_ zero so
 * that no frame is freed while a resume is still on the call stack.
 */
#include "platform/core/Routine.h"

#include <algorithm>
#include <exception>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace kestrune::plat {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

void Routine::promise_type::unhandled_exception() { std::terminate(); }

// Runs when a routine's body has ended. A parent waiting on this child is continued by returning
// its handle, which needs no further Resume call; a stopped parent, or one whose owner is dead, is
// left suspended.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto s = h.promise().state;
    if (!s) return std::noop_coroutine();
    s->finished = true;
    s->running = false;
    auto parent = s->parent.lock();
    if (parent && !parent->stopped && !parent->finished && parent->wait == WaitKind::Child &&
        parent->handle && (!parent->ownerToken || parent->ownerToken->alive)) {
        parent->wait = WaitKind::None;
        parent->running = true;
        return parent->handle;
    }
    return std::noop_coroutine();
}

// Runs the child at once, inside the parent's own Resume, so depth_ is above zero and the child's
// state and frame outlast the call. Returning false lets the parent carry on without suspending.
// The parent link is set only after that check, so a child that ends immediately does not try to
// resume a parent that is not waiting yet.
bool Routine::await_suspend(Handle parent) {
    auto& pp = parent.promise();
    Scheduler* sch = pp.scheduler;
    std::shared_ptr<RoutineState> ps = pp.state;
    auto cs = sch->Register(Release(), ps->owner);
    cs->ownerToken = ps->ownerToken;
    ps->child = cs;
    sch->Resume(cs);
    if (cs->finished || cs->stopped) return false;
    cs->parent = ps;
    ps->wait = WaitKind::Child;
    ps->running = false;
    return true;
}

void WaitGame::await_suspend(Routine::Handle h) const {
    Scheduler* s = h.promise().scheduler;
    s->SetWait(h, WaitKind::GameTime, s->time_.time() + seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    Scheduler* s = h.promise().scheduler;
    s->SetWait(h, WaitKind::RealTime, s->time_.realTime() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->SetWait(h, WaitKind::NextFrame, 0.0);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->SetWait(h, WaitKind::EndOfFrame, 0.0);
}

Scheduler::~Scheduler() {
    for (auto& s : entries_) {
        if (s->handle) {
            auto h = s->handle;
            s->handle = {};
            h.destroy();
        }
    }
}

// The promise shares ownership of the state, but the state holds a plain coroutine handle, so a
// registered frame lives until Sweep or the scheduler's destructor destroys it.
std::shared_ptr<RoutineState> Scheduler::Register(Routine::Handle h, Component* owner) {
    auto s = std::allocate_shared<RoutineState>(PoolAllocator<RoutineState>{});
    s->handle = h;
    s->owner = owner;
    if (owner) s->ownerToken = owner->lifeToken();
    h.promise().scheduler = this;
    h.promise().state = s;
    entries_.push_back(s);
    return s;
}

RoutineHandle Scheduler::Start(Routine routine, Component* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto s = Register(h, owner);
    Resume(s);
    return RoutineHandle(s);
}

void Scheduler::SetWait(Routine::Handle h, WaitKind kind, double until) {
    RoutineState& s = *h.promise().state;
    s.wait = kind;
    s.until = until;
    s.frame = time_.frameCount();
    s.phase = phase_;
    s.running = false;
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->stopped || s->finished || !s->handle) return;
    if (s->ownerToken && !s->ownerToken->alive) {
        StopState(*s);
        return;
    }
    s->running = true;
    s->wait = WaitKind::None;
    ++depth_;
    s->handle.resume();
    --depth_;
    s->running = false;
    if (depth_ == 0) Sweep();
}

// Only sets flags, down the chain of children. A routine that stops itself therefore runs on to
// its next suspension, and Resume refuses it from then on.
void Scheduler::StopState(RoutineState& s) {
    s.stopped = true;
    if (auto c = s.child.lock()) StopState(*c);
}

void Scheduler::Stop(const RoutineHandle& handle) {
    if (auto s = handle.lock()) StopState(*s);
    if (depth_ == 0) Sweep();
}

void Scheduler::StopOwnedBy(const Component* owner) {
    for (auto& s : entries_)
        if (s->owner == owner) StopState(*s);
    if (depth_ == 0) Sweep();
}

void Scheduler::Sweep() {
    auto dead = [](const std::shared_ptr<RoutineState>& s) {
        return (s->finished || s->stopped) && !s->running;
    };
    // Taken out while in use: a frame's destruction could sweep again.
    std::vector<std::shared_ptr<RoutineState>> doomed;
    doomed.swap(doomed_);
    for (auto& s : entries_)
        if (dead(s)) doomed.push_back(s);
    if (!doomed.empty()) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
        for (auto& s : doomed) {
            if (s->handle) {
                // The handle is cleared before the frame is destroyed, so a nested sweep set off
                // by a local's destructor cannot destroy it twice.
                auto h = s->handle;
                s->handle = {};
                h.destroy();
            }
        }
        doomed.clear();
    }
    if (doomed_.empty()) doomed_.swap(doomed);
}

namespace {
// Frame lengths such as 1/60 s do not add up exactly; without this a wait of a whole number of
// frames would end one frame late.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

void Scheduler::RunFramePhase() {
    ++phase_;
    ++depth_;
    // Routines started during the loop lie beyond n and have already run to their first wait.
    // Indexing and the copied pointer stay valid when a start makes entries_ reallocate.
    size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        std::shared_ptr<RoutineState> s = entries_[i];
        if (s->stopped || s->finished) continue;
        bool due = false;
        switch (s->wait) {
            case WaitKind::GameTime:
                // The frame test makes even WaitGame(0) begun in frame 10 wait until frame 11.
                due = time_.frameCount() > s->frame && time_.time() >= s->until - kWaitTolerance;
                break;
            case WaitKind::RealTime:
                due = time_.frameCount() > s->frame && time_.realTime() >= s->until - kWaitTolerance;
                break;
            case WaitKind::NextFrame: due = time_.frameCount() > s->frame; break;
            default: break;
        }
        if (due) Resume(s);
    }
    --depth_;
    Sweep();
}

void Scheduler::RunEndOfFramePhase() {
    ++phase_;
    ++depth_;
    size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        std::shared_ptr<RoutineState> s = entries_[i];
        if (s->stopped || s->finished) continue;
        // A wait begun during this pass carries the current phase number, so it is held over to
        // the next end of frame.
        if (s->wait == WaitKind::EndOfFrame && s->phase < phase_) Resume(s);
    }
    --depth_;
    Sweep();
}

size_t Scheduler::Count() const {
    size_t n = 0;
    for (auto& s : entries_)
        if (!s->finished && !s->stopped) ++n;
    return n;
}

}  // namespace kestrune::plat
