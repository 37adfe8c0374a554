/*
 * Turns calls for driver actions into animator triggers. The action methods go through Fire or
 * ResetAndFire, which ask Target for a usable animator and record the trigger in lastTrigger. Show
 * and Attack also choose their trigger from stored state.
 */
#include "race/AnimatorManager.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "race/AnimatorStateCallBack.h"

void AnimatorManager::Init() {
    anim = gameObject().GetComponent<engine::Animator>();
    if (anim == nullptr) {
        return;
    }
    // Gives each state callback its way back to this manager; until then they have nobody to
    // report to.
    for (AnimatorStateCallBack* callback : anim->GetBehaviours<AnimatorStateCallBack>()) {
        callback->animatorController = this;
    }
}

engine::Animator* AnimatorManager::Target(bool evenWhenInactive) {
    if (anim == nullptr) {
        // A model shown without Init (a menu's character) still animates.
        anim = gameObject().GetComponent<engine::Animator>();
    }
    if (anim == nullptr || (!evenWhenInactive && !gameObject().activeInHierarchy())) {
        return nullptr;
    }
    return anim;
}

// With no usable animator nothing fires and lastTrigger keeps its old value.
void AnimatorManager::Fire(const char* trigger, bool evenWhenInactive) {
    if (engine::Animator* animator = Target(evenWhenInactive)) {
        animator->SetTrigger(trigger);
        lastTrigger = trigger;
    }
}

void AnimatorManager::ResetAndFire(const char* resetTrigger, const char* trigger, bool evenWhenInactive) {
    if (engine::Animator* animator = Target(evenWhenInactive)) {
        // Clears the opposite trigger first, so a return still pending cannot cut the new move
        // short.
        animator->ResetTrigger(resetTrigger);
        animator->SetTrigger(trigger);
        lastTrigger = trigger;
    }
}

void AnimatorManager::Setting() { Fire("SittingTrigger", true); }

void AnimatorManager::Show() {
    // Checked before the flip below, so a call on a hidden model does not use up a turn.
    if (Target(false) == nullptr) {
        return;
    }
    // showCount goes 1, -2, 1, because ~1 is -2 and ~-2 is 1; any value other than 1 picks the
    // second wave.
    Fire(showCount == 1 ? "ShowTrigger1" : "ShowTrigger2");
    // With the default 1 the two waves alternate: 1, ~1, 1 ...
    showCount = ~showCount;
}

void AnimatorManager::Show1() { Fire("ShowTrigger1"); }
void AnimatorManager::Show2() { Fire("ShowTrigger2"); }
void AnimatorManager::LeftMove() { ResetAndFire("LeftMoveBackTrigger", "LeftMoveTrigger"); }
void AnimatorManager::LeftMoveBack() { Fire("LeftMoveBackTrigger"); }
void AnimatorManager::RightMove() { ResetAndFire("RightMoveBackTrigger", "RightMoveTrigger", true); }
void AnimatorManager::RightMoveBack() { Fire("RightMoveBackTrigger", true); }
void AnimatorManager::SpeedUp() { ResetAndFire("SpeedUpBackTrigger", "SpeedUpTrigger"); }
void AnimatorManager::SpeedUpBack() { Fire("SpeedUpBackTrigger"); }
void AnimatorManager::PettyAction() { Fire("PettyActionTrigger"); }
void AnimatorManager::Crash() { Fire("CrashTrigger"); }
void AnimatorManager::Win() { Fire("WinTrigger"); }
void AnimatorManager::Fail() { Fire("FailTrigger"); }

void AnimatorManager::Attack() {
    if (Target(false) == nullptr) {
        return;
    }
    // Cancels a pending reset so that it cannot return the state to NoneAttack in the middle of
    // the combo.
    CancelInvoke("ResetAttackState");
    switch (attackState) {
        case AttackState::NoneAttack: Fire("Attack1Trigger"); break;
        case AttackState::Attack1: Fire("Attack2Trigger"); break;
        case AttackState::Attack2: Fire("Attack3Trigger"); break;
        // The last step of the combo has no follow-up, so a further call fires nothing.
        case AttackState::Attack3: break;
    }
}

void AnimatorManager::ResetAttackState() { attackState = AttackState::NoneAttack; }

void AnimatorManager::SetSpeed(float speed) {
    // Applies to a hidden model too, so the speed is already set when it is shown.
    if (engine::Animator* animator = Target(true)) {
        animator->speed = speed;
    }
}

void AnimatorManager::MotionEnterHandler(int /*shortNameHash*/) {}

void AnimatorManager::MotionExitHandler(int /*shortNameHash*/) {}
