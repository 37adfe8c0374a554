// The part of a car's item handler that the race itself reads and calls: the effect flags that
// raise the car's speed cap and make it invincible, the car and robot models, Init and
// UsePropByType. The item layer's PropControl derives from it and adds the items; a plain one
// holds no effects (a car without items).
#pragma once

#include "data/PropType.h"
#include "engine/Component.h"

namespace engine {
class Transform;
}

class CarMove;

class PropControlBase : public engine::Component {
public:
    bool isPlayer = false;
    CarMove* carMove = nullptr;
    bool isSpeedUp = false;
    bool isSpeedAdd = false;
    bool isShield = false;
    bool isMushroom = false;
    bool isShapeShift = false;
    // The car model and the robot model (set when the roster builds the car).
    engine::Transform* carTrans = nullptr;
    engine::Transform* shapeShiftTrans = nullptr;

    // Finds the car's movement; the item handler adds its own set-up.
    virtual void Init();
    // Uses an item of this kind at once (the revival's free speed-up, the item buttons).
    virtual void UsePropByType(PropType propType);
};
