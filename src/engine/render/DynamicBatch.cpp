#include "engine/render/DynamicBatch.h"

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Mesh.h"

namespace engine {

DynamicBatch::~DynamicBatch() {
    if (vao_ != 0 && GpuContext::IsAlive(generation_)) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
}

bool DynamicBatch::Suits(const Mesh& mesh) {
    return mesh.vertexCount() > 0 && mesh.vertexCount() <= kMaxMeshVertices && !mesh.indices.empty();
}

void DynamicBatch::Clear() {
    vertices_.clear();
    indices_.clear();
    meshCount_ = 0;
}

bool DynamicBatch::Add(const Mesh& mesh, const glm::mat4& model) {
    const size_t count = mesh.positions.size();
    if (vertices_.size() + count > kMaxBatchVertices) {
        return false;
    }
    const auto base = static_cast<uint32_t>(vertices_.size());
    const glm::mat3 linear(model);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (size_t i = 0; i < count; ++i) {
        MeshVertex v;
        v.position = glm::vec3(model * glm::vec4(mesh.positions[i], 1.0f));
        v.normal = normalMatrix * (i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f));
        v.SetColor(i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f));
        v.uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        vertices_.push_back(v);
    }
    // A mirrored part keeps its front faces by turning its triangles round.
    const bool mirrored = glm::determinant(linear) < 0.0f;
    const size_t indexCount = mesh.indices.size() - mesh.indices.size() % 3;
    for (size_t i = 0; i < indexCount; i += 3) {
        const uint32_t a = mesh.indices[i];
        const uint32_t b = mesh.indices[i + (mirrored ? 2 : 1)];
        const uint32_t c = mesh.indices[i + (mirrored ? 1 : 2)];
        if (a >= count || b >= count || c >= count) {
            continue;
        }
        indices_.push_back(static_cast<uint16_t>(base + a));
        indices_.push_back(static_cast<uint16_t>(base + b));
        indices_.push_back(static_cast<uint16_t>(base + c));
    }
    ++meshCount_;
    return true;
}

void DynamicBatch::Draw() {
    if (indices_.empty()) {
        return;
    }
    if (vao_ == 0 || !GpuContext::IsAlive(generation_)) {
        generation_ = GpuContext::generation();
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        MeshVertex::SetAttributes();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        vertexCapacity_ = 0;
        indexCapacity_ = 0;
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Written in place; storage is made anew only when the batch outgrows it. A batch is drawn
    // once a frame and the game lets no frame still be drawing when it starts the next, so the
    // GPU is done with last frame's copy. Fresh storage every frame (orphaning) had the software
    // driver free and allocate megabytes a frame, which fragmented the heap by tens of MiB.
    const size_t vertexBytes = vertices_.size() * sizeof(MeshVertex);
    if (vertexBytes > vertexCapacity_) {
        vertexCapacity_ = vertexBytes;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices_.data());
    const size_t indexBytes = indices_.size() * sizeof(uint16_t);
    if (indexBytes > indexCapacity_) {
        indexCapacity_ = indexBytes;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), indices_.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace engine
