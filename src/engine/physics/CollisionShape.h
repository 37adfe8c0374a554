// The world-space geometry of one box or sphere collider, as the physics world last measured it,
// and the exact tests between such shapes, spheres and rays.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class CollisionShape {
public:
    enum class Kind { Box, Sphere };

    // A box of the given local size around localCenter, turned with the matrix's rotation and
    // stretched by the lengths of its axes (the object's lossy scale).
    static CollisionShape Box(const glm::mat4& localToWorld, const glm::vec3& localCenter, const glm::vec3& size);
    // A sphere scaled by the largest of the matrix's axis lengths, so it stays round.
    static CollisionShape Sphere(const glm::mat4& localToWorld, const glm::vec3& localCenter, float radius);

    Kind kind() const { return kind_; }
    const glm::vec3& center() const { return center_; }
    const glm::vec3& axis(int i) const { return axes_[i]; }
    const glm::vec3& halfExtents() const { return halfExtents_; }
    float radius() const { return radius_; }
    const glm::vec3& boundsMin() const { return boundsMin_; }
    const glm::vec3& boundsMax() const { return boundsMax_; }

    bool BoundsOverlap(const CollisionShape& other) const;
    bool BoundsOverlap(const glm::vec3& min, const glm::vec3& max) const;
    // Touching counts as overlapping.
    bool Overlaps(const CollisionShape& other) const;
    bool OverlapsSphere(const glm::vec3& sphereCenter, float sphereRadius) const;
    // Nearest entry along a unit direction within maxDistance. A ray that starts inside reports
    // distance 0 with the normal facing back along the ray.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                 glm::vec3& normal) const;
    // Slab test of the segment against an axis-aligned box; entry distance 0 when starting inside.
    static bool RayHitsBounds(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                              const glm::vec3& min, const glm::vec3& max);

private:
    void ComputeBounds();
    glm::vec3 ClosestPointOnBox(const glm::vec3& point) const;
    static bool BoxesOverlap(const CollisionShape& a, const CollisionShape& b);

    Kind kind_ = Kind::Box;
    glm::vec3 center_{0.0f};
    // Orthonormal box axes in world space.
    glm::vec3 axes_[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    glm::vec3 halfExtents_{0.0f};
    float radius_ = 0.0f;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
};

}  // namespace engine
