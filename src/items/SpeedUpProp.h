// A speed strip: every car that drives over it gets a one-second boost. The strip stays.
#pragma once

#include "items/PropsBase.h"

class SpeedUpProp : public PropsBase {
public:
    static constexpr float kBoostSeconds = 1.0f;

    void GetItem(PropControl* propCon) override;
};
