/*
 * Runs a state machine over time and turns its current state into a pose on the model. Advance is
 * the centre: it moves the clocks, lets at most one transition fire, tells the behaviours, samples
 * the clip, blends it with the saved pose during a fade, and writes the result to the bound parts.
 * Play, CrossFade and fired transitions all change state through Switch, which keeps the exit and
 * enter calls in order. A current state of -1 means not started, and the next Advance then enters
 * the default state.
 */
#include "engine/animation/Animator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

int Animator::StringToHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast keeps bytes above 127 from being sign-extended into the upper bits; the
        // unsigned product wraps by definition.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// The controller is stored before the parameters are reset, because the reset reads its defaults.
// The old state gets no exit call, and the default state is entered on the next Advance.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    ResetParameters();
    current_ = -1;
    stateSeconds_ = 0.0f;
    fadeSeconds_ = 0.0f;
    fadeElapsed_ = 0.0f;
}

// Values share the index of the controller's parameter list. Every type is held as a float, with
// switches and triggers as 0 or 1.
void Animator::ResetParameters() {
    values_.clear();
    if (controller_) {
        for (const AnimatorParameter& parameter : controller_->parameters()) {
            values_.push_back(parameter.defaultValue);
        }
    }
}

int Animator::ParameterFor(std::string_view name, AnimatorParameterType type, const char* use) const {
    const int index = controller_ ? controller_->ParameterIndex(name) : -1;
    const bool fits = index >= 0 && controller_->parameters()[static_cast<size_t>(index)].type == type;
    if (fits) {
        return index;
    }
    // Reports are remembered by name alone, so a name already logged for one type stays silent
    // when asked for as another. The list is mutable because the const getters report too.
    if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
        reported_.emplace_back(name);
        Log::Info("Animator on '{}' (controller '{}'): no {} parameter '{}'; add it to the controller or fix the name",
                  gameObject().name(), controller_ ? controller_->name : std::string("none"), use, name);
    }
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    if (const int i = ParameterFor(name, AnimatorParameterType::Trigger, "trigger"); i >= 0) {
        values_[static_cast<size_t>(i)] = 1.0f;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int i = ParameterFor(name, AnimatorParameterType::Trigger, "trigger"); i >= 0) {
        values_[static_cast<size_t>(i)] = 0.0f;
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = ParameterFor(name, AnimatorParameterType::Bool, "bool"); i >= 0) {
        values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = ParameterFor(name, AnimatorParameterType::Float, "float"); i >= 0) {
        values_[static_cast<size_t>(i)] = value;
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = ParameterFor(name, AnimatorParameterType::Int, "integer"); i >= 0) {
        values_[static_cast<size_t>(i)] = static_cast<float>(value);
    }
}

bool Animator::GetBool(std::string_view name) const {
    const int i = ParameterFor(name, AnimatorParameterType::Bool, "bool");
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = ParameterFor(name, AnimatorParameterType::Trigger, "trigger");
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = ParameterFor(name, AnimatorParameterType::Float, "float");
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = ParameterFor(name, AnimatorParameterType::Int, "integer");
    // Integers are stored as floats, so they are rounded to the nearest whole number rather than
    // cut off.
    return i >= 0 ? static_cast<int>(std::lround(values_[static_cast<size_t>(i)])) : 0;
}

// Accepts a parameter of whichever type and logs nothing, so it suits probing for optional names.
bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->ParameterIndex(name) >= 0;
}

int Animator::StateFor(std::string_view stateName) const {
    const int index = controller_ ? controller_->StateIndex(stateName) : -1;
    if (index < 0) {
        Log::Info("Animator on '{}' (controller '{}'): no state '{}' to play; add it to the controller or fix the name",
                  gameObject().name(), controller_ ? controller_->name : std::string("none"), stateName);
    }
    return index;
}

// Naming the state that is already current restarts it, with exit and enter calls as for a real
// change.
void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (const int index = StateFor(stateName); index >= 0) {
        Switch(index, 0.0f, normalizedTime);
    }
}

void Animator::CrossFade(std::string_view stateName, float seconds) {
    if (const int index = StateFor(stateName); index >= 0) {
        Switch(index, seconds, 0.0f);
    }
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    if (!controller_ || controller_->states().empty()) {
        return none;
    }
    // Before the first Advance this reports the default state, which is the one about to be
    // entered.
    return controller_->state(current_ >= 0 ? current_ : controller_->defaultState()).name;
}

