/*
 * Moves control between nested coroutine frames and records what a suspended one waits for. A
 * Routine owns its frame until it is released or awaited; once started, the frame is listed on the
 * stack of its RoutineState. Awaiting a child pushes it and jumps into it, and its normal end pops
 * it and jumps back to the parent.
 */
#include "engine/Routine.h"

#include "engine/Log.h"

namespace engine {

namespace routine_detail {
void SuspendFor(RoutineState& state, RoutineWait wait, double seconds) {
    state.wait = wait;
    state.waitSeconds = seconds;
}
}  // namespace routine_detail

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // A routine that was made but never started or awaited still owns its frame.
    if (handle_) {
        handle_.destroy();
    }
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Info("Routine '{}' stopped by an error: {}", state != nullptr ? state->name : "", error.what());
    } catch (...) {
        Log::Info("Routine '{}' stopped by an unknown error", state != nullptr ? state->name : "");
    }
    if (state != nullptr) {
        state->failed = true;
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    // The frame that just ended is destroyed here, by the one place that owns it.
    RoutineState* state = finished.promise().state;
    // Both pointers are copied out first because the promise lies inside the frame that destroy()
    // frees.
    std::coroutine_handle<> parent = finished.promise().parent;
    if (state != nullptr && !state->stack.empty()) {
        state->stack.pop_back();
    }
    finished.destroy();
    if (state == nullptr || state->failed || !parent) {
        if (state != nullptr && (state->stack.empty() || state->failed)) {
            state->finished = true;
        }
        // Returning the no-op handle gives control back to whoever called resume().
        return std::noop_coroutine();
    }
    return parent;
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    RoutineState* state = parent.promise().state;
    child.promise().state = state;
    child.promise().parent = parent;
    // The scheduler resumes the top of the stack, so the child gets the wake-ups until it ends.
    state->stack.push_back(child);
    state->wait = RoutineWait::None;
    return child;
}

}  // namespace engine
