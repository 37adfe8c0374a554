/*
 * Copies the public blur settings into the RadialBlur on each late update and decides there
 * whether it is shown, so StartEffect and StopEffect merely set a flag.
 */
#include "race/CameraEffect.h"

#include "engine/GameObject.h"
#include "engine/render/RadialBlur.h"

CameraEffect* CameraEffect::Instance = nullptr;

void CameraEffect::Awake() { Instance = this; }

void CameraEffect::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void CameraEffect::Start() {
    // Reuses a blur already on the object, and keeps it off until LateUpdate wants it.
    radialBlur = gameObject().GetComponent<engine::RadialBlur>();
    if (radialBlur == nullptr) {
        radialBlur = gameObject().AddComponent<engine::RadialBlur>();
    }
    radialBlur->SetEnabled(false);
}

void CameraEffect::LateUpdate() {
    if (radialBlur == nullptr) {
        return;
    }
    radialBlur->sampleDistance = SampleDist;
    radialBlur->strength = SampleStrength;
    radialBlur->center = {centerX, centerY};
    // A blur of zero reach or strength leaves the picture as it is.
    const bool show = isUse && SampleDist != 0.0f && SampleStrength != 0.0f;
    if (radialBlur->enabled() != show) {
        radialBlur->SetEnabled(show);
    }
}

void CameraEffect::OnDisable() {
    // Otherwise a blur running at this moment would be left switched on.
    if (radialBlur != nullptr) {
        radialBlur->SetEnabled(false);
    }
}
