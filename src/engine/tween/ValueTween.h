// A tween of one value (a float, a position, a colour) read through a getter when it starts and
// written through a setter on every update. Works for any type with +, - and * by a float.
#pragma once

#include "engine/tween/TweenCore.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

template <typename T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // A speed-based tween reads durationSeconds as units per second.
    ValueTween(Getter getter, Setter setter, T endValue, float durationSeconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue),
          duration_(durationSeconds > 0.0f ? durationSeconds : 0.0f) {}

    float CycleSeconds() const override { return duration_; }

protected:
    void Startup() override {
        start_ = getter_();
        if (relative) {
            end_ = start_ + end_;
        }
        // A sequence lays out its tweens before they start, so only a tween on its own can be speed-based.
        if (speedBased && !IsNested()) {
            const float speed = duration_;
            duration_ = speed > 0.0f ? Distance(start_, end_) / speed : 0.0f;
        }
    }

    void Render(int64_t loop, float cycleSeconds) override {
        float t = duration_ > 0.0f ? cycleSeconds / duration_ : 1.0f;
        if (IsBackward(loop)) {
            t = 1.0f - t;
        }
        const float eased = Evaluate(ease, t);
        // The ends are written as given, not recomputed, so a finished tween sits exactly on its value.
        if (eased == 1.0f) {
            setter_(end_);
        } else if (eased == 0.0f) {
            setter_(start_);
        } else {
            setter_(start_ + (end_ - start_) * eased);
        }
    }

private:
    static float Distance(const T& a, const T& b) {
        if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<float>(std::abs(b - a));
        } else {
            return glm::distance(a, b);
        }
    }

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    float duration_;
};

}  // namespace engine
