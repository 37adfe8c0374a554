// A motion blur on the race camera that fades in and out: switched on, its strength climbs by
// IntensityChangeDelta a frame towards Intensity, switched off it falls back to nothing. It drives
// the renderer's MotionBlur on the same camera object (left out at low quality). Nothing in the
// race switches it on.
#pragma once

#include "engine/Component.h"

namespace engine {
class MotionBlur;
}

class CameraMotionBlurEffects : public engine::Component {
public:
    static CameraMotionBlurEffects* Instance;

    bool EnableEffect = true;
    bool isTurnOn = false;
    int IterationNumber = 15;
    float Intensity = 0.125f;
    float OffsetX = 0.5f;
    float OffsetY = 0.5f;
    float IntensityChangeDelta = 0.001f;
    engine::MotionBlur* motionBlur = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void TurnOnEffect();
    void TurnOffEffect() { isTurnOn = false; }
    float currentIntensity() const { return intensity_; }

private:
    float intensity_ = 0.0f;
};
