/*
 * Copies, measures and smooths CPU-side triangle data. The version counter ties it together: edits
 * raise it, and the cached bounds remember which version they were measured from. Code that writes
 * the public arrays directly must call MarkChanged itself, or bounds() keeps returning the old
 * box.
 */
#include "engine/render/Mesh.h"

namespace engine {

Mesh::Mesh(const Mesh& other)
    : name(other.name),
      positions(other.positions),
      normals(other.normals),
      colors(other.colors),
      uvs(other.uvs),
      indices(other.indices) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        name = other.name;
        positions = other.positions;
        normals = other.normals;
        colors = other.colors;
        uvs = other.uvs;
        indices = other.indices;
        // Raises this mesh's own version instead of taking the other's, which could equal the
        // current one and hide the change.
        MarkChanged();
    }
    return *this;
}

const Bounds& Mesh::bounds() const {
    // The versions start at 1 and 0, so the first call measures. A mesh without positions keeps
    // the default Bounds.
    if (boundsVersion_ != version_) {
        bounds_ = Bounds{};
        for (const glm::vec3& p : positions) {
            bounds_.Encapsulate(p);
        }
        boundsVersion_ = version_;
    }
    return bounds_;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i];
        const uint32_t b = indices[i + 1];
        const uint32_t c = indices[i + 2];
        // A triangle with an index past the positions is skipped, not clamped.
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) {
            continue;
        }
        // Unnormalised, so bigger triangles weigh more.
        const glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (glm::vec3& n : normals) {
        const float length = glm::length(n);
        // A vertex that no triangle uses, or whose faces cancel out, gets a normal pointing up
        // instead of a division by zero.
        n = length > 1e-12f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    MarkChanged();
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    indices.clear();
    MarkChanged();
}

}  // namespace engine
