/*
 * Publishes itself as Instance and sets the drawing depth of a camera found among its children.
 */
#include "race/ActorCameraController1.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"

ActorCameraController1* ActorCameraController1::Instance = nullptr;

void ActorCameraController1::Awake() { Instance = this; }

void ActorCameraController1::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void ActorCameraController1::Start() { actorCamera = gameObject().GetComponentInChildren<engine::Camera>(true); }

// Looks the camera up itself, so a call before Start still works.
void ActorCameraController1::SetCameraDepth(float depth) {
    if (actorCamera == nullptr) {
        actorCamera = gameObject().GetComponentInChildren<engine::Camera>(true);
    }
    if (actorCamera != nullptr) {
        actorCamera->depth = depth;
    }
}
