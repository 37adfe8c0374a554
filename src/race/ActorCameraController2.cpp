/*
 * Gives callers, through Instance, control over the drawing depth of the camera found below this
 * object.
 */
#include "race/ActorCameraController2.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"

ActorCameraController2* ActorCameraController2::Instance = nullptr;

void ActorCameraController2::Awake() { Instance = this; }

// Clears Instance only if it is still this object, leaving a successor in place.
void ActorCameraController2::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void ActorCameraController2::Start() { actorCamera = gameObject().GetComponentInChildren<engine::Camera>(true); }

void ActorCameraController2::SetCameraDepth(float depth) {
    if (actorCamera == nullptr) {
        actorCamera = gameObject().GetComponentInChildren<engine::Camera>(true);
    }
    if (actorCamera != nullptr) {
        actorCamera->depth = depth;
    }
}
