/*
 * Builds the GPU copy of a mesh on demand and binds it for drawing. Bind compares the stored
 * context generation and mesh version with the current ones and calls Upload when either differs.
 * Upload drops the old objects through Release, then interleaves the mesh's separate arrays into
 * one vertex buffer. A mesh with nothing drawable leaves the vertex array at 0, which makes Bind
 * return false.
 */
#include "engine/render/GpuMesh.h"

#include "engine/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshVertex.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

void GpuMesh::Release() {
    // Names from a dead context are only forgotten, since a newer context may have given the same
    // numbers to other objects.
    if (vao_ != 0 && GpuContext::IsAlive(generation_)) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
    vao_ = 0;
    vertexBuffer_ = 0;
    indexBuffer_ = 0;
    indexCount_ = 0;
    generation_ = 0;
    version_ = 0;
}

bool GpuMesh::Bind(const Mesh& mesh) {
    // A mesh that failed to upload keeps its version, so it is not tried again every frame.
    if (generation_ != GpuContext::generation() || version_ != mesh.version()) {
        Upload(mesh);
    }
    if (vao_ == 0 || indexCount_ == 0) {
        return false;
    }
    glBindVertexArray(vao_);
    return true;
}

void GpuMesh::Upload(const Mesh& mesh) {
    Release();
    // Set after Release, which zeroes both stamps, and before the early returns, so a rejected
    // mesh is stamped too.
    version_ = mesh.version();
    generation_ = GpuContext::generation();
    const size_t vertexCount = mesh.positions.size();
    // Drops a trailing partial triangle: 8 indices become 6, and 2 become 0, which counts as
    // empty.
    const size_t indexCount = mesh.indices.size() - mesh.indices.size() % 3;
    if (vertexCount == 0 || indexCount == 0) {
        return;
    }
    // An index past the last vertex would make the GPU read outside the buffer.
    const auto highest =
        std::max_element(mesh.indices.begin(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(indexCount));
    if (*highest >= vertexCount) {
        Log::Info("Mesh '{}' has index {} but only {} vertices; it is not drawn. Fix the code that builds it",
                  mesh.name, *highest, vertexCount);
        return;
    }

    std::vector<MeshVertex> vertices(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
        MeshVertex& v = vertices[i];
        v.position = mesh.positions[i];
        // Attribute arrays may be shorter than positions; the missing vertices get an upward
        // normal, white and a zero uv.
        v.normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        v.SetColor(i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f));
        v.uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
    }

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    MeshVertex::SetAttributes();

    // The vertex array records this binding, so it must be bound here and unbound only afterwards.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    if (mesh.usesShortIndices()) {
        std::vector<uint16_t> shortIndices(mesh.indices.begin(),
                                           mesh.indices.begin() + static_cast<std::ptrdiff_t>(indexCount));
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIndices.size() * sizeof(uint16_t)),
                     shortIndices.data(), GL_STATIC_DRAW);
        indexType_ = GL_UNSIGNED_SHORT;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        indexType_ = GL_UNSIGNED_INT;
    }
    glBindVertexArray(0);
    indexCount_ = static_cast<int>(indexCount);
    GpuContext::CountUpload();
}

}  // namespace engine
