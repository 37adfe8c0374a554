// Routines that wait: C++20 coroutines owned by a component.
//
//   Routine Component::Blink() {
//       for (int i = 0; i < 6; ++i) {
//           Toggle();
//           co_await Wait(0.1f);
//       }
//   }
//   StartCoroutine("Blink", Blink());
//
// A routine can wait for game time (Wait), the next frame (NextFrame), the end of the frame
// (EndOfFrame), the next physics step (NextFixedStep), a condition checked every frame (Until) or
// another routine (co_await Child()). Keep every co_await a plain statement: GCC 12 mishandles
// temporaries and capturing lambdas inside a co_await expression. Stopping a routine destroys its
// frames, so nothing of it runs afterwards.
#pragma once

#include "engine/RoutineFrames.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Component;
struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;

        // Frames are recycled, so starting a routine in a running race does not touch the heap.
        static void* operator new(std::size_t bytes) { return RoutineFrames::Allocate(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { RoutineFrames::Free(frame, bytes); }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    // Awaiting a routine inside another runs it to its end before the outer one goes on.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    ChildAwaiter operator co_await() && noexcept { return {std::exchange(handle_, {})}; }

    // Hands the coroutine frame over to whoever runs it.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// What a suspended routine waits for.
enum class RoutineWait : uint8_t { None, Seconds, NextFrame, EndOfFrame, FixedStep, Until };

// The scheduler's record of one started routine.
struct RoutineState {
    uint64_t id = 0;
    Component* owner = nullptr;
    std::string name;
    // Coroutine frames from the outermost to the one running now.
    std::vector<std::coroutine_handle<>> stack;
    RoutineWait wait = RoutineWait::None;
    double waitSeconds = 0.0;
    double wakeTime = 0.0;
    uint64_t suspendedFrame = 0;
    std::function<bool()> until;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    bool failed = false;
};

// Refers to a started routine; stays safe to use after the routine ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace routine_detail {
void SuspendFor(RoutineState& state, RoutineWait wait, double seconds);
}

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        routine_detail::SuspendFor(*h.promise().state, RoutineWait::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitFor {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        routine_detail::SuspendFor(*h.promise().state, wait, 0.0);
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) {
        h.promise().state->until = std::move(condition);
        routine_detail::SuspendFor(*h.promise().state, RoutineWait::Until, 0.0);
    }
    void await_resume() const noexcept {}
};

// Game time: resumes in the first frame (never the same one) at which the time has passed.
inline WaitSeconds Wait(float seconds) { return {seconds}; }
inline WaitFor NextFrame() { return {RoutineWait::NextFrame}; }
inline WaitFor EndOfFrame() { return {RoutineWait::EndOfFrame}; }
inline WaitFor NextFixedStep() { return {RoutineWait::FixedStep}; }
// Checked once per frame; goes on at once when already true.
inline WaitUntil Until(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace engine
