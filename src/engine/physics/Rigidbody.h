// A body the physics world moves. A kinematic body is moved only by its transform (the cars while
// they drive); any other body is integrated every physics step: gravity, forces, velocity, and a
// turn by its angular velocity. Nothing collides: a body blown off the road flies, tumbles and
// falls through the world. Colliders on this object and on descendants without a body of their
// own belong to it.
#pragma once

#include "engine/Component.h"
#include "engine/physics/ForceMode.h"

#include <glm/glm.hpp>

namespace engine {

class PhysicsWorld;

class Rigidbody : public Component {
public:
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1.0f;
    // Linear and angular slowing per second (0 keeps the speed).
    float drag = 0.0f;
    float angularDrag = 0.05f;
    // World units per second.
    glm::vec3 velocity{0.0f};
    // Radians per second about world axes.
    glm::vec3 angularVelocity{0.0f};

    // Kinematic, inactive or disabled bodies ignore forces.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // Uses the mass as the resistance to turning, which is all a tumble needs.
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A push away from explosionPosition, whose apparent height is lowered by upwardsModifier for
    // the direction only, so bodies are thrown upwards too. The strength falls linearly from
    // explosionForce at the explosion point to nothing at explosionRadius; bodies beyond the radius
    // are untouched. A radius of 0 applies the full force at any distance.
    void AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    void OnEnable() final;
    // A body that leaves the world (its object deactivated, as when a pool takes it back) comes
    // back at rest.
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    void Integrate(float stepSeconds, const glm::vec3& gravity);
    float InverseMass() const;

    // Accelerations asked for by Force and Acceleration modes, applied over the next step.
    glm::vec3 pendingAcceleration_{0.0f};
    glm::vec3 pendingAngularAcceleration_{0.0f};
    PhysicsWorld* physics_ = nullptr;
    int slot_ = -1;
};

}  // namespace engine
