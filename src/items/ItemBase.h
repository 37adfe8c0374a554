// Base of everything the item spawner lays on the road: coins, item boxes, speed strips, gift
// packs, colour eggs, tutorial markers and traffic cars. The component sits on the item's root
// object; the item's trigger, tagged "Item", is a child of it, so a car (or the magnet's zone)
// that touches the trigger reaches the item through the trigger's parent.
#pragma once

#include "engine/Component.h"

namespace engine {
class Pool;
class Transform;
}  // namespace engine

class PropControl;

class ItemBase : public engine::Component {
public:
    // Tag of every item's trigger.
    static constexpr const char* kItemTag = "Item";

    // Row of Data/PropConfigData this item stands for (its coins, or the item kind it gives).
    int id = 0;
    // "ItemPool", looked up on Init when unset.
    engine::Pool* pool = nullptr;
    // The magnet is pulling the item towards its car.
    bool isUseAbsorbing = false;
    bool IsHertPlayer = false;

    // A car's item handler touched the item; propCon is nothing when the magnet delivers it.
    virtual void GetItem(PropControl* propCon);
    // Placed on the road: shown, with its pool found.
    virtual void Init();
    virtual void Reset() {}
    // The magnet pulls the item towards target; only items that can be absorbed react.
    virtual void UseAbsorbAnim(engine::Transform& target, float delay, float offsetZ);

protected:
    // Taking the item hides it; it goes back to the pool once the player has passed it.
    void TakeItem();
};
