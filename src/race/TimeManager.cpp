/*
 * Sums frame time into a clock other components read through Instance; without a GameData the
 * clock stands still.
 */
#include "race/TimeManager.h"

#include "engine/Time.h"
#include "race/GameData.h"

TimeManager* TimeManager::Instance = nullptr;

void TimeManager::Awake() { Instance = this; }

void TimeManager::OnDestroy() {
    // Clears the pointer only if it is still this object's, so a newer manager stays registered.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void TimeManager::Start() { RealTotaleTime = 0.0f; }

void TimeManager::Update() {
    if (GameData::Instance != nullptr && !GameData::Instance->IsPause()) {
        RealTotaleTime += engine::Time::deltaTime();
    }
}
