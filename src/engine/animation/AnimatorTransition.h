// A way out of a state: to the destination state when every condition holds and, with an exit
// time, once the state has played that share of its clip. The switch blends over duration
// seconds. The builder methods return the transition so a controller reads as a list:
//   state.AddTransition("Run").AtExitTime(1.0f).Blend(0.2f);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorConditionMode : uint8_t {
    // A bool is true, or a trigger is set.
    If,
    IfNot,
    Greater,
    Less,
    Equals,
    NotEqual,
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

class AnimatorTransition {
public:
    explicit AnimatorTransition(std::string destinationState) : destination(std::move(destinationState)) {}

    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Share of the source state's clip (1 = its end).
    float exitTime = 1.0f;
    float duration = 0.1f;
    // Only for transitions from any state: whether it may restart the state it leads to.
    bool canTransitionToSelf = true;

    AnimatorTransition& When(std::string parameter) { return Add(AnimatorConditionMode::If, std::move(parameter), 0.0f); }
    AnimatorTransition& WhenNot(std::string parameter) {
        return Add(AnimatorConditionMode::IfNot, std::move(parameter), 0.0f);
    }
    AnimatorTransition& WhenGreater(std::string parameter, float value) {
        return Add(AnimatorConditionMode::Greater, std::move(parameter), value);
    }
    AnimatorTransition& WhenLess(std::string parameter, float value) {
        return Add(AnimatorConditionMode::Less, std::move(parameter), value);
    }
    AnimatorTransition& WhenEquals(std::string parameter, float value) {
        return Add(AnimatorConditionMode::Equals, std::move(parameter), value);
    }
    AnimatorTransition& WhenNotEqual(std::string parameter, float value) {
        return Add(AnimatorConditionMode::NotEqual, std::move(parameter), value);
    }
    AnimatorTransition& AtExitTime(float normalizedTime = 1.0f) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
    AnimatorTransition& Blend(float seconds) {
        duration = seconds;
        return *this;
    }
    AnimatorTransition& NotToSelf() {
        canTransitionToSelf = false;
        return *this;
    }

private:
    AnimatorTransition& Add(AnimatorConditionMode mode, std::string parameter, float threshold) {
        conditions.push_back({mode, std::move(parameter), threshold});
        return *this;
    }
};

}  // namespace engine
