#include "race/MechaAnimatorManager.h"

#include "engine/GameObject.h"

void MechaAnimatorManager::Init() { lastTrigger.clear(); }

void MechaAnimatorManager::Fire(const char* trigger) {
    if (gameObject().activeInHierarchy()) {
        lastTrigger = trigger;
    }
}

void MechaAnimatorManager::Idle() { Fire("IdleTrigger"); }
void MechaAnimatorManager::Show() { Fire("ShowTrigger"); }
void MechaAnimatorManager::Open() { Fire("OpenTrigger"); }
void MechaAnimatorManager::LeftMove() { Fire("LeftMoveTrigger"); }
void MechaAnimatorManager::LeftMoveBack() { Fire("LeftMoveBackTrigger"); }
void MechaAnimatorManager::RightMove() { Fire("RightMoveTrigger"); }
void MechaAnimatorManager::RightMoveBack() { Fire("RightMoveBackTrigger"); }
void MechaAnimatorManager::Attack() { Fire("AttackTrigger"); }
void MechaAnimatorManager::BeAttack() { Fire("BeAttackTrigger"); }
void MechaAnimatorManager::Fail() { Fire("FailTrigger"); }
