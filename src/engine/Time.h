// Frame and physics-step time of the running engine. Inside FixedUpdate, deltaTime is the fixed
// step, as the game's movement code expects.
#pragma once

#include <cstdint>

namespace engine {

struct Clock {
    static constexpr float kFixedStepSeconds = 0.02f;
    // A frame longer than this (a stall, a debugger) counts as this long, so the physics never
    // runs more than a handful of steps to catch up.
    static constexpr float kMaximumDeltaSeconds = 1.0f / 3.0f;

    float frameSeconds = 0.0f;
    float unscaledFrameSeconds = 0.0f;
    double time = 0.0;
    double fixedTime = 0.0;
    double realtime = 0.0;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
    float accumulator = 0.0f;
};

class Time {
public:
    static float deltaTime();
    static float fixedDeltaTime() { return Clock::kFixedStepSeconds; }
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float fixedTime();
    static uint64_t frameCount();
    static uint64_t fixedStepCount();
    // Sum of the frames' unclamped durations since start; never the wall clock in headless runs.
    static float realtimeSinceStartup();
    static bool inFixedTimeStep();
};

}  // namespace engine
