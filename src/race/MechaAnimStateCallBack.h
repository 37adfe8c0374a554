// Sits on a robot form's animator and tells its MechaAnimatorManager when a state starts and ends.
#pragma once

#include "engine/animation/StateMachineBehaviour.h"

class MechaAnimatorManager;

class MechaAnimStateCallBack : public engine::StateMachineBehaviour {
public:
    MechaAnimatorManager* animControllor = nullptr;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
