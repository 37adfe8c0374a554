// Plays an animator controller on a model: keeps the controller's parameter values (triggers,
// switches, numbers), follows its transitions, runs the current state's procedural clip every
// frame and puts the resulting pose on the model's named child parts. A switch of state blends
// from the pose the model had to the new state's over the transition's duration.
//
// Parts are found by name under the animator's object (Transform::FindDeep) the first time a
// clip moves them, and their placement at that moment is their rest placement; each frame every
// part the animator has moved is put back to rest plus the pose.
//
// Like the engines the game was designed for, an animator that is enabled again starts over:
// its parameters go back to their defaults and it returns to the default state, unless
// keepStateOnDisable is set. State enter and exit run when the switch happens.
#pragma once

#include "engine/Component.h"
#include "engine/animation/AnimationPose.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Animator : public Component {
public:
    // The engine's string hash for state names (32-bit FNV-1a).
    static int StringToHash(std::string_view text);

    // Playback rate of every state (the game's SetSpeed).
    float speed = 1.0f;
    bool keepStateOnDisable = false;

    // Starts the controller from its default state, with default parameter values.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Unknown names, or names of another type, log once per animator and name and change nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    // A trigger reads true while it is set and waiting for a transition.
    bool IsTriggerSet(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to a state at once, at a share of its clip.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Switches to a state, blending from the current pose over some seconds.
    void CrossFade(std::string_view stateName, float seconds);

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    const std::string& currentStateName() const;
    bool IsInTransition() const { return fadeSeconds_ > 0.0f && fadeElapsed_ < fadeSeconds_; }

    // Moves the animation on by some seconds of frame time (times speed) and poses the model;
    // Update does this every frame.
    void Advance(float seconds);
    // Puts every part the animator moved back at rest and forgets them: the next pose measures
    // their rest placement again (for a model whose parts were rebuilt or moved).
    void Rebind();

    template <typename T, typename... Args>
    T* AddBehaviour(Args&&... args) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>, "behaviours derive from StateMachineBehaviour");
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = behaviour.get();
        behaviours_.push_back(std::move(behaviour));
        return raw;
    }
    template <typename T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& behaviour : behaviours_) {
            if (auto* typed = dynamic_cast<T*>(behaviour.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // The pose put on the model last.
    const AnimationPose& pose() const { return output_; }

    void OnEnable() override;
    void Update() override;

private:
    struct Binding {
        std::string name;
        Transform* part = nullptr;
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 restScale{1.0f};
        bool posed = false;
    };

    int StateFor(std::string_view stateName) const;
    int ParameterFor(std::string_view name, AnimatorParameterType type, const char* use) const;
    void ResetParameters();
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool TryTransitions();
    void Switch(int stateIndex, float blendSeconds, float normalizedTime);
    void Notify(bool entering);
    AnimatorStateInfo InfoFor(int stateIndex, float seconds) const;
    void ApplyPose();
    Binding* BindingFor(const std::string& name);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    int current_ = -1;
    float stateSeconds_ = 0.0f;
    float fadeSeconds_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    AnimationPose from_;
    AnimationPose sample_;
    AnimationPose output_;
    std::vector<Binding> bindings_;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours_;
    mutable std::vector<std::string> reported_;
};

}  // namespace engine
