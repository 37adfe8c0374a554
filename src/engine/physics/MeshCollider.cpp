/*
 * Stores triangles in local space and casts rays against them one by one. SetTriangles numbers its
 * corners and hands them to SetMesh, which checks the list before storing it, so Raycast can index
 * the vertices without checks. Raycast moves the ray into local space instead of moving the
 * vertices, rejects it early against the local bounds, and turns only the winning normal back to
 * world space.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/CollisionShape.h"

#include <cmath>
#include <numeric>

namespace engine {

// Leaves out untouched. PhysicsWorld keeps mesh colliders on a list of their own and casts through
// Raycast instead.
bool MeshCollider::BuildShape(const glm::mat4& /*localToWorld*/, CollisionShape& /*out*/) const { return false; }

// Called on refused input, so an earlier mesh does not stay behind after a failed SetMesh.
void MeshCollider::Clear() {
    vertices_.clear();
    indices_.clear();
    localMin_ = localMax_ = glm::vec3(0.0f);
}

bool MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices) {
    const std::string& owner = gameObject().name();
    if (indices.size() % 3 != 0) {
        Log::Info("MeshCollider on '{}': {} indices do not make whole triangles; pass three indices per triangle",
                  owner, indices.size());
        Clear();
        return false;
    }
    for (size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= vertices.size()) {
            Log::Info("MeshCollider on '{}': index {} of triangle {} points past the {} vertices; pass indices "
                      "below the vertex count",
                      owner, indices[i], i / 3, vertices.size());
            Clear();
            return false;
        }
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    // The bounds cover all vertices, also those no triangle uses. Without vertices there can be no
    // indices either, and Raycast returns before it reads the bounds.
    if (!vertices_.empty()) {
        localMin_ = localMax_ = vertices_.front();
        for (const glm::vec3& v : vertices_) {
            localMin_ = glm::min(localMin_, v);
            localMax_ = glm::max(localMax_, v);
        }
    }
    return true;
}

bool MeshCollider::SetTriangles(std::vector<glm::vec3> corners) {
    std::vector<uint32_t> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0u);
    return SetMesh(std::move(corners), std::move(indices));
}

bool MeshCollider::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit) const {
    const float length = glm::length(direction);
    if (indices_.empty() || !(length > 0.0f) || !(maxDistance >= 0.0f)) {
        return false;
    }
    const glm::vec3 unit = direction / length;
    // Work in local space: the affine map keeps the ray's parameter, so local t is world distance.
    const glm::mat4 toLocal = glm::inverse(transform().localToWorldMatrix());
    const glm::vec3 localOrigin(toLocal * glm::vec4(origin, 1.0f));
    // Must not be normalised. Under a scale of 2 along x the unit direction (1,0,0) becomes
    // (0.5,0,0), and a triangle at local x = 3 is reached from the origin at t = 6, its world
    // distance.
    const glm::vec3 localDirection = glm::mat3(toLocal) * unit;
    if (!CollisionShape::RayHitsBounds(localOrigin, localDirection, maxDistance, localMin_, localMax_)) {
        return false;
    }
    float best = maxDistance;
    bool found = false;
    glm::vec3 bestNormal(0.0f);
    for (size_t i = 0; i < indices_.size(); i += 3) {
        const glm::vec3& a = vertices_[indices_[i]];
        const glm::vec3 edge1 = vertices_[indices_[i + 1]] - a;
        const glm::vec3 edge2 = vertices_[indices_[i + 2]] - a;
        const glm::vec3 p = glm::cross(localDirection, edge2);
        const float determinant = glm::dot(edge1, p);
        // The ray is parallel to the triangle, or the triangle has no area. The sign is not looked
        // at, so both faces are hit.
        if (std::abs(determinant) < 1e-12f) {
            continue;
        }
        const float inverse = 1.0f / determinant;
        const glm::vec3 s = localOrigin - a;
        const float u = glm::dot(s, p) * inverse;
        // u and v are the weights of the second and third corners; the point is inside when
        // neither is negative and their sum is at most 1.
        if (u < 0.0f || u > 1.0f) {
            continue;
        }
        const glm::vec3 q = glm::cross(s, edge1);
        const float v = glm::dot(localDirection, q) * inverse;
        if (v < 0.0f || u + v > 1.0f) {
            continue;
        }
        const float t = glm::dot(edge2, q) * inverse;
        // best starts at maxDistance and shrinks with each hit, so a hit exactly at the limit
        // still counts.
        if (t < 0.0f || t > best) {
            continue;
        }
        best = t;
        bestNormal = glm::cross(edge1, edge2);
        found = true;
    }
    if (!found) {
        return false;
    }
    // Normals go to world space by the inverse transpose of the object's matrix. toLocal is
    // already the inverse, so only the transpose remains. This keeps the normal upright under
    // uneven scale.
    glm::vec3 normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * bestNormal);
    // The corner order does not decide the side; the normal is turned to face the ray's origin.
    if (glm::dot(normal, unit) > 0.0f) {
        normal = -normal;
    }
    hit.collider = const_cast<MeshCollider*>(this);
    hit.distance = best;
    hit.point = origin + unit * best;
    hit.normal = normal;
    return true;
}

}  // namespace engine
