/*
 * Moves a bomb along a line by race time and applies its blast at the end. Launch stores both ends
 * and the start time; FixedUpdate works the position out afresh from them at each step and calls
 * Explode once the fraction reaches one. Explode sorts the nearby colliders into racing cars and
 * traffic, then recycles the bomb.
 */
#include "items/FlyBmobBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "items/ItemAudio.h"
#include "items/PropControl.h"
#include "items/SceneParticleController.h"
#include "race/CarMove.h"
#include "race/NormalCarControl.h"

#include <algorithm>

void FlyBmobBehaviour::Launch(const glm::vec3& from, const glm::vec3& to) {
    startPos = from;
    endPos = to;
    flyTime = 1.0f;
    startTime = engine::Time::fixedTime();
    isFlying = true;
    transform().SetPosition(from);
}

void FlyBmobBehaviour::FixedUpdate() {
    if (!isFlying) {
        return;
    }
    if (IsPaused()) {
        startTime += engine::Time::deltaTime();
        return;
    }
    const float t = (engine::Time::fixedTime() - startTime) / flyTime;
    // Half a second into a one-second flight t is 0.5, the midpoint. The last step can overshoot
    // one, and the clamp then holds the bomb exactly at endPos.
    const glm::vec3 position = glm::mix(startPos, endPos, std::clamp(t, 0.0f, 1.0f));
    transform().SetPosition(position);
    // At the end point there is no direction left to look in, so the last heading is kept.
    if (glm::distance(position, endPos) > 1e-4f) {
        transform().LookAt(endPos);
    }
    if (t >= 1.0f) {
        Explode();
    }
}

void FlyBmobBehaviour::Explode() {
    // Cleared first so that a later FixedUpdate returns early and cannot set the bomb off again.
    isFlying = false;
    const glm::vec3 centre = transform().position();
    if (SceneParticleController::Instance != nullptr) {
        SceneParticleController::Instance->PlayParticle("FX_baozha02_hg", centre + glm::vec3(0.0f, 0.3f, 0.0f),
                                                        nullptr, 0.0f);
    }
    ItemAudio::PlaySound(ItemAudio::Sound::MissileExplode);
    for (engine::Collider* collider : CarsWithin(centre, effectRadius)) {
        if (PropControl* car = RacingCarOf(*collider)) {
            // A car without a carMove counts as not driving and is passed over.
            if (car->carMove != nullptr && car->carMove->isRunning) {
                propControl = car;
                CountHit(car->FlyBombHit());
            }
        } else if (NormalCarControl* traffic = TrafficCarOf(*collider)) {
            if (traffic->carMove != nullptr && traffic->carMove->isRunning) {
                normalCar = traffic;
                BlowAway(*traffic, false);
            }
        }
    }
    Recycle();
}
