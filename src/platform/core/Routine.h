#pragma once
// Routines: C++20 coroutines that belong to the component that started them. A routine runs
// synchronously up to its first wait; awaiting another routine runs that one as a child and
// resumes when it ends. Routines end when their component's object is destroyed or deactivated.
//
//   plat::Routine Kick::Delay(float seconds) { co_await plat::WaitGame(seconds); Go(); }
//   StartRoutine(Delay(1.5f));
//
// With g++ 12 keep parameters by value and keep no temporaries alive across a co_await.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/BlockPool.h"

namespace kestrune::plat {

class Component;
class Scheduler;
struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::shared_ptr<RoutineState> state;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from the block pool: plays start routines by the dozen.
        static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::Free(frame, size); }
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !h_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    Handle h_;
};

enum class WaitKind { None, GameTime, RealTime, NextFrame, EndOfFrame, Child };

struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::shared_ptr<struct LifeToken> ownerToken;
    std::weak_ptr<RoutineState> parent;
    std::weak_ptr<RoutineState> child;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    uint64_t frame = 0;
    uint64_t phase = 0;
    bool finished = false;
    bool stopped = false;
    bool running = false;
};

// Handle to a started routine, for stopping it. Empty once it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const {
        auto s = state_.lock();
        return s && !s->finished && !s->stopped;
    }
    std::shared_ptr<RoutineState> lock() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

// Waits: game seconds (scaled time), real seconds, the next frame, the end of this frame.
struct WaitGame {
    double seconds;
    explicit WaitGame(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    double seconds;
    explicit WaitRealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

class Time;

class Scheduler {
public:
    // Room for more routines than a match runs at once, so starting one never grows the lists.
    static constexpr size_t kRoutineRoom = 256;
    explicit Scheduler(const Time& time) : time_(time) {
        entries_.reserve(kRoutineRoom);
        doomed_.reserve(kRoutineRoom);
    }
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(const RoutineHandle& handle);
    void StopOwnedBy(const Component* owner);
    // Resumes the waits that are due in the routine phase of a frame.
    void RunFramePhase();
    void RunEndOfFramePhase();
    size_t Count() const;

private:
    friend class Routine;
    friend struct WaitGame;
    friend struct WaitRealSeconds;
    friend struct NextFrame;
    friend struct EndOfFrame;

    std::shared_ptr<RoutineState> Register(Routine::Handle h, Component* owner);
    void Resume(const std::shared_ptr<RoutineState>& s);
    void StopState(RoutineState& s);
    void Sweep();
    void SetWait(Routine::Handle h, WaitKind kind, double until);

    const Time& time_;
    std::vector<std::shared_ptr<RoutineState>> entries_;
    std::vector<std::shared_ptr<RoutineState>> doomed_;  // Sweep's list, kept for its capacity
    uint64_t phase_ = 1;
    int depth_ = 0;
};

}  // namespace kestrune::plat
