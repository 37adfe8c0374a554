#include "race/CarCameraFollow.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "race/CarMove.h"
#include "race/PlayerCarControl.h"
#include "race/PropControlBase.h"
#include "race/RaceScreens.h"

#include <algorithm>

CarCameraFollow* CarCameraFollow::Instance = nullptr;

void CarCameraFollow::Awake() { Instance = this; }

void CarCameraFollow::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void CarCameraFollow::Start() {
    if (PlayerCarControl::Instance != nullptr) {
        target = &PlayerCarControl::Instance->transform();
        carMove = PlayerCarControl::Instance->gameObject().GetComponent<CarMove>();
        propCon = PlayerCarControl::Instance->gameObject().GetComponent<PropControlBase>();
    }
    isStartRun = false;
}

void CarCameraFollow::ShowStartAnim() {
    turnAngle = 0.0f;
    percent = 0.0f;
    RestartCoroutine("StartAnim", StartAnimAfterDelay());
}

engine::Routine CarCameraFollow::StartAnimAfterDelay() {
    co_await engine::Wait(0.2f);
    isStartAnim = true;
}

void CarCameraFollow::FixedUpdate() {
    if (!isStartAnim) {
        return;
    }
    turnAngle = std::min(turnAngle + 50.0f * engine::Time::deltaTime(), 180.0f);
    percent = std::min(turnAngle / 180.0f, 1.0f);
    if (turnAngle >= 180.0f) {
        isStartAnim = false;
        isStartRun = true;
        if (RaceScreens::Instance != nullptr) {
            RaceScreens::Instance->ShowModule(UISceneModuleType::GameSkill);
        }
    }
}

void CarCameraFollow::ActiveShake(float time, float value) {
    shakeValue = value;
    shakeTime = time;
    if (isActiveAndEnabled()) {
        RestartCoroutine("Shake", Shake());
    }
}

engine::Routine CarCameraFollow::Shake() {
    shakeFlag = true;
    while (shakeTime > 0.0f) {
        shakeTime -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    shakeFlag = false;
}
