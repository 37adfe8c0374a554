/*
 * Marks the car as burning for a limited time and handles what the fire touches. Show sets the
 * time and starts Burn, which counts down, recycles the object and clears the mark; Hide stops
 * that countdown and does the same clearing at once. Meanwhile Update turns the models and
 * OnTriggerEnter tells racing cars from traffic.
 */
#include "items/FireBallBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "items/ItemScreens.h"
#include "items/PropControl.h"

void FireBallBehaviour::Show(float skillTime) {
    // Activated first, since the check below lets the coroutine start only on an active object.
    gameObject().SetActive(true);
    selfTrans = &transform();
    waitTime = skillTime;
    if (isActiveAndEnabled()) {
        StartCoroutine("Burn", Burn());
    }
}

engine::Routine FireBallBehaviour::Burn() {
    if (selfPropControl != nullptr) {
        selfPropControl->isFireBall = true;
    }
    while (true) {
        co_await engine::NextFrame();
        // Paused frames take nothing off the remaining time.
        if (!IsPaused()) {
            waitTime -= engine::Time::deltaTime();
        }
        if (waitTime <= 0.0f) {
            break;
        }
    }
    Recycle();
    if (selfPropControl != nullptr) {
        selfPropControl->isFireBall = false;
    }
}

void FireBallBehaviour::Hide() {
    StopCoroutine("Burn");
    Recycle();
    if (selfPropControl != nullptr) {
        selfPropControl->isFireBall = false;
    }
}

void FireBallBehaviour::Update() {
    const glm::vec3 centre = transform().position();
    const glm::vec3 axis = transform().up();
    // The angle is per update and not scaled by frame time: at 6 degrees a full circle takes 60
    // updates.
    const glm::quat turn = glm::angleAxis(glm::radians(rotateSpeed), axis);
    for (engine::Transform* fire : fireTransList) {
        // The same turn is applied to the offset and to the model's own rotation, so each model
        // keeps its distance and the same side towards the centre.
        fire->SetPositionAndRotation(centre + turn * (fire->position() - centre), turn * fire->rotation());
    }
}

void FireBallBehaviour::OnTriggerEnter(engine::Collider& other) {
    if (PropControl* car = RacingCarOf(other)) {
        propControl = car;
        CountHit(car->FireBallHit());
        if (IsPlayerWeapon() && ItemScreens::Instance != nullptr) {
            ItemScreens::Instance->ShowHit(PropType::FireBall);
        }
    } else if (NormalCarControl* traffic = TrafficCarOf(other)) {
        normalCar = traffic;
        BlowAway(*traffic, true);
    }
}
