/*
 * Reads the current engine's clock; deltaTime and time switch to the fixed-step values while a
 * physics step runs, and the other clock readers return one field regardless.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {

float Time::deltaTime() {
    const Clock& clock = Engine::Current().clock();
    return clock.inFixedStep ? Clock::kFixedStepSeconds : clock.frameSeconds;
}
float Time::unscaledDeltaTime() { return Engine::Current().clock().unscaledFrameSeconds; }
float Time::time() {
    const Clock& clock = Engine::Current().clock();
    // Float spacing grows with the value: from 131072 seconds on, neighbouring results are 1/64 s
    // apart.
    return static_cast<float>(clock.inFixedStep ? clock.fixedTime : clock.time);
}
// Stays on frame time inside a fixed step, unlike time().
double Time::timeAsDouble() { return Engine::Current().clock().time; }
float Time::fixedTime() { return static_cast<float>(Engine::Current().clock().fixedTime); }
uint64_t Time::frameCount() { return Engine::Current().clock().frameCount; }
uint64_t Time::fixedStepCount() { return Engine::Current().clock().fixedStepCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::Current().clock().realtime); }
bool Time::inFixedTimeStep() { return Engine::Current().clock().inFixedStep; }

}  // namespace engine
