// Sits on a driver's animator and tells its AnimatorManager when a state starts and ends.
#pragma once

#include "engine/animation/StateMachineBehaviour.h"

class AnimatorManager;

class AnimatorStateCallBack : public engine::StateMachineBehaviour {
public:
    AnimatorManager* animatorController = nullptr;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
