/*
 * Turns two numbers, road distance and lateral offset, into a car's pose on each physics step.
 * StartRun comes first, because it fetches the road and components and puts the car at its start
 * distance. FixedUpdate then eases the speed, advances moveLen, poses the car and only afterwards
 * advances the lateral move, so a new xOffset shows one step later. Steering and contacts do not
 * shift the car directly: they set a lateral target through ChangeOffsetTo. Knock-outs clear
 * isRunning, which halts both driving and contact handling until their coroutine sets it again;
 * ExplodeCar leaves it cleared.
 */
#include "race/CarMove.h"

#include "data/ModelData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "race/CarCameraFollow.h"
#include "race/CarManager.h"
#include "race/CarParticleControl.h"
#include "race/GameData.h"
#include "race/PropControlBase.h"
#include "race/RaceAudio.h"
#include "race/RaceEffects.h"
#include "race/RoadPathManager.h"
#include "race/TrafficCarReward.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kCarTag = "ItemCar";
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// The rotation whose forward axis points along direction, up kept as up (as Transform::LookAt).
glm::quat LookRotation(const glm::vec3& direction) {
    // A near-zero vector cannot be normalised without giving NaN, so the identity rotation stands
    // in for it.
    if (glm::dot(direction, direction) < 1e-12f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 right = glm::cross(kUp, forward);
    // Looking straight up or down makes the cross product with kUp vanish, so the x axis is taken
    // as right instead.
    if (glm::dot(right, right) < 1e-12f) {
        right = glm::vec3(1.0f, 0.0f, 0.0f);
    }
    right = glm::normalize(right);
    // The matrix columns are the local x, y and z axes. For forward (0, 0, 1), right is (1, 0, 0)
    // and their cross product is (0, 1, 0), which gives the identity rotation.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

bool IsPaused() { return GameData::Instance != nullptr && GameData::Instance->IsPause(); }

}  // namespace

// isPlayer must be set before this call, since it selects which of the two tables is read. Any
// boosted cap is overwritten by the plain one until SetMaxSpeed runs again.
void CarMove::SetDataById(int id) {
    carId = id;
    const ModelData& models = ModelData::Instance();
    if (isPlayer) {
        maxSpeed = origMaxSpeed = models.GetRunSpeed(id);
        acceleration = models.GetAcceleration(id);
    } else {
        maxSpeed = origMaxSpeed = models.GetOppRunSpeed(id);
        acceleration = models.GetOppAcceleration(id);
    }
}

void CarMove::StartRun() {
    engine::GameObject& object = gameObject();
    propCon = object.GetComponent<PropControlBase>();
    carParticleCon = object.GetComponent<CarParticleControl>();
    rigidBody = object.GetComponent<engine::Rigidbody>();
    roadPath = RoadPathManager::Instance;
    // The code places the car itself, so the box only reports contacts to OnTriggerEnter and the
    // body is made kinematic below.
    if (auto* box = object.GetComponent<engine::BoxCollider>()) {
        box->isTrigger = true;
    }
    if (roadPath != nullptr) {
        origPointList = &roadPath->origPointList;
        pointList = &roadPath->smoothPointList;
    }
    // Set even when no road is found; FixedUpdate then returns on the null roadPath before it uses
    // any of this.
    moveLen = startPosLen;
    isRunning = true;
    circleCount = 1;
    selfTrans = &transform();
    if (rigidBody != nullptr) {
        rigidBody->isKinematic = true;
    }
    if (roadPath == nullptr) {
        engine::Log::Info("Car '{}' started without a road: the race scene needs its RoadPathManager first",
                          object.name());
        return;
    }
    const glm::vec3 p0 = roadPath->GetPointByLen(startPosLen, xOffset);
    // A second point 2 units further on at the same offset gives the starting heading.
    const glm::vec3 p1 = roadPath->GetPointByLen(startPosLen + 2.0f, xOffset);
    prePos = p0;
    selfTrans->SetPosition(p0);
    selfTrans->LookAt(p1);
    if (rigidBody != nullptr) {
        rigidBody->useGravity = false;
    }
    preCenterPos = p0;
    curCenterPos = p1;
    curCenterMoveDir = p1 - p0;
}

// Boosts do not multiply: isSpeedUp wins over the others, and several of the weaker ones still
// give 1.5 once. With origMaxSpeed 30 the cap is 75, 45 or 30. Only the cap changes here;
// FixedUpdate brings speed to it gradually.
float CarMove::SetMaxSpeed() {
    float cap = origMaxSpeed;
    if (propCon != nullptr) {
        if (propCon->isSpeedUp) {
            cap = origMaxSpeed * 2.5f;
        } else if (propCon->isShapeShift || propCon->isSpeedAdd || propCon->isMushroom) {
            cap = origMaxSpeed * 1.5f;
        }
    }
    maxSpeed = cap;
    if (isPlayer && CarCameraFollow::Instance != nullptr) {
        CarCameraFollow::Instance->SetSpeedUpEffect(maxSpeed > origMaxSpeed);
    }
    return maxSpeed;
}

void CarMove::ChangeOffsetTo(float target, bool isLock) {
    // A forced move cannot be redirected by steering or a further contact until UpdateOffsetChange
    // finishes it and clears the lock.
    if (isLockChange) {
        return;
    }
    isChangeXOffset = true;
    targetOffset = std::clamp(target, minXOffset, maxXOffset);
    // The move ends a little beyond where the lateral speed stops growing.
    const float end = xOffset < target ? target + 0.04f : target - 0.04f;
    // From offset 0 with target 2, the two targets are 2 and 2.04. From 17.8 with target 19.8,
    // both are clamped to the edge at 18.
    targetOffsetEnd = std::clamp(end, minXOffset, maxXOffset);
    isLockChange = isLock;
    // Restarts the speeding-up phase but leaves changeSpeed alone, so calls repeated while a turn
    // is held build on the sideways speed already gained.
    isChangeSpeedUp = true;
}

// isSpeedAdd raises the cap in SetMaxSpeed but gives no protection here.
bool CarMove::IsInvincible() const {
    return propCon != nullptr &&
           (propCon->isShapeShift || propCon->isMushroom || propCon->isSpeedUp || propCon->isShield);
}

void CarMove::Update() {
    if (!applyStartPos) {
        return;
    }
    applyStartPos = false;
    PlaceAtStart();
}

void CarMove::PlaceAtStart() {
    // May run before StartRun has stored the road, hence the fallback to the instance. moveLen is
    // not touched, so a running car returns to its driven distance on the next physics step.
    const RoadPathManager* road = roadPath != nullptr ? roadPath : RoadPathManager::Instance;
    if (road == nullptr) {
        return;
    }
    transform().SetPosition(road->GetPointByLen(startPosLen, xOffset));
    transform().LookAt(road->GetPointByLen(startPosLen + 2.0f, xOffset));
}

void CarMove::FixedUpdate() {
    if (IsPaused()) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    // Finishing freezes runningTime but does not stop the car. This stands before the isRunning
    // test so that the clock goes on counting while a car is knocked out.
    if (CarManager::Instance != nullptr && moveLen >= CarManager::Instance->totalPathLen) {
        isFinish = true;
    } else if (!isFinish) {
        runningTime += dt;
    }
    // A knocked-out car neither moves nor goes on with its lateral move.
    if (!isRunning || roadPath == nullptr) {
        return;
    }

    // A held turn sets a new target leftRightChange beyond the current offset on every step, so
    // the car keeps sliding until release and then completes the last small move. Right means
    // smaller offsets. Within 0.5 of the edge no new target is set, and the wheels keep their
    // angle while the turn is held.
    if (isTurnRight && minXOffset + 0.5f < xOffset) {
        ChangeOffsetTo(xOffset - leftRightChange, false);
        if (yMaxRotate < 45.0f) {
            yMaxRotate += 5.0f;
        }
    } else if (isTurnLeft && xOffset < maxXOffset - 0.5f) {
        ChangeOffsetTo(xOffset + leftRightChange, false);
        if (yMaxRotate > -45.0f) {
            yMaxRotate -= 5.0f;
        }
    } else if (!isTurnLeft && !isTurnRight) {
        // The wheels straighten by 3 degrees a step and stop when straight.
        yMaxRotate = yMaxRotate > 0.0f ? std::max(yMaxRotate - 3.0f, 0.0f) : std::min(yMaxRotate + 3.0f, 0.0f);
    }

    // The min and max make speed land exactly on the cap. With acceleration 0.1, a car at 45 whose
    // cap falls to 30 loses 0.3 a step and needs 50 steps. The extra speed given by BumpFromBehind
    // is worked off the same way when it exceeds the cap.
    if (speed <= maxSpeed) {
        speed = std::min(speed + acceleration, maxSpeed);
    } else {
        // Slowing to a lowered cap is three times as quick as speeding up.
        speed = std::max(speed - 3.0f * acceleration, maxSpeed);
    }

    MoveToNextPoint(dt);
    UpdateOffsetChange(dt);
}

void CarMove::MoveToNextPoint(float dt) {
    moveLen += speed * dt;
    glm::vec3 position;
    roadPath->GetCentreAndPointByLen(moveLen, xOffset, curCenterPos, position);
    glm::vec3 aheadAtOffset;
    roadPath->GetCentreAndPointByLen(moveLen + 25.0f, xOffset, forwarCenterPos, aheadAtOffset);
    curCenterMoveDir = forwarCenterPos - curCenterPos;

    // Aims from the previous step's position at the point 25 units ahead on the same offset, so
    // the car starts turning before a bend. If the two coincide, the last carMoveDir is kept.
    const glm::vec3 ahead = aheadAtOffset - prePos;
    if (glm::dot(ahead, ahead) > 1e-12f) {
        carMoveDir = glm::normalize(ahead);
    }
    prePos = position;

    glm::quat rotation;
    bool turns = true;
    const float turnStep = turnSpeed * dt;
    // The drift angle builds only during the speeding-up phase of a lateral move, negative for
    // lefting. With turnSpeed 30 and a step of 0.02 seconds it changes by 0.6 degrees, and by more
    // on each following step until turnSpeed reaches its maximum.
    if (isChangeXOffset && isChangeSpeedUp) {
        changeAngle += isLefting ? -turnStep : turnStep;
        changeAngle = std::clamp(changeAngle, -maxChangeAngle, maxChangeAngle);
        turnSpeed = std::min(turnSpeed + turnSpeedAcc, turnSpeedMax);
        rotation = curMoveQua = DriftRotation();
        // Unwinds the drift while more than one step of angle is left, so it cannot swing back and
        // forth across zero. With steps of 2 degrees, 5 goes to 3, then 1, and the last branch
        // sets 0.
        ShowDriftEffect();
    } else if (std::abs(changeAngle) > turnStep) {
        changeAngle += changeAngle > 0.0f ? -turnStep : turnStep;
        changeAngle = std::clamp(changeAngle, -maxChangeAngle, maxChangeAngle);
        rotation = curMoveQua = DriftRotation();
        HideDriftEffect();
    } else {
        changeAngle = 0.0f;
        turnSpeed = turnSpeedMin;
        // The heading eases towards the road's direction; once it points there (on a straight)
        // there is nothing left to turn.
        const glm::vec3 forward = selfTrans->forward();
        const glm::vec3 across = glm::cross(forward, carMoveDir);
        // The cross product also vanishes when the car faces exactly backwards, so the dot product
        // is needed to tell that case from being aligned.
        turns = glm::dot(across, across) >= 1e-12f || glm::dot(forward, carMoveDir) <= 0.0f;
        if (turns) {
            rotation = LookRotation(forward + (carMoveDir - forward) * std::min(dt * rotateTimeScale, 1.0f));
        }
    }
    // rotation has been assigned only when turns is true, so the other case must change the
    // position alone.
    if (turns) {
        selfTrans->SetPositionAndRotation(position, rotation);
    } else {
        selfTrans->SetPosition(position);
    }

    // moveLen is never wrapped, so it is compared with the end of the current lap: with pathLen
    // 1000, passing 1000 starts lap 2 and passing 2000 starts lap 3. Without the test for zero, a
    // road with no length would add a lap on every step.
    if (roadPath->pathLen > 0.0f && moveLen > roadPath->pathLen * static_cast<float>(circleCount)) {
        ++circleCount;
    }
}

glm::quat CarMove::DriftRotation() const {
    // The heading along the road with the drift angle added to its yaw.
    return glm::angleAxis(glm::radians(changeAngle), kUp) * LookRotation(carMoveDir);
}

// Runs the lateral move in two phases: sideways speed grows until the car is within one step of
// targetOffset, then falls towards minChangeSpeed until it is within one step of targetOffsetEnd.
// xOffset is not snapped to the target, so the move may end up to a step away from it.
void CarMove::UpdateOffsetChange(float dt) {
    if (!isChangeXOffset) {
        return;
    }
    maxChangeSpeed = speed >= 45.0f ? maxChangeSpeedUp : maxChangeSpeedDown;
    const float step = changeSpeed * dt;
    if (isChangeSpeedUp && std::abs(targetOffset - xOffset) <= step) {
        isChangeSpeedUp = false;
    } else if (!isChangeSpeedUp && std::abs(targetOffsetEnd - xOffset) <= step) {
        isChangeXOffset = false;
        isLockChange = false;
        isLefting = false;
        isRighting = false;
        changeSpeed = 0.0f;
        return;
    }
    // A forced move skips the ramp and runs at one fixed speed through both phases.
    if (isLockChange) {
        changeSpeed = explodeChangeSpeed;
    } else if (isChangeSpeedUp) {
        changeSpeed = std::min(changeSpeed + changeSpeedAcc, maxChangeSpeed);
    } else {
        changeSpeed = std::max(changeSpeed - changeSpeedAcc, minChangeSpeed);
    }
    // The side is chosen afresh on each step, so a car that has overshot targetOffsetEnd is
    // steered back to it.
    if (targetOffsetEnd <= xOffset) {
        xOffset -= changeSpeed * dt;
        isRighting = true;
        isLefting = false;
    } else {
        xOffset += changeSpeed * dt;
        isLefting = true;
        isRighting = false;
    }
    // The step that ends the speeding-up phase can carry the car past its target; never past the
    // road's edge.
    xOffset = std::clamp(xOffset, minXOffset, maxXOffset);
}

void CarMove::ShowDriftEffect() {
    if (!isPlayer) {
        return;
    }
    // Sparks need more than 15 degrees of drift. The trail needs more than maxChangeAngle less 10,
    // which is 30 with the default of 40, so sparks come first as a drift builds.
    if (std::abs(changeAngle) > 15.0f && carParticleCon != nullptr && !isCarExplode && !isSliping) {
        carParticleCon->ShowSpark();
        for (engine::GameObject* spark : carParticleCon->sparkList) {
            spark->transform().SetForward(curCenterMoveDir);
        }
    }
    if (std::abs(changeAngle) > maxChangeAngle - 10.0f && carParticleCon != nullptr) {
        carParticleCon->ShowTrace();
        for (engine::GameObject* trace : carParticleCon->traceList) {
            trace->transform().SetForward(-curCenterMoveDir);
        }
        // A shape-shifted car still leaves a trail, but without the drift sound and camera effect.
        if (propCon == nullptr || !propCon->isShapeShift) {
            RaceAudio::PlayDriftSound(RaceAudio::Sound::Drifting);
            if (CarCameraFollow::Instance != nullptr) {
                CarCameraFollow::Instance->SetSpeedUpEffect(true);
            }
        }
    }
}

void CarMove::HideDriftEffect() {
    if (!isPlayer) {
        return;
    }
    if (carParticleCon != nullptr) {
        carParticleCon->HideSpark();
        carParticleCon->HideTrace();
    }
    RaceAudio::StopDriftSound(RaceAudio::Sound::Drifting);
    // SetMaxSpeed drives the same camera effect, so the end of a drift must not switch it off
    // during one of these boosts.
    const bool speeding = propCon != nullptr && (propCon->isSpeedAdd || propCon->isSpeedUp);
    if (!speeding && CarCameraFollow::Instance != nullptr) {
        CarCameraFollow::Instance->SetSpeedUpEffect(false);
    }
}

void CarMove::OnTriggerEnter(engine::Collider& other) {
    if (!isRunning || !other.CompareTag(kCarTag)) {
        return;
    }
    CarMove* otherMove = other.gameObject().GetComponent<CarMove>();
    if (otherMove == nullptr || otherMove == this) {
        return;
    }
    otherCar = otherMove;
    // More than 1 unit ahead means this car ran into the other; anything else counts as a side
    // contact. With this car at 100 and the other at 103, this car bumps, while the same test made
    // by the other car gives -3 and a side push.
    if (otherMove->moveLen - moveLen > 1.0f) {
        BumpFromBehind(*otherMove);
    } else {
        PushAside(*otherMove);
    }
}

// Traffic is blown away by an invincible car at no cost, or by a car within 0.1 of its cap, which
// drops from 30 to 24. A slower car, or contact with a racing car, ends in an ordinary bump.
void CarMove::BumpFromBehind(CarMove& other) {
    const bool otherIsTraffic = other.carType == CarType::NormalCar;
    bool blewAway = false;
    if (otherIsTraffic && IsInvincible()) {
        other.ExplodeCar();
        blewAway = true;
    } else if (otherIsTraffic && std::abs(speed - maxSpeed) < 0.1f) {
        other.ExplodeCar();
        speed *= 0.8f;
        blewAway = true;
    }
    if (blewAway) {
        if (isPlayer) {
            RaceAudio::PlaySound(RaceAudio::Sound::CarCrashFly);
            if (GameData::Instance != nullptr) {
                GameData::Instance->SetCrashCarCount(GameData::Instance->crashCarCount() + 1);
            }
            if (auto* reward = other.gameObject().GetComponent<TrafficCarReward>()) {
                reward->AddCoinByID();
            }
        }
    } else {
        // The order matters, because this car's new speed is taken from the raised one: a car hit
        // at 10 goes to 30 and the one behind gets 18. An invincible car keeps its speed but is
        // still thrown sideways.
        other.speed += 20.0f;
        if (!IsInvincible()) {
            speed = 0.6f * other.speed;
        }
        // Thrown sideways, away from the car it ran into.
        ChangeOffsetTo(xOffset >= other.xOffset ? xOffset + 2.0f : xOffset - 2.0f, true);
        if (isPlayer && GameData::Instance != nullptr) {
            GameData::Instance->SetCrashCount(GameData::Instance->crashCount() + 1);
        }
        if (isPlayer || other.isPlayer) {
            RaceAudio::PlaySound(RaceAudio::Sound::CarCrash);
        }
    }
    const engine::Transform& self = transform();
    RaceEffects::PlayParticle("explosion", self.position() + self.forward() * 3.0f + kUp, &transform(), 0.0f);
}

// Moves only this car, and further when the other is invincible. Larger offsets lie to the left,
// so the explosion appears on the side where the cars touch. With equal offsets there is no side
// to choose and nothing happens.
void CarMove::PushAside(CarMove& other) {
    const float push = other.IsInvincible() ? 3.3f : 2.0f;
    const engine::Transform& self = transform();
    if (xOffset < other.xOffset) {
        ChangeOffsetTo(xOffset - push, true);
        RaceEffects::PlayParticle("explosion", self.position() - self.right() * 1.8f + kUp, &transform(), 0.0f);
    } else if (xOffset > other.xOffset) {
        ChangeOffsetTo(xOffset + push, true);
        RaceEffects::PlayParticle("explosion", self.position() + self.right() * 1.8f + kUp, &transform(), 0.0f);
    }
}

void CarMove::ExplodeCar() {
    isRunning = false;
    if (rigidBody == nullptr) {
        rigidBody = gameObject().GetComponent<engine::Rigidbody>();
    }
    if (rigidBody != nullptr) {
        rigidBody->useGravity = true;
        rigidBody->mass = 100.0f;
        // Forces do not move a kinematic body, so this has to precede the two pushes below.
        rigidBody->isKinematic = false;
        const glm::vec3 forward = transform().forward();
        rigidBody->AddExplosionForce(30.0f, transform().position() + forward, 2.0f, 3.0f,
                                     engine::ForceMode::VelocityChange);
        rigidBody->AddForce(forward * 70.0f, engine::ForceMode::VelocityChange);
    }
    if (isActiveAndEnabled()) {
        RestartCoroutine("ExplodeCar", WatchExplodedCar());
    }
}

engine::Routine CarMove::WatchExplodedCar() {
    const float startHeight = transform().position().y;
    float watched = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        watched += engine::Time::deltaTime();
        const float height = transform().position().y;
        // The watch ends when the car falls below its starting height, rises more than 40 above
        // it, or has flown for 2 seconds.
        if (height < startHeight || height > startHeight + 40.0f) {
            gameObject().SetActive(false);
            co_return;
        }
        if (watched >= 2.0f) {
            if (rigidBody != nullptr) {
                rigidBody->useGravity = false;
                rigidBody->isKinematic = true;
            }
            gameObject().SetActive(false);
            co_return;
        }
    }
}

