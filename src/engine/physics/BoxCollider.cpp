/*
 * Builds the shape from the collider's center and size fields and reports success for every
 * matrix.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/CollisionShape.h"

namespace engine {

bool BoxCollider::BuildShape(const glm::mat4& localToWorld, CollisionShape& out) const {
    out = CollisionShape::Box(localToWorld, center, size);
    return true;
}

}  // namespace engine
