// A banana peel left on the road where its car was. Any racing car that touches it slips and the
// peel goes back to the pool; the car that dropped it is spared for its first 3 seconds of unpaused
// race. Traffic cars drive over it.
#pragma once

#include "items/BehaviourBase.h"

class BananaBehaviour : public BehaviourBase {
public:
    static constexpr float kOwnCarSpareSeconds = 3.0f;

    bool isPlayerCanHit = false;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine SpareOwnCar();
};
