/*
 * Keeps a touch-sensitive reach alive for a set time and then recycles it; meanwhile a trigger
 * contact can stun a racing car or blow a traffic car away.
 */
#include "items/MushroomBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "items/ItemScreens.h"
#include "items/PropControl.h"

void MushroomBehaviour::Launch(float skillTime) {
    waitTime = skillTime;
    if (isActiveAndEnabled()) {
        RestartCoroutine("Shrink", Shrink());
    }
}

engine::Routine MushroomBehaviour::Shrink() {
    while (true) {
        // The frame wait comes first, so even a time of zero lasts one frame; paused frames leave
        // waitTime as it is.
        co_await engine::NextFrame();
        if (!IsPaused()) {
            waitTime -= engine::Time::deltaTime();
        }
        if (waitTime <= 0.0f) {
            break;
        }
    }
    Recycle();
}

void MushroomBehaviour::OnTriggerEnter(engine::Collider& other) {
    if (PropControl* car = RacingCarOf(other)) {
        propControl = car;
        CountHit(car->MushroomHit());
        if (IsPlayerWeapon() && ItemScreens::Instance != nullptr) {
            ItemScreens::Instance->ShowHit(PropType::Mushroom);
        }
    } else if (NormalCarControl* traffic = TrafficCarOf(other)) {
        normalCar = traffic;
        BlowAway(*traffic, true);
    }
}
