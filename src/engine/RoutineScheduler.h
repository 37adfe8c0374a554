// Runs the routines and the delayed calls of every component of a world.
#pragma once

#include "engine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Routine records keep a plain pointer to their owner and lower its count when they are retired,
// so the owner must stay alive until its last routine has ended or been stopped.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, std::string name, Routine routine, double now, uint64_t frame);
    void Stop(RoutineHandle handle);
    void Stop(const Component& owner, std::string_view name);
    // Leaves the owner's delayed calls alone; CancelInvokes handles those.
    void StopAll(const Component& owner);
    bool IsRunning(const Component& owner, std::string_view name) const;
    bool IsRunning(RoutineHandle handle) const;

    // Resumes the routines whose wait is over. Routines started while resuming wait for the next call.
    void ResumeFrame(double now, uint64_t frame);
    void ResumeEndOfFrame(double now, uint64_t frame);
    void ResumeFixedStep(double now, uint64_t frame);

    // fireTime is on the same clock as the now given to RunDelayedCalls. A repeatSeconds of 0 or
    // less fires once, and calls with the same name add up rather than replace each other.
    void Invoke(Component& owner, std::string name, double fireTime, double repeatSeconds,
                std::function<void()> action);
    void CancelInvoke(const Component& owner, std::string_view name);
    void CancelInvokes(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view name) const;
    void RunDelayedCalls(double now);

    size_t RunningCount() const;

private:
    struct DelayedCall {
        Component* owner;
        std::string name;
        double fireTime;
        double repeatSeconds;
        // Breaks ties between equal due times.
        uint64_t order;
        std::function<void()> action;
        bool cancelled = false;
    };

    void Resume(RoutineState& state);
    // Destroys the frames but leaves the owner's count to Forget.
    void Destroy(RoutineState& state);
    void Forget(RoutineState& state);
    void Compact();
    std::unique_ptr<RoutineState> TakeSpareState();
    template <typename Ready>
    void ResumeWhere(Ready ready);
    template <typename Match>
    void StopWhere(Match match);

    // Held by pointer because the promises in the frames point at their record, which must not
    // move when the list grows.
    std::vector<std::unique_ptr<RoutineState>> routines_;
    // Records of ended routines, handed to the next ones started.
    std::vector<std::unique_ptr<RoutineState>> spareStates_;
    std::vector<DelayedCall> calls_;
    uint64_t nextId_ = 1;
    uint64_t nextCallOrder_ = 1;
    double now_ = 0.0;
    uint64_t frame_ = 0;
    // Above 0 while a routine runs or a pass walks routines_; Compact waits for 0.
    int resumeDepth_ = 0;
};

}  // namespace engine
