#include "items/PropControl.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "race/AnimatorManager.h"
#include "race/CarCameraFollow.h"
#include "race/CarManager.h"
#include "race/CarMove.h"
#include "race/CarParticleControl.h"
#include "race/GameData.h"
#include "race/RaceAudio.h"

void PropControl::Init() {
    PropControlBase::Init();
    carParticleControl = gameObject().GetComponent<CarParticleControl>();
}

void PropControl::UsePropByType(PropType propType) {
    GameData* data = GameData::Instance;
    switch (propType) {
        case PropType::SpeedUp:
            StartSpeedUp(data != nullptr ? data->SpeedUpTime : 0.0f);
            break;
        default:
            break;
    }
    // Every use by the player counts, whatever the kind.
    if (isPlayer && data != nullptr) {
        data->SetItemUseCount(data->itemUseCount() + 1);
    }
}

void PropControl::StartSpeedUp(float lastTime) {
    speedUpTime = lastTime;
    if (isSpeedUp) {
        return;
    }
    if (isSpeedAdd) {
        // The speed-up replaces a running boost without the boost's end steps.
        isSpeedAdd = false;
        StopCoroutine("SpeedAdd");
    }
    if (isActiveAndEnabled()) {
        RestartCoroutine("SpeedUp", SpeedUpRoutine());
    }
    GameData* data = GameData::Instance;
    if (CarManager::Instance != nullptr) {
        const float stun = data != nullptr ? data->SpeedUpLightingVertigoTime : 0.0f;
        for (CarMove* car : CarManager::Instance->carMoveList) {
            if (car != carMove) {
                car->CarLighting(stun);
            }
        }
    }
    if (isPlayer && data != nullptr) {
        data->SetSpeeedUpCount(data->speeedUpCount() + 1);
    }
}

engine::Routine PropControl::SpeedUpRoutine() {
    isSpeedUp = true;
    if (isPlayer) {
        RaceAudio::PlaySound(RaceAudio::Sound::SpeedUp);
        if (CarCameraFollow::Instance != nullptr) {
            CarCameraFollow::Instance->SetSpeedUp(true);
        }
    }
    if (carParticleControl != nullptr && !isSpeedAdd) {
        carParticleControl->PlayParticle(CarParticleType::SpeedUp, false, 0.0f);
    }
    if (carMove != nullptr) {
        if (carMove->animManager != nullptr) {
            carMove->animManager->SpeedUp();
        }
        carMove->speed = carMove->SetMaxSpeed();
    }
    while (true) {
        co_await engine::NextFrame();
        if (GameData::Instance == nullptr || !GameData::Instance->IsPause()) {
            speedUpTime -= engine::Time::deltaTime();
        }
        if (speedUpTime <= 0.0f) {
            break;
        }
    }
    isSpeedUp = false;
    if (carMove != nullptr) {
        carMove->SetMaxSpeed();
        if (carMove->animManager != nullptr) {
            carMove->animManager->SpeedUpBack();
        }
    }
    if (isPlayer && CarCameraFollow::Instance != nullptr) {
        CarCameraFollow::Instance->SetSpeedUp(false);
    }
    if (carParticleControl != nullptr) {
        carParticleControl->StopParticle(CarParticleType::SpeedUp);
    }
}
