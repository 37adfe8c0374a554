// Code that an animator runs when one of its states starts, plays and ends (all states, or the
// one named in stateName). Behaviours belong to one Animator (Animator::AddBehaviour), so they
// may keep per-model state; the game's own callbacks derive from this.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Animator;

struct AnimatorStateInfo {
    // Animator::StringToHash of the state's name, and of "Base Layer." + the name.
    int shortNameHash = 0;
    int fullPathHash = 0;
    // Passes through the clip: 0.5 halfway through the first, 1.5 halfway through the second.
    float normalizedTime = 0.0f;
    // Seconds of one pass.
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    const std::string* name = nullptr;

    bool IsName(std::string_view stateName) const { return name != nullptr && *name == stateName; }
};

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // Empty: every state of the animator.
    std::string stateName;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    // Every frame the state plays, after the animator moved on.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace engine
