// Runs the engine in real time at its target frame rate: each frame lasts as long as it really
// took, and the rest of a frame's time slot is slept away. A frame that runs late starts the next
// slot at once rather than rushing later frames to catch up.
#pragma once

#include <chrono>

namespace engine {

class Engine;

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Engine& engine) : engine_(engine) {}

    // Runs frames until count of them ran (0: until the engine quits). Returns the frames run.
    int Run(int count);
    // Sleeps until the current slot is over; returns the seconds since the previous frame began.
    float WaitForNextFrame();

private:
    Engine& engine_;
    Clock::time_point frameStart_{};
    bool started_ = false;
};

}  // namespace engine
