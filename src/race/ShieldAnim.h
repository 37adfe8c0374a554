// Turns the shield bubble round its own x axis, 150 degrees a second.
#pragma once

#include "engine/Component.h"

class ShieldAnim : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 150.0f;

    void Update() override;
};
