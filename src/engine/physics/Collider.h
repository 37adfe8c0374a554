// Base of the components that give an object a shape for trigger contacts and queries. A collider
// is known to the physics world while the component is enabled and its object active. Contacts
// need a rigid body on one side: the collider's own object or its nearest ancestor that has one.
#pragma once

#include "engine/Component.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace engine {

class CollisionShape;
class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    // A trigger reports contacts and is passed through; two non-trigger colliders never meet.
    bool isTrigger = false;
    // Centre of the shape in the object's local space.
    glm::vec3 center{0.0f};

    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    int layer() const;
    // The enabled rigid body on this object or the nearest ancestor, or nothing.
    Rigidbody* attachedRigidbody() const;

    // Casts a ray against this collider alone, where its object is now.
    virtual bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                         RaycastHit& hit) const;

    void OnEnable() final;
    void OnDisable() final;

protected:
    // The world-space shape for contacts and queries; false for colliders that take part in no
    // contacts (mesh colliders).
    virtual bool BuildShape(const glm::mat4& localToWorld, CollisionShape& out) const = 0;
    // The shape's own size fields (box size, sphere radius), so an unchanged collider on an object
    // that did not move needs no new shape.
    virtual glm::vec3 shapeSize() const = 0;

private:
    friend class PhysicsWorld;

    PhysicsWorld* physics_ = nullptr;
    int proxy_ = -1;
};

}  // namespace engine
