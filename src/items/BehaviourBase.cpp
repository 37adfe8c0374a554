/*
 * Shared steps for weapons: remembering the firer, sorting touched colliders into racing and
 * traffic cars, applying traffic hits and going back to the pool. Init stores the firer, which
 * RacingCarOf, the tallies and the player check then read, so it has to run before a weapon's hits
 * are judged. With no firer set, nothing is tallied and the weapon doesn't count as the player's.
 */
#include "items/BehaviourBase.h"

#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "items/ItemAudio.h"
#include "items/NormalCarItem.h"
#include "items/PropControl.h"
#include "race/CarBody.h"
#include "race/CarMove.h"
#include "race/GameData.h"
#include "race/NormalCarControl.h"

void BehaviourBase::Init(PropControl* firer) {
    selfPropControl = firer;
    propControl = nullptr;
    if (itemPool == nullptr) {
        itemPool = engine::Pool::Get("ItemPool");
    }
}

void BehaviourBase::Recycle() {
    // The pool is looked up here too, so a weapon that never went through Init can still be
    // returned. With no pool it is merely switched off.
    if (itemPool == nullptr) {
        itemPool = engine::Pool::Get("ItemPool");
    }
    if (itemPool != nullptr) {
        itemPool->Despawn(&gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

bool BehaviourBase::IsPlayerWeapon() const { return selfPropControl != nullptr && selfPropControl->isPlayer; }

PropControl* BehaviourBase::AnyRacingCarOf(const engine::Collider& other) {
    if (!other.CompareTag(CarBody::kTagAndLayer)) {
        return nullptr;
    }
    return other.gameObject().GetComponent<PropControl>();
}

PropControl* BehaviourBase::RacingCarOf(const engine::Collider& other) const {
    PropControl* car = AnyRacingCarOf(other);
    // With no firer set, every racing car passes this test.
    return car != selfPropControl ? car : nullptr;
}

NormalCarControl* BehaviourBase::TrafficCarOf(const engine::Collider& other) const {
    // Racing and traffic cars share one tag, so the lack of a PropControl is what singles out
    // traffic.
    if (!other.CompareTag(CarBody::kTagAndLayer) || AnyRacingCarOf(other) != nullptr) {
        return nullptr;
    }
    return other.gameObject().GetComponent<NormalCarControl>();
}

void BehaviourBase::BlowAway(NormalCarControl& traffic, bool crashSound) {
    CarMove* move = traffic.carMove != nullptr ? traffic.carMove : traffic.gameObject().GetComponent<CarMove>();
    if (move != nullptr) {
        move->ExplodeCar();
    }
    // The tally goes up for rivals too; the sound and coins below are for the player's weapons
    // alone.
    if (selfPropControl != nullptr) {
        ++selfPropControl->trafficDestroyedCount;
    }
    if (!IsPlayerWeapon()) {
        return;
    }
    if (crashSound) {
        ItemAudio::PlaySound(ItemAudio::Sound::CarCrashFly);
    }
    if (auto* reward = traffic.gameObject().GetComponent<NormalCarItem>()) {
        reward->AddCoinByID();
    }
}

void BehaviourBase::CountHit(bool tookEffect) const {
    if (tookEffect && selfPropControl != nullptr) {
        ++selfPropControl->hitGivenCount;
    }
}

// Returns the member list itself: the next call on this weapon overwrites it, so don't nest calls
// while looping over the result. Without a physics world it is empty.
const std::vector<engine::Collider*>& BehaviourBase::CarsWithin(const glm::vec3& center, float radius) {
    hits_.clear();
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(world())) {
        physics->OverlapSphere(center, radius, engine::Layers::Bit(CarBody::kLayer), hits_);
    }
    return hits_;
}

bool BehaviourBase::IsPaused() { return GameData::Instance != nullptr && GameData::Instance->IsPause(); }
