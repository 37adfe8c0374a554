// Spins a wheel model with its car's speed and steers it with the car's steering amount.
#pragma once

#include "engine/Component.h"

class CarMove;

class PlayerWheelsRotation : public engine::Component {
public:
    CarMove* runCar = nullptr;
    float rotateYPercent = 1.0f;
    float rotateDeltaY = 10.0f;
    float rotateDeltaX = 100.0f;
    // Degrees.
    float rotateX = 0.0f;
    float rotateY = 0.0f;
    float clamSpeed = 0.0f;

    void Start() override;
    void FixedUpdate() override;
};
