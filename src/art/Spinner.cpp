/*
 * Advances a rotation and an optional sine bob by the frame time, around the local position stored
 * in Awake.
 */
#include "art/Spinner.h"

#include "engine/Time.h"
#include "engine/Transform.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

void Spinner::Awake() { restPosition_ = transform().localPosition(); }

void Spinner::Update() {
    const float dt = engine::Time::deltaTime();
    time_ += dt;
    // Multiplying on the right applies the step about the object's own axes.
    transform().SetLocalRotation(transform().localRotation() * engine::Transform::Euler(degreesPerSecond * dt));
    if (bobHeight != 0.0f) {
        const float bob = bobHeight * std::sin(glm::two_pi<float>() * bobCycles * time_);
        // Offsets the rest position, not the current one, so the bob cannot drift.
        transform().SetLocalPosition(restPosition_ + glm::vec3(0.0f, bob, 0.0f));
    }
}
