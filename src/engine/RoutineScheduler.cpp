/*
 * Drives coroutines and timed callbacks for components. Start runs a routine at once up to its
 * first wait; the three Resume passes later pick the records whose wait is over and continue the
 * innermost frame. Ended records stay in routines_ until no resume or stop pass is active, then
 * Compact moves them to a spare list for the next Start. Delayed calls live in a list of their
 * own, which RunDelayedCalls works through by due time.
 */
#include "engine/RoutineScheduler.h"

#include "engine/Component.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {

// Frees the remaining frames but skips Forget, so no owner's count is touched here.
RoutineScheduler::~RoutineScheduler() {
    for (auto& state : routines_) {
        if (!state->finished) {
            Destroy(*state);
        }
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, std::string name, Routine routine, double now,
                                      uint64_t frame) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    now_ = now;
    frame_ = frame;
    std::unique_ptr<RoutineState> state = TakeSpareState();
    state->id = nextId_++;
    state->owner = &owner;
    state->name = std::move(name);
    state->stack.push_back(handle);
    handle.promise().state = state.get();
    RoutineState& started = *state;
    routines_.push_back(std::move(state));
    ++owner.routineCount_;
    const RoutineHandle result{started.id};
    // The routine may end within this call; the returned handle then matches no running routine.
    Resume(started);
    return result;
}

// Continues the innermost frame and, once control is back, either retires the record or notes when
// it was suspended. SuspendFor knows only the length of the wait, so the wake time is worked out
// here: at 2.0 with a wait of 0.5 it is 2.5.
void RoutineScheduler::Resume(RoutineState& state) {
    state.wait = RoutineWait::None;
    state.running = true;
    ++resumeDepth_;
    state.stack.back().resume();
    --resumeDepth_;
    state.running = false;
    if (state.finished || state.failed || state.stopRequested) {
        // A stop asked for while the routine ran leaves its frames in place until it suspends;
        // they are destroyed now.
        if (!state.finished) {
            Destroy(state);
        }
        Forget(state);
        Compact();
        return;
    }
    state.wakeTime = now_ + state.waitSeconds;
    state.suspendedFrame = frame_;
}

void RoutineScheduler::Destroy(RoutineState& state) {
    // Innermost frame first, so a parent never outlives the child it is waiting for.
    while (!state.stack.empty()) {
        std::coroutine_handle<> frame = state.stack.back();
        state.stack.pop_back();
        frame.destroy();
    }
    state.until = nullptr;
    state.finished = true;
}

// Lowers the owner's count once; clearing the pointer makes a second call leave it alone.
void RoutineScheduler::Forget(RoutineState& state) {
    if (state.owner != nullptr) {
        --state.owner->routineCount_;
        state.owner = nullptr;
    }
    state.finished = true;
}

std::unique_ptr<RoutineState> RoutineScheduler::TakeSpareState() {
    if (spareStates_.empty()) {
        auto state = std::make_unique<RoutineState>();
        // Room for a routine that waits on a child that waits on another.
        state->stack.reserve(4);
        return state;
    }
    std::unique_ptr<RoutineState> state = std::move(spareStates_.back());
    spareStates_.pop_back();
    // A fresh record, but its frame stack keeps the room it had.
    std::vector<std::coroutine_handle<>> stack = std::move(state->stack);
    stack.clear();
    *state = RoutineState{};
    state->stack = std::move(stack);
    return state;
}

// Does nothing while a routine or a pass is active, since passes hold indexes into routines_ and a
// record still in use could be handed to a new routine. Of A, B and C with B ended, A and C move
// to slots 0 and 1 and B goes to the spares.
void RoutineScheduler::Compact() {
    if (resumeDepth_ > 0) {
        return;
    }
    // Ended records keep their order out of the list and wait to be used again.
    size_t kept = 0;
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->finished) {
            spareStates_.push_back(std::move(routines_[i]));
        } else {
            routines_[kept++] = std::move(routines_[i]);
        }
    }
    routines_.resize(kept);
}

template <typename Match>
void RoutineScheduler::StopWhere(Match match) {
    // A routine that is running right now (it stopped itself) ends at its next wait.
    ++resumeDepth_;
    // The size is read afresh each round because destroying a frame can run destructors that start
    // routines.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& state = *routines_[i];
        if (state.finished || !match(state)) {
            continue;
        }
        if (state.running) {
            state.stopRequested = true;
        } else {
            Destroy(state);
            Forget(state);
        }
    }
    --resumeDepth_;
    Compact();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (handle) {
        StopWhere([&](const RoutineState& state) { return state.id == handle.id; });
    }
}

