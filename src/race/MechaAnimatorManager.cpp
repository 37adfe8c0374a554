/*
 * Turns motion requests into animator triggers, all sent through Fire. Init looks up the animator
 * and points its state callbacks here. Target repeats the lookup while the pointer is null, so a
 * trigger can fire without Init, but the callbacks are bound only by Init.
 */
#include "race/MechaAnimatorManager.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "race/MechaAnimStateCallBack.h"

void MechaAnimatorManager::Init() {
    mechaAnim = gameObject().GetComponent<engine::Animator>();
    if (mechaAnim == nullptr) {
        return;
    }
    for (MechaAnimStateCallBack* callback : mechaAnim->GetBehaviours<MechaAnimStateCallBack>()) {
        callback->animControllor = this;
    }
}

engine::Animator* MechaAnimatorManager::Target() {
    if (mechaAnim == nullptr) {
        mechaAnim = gameObject().GetComponent<engine::Animator>();
    }
    // An inactive object yields null, so Fire drops the request rather than keeping it for later,
    // and lastTrigger stays as it was.
    return mechaAnim != nullptr && gameObject().activeInHierarchy() ? mechaAnim : nullptr;
}

void MechaAnimatorManager::Fire(const char* trigger, const char* resetFirst) {
    engine::Animator* animator = Target();
    if (animator == nullptr) {
        return;
    }
    // A return trigger still pending could undo the new lean at once, so LeftMove, for example,
    // clears LeftMoveBackTrigger before it sets LeftMoveTrigger.
    if (resetFirst != nullptr) {
        animator->ResetTrigger(resetFirst);
    }
    animator->SetTrigger(trigger);
    lastTrigger = trigger;
}

void MechaAnimatorManager::Idle() { Fire("IdleTrigger"); }
void MechaAnimatorManager::Show() { Fire("ShowTrigger"); }
void MechaAnimatorManager::Open() { Fire("OpenTrigger"); }
void MechaAnimatorManager::LeftMove() { Fire("LeftMoveTrigger", "LeftMoveBackTrigger"); }
void MechaAnimatorManager::LeftMoveBack() { Fire("LeftMoveBackTrigger"); }
void MechaAnimatorManager::RightMove() { Fire("RightMoveTrigger", "RightMoveBackTrigger"); }
void MechaAnimatorManager::RightMoveBack() { Fire("RightMoveBackTrigger"); }
void MechaAnimatorManager::Attack() { Fire("AttackTrigger"); }
void MechaAnimatorManager::BeAttack() { Fire("BeAttackTrigger"); }
void MechaAnimatorManager::Fail() { Fire("FailTrigger"); }

void MechaAnimatorManager::MotionEnterHandler(int /*shortNameHash*/) {}

void MechaAnimatorManager::MotionExitHandler(int /*shortNameHash*/) {}
