/*
 * Flies a shell as a distance along the road plus a fixed sideways offset, which the road manager
 * turns into world positions. Launch sets up that distance, the speeds and the spin, and
 * FixedUpdate then advances them step by step. The isFlying flag gates both movement and
 * collisions, so a shell does nothing until Launch has run. A flight ends in Recycle, either when
 * its range is used up or after OnTriggerEnter has spent it on a car.
 */
#include "items/TurtleShellBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/TransformTweens.h"
#include "items/ItemScreens.h"
#include "items/PropControl.h"
#include "items/SceneParticleController.h"
#include "race/CarMove.h"
#include "race/NormalCarControl.h"
#include "race/RoadPathManager.h"

#include <algorithm>

void TurtleShellBehaviour::Launch(float pathLen, float offset, float topSpeed) {
    startLen = moveLen = pathLen;
    xOffset = offset;
    maxSpeed = topSpeed;
    const CarMove* firer = selfPropControl != nullptr ? selfPropControl->carMove : nullptr;
    // Starts at the firing car's own speed, or at 1 when there is no firer to read it from.
    speed = firer != nullptr ? firer->speed : 1.0f;
    selfTrans = &transform();
    if (RoadPathManager::Instance != nullptr) {
        transform().SetPosition(RoadPathManager::Instance->GetPointByLen(pathLen, offset));
        transform().LookAt(RoadPathManager::Instance->GetPointByLen(pathLen + 1.0f, offset));
    }
    isFlying = true;
    if (shellTrans != nullptr) {
        // Drops any spin still running on the model, since the new one loops forever and two would
        // add up.
        engine::Tweens::KillByTarget(shellTrans);
        engine::DOLocalRotate(*shellTrans, glm::vec3(0.0f, 180.0f, 0.0f), kSpinSeconds)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
}

void TurtleShellBehaviour::OnDisable() {
    // Back in the pool a shell stops spinning.
    if (shellTrans != nullptr) {
        engine::Tweens::KillByTarget(shellTrans);
    }
}

void TurtleShellBehaviour::FixedUpdate() {
    // A paused race holds everything that moves, shells too.
    if (!isFlying || IsPaused() || RoadPathManager::Instance == nullptr) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    // The gain is per step, not scaled by dt: from 30 with a limit of 78 it takes 24 steps. A
    // start above the limit is cut to it on the first step.
    speed = std::min(speed + acceleration, maxSpeed);
    moveLen += speed * dt;
    const RoadPathManager& road = *RoadPathManager::Instance;
    const glm::vec3 at = road.GetPointByLen(moveLen, xOffset);
    const glm::vec3 ahead = road.GetPointByLen(moveLen + 1.0f, xOffset) - at;
    const glm::vec3 forward = transform().forward();
    transform().SetPosition(at);
    // Turns part of the way towards the road ahead, a fifth at a step of 0.02 s; the cap at 1
    // prevents overshooting on long steps.
    transform().SetForward(forward + (ahead - forward) * std::min(10.0f * dt, 1.0f));
    // Measured from the launch point: launched at 100 with a range of 400, it is recycled once
    // past 500.
    if (moveLen - startLen > maxLen) {
        isFlying = false;
        Recycle();
    }
}

PropType TurtleShellBehaviour::Kind() const {
    return shellType == ShellType::Red ? PropType::RedTurtleShell : PropType::GreenTurtleShell;
}

void TurtleShellBehaviour::Spend() {
    if (SceneParticleController::Instance != nullptr) {
        const glm::vec3 above = transform().position() + glm::vec3(0.0f, 3.0f, 0.0f);
        SceneParticleController::Instance->PlayParticle("explosion", above, nullptr, 0.0f);
    }
    isFlying = false;
}

void TurtleShellBehaviour::OnTriggerEnter(engine::Collider& other) {
    if (!isFlying) {
        return;
    }
    if (PropControl* car = RacingCarOf(other)) {
        propControl = car;
        // Clears isFlying before the hit is dealt, so another trigger contact cannot spend the
        // same shell twice.
        Spend();
        CountHit(car->TurtleShellHit());
        Recycle();
        if (car->isPlayer && ItemScreens::Instance != nullptr) {
            ItemScreens::Instance->ShowBeHit(Kind());
        }
        if (IsPlayerWeapon() && ItemScreens::Instance != nullptr) {
            ItemScreens::Instance->ShowHit(Kind());
        }
    } else if (NormalCarControl* traffic = TrafficCarOf(other)) {
        normalCar = traffic;
        Spend();
        BlowAway(*traffic, false);
        Recycle();
    }
}
