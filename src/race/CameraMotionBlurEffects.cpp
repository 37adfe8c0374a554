/*
 * Eases the camera's MotionBlur in and out. Start finds or adds the MotionBlur and leaves it
 * disabled, TurnOnEffect only sets a flag and restarts the strength from zero, and Update does the
 * fading once per frame.
 */
#include "race/CameraMotionBlurEffects.h"

#include "engine/GameObject.h"
#include "engine/render/MotionBlur.h"

#include <algorithm>

CameraMotionBlurEffects* CameraMotionBlurEffects::Instance = nullptr;

void CameraMotionBlurEffects::Awake() { Instance = this; }

void CameraMotionBlurEffects::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void CameraMotionBlurEffects::Start() {
    motionBlur = gameObject().GetComponent<engine::MotionBlur>();
    if (motionBlur == nullptr) {
        motionBlur = gameObject().AddComponent<engine::MotionBlur>();
    }
    motionBlur->SetEnabled(false);
}

void CameraMotionBlurEffects::TurnOnEffect() {
    if (!EnableEffect) {
        return;
    }
    isTurnOn = true;
    intensity_ = 0.0f;
}

void CameraMotionBlurEffects::Update() {
    if (isTurnOn) {
        intensity_ = std::min(intensity_ + IntensityChangeDelta, Intensity);
    } else {
        intensity_ -= IntensityChangeDelta;
        if (intensity_ <= 0.0f) {
            intensity_ = 0.0f;
        }
    }
    if (motionBlur == nullptr) {
        return;
    }
    motionBlur->amount = intensity_;
    // The fade-out clamp lands on exactly 0, so this comparison is reliable and the blur is
    // disabled at rest.
    const bool show = intensity_ != 0.0f;
    if (motionBlur->enabled() != show) {
        motionBlur->SetEnabled(show);
    }
}
