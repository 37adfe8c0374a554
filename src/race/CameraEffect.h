// The rush of speed on the race camera: a radial blur streaking the picture outwards from the
// centre while a speed-up runs. It drives the renderer's RadialBlur on the same camera object; the
// renderer leaves the blur out where it cannot draw it (low quality, no window), and the switch
// works all the same.
#pragma once

#include "engine/Component.h"

namespace engine {
class RadialBlur;
}

class CameraEffect : public engine::Component {
public:
    static CameraEffect* Instance;

    float SampleDist = 0.17f;
    float SampleStrength = 1.3f;
    float centerX = 0.5f;
    float centerY = 0.5f;
    bool isUse = false;
    engine::RadialBlur* radialBlur = nullptr;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartEffect() { isUse = true; }
    void StopEffect() { isUse = false; }
};
