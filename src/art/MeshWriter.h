// Writes vertices and triangles straight into a mesh, for shapes the basic builders do not make
// (the road's pieces, the ground, stars, leaves). Like the basic builders, every triangle is
// turned to face the way its vertex normals point.
#pragma once

#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <cstdint>

class MeshWriter {
public:
    explicit MeshWriter(engine::Mesh& mesh) : mesh_(mesh) {}

    uint32_t Vertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec4& color);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A flat four-sided face, corners in order round it, facing along normal.
    void FlatQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                  const glm::vec3& normal, const glm::vec4& color);
    // A flat face whose normal comes from its corners, turned towards outwards.
    void FacingQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                    const glm::vec3& outwards, const glm::vec4& color);
    uint32_t vertexCount() const { return static_cast<uint32_t>(mesh_.positions.size()); }
    // Marks the mesh changed; call once the shape is complete.
    void Finish() { mesh_.MarkChanged(); }

private:
    engine::Mesh& mesh_;
};
