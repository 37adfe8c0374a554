/*
 * Turns pushes and spins into motion of the object's transform. Force and Acceleration requests
 * add up in pending sums that wait for the next Integrate, while Impulse and VelocityChange alter
 * the velocities at once. Integrate spends the sums, applies gravity and drag, then moves and
 * turns the transform. Enabling joins the physics world found through the object's world, and
 * disabling leaves it and clears all motion.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Rigidbody::InverseMass() const {
    // A zero or negative mass would fling the body to infinity; treat it as very light instead.
    return 1.0f / std::max(mass, 1e-7f);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic || !isActiveAndEnabled()) {
        return;
    }
    switch (mode) {
    case ForceMode::Force:
        // Scaled by the step length later, in Integrate: a force of 10 on mass 2 adds 5 here,
        // which a 0.02 s step turns into 0.1 of velocity, where an Impulse of 10 adds 5 at once.
        pendingAcceleration_ += force * InverseMass();
        break;
    case ForceMode::Acceleration:
        pendingAcceleration_ += force;
        break;
    case ForceMode::Impulse:
        velocity += force * InverseMass();
        break;
    case ForceMode::VelocityChange:
        velocity += force;
        break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (isKinematic || !isActiveAndEnabled()) {
        return;
    }
    switch (mode) {
    case ForceMode::Force:
        pendingAngularAcceleration_ += torque * InverseMass();
        break;
    case ForceMode::Acceleration:
        pendingAngularAcceleration_ += torque;
        break;
    case ForceMode::Impulse:
        angularVelocity += torque * InverseMass();
        break;
    case ForceMode::VelocityChange:
        angularVelocity += torque;
        break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    const glm::vec3 position = transform().position();
    const float distance = glm::length(position - explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius) {
        return;
    }
    // With radius 10, a body 4 away gets 0.6 of the force. The distance is to the real explosion
    // point, not the lowered one.
    const float strength = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    // A body 4 to the side at the same height, with a modifier of 3, gives (4, 3, 0) and so the
    // direction (0.8, 0.6, 0).
    glm::vec3 direction = position - (explosionPosition - glm::vec3(0.0f, upwardsModifier, 0.0f));
    const float directionLength = glm::length(direction);
    // A body sitting exactly on the lowered explosion point is thrown straight up.
    direction = directionLength > 1e-6f ? direction / directionLength : glm::vec3(0.0f, 1.0f, 0.0f);
    AddForce(direction * (explosionForce * strength), mode);
}

void Rigidbody::Integrate(float stepSeconds, const glm::vec3& gravity) {
    if (isKinematic) {
        // Dropped so that forces gathered earlier don't fire once the body stops being kinematic.
        pendingAcceleration_ = pendingAngularAcceleration_ = glm::vec3(0.0f);
        return;
    }
    const glm::vec3 acceleration = pendingAcceleration_ + (useGravity ? gravity : glm::vec3(0.0f));
    velocity += acceleration * stepSeconds;
    // The clamp keeps strong drag from reversing the motion: drag 60 over 0.02 s would give a
    // factor of -0.2.
    velocity *= std::max(0.0f, 1.0f - drag * stepSeconds);
    angularVelocity += pendingAngularAcceleration_ * stepSeconds;
    angularVelocity *= std::max(0.0f, 1.0f - angularDrag * stepSeconds);
    pendingAcceleration_ = pendingAngularAcceleration_ = glm::vec3(0.0f);

    const bool moves = velocity != glm::vec3(0.0f);
    const float turnRadians = glm::length(angularVelocity) * stepSeconds;
    const bool turns = turnRadians > 0.0f;
    if (!moves && !turns) {
        return;
    }
    Transform& placed = transform();
    if (moves) {
        placed.SetPosition(placed.position() + velocity * stepSeconds);
    }
    if (turns) {
        const glm::vec3 axis = glm::normalize(angularVelocity);
        // Multiplying on the left turns about world axes, as angularVelocity is defined.
        placed.SetRotation(glm::angleAxis(turnRadians, axis) * placed.rotation());
    }
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(world())) {
        physics->Register(*this);
    }
}

void Rigidbody::OnDisable() {
    if (physics_ != nullptr) {
        physics_->Unregister(*this);
    }
    velocity = angularVelocity = glm::vec3(0.0f);
    pendingAcceleration_ = pendingAngularAcceleration_ = glm::vec3(0.0f);
}

}  // namespace engine
