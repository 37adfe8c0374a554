/*
 * Builds the sphere's collision shape from the object's matrix, and reports success for any
 * radius.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/CollisionShape.h"

namespace engine {

bool SphereCollider::BuildShape(const glm::mat4& localToWorld, CollisionShape& out) const {
    out = CollisionShape::Sphere(localToWorld, center, radius);
    return true;
}

}  // namespace engine
