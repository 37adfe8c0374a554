// A box collider: size along the object's local axes around center, turned with the object's
// world rotation and stretched by its world (lossy) scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

protected:
    bool BuildShape(const glm::mat4& localToWorld, CollisionShape& out) const override;
    glm::vec3 shapeSize() const override { return size; }
};

}  // namespace engine
