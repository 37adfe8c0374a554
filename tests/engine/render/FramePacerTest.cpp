// The real-time loop: frames never come faster than the engine's target rate, and each frame is
// told how long it really took.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace engine {
namespace {

class FrameTimes : public Component {
public:
    void Update() override { seconds.push_back(Time::deltaTime()); }
    std::vector<float> seconds;
};

TEST(FramePacer, FramesKeepToTheTargetRateAndReportTheirRealLength) {
    Engine engine;
    engine.SetTargetFrameRate(60);
    auto* times = GameObject::Create("Clock")->AddComponent<FrameTimes>();
    FramePacer pacer(engine);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(pacer.Run(7), 7);
    const float elapsed = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    // The first frame starts at once; the other six each wait for their slot.
    EXPECT_GE(elapsed, 6.0f / 60.0f - 0.002f);
    ASSERT_EQ(times->seconds.size(), 7u);
    for (float seconds : times->seconds) {
        EXPECT_GE(seconds, 1.0f / 60.0f - 0.002f);
    }
    engine.Quit();
    EXPECT_EQ(pacer.Run(0), 0) << "a quit engine runs no more frames";
}

}  // namespace
}  // namespace engine
