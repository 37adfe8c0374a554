/*
 * Forwards the short name hash of each entered or left state to the bound manager, and stays
 * silent until AnimatorManager::Init has bound one.
 */
#include "race/AnimatorStateCallBack.h"

#include "race/AnimatorManager.h"

void AnimatorStateCallBack::OnStateEnter(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& state) {
    if (animatorController != nullptr) {
        animatorController->MotionEnterHandler(state.shortNameHash);
    }
}

void AnimatorStateCallBack::OnStateExit(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& state) {
    if (animatorController != nullptr) {
        animatorController->MotionExitHandler(state.shortNameHash);
    }
}
