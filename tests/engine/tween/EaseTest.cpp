/*
 * Checks the easing curves by their values: exact ends, known midpoints, no jumps between, and
 * names that lead back to the same curve. The loops walk the enumerators by number from 0 up to
 * InOutBounce, so they rely on an enum without gaps in that range. No state passes between the
 * tests, and they can run in any order.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Relies on InOutBounce having the highest number. A curve added after it would go untested until
// this names the new last one.
constexpr int kEaseCount = static_cast<int>(engine::Ease::InOutBounce) + 1;

engine::Ease EaseAt(int index) { return static_cast<engine::Ease>(index); }

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsOutside) {
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE(std::string(engine::EaseName(EaseAt(i))));
        // Exact equality is meant. An exponential curve such as 2^(10(t - 1)) gives 1/1024 at t =
        // 0, so the ends need handling of their own.
        EXPECT_EQ(engine::Evaluate(EaseAt(i), 0.0f), 0.0f);
        EXPECT_EQ(engine::Evaluate(EaseAt(i), 1.0f), 1.0f);
        EXPECT_EQ(engine::Evaluate(EaseAt(i), -0.5f), 0.0f);
        EXPECT_EQ(engine::Evaluate(EaseAt(i), 1.5f), 1.0f);
    }
}

TEST(Ease, KnownMidpoints) {
    struct Case {
        engine::Ease ease;
        float atHalf;
    };
    // In and out curves mirror each other: InQuad gives 0.5 * 0.5 = 0.25 and OutQuad 1 - 0.25 =
    // 0.75. Elastic and back curves leave the range from 0 to 1 on purpose.
    const Case cases[] = {
        {engine::Ease::Linear, 0.5f},         {engine::Ease::InSine, 1.0f - std::sqrt(0.5f)},
        {engine::Ease::OutSine, std::sqrt(0.5f)}, {engine::Ease::InOutSine, 0.5f},
        {engine::Ease::InQuad, 0.25f},        {engine::Ease::OutQuad, 0.75f},
        {engine::Ease::InOutQuad, 0.5f},      {engine::Ease::InCubic, 0.125f},
        {engine::Ease::OutCubic, 0.875f},     {engine::Ease::InQuart, 0.0625f},
        {engine::Ease::OutQuart, 0.9375f},    {engine::Ease::InQuint, 0.03125f},
        {engine::Ease::OutQuint, 0.96875f},   {engine::Ease::InExpo, 0.03125f},
        {engine::Ease::OutExpo, 0.96875f},    {engine::Ease::InOutExpo, 0.5f},
        {engine::Ease::InCirc, 1.0f - std::sqrt(0.75f)}, {engine::Ease::OutCirc, std::sqrt(0.75f)},
        {engine::Ease::InOutCirc, 0.5f},      {engine::Ease::InElastic, -0.015625f},
        {engine::Ease::OutElastic, 1.015625f}, {engine::Ease::InOutElastic, 0.5f},
        {engine::Ease::InBack, -0.0876975f},  {engine::Ease::OutBack, 1.0876975f},
        {engine::Ease::InOutBack, 0.5f},      {engine::Ease::InBounce, 0.234375f},
        {engine::Ease::OutBounce, 0.765625f}, {engine::Ease::InOutBounce, 0.5f},
        // No easing set means the library's default curve.
        {engine::Ease::Unset, engine::Evaluate(engine::kDefaultEase, 0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EaseName(c.ease)));
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
    }
    // A symmetric in-out curve gives 0.5 halfway whatever its power, so the quarter points tell
    // more: 4 * 0.25^3 = 0.0625, and 1 - 0.0625 = 0.9375.
    EXPECT_NEAR(engine::Evaluate(engine::Ease::InOutCubic, 0.25f), 0.0625f, 1e-6f);
    EXPECT_NEAR(engine::Evaluate(engine::Ease::InOutCubic, 0.75f), 0.9375f, 1e-6f);
}

// A wrong branch or constant in a piecewise curve shows up as a jump.
TEST(Ease, EveryCurveIsContinuous) {
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE(std::string(engine::EaseName(EaseAt(i))));
        float previous = engine::Evaluate(EaseAt(i), 0.0f);
        for (int step = 1; step <= 1000; ++step) {
            const float value = engine::Evaluate(EaseAt(i), static_cast<float>(step) / 1000.0f);
            // Linear moves 0.001 per step; 0.06 leaves room for the steep stretches of the others.
            // The assertion stops at the first jump.
            ASSERT_LT(std::abs(value - previous), 0.06f) << "at t = " << step / 1000.0f;
            previous = value;
        }
    }
}

TEST(Ease, LookupByNameAndStoredNumbers) {
    for (int i = 0; i < kEaseCount; ++i) {
        // The round trip also requires every name to be different.
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(EaseAt(i))), EaseAt(i));
    }
    EXPECT_EQ(engine::EaseFromName("OutBack"), engine::Ease::OutBack);
    EXPECT_EQ(engine::EaseFromName("outback"), std::nullopt);
    EXPECT_EQ(engine::EaseFromName(""), std::nullopt);
    // Panel templates store these numbers.
    EXPECT_EQ(static_cast<int>(engine::Ease::InBack), 26);
    EXPECT_EQ(static_cast<int>(engine::Ease::OutBack), 27);
}

}  // namespace
