/*
 * Connects a collider to its object and to the physics world: tag and layer are read from the
 * object, and enabling or disabling registers or unregisters it. Raycast builds a fresh shape from
 * the current matrix, so it does not depend on the world's last sync.
 */
#include "engine/physics/Collider.h"

#include "engine/GameObject.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace engine {

const std::string& Collider::tag() const { return gameObject().tag(); }

bool Collider::CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

int Collider::layer() const { return gameObject().layer(); }

Rigidbody* Collider::attachedRigidbody() const { return PhysicsWorld::FindBody(*this); }

bool Collider::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                       RaycastHit& hit) const {
    const float length = glm::length(direction);
    // Written as negations so that NaN is refused as well.
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) {
        return false;
    }
    CollisionShape shape;
    if (!BuildShape(transform().localToWorldMatrix(), shape)) {
        return false;
    }
    const glm::vec3 unit = direction / length;
    float distance = 0.0f;
    glm::vec3 normal(0.0f);
    if (!shape.Raycast(origin, unit, maxDistance, distance, normal)) {
        return false;
    }
    hit.collider = const_cast<Collider*>(this);
    hit.distance = distance;
    hit.point = origin + unit * distance;
    hit.normal = normal;
    return true;
}

void Collider::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(world())) {
        physics->Register(*this);
    }
}

// The world's destructor clears physics_, so a collider disabled after the world is gone does
// nothing here.
void Collider::OnDisable() {
    if (physics_ != nullptr) {
        physics_->Unregister(*this);
    }
}

}  // namespace engine
