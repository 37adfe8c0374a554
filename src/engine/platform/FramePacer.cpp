/*
 * Paces the engine loop: Run ticks the engine with the time WaitForNextFrame returns, and
 * frameStart_ carries the start of the slot from one call to the next.
 */
#include "engine/platform/FramePacer.h"

#include "engine/Engine.h"

#include <thread>

namespace engine {

float FramePacer::WaitForNextFrame() {
    const auto slot = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / static_cast<double>(engine_.targetFrameRate())));
    // The first call has no earlier frame to measure, so it returns one slot's length without
    // sleeping.
    if (!started_) {
        started_ = true;
        frameStart_ = Clock::now();
        return std::chrono::duration<float>(slot).count();
    }
    const Clock::time_point due = frameStart_ + slot;
    if (Clock::now() < due) {
        std::this_thread::sleep_until(due);
    }
    // With 20 ms slots and a slot due at 20, waking at 21 sets the next start to 20, while waking
    // at 45 sets it to 45.
    const Clock::time_point now = Clock::now();
    const float elapsed = std::chrono::duration<float>(now - frameStart_).count();
    // Slots follow each other exactly, so small oversleeps do not add up; a late frame restarts them.
    frameStart_ = now - due < slot ? due : now;
    return elapsed;
}

int FramePacer::Run(int count) {
    int ran = 0;
    while (!engine_.quitRequested() && (count <= 0 || ran < count)) {
        engine_.Tick(WaitForNextFrame());
        ++ran;
    }
    return ran;
}

}  // namespace engine
