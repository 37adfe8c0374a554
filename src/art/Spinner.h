// Turns its object steadily about one of its own axes, and can bob it up and down: windmill
// sails, coins, the item box, stars over a dizzy driver. Presentation only, per frame.
#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>

class Spinner : public engine::Component {
public:
    // Degrees per second about each local axis.
    glm::vec3 degreesPerSecond{0.0f, 90.0f, 0.0f};
    // Height and speed (cycles per second) of the bob; 0 keeps it still.
    float bobHeight = 0.0f;
    float bobCycles = 0.5f;

    void Awake() override;
    void Update() override;

private:
    glm::vec3 restPosition_{0.0f};
    float time_ = 0.0f;
};
