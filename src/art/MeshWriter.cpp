/*
 * Appends vertices and triangles to the mesh given to the constructor, which must outlive the
 * writer. The quad methods all end in Triangle, which fixes the winding from the vertex normals,
 * so callers need not care about corner direction.
 */
#include "art/MeshWriter.h"

#include <utility>

uint32_t MeshWriter::Vertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec4& color) {
    mesh_.positions.push_back(position);
    mesh_.normals.push_back(normal);
    mesh_.colors.push_back(color);
    // A zero uv for each vertex keeps all four arrays the same length.
    mesh_.uvs.emplace_back(0.0f);
    return static_cast<uint32_t>(mesh_.positions.size() - 1);
}

void MeshWriter::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const glm::vec3& pa = mesh_.positions[a];
    const glm::vec3 face = glm::cross(mesh_.positions[b] - pa, mesh_.positions[c] - pa);
    // Drops triangles with practically no area, which have no usable direction.
    if (glm::dot(face, face) < 1e-20f) {
        return;
    }
    const glm::vec3 wanted = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
    // If the winding faces against the summed normals, swapping two corners turns it round.
    if (glm::dot(face, wanted) < 0.0f) {
        std::swap(b, c);
    }
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshWriter::FlatQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                          const glm::vec3& normal, const glm::vec4& color) {
    const uint32_t i = Vertex(a, normal, color);
    Vertex(b, normal, color);
    Vertex(c, normal, color);
    Vertex(d, normal, color);
    Quad(i, i + 1, i + 2, i + 3);
}

void MeshWriter::FacingQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                            const glm::vec3& outwards, const glm::vec4& color) {
    // The cross product of the diagonals still gives a normal when two neighbouring corners
    // coincide.
    glm::vec3 normal = glm::cross(c - a, d - b);
    const float length = glm::length(normal);
    if (length < 1e-9f) {
        return;
    }
    normal /= length;
    if (glm::dot(normal, outwards) < 0.0f) {
        normal = -normal;
    }
    FlatQuad(a, b, c, d, normal, color);
}