AnimatorStateInfo Animator::InfoFor(int stateIndex, float seconds) const {
    AnimatorStateInfo info;
    if (!controller_ || stateIndex < 0 || stateIndex >= static_cast<int>(controller_->states().size())) {
        return info;
    }
    const AnimatorState& state = controller_->state(stateIndex);
    info.name = &state.name;
    info.shortNameHash = state.nameHash;
    info.fullPathHash = state.fullPathHash;
    info.length = state.length();
    // Not wrapped for loops: 3 seconds into a state of length 2 gives 1.5, so the whole part
    // counts finished rounds.
    info.normalizedTime = seconds / info.length;
    info.speed = state.speed * speed;
    info.loop = state.loop();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    if (!controller_ || controller_->states().empty()) {
        return {};
    }
    return current_ >= 0 ? InfoFor(current_, stateSeconds_) : InfoFor(controller_->defaultState(), 0.0f);
}

// Reports on whichever state is current at the time of the call, so Switch calls it once before
// and once after changing the state. A behaviour with an empty state name hears about every state.
void Animator::Notify(bool entering) {
    if (behaviours_.empty()) {
        return;
    }
    const AnimatorStateInfo info = InfoFor(current_, stateSeconds_);
    for (const auto& behaviour : behaviours_) {
        if (!behaviour->stateName.empty() && !info.IsName(behaviour->stateName)) {
            continue;
        }
        if (entering) {
            behaviour->OnStateEnter(*this, info);
        } else {
            behaviour->OnStateExit(*this, info);
        }
    }
}

void Animator::Switch(int stateIndex, float blendSeconds, float normalizedTime) {
    if (current_ >= 0) {
        Notify(false);
    }
    if (blendSeconds > 0.0f && current_ >= 0) {
        // The last pose put on the model is the starting point, even when it was itself half
        // blended, so interrupting a fade causes no jump.
        from_ = output_;
        fadeSeconds_ = blendSeconds;
    } else {
        // With no blend time, or no state to leave, the new state takes over at once and a running
        // fade is dropped.
        fadeSeconds_ = 0.0f;
    }
    fadeElapsed_ = 0.0f;
    current_ = stateIndex;
    // The share becomes seconds: 0.5 of a state of length 2 starts it at 1 second.
    stateSeconds_ = normalizedTime * controller_->state(stateIndex).length();
    Notify(true);
}

// All conditions must hold, and an unknown parameter blocks the transition. An empty list passes,
// which leaves the decision to the exit time alone.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        const int i = controller_->ParameterIndex(condition.parameter);
        if (i < 0) {
            return false;
        }
        const float value = values_[static_cast<size_t>(i)];
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If: holds = value != 0.0f; break;
            case AnimatorConditionMode::IfNot: holds = value == 0.0f; break;
            case AnimatorConditionMode::Greater: holds = value > condition.threshold; break;
            case AnimatorConditionMode::Less: holds = value < condition.threshold; break;
            case AnimatorConditionMode::Equals: holds = value == condition.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = value != condition.threshold; break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

bool Animator::TryTransitions() {
    const AnimatorState& state = controller_->state(current_);
    const float played = stateSeconds_ / state.length();
    auto fire = [&](const AnimatorTransition& transition, bool fromAnyState) {
        // A transition needs something to wait for, or it would fire every frame.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            return false;
        }
        // Played time keeps growing across loops, so an exit time of 0.9 on a state of length 2 is
        // met from 1.8 seconds onwards, not just near the end of each round.
        if (transition.hasExitTime && played < transition.exitTime) {
            return false;
        }
        const int destination = controller_->StateIndex(transition.destination);
        // The destination is checked before triggers are spent, so a transition that leads nowhere
        // does not use them up.
        if (destination < 0 || (fromAnyState && !transition.canTransitionToSelf && destination == current_)) {
            return false;
        }
        if (!ConditionsHold(transition)) {
            return false;
        }
        // The triggers the transition used are spent.
        for (const AnimatorCondition& condition : transition.conditions) {
            // No check for -1 is needed here, since ConditionsHold has already refused unknown
            // parameters.
            const int i = controller_->ParameterIndex(condition.parameter);
            if (controller_->parameters()[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger) {
                values_[static_cast<size_t>(i)] = 0.0f;
            }
        }
        // Switch comes after the triggers are cleared, so one set again by an enter or exit
        // callback survives for the next transition.
        Switch(destination, transition.duration, 0.0f);
        return true;
    };
    // Transitions from any state are tried before the state's own, and within each list the first
    // that fires wins.
    for (const AnimatorTransition& transition : controller_->anyStateTransitions()) {
        if (fire(transition, true)) {
            return true;
        }
    }
    for (const AnimatorTransition& transition : state.transitions) {
        if (fire(transition, false)) {
            return true;
        }
    }
    return false;
}

