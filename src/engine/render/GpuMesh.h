// The GPU copy of a mesh: a vertex array, its vertex and index buffers, and the context and mesh
// version they were made from. Only the renderer uploads and binds; a headless run never does.
#pragma once

#include <cstdint>

namespace engine {

class Mesh;

class GpuMesh {
public:
    GpuMesh() = default;
    ~GpuMesh() { Release(); }
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Uploads the mesh when it has no current copy (new mesh, changed mesh, new context), then
    // binds its vertex array. Returns false for a mesh with nothing to draw.
    bool Bind(const Mesh& mesh);
    void Release();
    bool uploaded() const { return vao_ != 0; }
    int indexCount() const { return indexCount_; }
    // GL_UNSIGNED_SHORT or GL_UNSIGNED_INT.
    unsigned indexType() const { return indexType_; }

private:
    void Upload(const Mesh& mesh);

    unsigned vao_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    int indexCount_ = 0;
    unsigned indexType_ = 0;
    uint32_t generation_ = 0;
    uint64_t version_ = 0;
};

}  // namespace engine
