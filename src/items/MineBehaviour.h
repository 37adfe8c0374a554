// A mine lobbed from its car: it rises 50 above the car, keeping over the car's road position,
// then comes down 50 road units ahead of the car (still following its progress) and explodes on
// the road. Every racing car within 20 of the blast is hit, the car that threw it included;
// traffic cars in range are blown away.
#pragma once

#include "items/BehaviourBase.h"

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

class CarMove;
class NormalCarControl;

class MineBehaviour : public BehaviourBase {
public:
    static constexpr float kRiseAboveCar = 50.0f;
    static constexpr float kLandAhead = 50.0f;
    // Children are hidden this far below the top of the lob.
    static constexpr float kHiddenBand = 15.0f;

    float xOffset = 0.0f;
    float moveLen = 0.0f;
    // Units per second.
    float upSpeed = 100.0f;
    CarMove* targetCarMove = nullptr;
    bool isFlying = false;
    bool isFlyingUp = false;
    engine::Transform* selfTrans = nullptr;
    glm::vec3 targetPos{0.0f};
    float maxHeight = 0.0f;
    float roadHeight = 0.0f;
    float effectRadius = 20.0f;
    NormalCarControl* normalCar = nullptr;

    // targetCarMove is the car that throws it.
    void Launch(float pathLen, float offset, CarMove* targetCarMove);

    void FixedUpdate() override;

private:
    void SetChildrenShown(bool shown);
    void Explode();
};
