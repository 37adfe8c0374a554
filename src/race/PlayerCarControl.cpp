/*
 * Follows the player's car through the race by reading its CarMove. Init binds the car's
 * components and starts the run. FixedUpdate then compares the car's lap counter with the last one
 * handled and passes new laps to the screens and the audio. GetPathPercent is computed on request
 * from the distance driven and changes nothing.
 */
#include "race/PlayerCarControl.h"

#include "data/PlayerData.h"
#include "engine/GameObject.h"
#include "race/CarManager.h"
#include "race/CarMove.h"
#include "race/CarParticleControl.h"
#include "race/PropControlBase.h"
#include "race/RaceAudio.h"
#include "race/RaceScreens.h"
#include "race/RoadPathManager.h"

PlayerCarControl* PlayerCarControl::Instance = nullptr;

void PlayerCarControl::Awake() { Instance = this; }

void PlayerCarControl::OnDestroy() {
    // A newer controller may already have registered itself, and its pointer must survive this
    // one's end.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void PlayerCarControl::Init() {
    engine::GameObject& object = gameObject();
    carMove = object.GetComponent<CarMove>();
    propCon = object.GetComponent<PropControlBase>();
    carParticleCon = object.GetComponent<CarParticleControl>();
    if (propCon != nullptr) {
        propCon->Init();
    }
    if (carParticleCon != nullptr) {
        carParticleCon->Init();
    }
    if (carMove != nullptr) {
        carMove->StartRun();
    }
    preCircleCount = 1;
}

void PlayerCarControl::FixedUpdate() {
    if (carMove == nullptr || carMove->circleCount <= preCircleCount) {
        return;
    }
    // Stored before the mode checks, so a lap is handled once even when nothing is announced for
    // it.
    preCircleCount = carMove->circleCount;
    if (PlayerData::Instance().IsWuJinGameMode() || CarManager::Instance == nullptr) {
        return;
    }
    const int lap = preCircleCount;
    const int laps = CarManager::Instance->circleCount;
    // The elimination model shows each new lap number without comparing it with the manager's lap
    // count.
    if (CarManager::Instance->gameLevelModel == GameLevelModel::Weedout) {
        if (RaceScreens::Instance != nullptr) {
            RaceScreens::Instance->ShowCircleCount(lap);
        }
        return;
    }
    if (lap <= laps && RaceScreens::Instance != nullptr) {
        RaceScreens::Instance->ShowCircleCount(lap);
    }
    if (lap == laps - 1) {
        RaceAudio::PlaySound(RaceAudio::Sound::LastLap);
    }
}

float PlayerCarControl::GetPathPercent() const {
    const CarManager* manager = CarManager::Instance;
    if (manager == nullptr || carMove == nullptr) {
        return 0.0f;
    }
    if (manager->gameLevelModel == GameLevelModel::Weedout) {
        return -1.0f;
    }
    if (manager->gameLevelModel == GameLevelModel::WuJing) {
        const float pathLen = RoadPathManager::Instance != nullptr ? RoadPathManager::Instance->pathLen : 0.0f;
        // Laps count from 1. With a path of 1000, lap 3 starts at 2000; if totalPathLen is 3000
        // and the car has driven 2500, the result is 500 / 1000 = 0.5.
        const float lapStart = pathLen * static_cast<float>(carMove->circleCount - 1);
        const float lapLength = manager->totalPathLen - lapStart;
        return lapLength != 0.0f ? (carMove->moveLen - lapStart) / lapLength : 0.0f;
    }
    return manager->totalPathLen != 0.0f ? carMove->moveLen / manager->totalPathLen : 0.0f;
}
