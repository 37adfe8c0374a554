// A turtle shell sent straight along the road in its lane, never steered, speeding up to its
// car's top speed times 2.6 and spinning as it goes; it stands still while the race is paused.
// The first racing car it touches is knocked out and the shell is spent; a traffic car is blown
// away. After 400 road units it goes back to the pool.
#pragma once

#include "data/PropType.h"
#include "items/BehaviourBase.h"

namespace engine {
class Transform;
}

class NormalCarControl;

class TurtleShellBehaviour : public BehaviourBase {
public:
    enum class ShellType : int { Green = 0, Red = 1 };

    static constexpr float kSpinSeconds = 0.5f;

    ShellType shellType = ShellType::Green;
    float xOffset = 0.0f;
    float moveLen = 0.0f;
    float speed = 1.0f;
    // The spinning model.
    engine::Transform* shellTrans = nullptr;
    bool isFlying = false;
    engine::Transform* selfTrans = nullptr;
    float maxLen = 400.0f;
    float startLen = 0.0f;
    float maxSpeed = 0.0f;
    // Added every physics step.
    float acceleration = 2.0f;
    NormalCarControl* normalCar = nullptr;

    void Launch(float pathLen, float offset, float speed);

    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override;

private:
    PropType Kind() const;
    void Spend();
};
