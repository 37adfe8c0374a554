// Drives one car along the road: the player's car, each computer opponent and each traffic car. The
// car is placed every physics step at its road distance and lateral offset; its speed follows a
// per-step acceleration towards a cap, and sideways moves (continuous, not between fixed lanes)
// follow a two-phase lateral speed that also yaws the car into a drift. It also resolves contacts
// with other cars (bumps, side pushes, traffic cars blown off the road) and runs the knock-outs
// weapons cause (thrown up, spinning, stunned).
#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

class AnimatorManager;
class CarParticleControl;
class MechaAnimatorManager;
class PropControlBase;
class RoadPathManager;

class CarMove : public engine::Component {
public:
    enum class CarType : int { PlayerCar = 0, OpponentCar = 1, NormalCar = 2 };

    // How fast the heading follows the road when the car is not drifting.
    static constexpr float rotateTimeScale = 8.0f;

    int carId = 0;
    bool isPlayer = false;
    bool isDebug = false;
    // Designer's aid: places the car at its start on the next frame.
    bool applyStartPos = false;
    engine::Transform* carTransform = nullptr;
    float startPosLen = 0.0f;
    // Positive is left of the centre line.
    float xOffset = 0.0f;
    CarType carType = CarType::NormalCar;
    float explodeSpeed = 10.0f;
    PropControlBase* propCon = nullptr;
    CarParticleControl* carParticleCon = nullptr;
    AnimatorManager* animManager = nullptr;
    MechaAnimatorManager* mechaAnimManager = nullptr;
    // Speeds in road units per second; acceleration is added per physics step.
    float speed = 1.0f;
    float acceleration = 0.1f;
    float maxSpeed = 30.0f;
    float origMaxSpeed = 30.0f;
    bool isFinish = false;
    float runningTime = 0.0f;
    // Road distance covered, not wrapped.
    float moveLen = 0.0f;
    bool isTurnLeft = false;
    bool isTurnRight = false;
    // Steering shown by the wheels, -45 to 45.
    float yMaxRotate = 0.0f;
    bool isRunning = false;
    // The lap being driven, from 1.
    int circleCount = 0;
    float minXOffset = -18.0f;
    float maxXOffset = 18.0f;
    RoadPathManager* roadPath = nullptr;
    engine::Transform* selfTrans = nullptr;
    const std::vector<glm::vec3>* pointList = nullptr;
    const std::vector<glm::vec3>* origPointList = nullptr;
    glm::vec3 prePos{0.0f};
    engine::Rigidbody* rigidBody = nullptr;
    // The lateral move in progress goes towards a larger (lefting) or smaller (righting) offset.
    bool isLefting = false;
    bool isRighting = false;
    float leftRightChange = 0.6f;
    float changeAngle = 0.0f;
    float maxChangeAngle = 40.0f;
    glm::vec3 forwarCenterPos{0.0f};
    glm::vec3 curCenterPos{0.0f};
    glm::vec3 preCenterPos{0.0f};
    // Degrees per second.
    float turnSpeed = 20.0f;
    float turnSpeedAcc = 3.0f;
    float turnSpeedMin = 30.0f;
    float turnSpeedMax = 100.0f;
    glm::vec3 curCenterMoveDir{0.0f};
    glm::vec3 carMoveDir{0.0f, 0.0f, 1.0f};
    glm::quat curMoveQua{1.0f, 0.0f, 0.0f, 0.0f};
    CarMove* otherCar = nullptr;
    bool isChangeXOffset = false;
    float targetOffset = 0.0f;
    float targetOffsetEnd = 0.0f;
    float changeSpeed = 0.0f;
    float changeSpeedAcc = 1.0f;
    float maxChangeSpeed = 25.0f;
    float minChangeSpeed = 5.0f;
    float explodeChangeSpeed = 35.0f;
    bool isLockChange = false;
    bool isChangeSpeedUp = false;
    float maxChangeSpeedUp = 25.0f;
    float maxChangeSpeedDown = 10.0f;
    glm::vec3 origPos{0.0f};
    glm::vec3 origVec{0.0f, 0.0f, 1.0f};
    bool isCarExplode = false;
    bool isSliping = false;
    bool isLighting = false;
    float vertigoTime = 0.0f;

    // Speed and acceleration of the character, as the player's car or as a computer car.
    void SetDataById(int id);
    void StartRun();
    // Recomputes the cap from the car's active item effects and returns it.
    float SetMaxSpeed();
    // A lateral move towards target (clamped to the car's limits); ignored during a forced move.
    void ChangeOffsetTo(float target, bool isLock);
    bool IsInvincible() const;

    // A traffic car blown off the road.
    void ExplodeCar();
    // Knock-outs: thrown up and flipped, spun round, stunned (with lightning, or without).
    void CarExplode();
    void CarSlip();
    void CarLighting(float stunTime);
    void CarVertigo(float stunTime);

    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void MoveToNextPoint(float dt);
    void UpdateOffsetChange(float dt);
    glm::quat DriftRotation() const;
    void ShowDriftEffect();
    void HideDriftEffect();
    void PlaceAtStart();
    void BumpFromBehind(CarMove& other);
    void PushAside(CarMove& other);

    engine::Routine WatchExplodedCar();
    engine::Routine ThrownUp();
    engine::Routine Spin();
    engine::Routine Stunned();
};
