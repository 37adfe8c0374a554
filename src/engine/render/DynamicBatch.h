// Small meshes that share a material (the parts of the cars, items on the road) drawn as one: each
// frame their vertices are moved into the world on the CPU and sent in one buffer. llvmpipe pays
// far more for a draw call than for a few hundred vertices. The memory grows to the largest frame
// and is kept, so warm frames allocate nothing.
#pragma once

#include "engine/render/MeshVertex.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class Mesh;

class DynamicBatch {
public:
    // Meshes up to this size are merged; bigger ones are cheaper drawn on their own.
    static constexpr int kMaxMeshVertices = 1024;
    // Indices are 16-bit, so one batch holds at most this many vertices.
    static constexpr uint32_t kMaxBatchVertices = 65535;

    DynamicBatch() = default;
    ~DynamicBatch();
    DynamicBatch(const DynamicBatch&) = delete;
    DynamicBatch& operator=(const DynamicBatch&) = delete;

    static bool Suits(const Mesh& mesh);

    void Clear();
    // False when the batch is full; draw it and clear it first.
    bool Add(const Mesh& mesh, const glm::mat4& model);
    bool empty() const { return indices_.empty(); }
    int meshCount() const { return meshCount_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Uploads and draws with the bound program (its model matrix set to identity by the caller).
    void Draw();

private:
    std::vector<MeshVertex> vertices_;
    std::vector<uint16_t> indices_;
    int meshCount_ = 0;
    unsigned vao_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    size_t vertexCapacity_ = 0;
    size_t indexCapacity_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
