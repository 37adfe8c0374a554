/*
 * Passes the short name hash of a state that starts or ends to the bound manager.
 * MechaAnimatorManager::Init fills animControllor; until then both events are dropped.
 */
#include "race/MechaAnimStateCallBack.h"

#include "race/MechaAnimatorManager.h"

void MechaAnimStateCallBack::OnStateEnter(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& state) {
    if (animControllor != nullptr) {
        animControllor->MotionEnterHandler(state.shortNameHash);
    }
}

void MechaAnimStateCallBack::OnStateExit(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& state) {
    if (animControllor != nullptr) {
        animControllor->MotionExitHandler(state.shortNameHash);
    }
}