// Stops every routine of this owner with that name, as names need not be unique.
void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
    if (owner.routineCount_ > 0) {
        StopWhere([&](const RoutineState& state) { return state.owner == &owner && state.name == name; });
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (owner.routineCount_ > 0) {
        StopWhere([&](const RoutineState& state) { return state.owner == &owner; });
    }
}

// A routine asked to stop counts as not running, even though it may still execute up to its next
// wait.
bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name) const {
    if (owner.routineCount_ == 0) {
        return false;
    }
    return std::any_of(routines_.begin(), routines_.end(), [&](const auto& state) {
        return state->owner == &owner && !state->finished && !state->stopRequested && state->name == name;
    });
}

// Ids start at 1, so an empty handle matches nothing.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const auto& state) {
        return state->id == handle.id && !state->finished && !state->stopRequested;
    });
}

// Unlike IsRunning, this still counts a routine that was asked to stop but has not ended.
size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                             [](const auto& state) { return !state->finished; }));
}

template <typename Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    // Only routines that existed when this pass began are resumed; new ones wait for the next pass.
    ++resumeDepth_;
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        // The running check keeps a routine from being resumed inside itself when it starts a
        // pass.
        if (!state.finished && !state.running && ready(state)) {
            Resume(state);
        }
    }
    --resumeDepth_;
    Compact();
}

void RoutineScheduler::ResumeFrame(double now, uint64_t frame) {
    now_ = now;
    frame_ = frame;
    ResumeWhere([&](RoutineState& state) {
        // A wait begun in this frame is not over in it: Wait(0) in frame 7 resumes in frame 8 at
        // the earliest.
        if (state.suspendedFrame >= frame) {
            return false;
        }
        switch (state.wait) {
        case RoutineWait::NextFrame:
            return true;
        case RoutineWait::Seconds:
            return now >= state.wakeTime;
        case RoutineWait::Until:
            return state.until && state.until();
        default:
            return false;
        }
    });
}

// Has no frame check, so a routine that began this wait earlier in the same frame resumes in it.
void RoutineScheduler::ResumeEndOfFrame(double now, uint64_t frame) {
    now_ = now;
    frame_ = frame;
    ResumeWhere([](RoutineState& state) { return state.wait == RoutineWait::EndOfFrame; });
}

void RoutineScheduler::ResumeFixedStep(double now, uint64_t frame) {
    now_ = now;
    frame_ = frame;
    ResumeWhere([](RoutineState& state) { return state.wait == RoutineWait::FixedStep; });
}

void RoutineScheduler::Invoke(Component& owner, std::string name, double fireTime, double repeatSeconds,
                              std::function<void()> action) {
    calls_.push_back({&owner, std::move(name), fireTime, repeatSeconds, nextCallOrder_++, std::move(action)});
}

// Only marks the calls, because RunDelayedCalls may be holding indexes into the list; it erases
// them when its pass ends.
void RoutineScheduler::CancelInvoke(const Component& owner, std::string_view name) {
    for (auto& call : calls_) {
        if (call.owner == &owner && call.name == name) {
            call.cancelled = true;
        }
    }
}

void RoutineScheduler::CancelInvokes(const Component& owner) {
    for (auto& call : calls_) {
        if (call.owner == &owner) {
            call.cancelled = true;
        }
    }
}

bool RoutineScheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& call) {
        return call.owner == &owner && !call.cancelled && call.name == name;
    });
}

void RoutineScheduler::RunDelayedCalls(double now) {
    // Due calls run in the order of their due time, then in the order they were made. A call may
    // schedule or cancel others; those made now wait for the next pass.
    std::vector<size_t> due;
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (!calls_[i].cancelled && calls_[i].fireTime <= now) {
            due.push_back(i);
        }
    }
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        if (calls_[a].fireTime != calls_[b].fireTime) {
            return calls_[a].fireTime < calls_[b].fireTime;
        }
        return calls_[a].order < calls_[b].order;
    });
    for (const size_t index : due) {
        if (calls_[index].cancelled) {
            continue;
        }
        // Copy the action: the call list may grow while it runs.
        std::function<void()> action = calls_[index].action;
        if (calls_[index].repeatSeconds > 0.0) {
            // Counting from the due time rather than from now avoids drift. A pass fires a call at
            // most once: due at 1.0 and repeating every 0.5, at now 2.2 it runs once and is next
            // due at 1.5, so the following pass runs it again.
            calls_[index].fireTime += calls_[index].repeatSeconds;
        } else {
            // Marked before the action runs, so inside it IsInvoking no longer counts this call.
            calls_[index].cancelled = true;
        }
        action();
    }
    std::erase_if(calls_, [](const DelayedCall& call) { return call.cancelled; });
}

}  // namespace engine
