/*
 * Gathers one camera's meshes and quads into flat arrays and sorts small index entries over them,
 * so the items themselves stay where they are. Begin comes first: it empties the arrays and stores
 * the view that AddBillboard measures depth with. Each quad appends four vertices to one shared
 * array, and a batch is a range of quads in it. Finish turns the waiting billboards into batches,
 * then splits the draws into an opaque and a transparent list and sorts both.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Adding 0.5 before the cast rounds to the nearest byte: 0.5 gives 128, where plain truncation
// would give 127.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Programs first, then materials, then meshes: the order that changes the least GL state.
uint64_t StateKey(const Material& material) {
    const uint64_t textured = material.texture ? 1u : 0u;
    // The shader starts at bit 40, the texture flag is bit 39, the double-sided flag bit 38 and
    // the id lies below, so one comparison of keys compares them in that order. An id must stay
    // under 2^38 to leave the flags alone.
    return (static_cast<uint64_t>(material.shader) << 40) | (textured << 39) |
           (material.doubleSided ? 1ull << 38 : 0u) | material.id();
}

}  // namespace

void DrawList::Begin(const RenderView& view) {
    view_ = view;
    meshes_.clear();
    batches_.clear();
    vertices_.clear();
    billboards_.clear();
    opaque_.clear();
    transparent_.clear();
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, float depth,
                       int sortingOrder) {
    meshes_.push_back({&mesh, &material, model, depth, sortingOrder});
}

void DrawList::BeginSprites(const Material& material, float depth, int sortingOrder) {
    // The range starts at the current end of the vertices and grows with each quad. It stays
    // contiguous because new quads go to the last batch and nowhere else.
    batches_.push_back({&material, quadCount(), 0, depth, sortingOrder});
}

void DrawList::PushQuadVertex(const glm::vec3& position, const glm::vec2& corner, const glm::vec4& color,
                              const glm::vec2& uv) {
    vertices_.push_back({position, corner, {ToByte(color.x), ToByte(color.y), ToByte(color.z), ToByte(color.w)}, uv});
}

void DrawList::AddFacingQuad(const glm::vec3& centre, const glm::vec2& halfSize, float rotationRadians,
                             const glm::vec4& color, const glm::vec4& uvRect) {
    // Without a batch there is no material to draw with, so the quad is dropped.
    if (batches_.empty()) {
        return;
    }
    const float c = std::cos(rotationRadians);
    const float s = std::sin(rotationRadians);
    auto corner = [&](float x, float y) {
        const glm::vec2 p(x * halfSize.x, y * halfSize.y);
        // Scaled first and turned after, so an oblong quad keeps its shape: half size (2, 1)
        // turned 90 degrees puts the top-right corner at (-1, 2).
        return glm::vec2(c * p.x - s * p.y, s * p.x + c * p.y);
    };
    // Order: top-left, top-right, bottom-left, bottom-right; the shared index pattern joins them.
    PushQuadVertex(centre, corner(-1.0f, 1.0f), color, {uvRect.x, uvRect.y});
    PushQuadVertex(centre, corner(1.0f, 1.0f), color, {uvRect.z, uvRect.y});
    PushQuadVertex(centre, corner(-1.0f, -1.0f), color, {uvRect.x, uvRect.w});
    PushQuadVertex(centre, corner(1.0f, -1.0f), color, {uvRect.z, uvRect.w});
    ++batches_.back().quadCount;
}

void DrawList::AddWorldQuad(const glm::vec3 (&corners)[4], const glm::vec4 (&colors)[4], const glm::vec4& uvRect) {
    if (batches_.empty()) {
        return;
    }
    // Corners come round the quad (0, 1, 2, 3); the index pattern wants 0, 1, 3, 2.
    PushQuadVertex(corners[0], glm::vec2(0.0f), colors[0], {uvRect.x, uvRect.y});
    PushQuadVertex(corners[1], glm::vec2(0.0f), colors[1], {uvRect.z, uvRect.y});
    PushQuadVertex(corners[3], glm::vec2(0.0f), colors[3], {uvRect.x, uvRect.w});
    PushQuadVertex(corners[2], glm::vec2(0.0f), colors[2], {uvRect.z, uvRect.w});
    ++batches_.back().quadCount;
}

void DrawList::AddBillboard(const Material& material, int sortingOrder, const glm::vec3& centre,
                            const glm::vec2& halfSize, float rotationRadians, const glm::vec4& color) {
    // Held back until Finish, so billboards submitted in any order can still share a batch.
    billboards_.push_back({&material, sortingOrder, centre, halfSize, rotationRadians, color, view_.DepthOf(centre)});
}

void DrawList::FlushBillboards() {
    if (billboards_.empty()) {
        return;
    }
    // Brings billboards of one material and sorting order together, and puts the far ones first
    // inside a group so that they blend back to front.
    std::sort(billboards_.begin(), billboards_.end(), [](const Billboard& a, const Billboard& b) {
        if (a.material != b.material) {
            return a.material->id() < b.material->id();
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        return a.depth > b.depth;
    });
    size_t begin = 0;
    while (begin < billboards_.size()) {
        size_t end = begin;
        float depthSum = 0.0f;
        while (end < billboards_.size() && billboards_[end].material == billboards_[begin].material &&
               billboards_[end].sortingOrder == billboards_[begin].sortingOrder) {
            // A batch is a single entry in the transparent order, so it takes the mean depth:
            // billboards at 10 and 20 sort as 15, and a surface at 12 is drawn after both.
            depthSum += billboards_[end].depth;
            ++end;
        }
        const Billboard& first = billboards_[begin];
        BeginSprites(*first.material, depthSum / static_cast<float>(end - begin), first.sortingOrder);
        for (size_t i = begin; i < end; ++i) {
            const Billboard& b = billboards_[i];
            AddFacingQuad(b.centre, b.halfSize, b.rotation, b.color);
        }
        begin = end;
    }
    billboards_.clear();
}

bool DrawList::IsTransparent(const Entry& entry) const {
    const Material* material = entry.isSprite ? batches_[entry.index].material : meshes_[entry.index].material;
    return material->rendersTransparent();
}

void DrawList::Finish() {
    FlushBillboards();
    for (uint32_t i = 0; i < meshes_.size(); ++i) {
        const Entry entry{false, i};
        (IsTransparent(entry) ? transparent_ : opaque_).push_back(entry);
    }
    for (uint32_t i = 0; i < batches_.size(); ++i) {
        // A batch that was begun but got no quads would be an empty draw.
        if (batches_[i].quadCount == 0) {
            continue;
        }
        const Entry entry{true, i};
        (IsTransparent(entry) ? transparent_ : opaque_).push_back(entry);
    }
    std::sort(opaque_.begin(), opaque_.end(), [this](const Entry& a, const Entry& b) {
        // Meshes come before quads, and quads keep the order of their batches.
        if (a.isSprite != b.isSprite) {
            return !a.isSprite;
        }
        if (a.isSprite) {
            return a.index < b.index;
        }
        const MeshItem& x = meshes_[a.index];
        const MeshItem& y = meshes_[b.index];
        const uint64_t kx = StateKey(*x.material);
        const uint64_t ky = StateKey(*y.material);
        if (kx != ky) {
            return kx < ky;
        }
        // Comparing addresses serves to put equal meshes side by side; which mesh comes first does
        // not matter.
        if (x.mesh != y.mesh) {
            return x.mesh < y.mesh;
        }
        // Near first inside a group, so the depth test rejects more of what is behind.
        return x.depth < y.depth;
    });
    auto orderOf = [this](const Entry& e) {
        return e.isSprite ? batches_[e.index].sortingOrder : meshes_[e.index].sortingOrder;
    };
    auto depthOf = [this](const Entry& e) { return e.isSprite ? batches_[e.index].depth : meshes_[e.index].depth; };
    // Ties keep the submission order; std::sort with that tie-break needs no scratch memory.
    std::sort(transparent_.begin(), transparent_.end(), [&](const Entry& a, const Entry& b) {
        // Sorting order outranks distance: order 1 at depth 50 is drawn after order 0 at depth 5.
        if (orderOf(a) != orderOf(b)) {
            return orderOf(a) < orderOf(b);
        }
        if (depthOf(a) != depthOf(b)) {
            return depthOf(a) > depthOf(b);
        }
        // Mesh and batch indices count different arrays, so they can be compared only within one
        // kind.
        if (a.isSprite != b.isSprite) {
            return !a.isSprite;
        }
        return a.index < b.index;
    });
}

}  // namespace engine
