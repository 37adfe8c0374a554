/*
 * Shows the glove models for a limited time, marks the car as gloved and handles whatever the
 * trigger touches. Show starts the WearOff countdown, which cleans up when the time is gone; Hide
 * stops it and does the same cleanup at once. OnTriggerEnter tells racing cars from traffic and
 * compares sideways offsets to place the flash.
 */
#include "items/GlovesBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "items/ItemAudio.h"
#include "items/ItemScreens.h"
#include "items/PropControl.h"
#include "items/SceneParticleController.h"
#include "race/CarMove.h"
#include "race/NormalCarControl.h"

void GlovesBehaviour::Show(float skillTime) {
    gameObject().SetActive(true);
    SetGlovesMoving(true);
    waitTime = skillTime;
    if (isActiveAndEnabled()) {
        StartCoroutine("WearOff", WearOff());
    }
}

engine::Routine GlovesBehaviour::WearOff() {
    // Raised inside the routine, so a Show that cannot start the countdown does not leave the mark
    // set.
    if (selfPropControl != nullptr) {
        selfPropControl->isGlove = true;
    }
    while (true) {
        co_await engine::NextFrame();
        if (!IsPaused()) {
            waitTime -= engine::Time::deltaTime();
        }
        if (waitTime <= 0.0f) {
            break;
        }
    }
    SetGlovesMoving(false);
    Recycle();
    if (selfPropControl != nullptr) {
        selfPropControl->isGlove = false;
    }
}

void GlovesBehaviour::Hide() {
    // Stopped first, or the countdown could run out later and recycle the object a second time.
    StopCoroutine("WearOff");
    SetGlovesMoving(false);
    Recycle();
    if (selfPropControl != nullptr) {
        selfPropControl->isGlove = false;
    }
}

void GlovesBehaviour::SetGlovesMoving(bool moving) {
    for (engine::GameObject* glove : {leftGloveAnim, rightGloveAnim}) {
        if (glove != nullptr) {
            glove->SetActive(moving);
        }
    }
}

void GlovesBehaviour::PlayParticle(bool leftGlove) {
    if (SceneParticleController::Instance == nullptr) {
        return;
    }
    const engine::Transform& self = transform();
    // The flash sits 3 units along the object's own right axis, and one unit along its up axis, so
    // it follows the car's heading and tilt.
    const glm::vec3 side = self.right() * (leftGlove ? 3.0f : -3.0f);
    SceneParticleController::Instance->PlayParticle("explosion", self.position() + self.up() + side, &transform(),
                                                    0.0f);
}

void GlovesBehaviour::OnTriggerEnter(engine::Collider& other) {
    // Falls back to 0, the same value used for a touched car without a carMove, so the comparison
    // below can be made either way.
    const float ownOffset =
        selfPropControl != nullptr && selfPropControl->carMove != nullptr ? selfPropControl->carMove->xOffset : 0.0f;
    if (PropControl* car = RacingCarOf(other)) {
        propControl = car;
        // The hit is passed to CountHit whoever owns the gloves; sound, flash and hit display are
        // for the player's weapon only.
        CountHit(car->GlovesHit());
        if (IsPlayerWeapon()) {
            ItemAudio::PlaySound(ItemAudio::Sound::Bang);
            const float hitOffset = car->carMove != nullptr ? car->carMove->xOffset : 0.0f;
            // Own offset 2 against -1 passes true; equal offsets pass false.
            PlayParticle(ownOffset > hitOffset);
            if (ItemScreens::Instance != nullptr) {
                ItemScreens::Instance->ShowHit(PropType::Gloves);
            }
        }
    } else if (NormalCarControl* traffic = TrafficCarOf(other)) {
        normalCar = traffic;
        // Read before BlowAway, so the side comes from the offset at the moment of contact.
        const float hitOffset = traffic->carMove != nullptr ? traffic->carMove->xOffset : 0.0f;
        BlowAway(*traffic, true);
        if (IsPlayerWeapon()) {
            PlayParticle(ownOffset > hitOffset);
            if (ItemScreens::Instance != nullptr) {
                ItemScreens::Instance->ShowHit(PropType::Gloves);
            }
        }
    }
}
