// A menu camera that shows a character model (the second of two); screens move it in front of
// or behind the others by its drawing order.
#pragma once

#include "engine/Component.h"

namespace engine {
class Camera;
}

class ActorCameraController2 : public engine::Component {
public:
    static ActorCameraController2* Instance;

    engine::Camera* actorCamera = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetCameraDepth(float depth);
};
