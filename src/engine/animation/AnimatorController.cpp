/*
 * Stores an animator controller's states and parameters in the order they are added and resolves
 * names to indices by a linear search for the first match. The other lookups build on StateIndex
 * and ParameterIndex, turning their -1 into a null pointer, a log line or an append.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/Log.h"
#include "engine/animation/Animator.h"

namespace engine {

// The hashes read name because stateName has been moved from by then, which relies on name being
// declared before them in the class.
AnimatorState::AnimatorState(std::string stateName, std::shared_ptr<const AnimationClip> stateClip)
    : name(std::move(stateName)),
      nameHash(Animator::StringToHash(name)),
      fullPathHash(Animator::StringToHash("Base Layer." + name)),
      clip(std::move(stateClip)) {}

// Replacing in place keeps indices stable: with "Speed" at 0 and "Jump" at 1, adding "Speed" again
// leaves "Jump" at 1.
void AnimatorController::AddParameter(std::string parameterName, AnimatorParameterType type, float defaultValue) {
    const int existing = ParameterIndex(parameterName);
    if (existing >= 0) {
        parameters_[static_cast<size_t>(existing)] = {std::move(parameterName), type, defaultValue};
        return;
    }
    parameters_.push_back({std::move(parameterName), type, defaultValue});
}

AnimatorState& AnimatorController::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip) {
    return states_.emplace_back(std::move(stateName), std::move(clip));
}

// An unknown name leaves the earlier default in place, which is index 0 until a call succeeds.
void AnimatorController::SetDefaultState(std::string_view stateName) {
    const int index = StateIndex(stateName);
    if (index < 0) {
        Log::Info("Animator controller '{}' has no state '{}' to start in; add the state before making it the default",
                  name, stateName);
        return;
    }
    defaultState_ = index;
}

int AnimatorController::StateIndex(std::string_view stateName) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == stateName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == parameterName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    const int index = StateIndex(stateName);
    return index >= 0 ? &states_[static_cast<size_t>(index)] : nullptr;
}

AnimatorState* AnimatorController::FindState(std::string_view stateName) {
    const int index = StateIndex(stateName);
    return index >= 0 ? &states_[static_cast<size_t>(index)] : nullptr;
}

}  // namespace engine
