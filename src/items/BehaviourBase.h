// Base of every weapon a car releases: banana peels, fire balls, gloves, mushrooms, lightning, fly
// bombs, mines, missiles and turtle shells. A weapon comes from "ItemPool", knows the item handler
// that fired it, and tells racing cars (a car's "ItemCar" collider with an item handler other than
// the firer's) from traffic cars (an "ItemCar" collider with a traffic driver and no such handler).
// Hits on racing cars go through the target's item handler, which decides about shields and
// immunity; traffic cars are blown off the road and, for the player's weapons, pay their coins.
#pragma once

#include "engine/Component.h"
#include "engine/Layers.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Collider;
class Pool;
}  // namespace engine

class NormalCarControl;
class PropControl;

class BehaviourBase : public engine::Component {
public:
    engine::Pool* itemPool = nullptr;
    // The item handler that fired the weapon.
    PropControl* selfPropControl = nullptr;
    // The racing car touched last.
    PropControl* propControl = nullptr;

    virtual void Init(PropControl* selfPropControl);
    // Back to "ItemPool".
    void Recycle();

protected:
    bool IsPlayerWeapon() const;
    // The racing car of an "ItemCar" collider, the firer excluded; nothing otherwise.
    PropControl* RacingCarOf(const engine::Collider& other) const;
    // Any racing car of an "ItemCar" collider, the firer included.
    static PropControl* AnyRacingCarOf(const engine::Collider& other);
    // The traffic driver of an "ItemCar" collider that is no racing car; nothing otherwise.
    NormalCarControl* TrafficCarOf(const engine::Collider& other) const;
    // Blows a traffic car off the road; the player's weapon pays its coins (with the crash sound
    // when crashSound is set).
    void BlowAway(NormalCarControl& traffic, bool crashSound);
    // Counts a hit that took effect on the firer's tally.
    void CountHit(bool tookEffect) const;
    // The "ItemCar" colliders within radius of center (one query), into a reused list.
    const std::vector<engine::Collider*>& CarsWithin(const glm::vec3& center, float radius);

    static bool IsPaused();

private:
    std::vector<engine::Collider*> hits_;
};
