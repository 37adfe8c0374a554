// Triangles with per-vertex positions, normals, colours and (optionally) texture coordinates, kept
// on the CPU so templates can be built without any GL at all. The renderer uploads a mesh on its
// first draw and again after MarkChanged. Indices are stored as 32 bits and sent as 16 bits when
// the mesh has few enough vertices. Front faces are clockwise seen from outside: for a triangle
// (a, b, c), cross(b - a, c - a) points out of the surface.
#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/GpuMesh.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}
    // Copies are CPU-side only; each copy makes its own GPU copy when drawn.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    std::string name;
    std::vector<glm::vec3> positions;
    // Missing normals draw as facing up, missing colours as white, missing uvs as (0, 0).
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;

    int vertexCount() const { return static_cast<int>(positions.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    bool usesShortIndices() const { return positions.size() <= 65536; }

    // Tells the mesh its arrays changed: the bounds are measured again and the next draw uploads.
    void MarkChanged() { ++version_; }
    uint64_t version() const { return version_; }
    const Bounds& bounds() const;

    // Smooth normals from the triangles that share each vertex.
    void RecalculateNormals();
    void Clear();

    bool isUploaded() const { return gpu_.uploaded(); }
    GpuMesh& gpu() const { return gpu_; }

private:
    uint64_t version_ = 1;
    mutable uint64_t boundsVersion_ = 0;
    mutable Bounds bounds_;
    mutable GpuMesh gpu_;
};

}  // namespace engine
