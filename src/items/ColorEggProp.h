// A colour egg, the prize of the exchange activity: it lies on the road only while the activity
// runs, and then only by the activity's chance. Taking it adds one egg to the race's eggs.
#pragma once

#include "items/PropsBase.h"

class ColorEggProp : public PropsBase {
public:
    // The exchange activity's switch and the chance an egg is shown; the host sets them when it
    // runs the activity.
    static inline bool exchangeActivityEnabled = false;
    static inline float exchangeActivityProbability = 0.0f;

    void GetItem(PropControl* propCon) override;
    void Init() override;
};
