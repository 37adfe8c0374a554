// The states, transitions and parameters of an animation, shared by every model that uses it
// (each Animator keeps its own parameter values and current state). The first state added is
// the default one. Build it once, then hand it to animators; do not change it while they play.
#pragma once

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/AnimatorState.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController {
public:
    explicit AnimatorController(std::string controllerName = {}) : name(std::move(controllerName)) {}
    static std::shared_ptr<AnimatorController> Create(std::string controllerName = {}) {
        return std::make_shared<AnimatorController>(std::move(controllerName));
    }

    std::string name;

    // A second parameter of the same name replaces the first's type and default.
    void AddParameter(std::string parameterName, AnimatorParameterType type, float defaultValue = 0.0f);
    void AddTrigger(std::string parameterName) { AddParameter(std::move(parameterName), AnimatorParameterType::Trigger); }
    void AddBool(std::string parameterName, bool defaultValue = false) {
        AddParameter(std::move(parameterName), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f);
    }
    void AddFloat(std::string parameterName, float defaultValue = 0.0f) {
        AddParameter(std::move(parameterName), AnimatorParameterType::Float, defaultValue);
    }
    void AddInteger(std::string parameterName, int defaultValue = 0) {
        AddParameter(std::move(parameterName), AnimatorParameterType::Int, static_cast<float>(defaultValue));
    }

    // References stay valid as more states are added.
    AnimatorState& AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip = nullptr);
    AnimatorTransition& AddAnyStateTransition(std::string destination) {
        return anyStateTransitions_.emplace_back(std::move(destination));
    }
    void SetDefaultState(std::string_view stateName);

    // -1 when there is no such state or parameter.
    int StateIndex(std::string_view stateName) const;
    int ParameterIndex(std::string_view parameterName) const;
    const AnimatorState* FindState(std::string_view stateName) const;
    AnimatorState* FindState(std::string_view stateName);

    const std::deque<AnimatorState>& states() const { return states_; }
    const AnimatorState& state(int index) const { return states_[static_cast<size_t>(index)]; }
    const std::deque<AnimatorTransition>& anyStateTransitions() const { return anyStateTransitions_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    int defaultState() const { return defaultState_; }

private:
    std::deque<AnimatorState> states_;
    std::deque<AnimatorTransition> anyStateTransitions_;
    std::vector<AnimatorParameter> parameters_;
    int defaultState_ = 0;
};

}  // namespace engine