void CarMove::CarExplode() {
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    speed = 0.0f;
    // The pose is saved before ThrownUp lifts the car. moveLen stands still meanwhile, so driving
    // resumes from the same place, with speed built up again from zero.
    origPos = transform().position();
    origVec = transform().forward();
    isRunning = false;
    isCarExplode = true;
    RestartCoroutine("CarExplode", ThrownUp());
    if (carParticleCon != nullptr) {
        carParticleCon->HideSpark();
        carParticleCon->HideTrace();
    }
    if (isPlayer && CarCameraFollow::Instance != nullptr) {
        CarCameraFollow::Instance->ActiveShake(0.5f, 1.0f);
    }
}

engine::Routine CarMove::ThrownUp() {
    transform().Translate(kUp * (isPlayer ? 5.0f : 8.0f));
    float elapsed = 0.0f;
    while (elapsed < 0.4f) {
        // The flip is 15 degrees a frame, not a second: at 60 frames per second, 0.4 seconds is
        // about 24 frames, or one full turn. Restoring the saved pose afterwards removes any
        // leftover angle.
        const glm::quat flip = glm::angleAxis(glm::radians(15.0f), transform().right());
        transform().SetRotation(flip * transform().rotation());
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    transform().SetPosition(origPos);
    transform().SetForward(origVec);
    isRunning = true;
    isCarExplode = false;
}

void CarMove::CarSlip() {
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    speed = 0.0f;
    isRunning = false;
    isSliping = true;
    RestartCoroutine("CarSlip", Spin());
    if (carParticleCon != nullptr) {
        carParticleCon->HideSpark();
        carParticleCon->HideTrace();
    }
}

engine::Routine CarMove::Spin() {
    // Only the model under the car spins, so the car keeps its own heading and the model is
    // straightened by resetting its local rotation. Without a model the car just waits out the 0.2
    // seconds.
    engine::Transform* model = propCon != nullptr ? propCon->carTrans : nullptr;
    float elapsed = 0.0f;
    while (elapsed < 0.2f) {
        if (model != nullptr) {
            model->SetRotation(glm::angleAxis(glm::radians(30.0f), kUp) * model->rotation());
        }
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    if (model != nullptr) {
        model->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    isRunning = true;
    isSliping = false;
}

void CarMove::CarLighting(float stunTime) {
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    if (carParticleCon != nullptr) {
        carParticleCon->PlayParticle(CarParticleType::Lighting, true, 2.0f);
    }
    CarVertigo(stunTime);
}

void CarMove::CarVertigo(float stunTime) {
    if (isPlayer) {
        RaceAudio::PlaySound(RaceAudio::Sound::Stun);
    }
    // The countdown lives in a field, so a new stun replaces the time left rather than adding to
    // it: a stun of 1 second arriving with 1.5 left ends after 1. Restarting the coroutine by name
    // keeps a single countdown running on it.
    vertigoTime = stunTime;
    speed = 0.0f;
    isRunning = false;
    isLighting = true;
    if (carParticleCon != nullptr) {
        carParticleCon->PlayParticle(CarParticleType::Vertigo, true, 1.5f);
    }
    if (isActiveAndEnabled()) {
        RestartCoroutine("CarVertigo", Stunned());
    }
}

engine::Routine CarMove::Stunned() {
    while (vertigoTime > 0.0f) {
        co_await engine::NextFrame();
        vertigoTime -= engine::Time::deltaTime();
    }
    isRunning = true;
    isLighting = false;
}
