// What one camera draws this frame, gathered from the renderers before any GL call: meshes with
// their matrices, and batches of camera-facing quads (billboards, particles, line strips). Finish
// puts the opaque draws in material order, to cut state changes, and the transparent ones back to
// front. The lists keep their memory from frame to frame, so a warm frame allocates nothing.
#pragma once

#include "engine/render/RenderView.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class Material;
class Mesh;

// One corner of a camera-facing quad: the quad's centre plus an offset along the camera's right
// and up axes (zero for quads already placed in the world).
struct SpriteVertex {
    glm::vec3 position;
    glm::vec2 corner;
    uint8_t color[4];
    glm::vec2 uv;
};

class DrawList {
public:
    struct MeshItem {
        const Mesh* mesh;
        const Material* material;
        glm::mat4 model;
        float depth;
        int sortingOrder;
    };
    struct SpriteBatch {
        const Material* material;
        uint32_t firstQuad;
        uint32_t quadCount;
        float depth;
        int sortingOrder;
    };
    struct Entry {
        bool isSprite;
        uint32_t index;
    };

    void Begin(const RenderView& view);
    const RenderView& view() const { return view_; }

    void AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, float depth, int sortingOrder);

    // Starts a batch of quads with one material; the quads added until the next batch belong to it.
    void BeginSprites(const Material& material, float depth, int sortingOrder);
    // A quad facing the camera; uvRect is (u0, v0, u1, v1) with v0 at the top.
    void AddFacingQuad(const glm::vec3& centre, const glm::vec2& halfSize, float rotationRadians,
                       const glm::vec4& color, const glm::vec4& uvRect = {0.0f, 0.0f, 1.0f, 1.0f});
    // A quad already placed in the world, corners in order around it, with a colour per corner;
    // the first corner takes (u0, v0) of uvRect, the third (u1, v1).
    void AddWorldQuad(const glm::vec3 (&corners)[4], const glm::vec4 (&colors)[4],
                      const glm::vec4& uvRect = {0.0f, 0.0f, 1.0f, 1.0f});

    // A billboard of its own renderer: billboards that share a material and sorting order are
    // drawn as one batch.
    void AddBillboard(const Material& material, int sortingOrder, const glm::vec3& centre, const glm::vec2& halfSize,
                      float rotationRadians, const glm::vec4& color);

    void Finish();

    const std::vector<Entry>& opaque() const { return opaque_; }
    const std::vector<Entry>& transparent() const { return transparent_; }
    const std::vector<MeshItem>& meshes() const { return meshes_; }
    const std::vector<SpriteBatch>& batches() const { return batches_; }
    const std::vector<SpriteVertex>& vertices() const { return vertices_; }
    uint32_t quadCount() const { return static_cast<uint32_t>(vertices_.size() / 4); }

private:
    struct Billboard {
        const Material* material;
        int sortingOrder;
        glm::vec3 centre;
        glm::vec2 halfSize;
        float rotation;
        glm::vec4 color;
        float depth;
    };

    void PushQuadVertex(const glm::vec3& position, const glm::vec2& corner, const glm::vec4& color,
                        const glm::vec2& uv);
    void FlushBillboards();
    bool IsTransparent(const Entry& entry) const;

    RenderView view_;
    std::vector<MeshItem> meshes_;
    std::vector<SpriteBatch> batches_;
    std::vector<SpriteVertex> vertices_;
    std::vector<Billboard> billboards_;
    std::vector<Entry> opaque_;
    std::vector<Entry> transparent_;
};

}  // namespace engine
