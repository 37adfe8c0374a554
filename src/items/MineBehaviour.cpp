/*
 * Flies a mine up from its thrower, brings it down on the road ahead and blasts the cars around
 * the landing point. Launch sets the flight state, FixedUpdate moves the mine step by step through
 * rising and falling, and Explode ends the flight and recycles the object. The flags isFlying and
 * isFlyingUp decide which phase runs, and roadHeight passes from the falling phase to Explode.
 */
#include "items/MineBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "items/ItemAudio.h"
#include "items/ItemScreens.h"
#include "items/PropControl.h"
#include "items/SceneParticleController.h"
#include "race/CarCameraFollow.h"
#include "race/CarMove.h"
#include "race/NormalCarControl.h"
#include "race/PlayerCarControl.h"
#include "race/RoadPathManager.h"

void MineBehaviour::Launch(float pathLen, float offset, CarMove* thrower) {
    xOffset = offset;
    moveLen = pathLen;
    targetCarMove = thrower;
    selfTrans = &transform();
    isFlying = true;
    isFlyingUp = true;
    const float carHeight = thrower != nullptr ? thrower->transform().position().y : transform().position().y;
    maxHeight = carHeight + kRiseAboveCar;
    SetChildrenShown(true);
}

// Hides the children rather than the root, which has to stay active for FixedUpdate to go on.
void MineBehaviour::SetChildrenShown(bool shown) {
    for (engine::Transform* child : transform().children()) {
        child->gameObject().SetActive(shown);
    }
}

void MineBehaviour::FixedUpdate() {
    if (!isFlying || IsPaused() || RoadPathManager::Instance == nullptr) {
        return;
    }
    const RoadPathManager& road = *RoadPathManager::Instance;
    const float dt = engine::Time::deltaTime();
    // Reading the thrower's road position anew each step keeps the mine level with the car as it
    // drives on.
    if (targetCarMove != nullptr) {
        moveLen = targetCarMove->moveLen;
    }
    const float height = transform().position().y;
    float newHeight = height;
    if (isFlyingUp) {
        targetPos = road.GetPointByLen(moveLen, xOffset);
        newHeight = height + upSpeed * dt;
        transform().SetPosition(glm::vec3(targetPos.x, newHeight, targetPos.z));
        if (newHeight >= maxHeight - kHiddenBand) {
            SetChildrenShown(false);
        }
    } else {
        // Added to the value just read from the thrower, so the landing point stays kLandAhead in
        // front of the moving car. The jump forward happens near the top, where the children are
        // hidden.
        moveLen += kLandAhead;
        targetPos = road.GetPointByLen(moveLen, xOffset);
        roadHeight = targetPos.y;
        newHeight = height - upSpeed * dt;
        transform().SetPosition(glm::vec3(targetPos.x, newHeight, targetPos.z));
        if (newHeight <= maxHeight - kHiddenBand) {
            SetChildrenShown(true);
        }
    }
    // The step that reaches the top only turns the flight round; falling starts with the next
    // step, which sets roadHeight before it is compared.
    if (!isFlyingUp && newHeight <= roadHeight) {
        Explode();
    } else if (isFlyingUp && newHeight >= maxHeight) {
        isFlyingUp = false;
    }
}

void MineBehaviour::Explode() {
    isFlying = false;
    const glm::vec3 position = transform().position();
    const glm::vec3 blast(position.x, roadHeight + 1.5f, position.z);
    if (SceneParticleController::Instance != nullptr) {
        SceneParticleController::Instance->PlayParticle("FX_baozha02_hg", blast, nullptr, 0.0f);
    }
    // The player feels a blast just ahead of the car that threw it.
    const CarMove* player = PlayerCarControl::Instance != nullptr ? PlayerCarControl::Instance->carMove : nullptr;
    if (player != nullptr && targetCarMove != nullptr && CarCameraFollow::Instance != nullptr) {
        // A player at 130 and a thrower at 100 give 30 ahead, which shakes the camera if the mine
        // is within 50 of the thrower; a player behind the thrower gives a negative value and
        // feels nothing.
        const float ahead = player->moveLen - targetCarMove->moveLen;
        const float fromThrower = glm::distance(position, targetCarMove->transform().position());
        if (ahead >= 0.0f && ahead < 45.0f && fromThrower < 50.0f) {
            CarCameraFollow::Instance->ActiveShake(0.5f, 1.0f);
        }
    }
    for (engine::Collider* collider : CarsWithin(position, effectRadius)) {
        if (PropControl* car = AnyRacingCarOf(*collider)) {
            propControl = car;
            const bool hit = car->MineHit();
            // The thrower's own car can be caught in the blast, but that is not counted as a hit.
            if (car != selfPropControl) {
                CountHit(hit);
            }
            if (IsPlayerWeapon() && ItemScreens::Instance != nullptr) {
                ItemScreens::Instance->ShowHit(PropType::Mine);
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
