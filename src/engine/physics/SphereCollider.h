// A sphere collider around center; the radius grows with the largest axis of the object's world
// scale, so the sphere stays round on a stretched object.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    bool BuildShape(const glm::mat4& localToWorld, CollisionShape& out) const override;
    glm::vec3 shapeSize() const override { return glm::vec3(radius, 0.0f, 0.0f); }
};

}  // namespace engine
