#include "race/AnimatorManager.h"

#include "engine/GameObject.h"

void AnimatorManager::Init() { lastTrigger.clear(); }

void AnimatorManager::Fire(const char* trigger, bool evenWhenInactive) {
    if (evenWhenInactive || gameObject().activeInHierarchy()) {
        lastTrigger = trigger;
    }
}

void AnimatorManager::Setting() { Fire("SittingTrigger", true); }

void AnimatorManager::Show() {
    Fire(showCount == 1 ? "ShowTrigger1" : "ShowTrigger2");
    showCount = ~showCount;
}

void AnimatorManager::Show1() { Fire("ShowTrigger1"); }
void AnimatorManager::Show2() { Fire("ShowTrigger2"); }
void AnimatorManager::LeftMove() { Fire("LeftMoveTrigger"); }
void AnimatorManager::LeftMoveBack() { Fire("LeftMoveBackTrigger"); }
void AnimatorManager::RightMove() { Fire("RightMoveTrigger", true); }
void AnimatorManager::RightMoveBack() { Fire("RightMoveBackTrigger", true); }
void AnimatorManager::SpeedUp() { Fire("SpeedUpTrigger"); }
void AnimatorManager::SpeedUpBack() { Fire("SpeedUpBackTrigger"); }
void AnimatorManager::PettyAction() { Fire("PettyActionTrigger"); }
void AnimatorManager::Crash() { Fire("CrashTrigger"); }
void AnimatorManager::Win() { Fire("WinTrigger"); }
void AnimatorManager::Fail() { Fire("FailTrigger"); }

void AnimatorManager::Attack() {
    CancelInvoke("ResetAttackState");
    switch (attackState) {
        case AttackState::NoneAttack:
            Fire("Attack1Trigger");
            break;
        case AttackState::Attack1:
            Fire("Attack2Trigger");
            break;
        case AttackState::Attack2:
            Fire("Attack3Trigger");
            break;
        case AttackState::Attack3:
            break;
    }
}

void AnimatorManager::ResetAttackState() { attackState = AttackState::NoneAttack; }

void AnimatorManager::SetSpeed(float speed) { playbackSpeed = speed; }
