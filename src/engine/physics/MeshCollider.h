// A collider made of triangles in the object's local space. It only answers ray casts (the road
// tools snap points onto road models with it) and takes part in no contacts or sphere queries.
// Both faces of every triangle are hit.
#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>
#include <vector>

namespace engine {

class MeshCollider : public Collider {
public:
    // Kept for the tools that ask for a convex collider; ray casts always use the triangles.
    bool convex = false;

    // Three indices per triangle. A list whose length is not a multiple of three, or whose indices
    // do not fit the vertices, is refused with a log line and leaves the collider empty.
    bool SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
    // Every three corners make one triangle.
    bool SetTriangles(std::vector<glm::vec3> corners);
    size_t triangleCount() const { return indices_.size() / 3; }

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 RaycastHit& hit) const override;

protected:
    bool BuildShape(const glm::mat4& localToWorld, CollisionShape& out) const override;
    glm::vec3 shapeSize() const override { return glm::vec3(0.0f); }

private:
    void Clear();

    std::vector<glm::vec3> vertices_;
    std::vector<uint32_t> indices_;
    glm::vec3 localMin_{0.0f};
    glm::vec3 localMax_{0.0f};
};

}  // namespace engine