// Negative seconds count as zero. Time moves before the transitions are tried, so exit times see
// this frame's progress.
void Animator::Advance(float seconds) {
    if (!controller_ || controller_->states().empty()) {
        return;
    }
    if (current_ < 0) {
        Switch(controller_->defaultState(), 0.0f, 0.0f);
    }
    const float step = std::max(seconds, 0.0f) * speed;
    stateSeconds_ += step * controller_->state(current_).speed;
    // The fade follows the animator's speed but not the state's: with speed 2 and a state speed of
    // 0.5, a frame of 0.1 seconds moves the fade by 0.2 and the state by 0.1.
    if (fadeSeconds_ > 0.0f) {
        fadeElapsed_ = std::min(fadeElapsed_ + step, fadeSeconds_);
    }
    TryTransitions();
    if (!behaviours_.empty()) {
        // Taken after the transitions, so a state entered this frame also gets its first update
        // now.
        const AnimatorStateInfo info = InfoFor(current_, stateSeconds_);
        for (const auto& behaviour : behaviours_) {
            if (behaviour->stateName.empty() || info.IsName(behaviour->stateName)) {
                behaviour->OnStateUpdate(*this, info);
            }
        }
    }
    // The current state is read again because an update callback may have switched it through Play
    // or CrossFade.
    const AnimatorState& state = controller_->state(current_);
    // One sample pose serves all states; without the reset, parts moved by the previous clip would
    // keep their changes.
    sample_.Reset();
    if (state.clip) {
        state.clip->Sample(sample_, stateSeconds_);
    }
    if (IsInTransition()) {
        AnimationPose::Blend(from_, sample_, fadeElapsed_ / fadeSeconds_, output_);
    } else {
        output_ = sample_;
    }
    ApplyPose();
}

// Finds or creates the binding for a part. A missing part is stored with a null pointer, so the
// search and the log happen once per name until Rebind. Adding a binding may move the others, so
// the pointer should not be kept past the next call.
Animator::Binding* Animator::BindingFor(const std::string& name) {
    for (Binding& binding : bindings_) {
        if (binding.name == name) {
            return &binding;
        }
    }
    Binding& binding = bindings_.emplace_back();
    binding.name = name;
    binding.part = transform().FindDeep(name);
    if (binding.part == nullptr) {
        Log::Info("Animator on '{}' (controller '{}'): its clips move a part '{}' that is not under the object; "
                  "name a child '{}' or fix the clip",
                  gameObject().name(), controller_ ? controller_->name : std::string("none"), name, name);
        return &binding;
    }
    // The rest placement must be read before ApplyPose first writes to the part, or the pose would
    // be measured as rest.
    binding.restPosition = binding.part->localPosition();
    binding.restRotation = binding.part->localRotation();
    binding.restScale = binding.part->localScale();
    return &binding;
}

void Animator::ApplyPose() {
    for (Binding& binding : bindings_) {
        binding.posed = false;
    }
    for (int i = 0; i < output_.boneCount(); ++i) {
        Binding* binding = BindingFor(output_.boneName(i));
        if (binding->part == nullptr) {
            continue;
        }
        const BonePose& bone = output_.bone(i);
        // Each frame starts from the stored rest placement, not from the part's present one, so
        // changes never pile up.
        binding->part->SetLocalPosition(binding->restPosition + bone.offset);
        binding->part->SetLocalRotation(binding->restRotation * bone.turn);
        binding->part->SetLocalScale(binding->restScale * bone.scale);
        binding->posed = true;
    }
    // A part found before a Rebind or by another pose goes back to rest.
    for (Binding& binding : bindings_) {
        if (!binding.posed && binding.part != nullptr) {
            binding.part->SetLocalPosition(binding.restPosition);
            binding.part->SetLocalRotation(binding.restRotation);
            binding.part->SetLocalScale(binding.restScale);
        }
    }
}

// Parts are put back before the bindings are dropped; otherwise the next binding would take the
// posed placement for rest.
void Animator::Rebind() {
    for (Binding& binding : bindings_) {
        if (binding.part != nullptr) {
            binding.part->SetLocalPosition(binding.restPosition);
            binding.part->SetLocalRotation(binding.restRotation);
            binding.part->SetLocalScale(binding.restScale);
        }
    }
    bindings_.clear();
}

// The state restarts without an exit call. Bindings are kept, so rest placements measured earlier
// still apply.
void Animator::OnEnable() {
    if (!keepStateOnDisable) {
        ResetParameters();
        current_ = -1;
        stateSeconds_ = 0.0f;
        fadeSeconds_ = 0.0f;
        fadeElapsed_ = 0.0f;
    }
}

void Animator::Update() { Advance(Time::deltaTime()); }

}  // namespace engine
