/*
 * Each enabling closes the owner's hit gate and starts a countdown that opens it; the trigger
 * handler reads that gate, so a reused peel spares its owner again.
 */
#include "items/BananaBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "items/ItemScreens.h"
#include "items/PropControl.h"

void BananaBehaviour::OnEnable() {
    isPlayerCanHit = false;
    RestartCoroutine("SpareOwnCar", SpareOwnCar());
}

engine::Routine BananaBehaviour::SpareOwnCar() {
    float left = kOwnCarSpareSeconds;
    while (left > 0.0f) {
        co_await engine::NextFrame();
        if (!IsPaused()) {
            // Paused frames subtract nothing: at 0.02 s a frame, the gate opens after about 150
            // unpaused frames.
            left -= engine::Time::deltaTime();
        }
    }
    isPlayerCanHit = true;
}

void BananaBehaviour::OnTriggerEnter(engine::Collider& other) {
    PropControl* car = AnyRacingCarOf(other);
    if (car == nullptr || !gameObject().activeInHierarchy()) {
        return;
    }
    if (car == selfPropControl && !isPlayerCanHit) {
        return;
    }
    propControl = car;
    const bool slipped = car->SlipHit();
    // Slipping on one's own peel earns no hit.
    if (car != selfPropControl) {
        CountHit(slipped);
    }
    if (IsPlayerWeapon() && ItemScreens::Instance != nullptr) {
        ItemScreens::Instance->ShowHit(PropType::BananaPeel);
    }
    Recycle();
}
