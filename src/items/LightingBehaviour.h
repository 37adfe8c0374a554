// The lightning bolt that rises from its car's weapon point before every rival is struck (the
// strike itself is the item handler's): up to a height of 15 in half a second, then back to the
// pool.
#pragma once

#include "items/BehaviourBase.h"

class LightingBehaviour : public BehaviourBase {
public:
    static constexpr float kRiseHeight = 15.0f;
    static constexpr float kRiseSeconds = 0.5f;

    void Show();
};
