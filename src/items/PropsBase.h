// Base of the road items the magnet can pull in (coins, boxes, strips, gift packs, eggs). The
// pull moves the item to just ahead of the magnet's car within 0.3 seconds and then delivers it
// without a car: kinds that need a car wait there for the car's own trigger, the colour egg is
// taken at once.
#pragma once

#include "items/ItemBase.h"

#include <memory>

class PropsBase : public ItemBase {
public:
    static constexpr float kAbsorbSeconds = 0.3f;
    static constexpr float kAbsorbCloseEnough = 0.8f;

    // A template may switch the pull off.
    bool isCanBeAbsorb = true;

    void UseAbsorbAnim(engine::Transform& target, float delay, float offsetZ) override;
    // A hidden item (taken during the pull) is pulled no more.
    void OnDisable() override { isUseAbsorbing = false; }

private:
    engine::Routine Absorb(engine::Transform* target, std::weak_ptr<void> targetAlive, float delay);
};
