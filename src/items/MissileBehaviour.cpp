/*
 * Carries one missile from launch to blast or recycling. Launch needs the owner to be set already,
 * since the opening speed comes from the firing car, and isFlying then gates both the physics step
 * and the trigger. Each unpaused step either homes straight at a close target or advances along
 * the road; a target that goes inactive is dropped, and the flight goes on as an untargeted one.
 * It ends on touching a fitting car or on running past its road length.
 */
#include "items/MissileBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "items/ItemAudio.h"
#include "items/ItemScreens.h"
#include "items/PropControl.h"
#include "items/SceneParticleController.h"
#include "race/CarBody.h"
#include "race/CarMove.h"
#include "race/NormalCarControl.h"
#include "race/RoadPathManager.h"

#include <algorithm>

#include <glm/gtx/compatibility.hpp>

void MissileBehaviour::Launch(float pathLen, float offset, CarMove* target, float firerOffset) {
    startLen = moveLen = pathLen;
    xOffset = offset;
    targetCarMove = target;
    mOffset = firerOffset;
    targetDistance = -1.0f;
    selfTrans = &transform();
    const CarMove* firer = selfPropControl != nullptr ? selfPropControl->carMove : nullptr;
    // Without a firing car the missile starts at 1 and gains its speed step by step.
    speed = firer != nullptr ? firer->speed : 1.0f;
    if (RoadPathManager::Instance != nullptr) {
        const glm::vec3 at = RoadPathManager::Instance->GetPointByLen(pathLen, offset);
        transform().SetPosition(at);
        transform().LookAt(RoadPathManager::Instance->GetPointByLen(pathLen + 1.0f, offset));
    }
    isFlying = true;
}

void MissileBehaviour::FixedUpdate() {
    if (!isFlying || IsPaused()) {
        return;
    }
    // A target that has left the race (eliminated) is no target any more.
    if (targetCarMove != nullptr && !targetCarMove->gameObject().activeInHierarchy()) {
        targetCarMove = nullptr;
    }
    const float dt = engine::Time::deltaTime();
    if (targetCarMove == nullptr) {
        targetDistance = -1.0f;
        MoveAlongRoad(dt);
        return;
    }
    const glm::vec3 goal = targetCarMove->transform().position();
    targetDistance = glm::distance(transform().position(), goal);
    if (targetDistance > 0.0f && targetDistance < kHomingDistance) {
        // This covers a share of the gap, not a fixed distance: at a step of 0.02 seconds the
        // share is 0.8, so a gap of 10 shrinks to 2. The cap at 1 keeps a long step from
        // overshooting the target.
        transform().SetPosition(glm::lerp(transform().position(), goal, std::min(40.0f * dt, 1.0f)));
    } else {
        MoveAlongRoad(dt);
    }
}

void MissileBehaviour::MoveAlongRoad(float dt) {
    if (RoadPathManager::Instance == nullptr) {
        return;
    }
    if (targetCarMove != nullptr) {
        xOffset = glm::lerp(xOffset, targetCarMove->xOffset, std::min(10.0f * dt, 1.0f));
    } else {
        xOffset = glm::lerp(xOffset, mOffset, std::min(8.0f * dt, 1.0f));
    }
    // The gain is per step and not scaled by dt: from 100, the cap of 200 is reached after 50
    // steps.
    speed = std::min(speed + acceleration, maxSpeed);
    moveLen += speed * dt;
    const RoadPathManager& road = *RoadPathManager::Instance;
    const glm::vec3 at = road.GetPointByLen(moveLen, xOffset);
    const glm::vec3 ahead = road.GetPointByLen(moveLen + 1.0f, xOffset) - at;
    const glm::vec3 forward = transform().forward();
    transform().SetPosition(at);
    transform().SetForward(forward + (ahead - forward) * std::min(10.0f * dt, 1.0f));
    if (moveLen - startLen > maxLen) {
        isFlying = false;
        Recycle();
    }
}

void MissileBehaviour::OnTriggerEnter(engine::Collider& other) {
    if (!isFlying || !other.CompareTag(CarBody::kTagAndLayer)) {
        return;
    }
    const CarMove* touched = other.gameObject().GetComponent<CarMove>();
    if (targetCarMove != nullptr ? touched == targetCarMove : TrafficCarOf(other) != nullptr) {
        Explode();
    }
}

void MissileBehaviour::Explode() {
    // Cleared first, so that a further trigger contact cannot set off a second blast.
    isFlying = false;
    const glm::vec3 centre = transform().position();
    if (SceneParticleController::Instance != nullptr) {
        SceneParticleController::Instance->PlayParticle("FX_daodan02_hg", centre + glm::vec3(0.0f, 0.3f, 0.0f),
                                                        nullptr, 0.0f);
    }
    for (engine::Collider* collider : CarsWithin(centre, effectRadius)) {
        if (PropControl* car = RacingCarOf(*collider)) {
            propControl = car;
            // MissileHit returns false when immunity or a shield stops the blast, and CountHit
            // receives that result.
            CountHit(car->MissileHit());
            if (IsPlayerWeapon() && ItemScreens::Instance != nullptr) {
                ItemScreens::Instance->ShowHit(PropType::Missile);
            }
        } else if (NormalCarControl* traffic = TrafficCarOf(*collider)) {
            normalCar = traffic;
            BlowAway(*traffic, false);
        }
    }
    if (IsPlayerWeapon()) {
        ItemAudio::PlaySound(ItemAudio::Sound::MissileExplode);
    }
    Recycle();
}
