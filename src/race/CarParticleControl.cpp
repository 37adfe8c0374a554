#include "race/CarParticleControl.h"

#include "engine/GameObject.h"
#include "race/CarMove.h"

#include <string>

void CarParticleControl::Init() {
    particleTable_.fill(false);
    carMove = gameObject().GetComponent<CarMove>();
    carId = carMove != nullptr ? carMove->carId : 0;
}

void CarParticleControl::PlayParticle(CarParticleType particleType, bool autoStop, float waitTime) {
    const int index = static_cast<int>(particleType);
    if (index < 0 || index >= kCarParticleTypeCount || particleTable_[index]) {
        return;
    }
    particleTable_[index] = true;
    if (autoStop && isActiveAndEnabled()) {
        StartCoroutine("StopParticle" + std::to_string(index), StopAfter(particleType, waitTime));
    }
}

engine::Routine CarParticleControl::StopAfter(CarParticleType particleType, float waitSeconds) {
    co_await engine::Wait(waitSeconds);
    StopParticle(particleType);
}

void CarParticleControl::StopParticle(CarParticleType particleType) {
    const int index = static_cast<int>(particleType);
    if (index >= 0 && index < kCarParticleTypeCount) {
        particleTable_[index] = false;
    }
}

bool CarParticleControl::IsPlaying(CarParticleType particleType) const {
    const int index = static_cast<int>(particleType);
    return index >= 0 && index < kCarParticleTypeCount && particleTable_[index];
}

void CarParticleControl::ShowSpark() {
    isShowSpark = true;
    for (engine::GameObject* spark : sparkList) {
        spark->SetActive(true);
    }
}

void CarParticleControl::HideSpark() {
    isShowSpark = false;
    for (engine::GameObject* spark : sparkList) {
        spark->SetActive(false);
    }
}

void CarParticleControl::ShowTrace() {
    isShowRunEffect = true;
    for (engine::GameObject* trace : traceList) {
        trace->SetActive(true);
    }
}

void CarParticleControl::HideTrace() {
    isShowRunEffect = false;
    for (engine::GameObject* trace : traceList) {
        trace->SetActive(false);
    }
}
