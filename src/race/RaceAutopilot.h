// A development aid for tests and balancing: drives the player's car by holding the same left and
// right steering a player would hold, steering round slower cars ahead and keeping to the road.
// It is switched on from the command line only, never by anything a player can reach.
#pragma once

#include "engine/Component.h"
#include "engine/Layers.h"

#include <vector>

namespace engine {
class Collider;
}

class CarMove;

class RaceAutopilot : public engine::Component {
public:
    // How far ahead it looks, as seconds of its own speed (never less than minLookAhead units).
    float lookAheadSeconds = 1.4f;
    float minLookAhead = 30.0f;
    // Lateral room it keeps from a car it passes.
    float laneClearance = 3.4f;
    // Room it keeps from the road's edges.
    float edgeMargin = 1.0f;
    // Steering stops this close to the lane it chose.
    float settleDistance = 0.8f;
    // It looks again every this many physics steps, as a driver does not react at once.
    int decideEverySteps = 2;

    CarMove* carMove = nullptr;
    // The lateral offset it is steering for.
    float targetOffset = 0.0f;

    void Start() override;
    void FixedUpdate() override;

private:
    struct Obstacle {
        float xOffset;
        float gap;
    };

    void CollectObstacles();
    bool IsClear(float offset) const;
    bool IsPathClear(float from, float to) const;
    float ChooseTarget() const;

    engine::LayerMask carMask_ = 0;
    int stepsToDecision_ = 0;
    std::vector<engine::Collider*> hits_;
    std::vector<Obstacle> obstacles_;
};
