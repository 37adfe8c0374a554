// A missile fired along the road ahead of its car, speeding up to 200. With a target it steers to
// the target's lane and, once within 20, straight at it; it passes through other cars and explodes
// on touching its target, the blast (radius 5) hitting every racing car near. Without a target it
// keeps to its car's lane and explodes only on traffic cars. After 300 road units it goes back to
// the pool unexploded.
#pragma once

#include "items/BehaviourBase.h"

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

class CarMove;
class NormalCarControl;

class MissileBehaviour : public BehaviourBase {
public:
    static constexpr float kHomingDistance = 20.0f;

    float xOffset = 0.0f;
    float moveLen = 0.0f;
    float speed = 1.0f;
    // Added every physics step.
    float acceleration = 2.0f;
    float maxSpeed = 200.0f;
    bool isFlying = false;
    engine::Transform* selfTrans = nullptr;
    float maxLen = 300.0f;
    float startLen = 0.0f;
    // -1 without a target.
    float targetDistance = -1.0f;
    CarMove* targetCarMove = nullptr;
    // The firing car's lane, kept without a target.
    float mOffset = 0.0f;
    float effectRadius = 5.0f;
    NormalCarControl* normalCar = nullptr;

    void Launch(float pathLen, float offset, CarMove* targetCarMove, float mOffset);

    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void MoveAlongRoad(float dt);
    void Explode();
};
