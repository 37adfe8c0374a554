// A manager of its own for each test and a few short ways to tween plain floats.
#pragma once

#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

namespace tweentest {

class TweenFixture : public ::testing::Test {
protected:
    // A linear tween of a float variable, so values at given times are easy to state.
    engine::Tween Linear(float& value, float endValue, float seconds) {
        return manager.To([&value] { return value; }, [&value](float v) { value = v; }, endValue, seconds)
            .SetEase(engine::Ease::Linear);
    }

    // Advances in steps of a binary fraction so the clock adds up exactly.
    void Run(float seconds, float step = 0.125f) {
        for (float done = 0.0f; done < seconds; done += step) {
            manager.Update(step);
        }
    }

    engine::TweenManager manager;
};

}  // namespace tweentest
