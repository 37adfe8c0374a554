// One state of an animator controller: the clip it plays, how fast, and its ways out.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorTransition.h"

#include <deque>
#include <memory>
#include <string>

namespace engine {

class AnimatorState {
public:
    AnimatorState(std::string stateName, std::shared_ptr<const AnimationClip> stateClip);

    std::string name;
    // Animator::StringToHash of the name, and of "Base Layer." + the name.
    int nameHash = 0;
    int fullPathHash = 0;
    // A state without a clip leaves the model at rest.
    std::shared_ptr<const AnimationClip> clip;
    // Multiplies the animator's speed while this state plays.
    float speed = 1.0f;
    // Tested in order, after the transitions from any state. A deque keeps earlier references valid.
    std::deque<AnimatorTransition> transitions;

    AnimatorTransition& AddTransition(std::string destination) { return transitions.emplace_back(std::move(destination)); }
    // Seconds of one pass of the clip (1 without a clip).
    float length() const { return clip ? clip->length() : 1.0f; }
    bool loop() const { return clip ? clip->loop() : true; }
};

}  // namespace engine
