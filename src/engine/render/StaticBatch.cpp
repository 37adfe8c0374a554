/*
 * Merges the still, opaque meshes under a root in two passes. The first sorts the renderers that
 * qualify into groups that can share one draw call; the second bakes each group into a single mesh
 * in the root's space, on a new child, and disables the sources. Moving the root still moves the
 * result, but moving a source object afterwards does not.
 */
#include "engine/render/StaticBatch.h"

#include "engine/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace engine {

StaticBatch::Result StaticBatch::Combine(GameObject& root, float cellSize) {
    using Key = std::tuple<uint32_t, int, int, int, int>;
    struct Group {
        std::shared_ptr<Material> material;
        int layer = 0;
        int sortingOrder = 0;
        std::vector<MeshRenderer*> renderers;
    };
    // The key holds all that must match within a batch: material id, layer, sorting order and
    // ground cell.
    std::map<Key, Group> groups;
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->mesh || renderer->mesh->indices.empty() || renderer->hasOwnMaterial() ||
            !renderer->sharedMaterial || renderer->sharedMaterial->rendersTransparent()) {
            continue;
        }
        int cellX = 0;
        int cellZ = 0;
        if (cellSize > 0.0f) {
            const glm::vec3 centre = renderer->worldBounds().center();
            // Floor rather than a plain cast, which rounds towards zero: with cells of 200, a
            // centre at -50 goes to cell -1, not to cell 0 beside one at 50.
            cellX = static_cast<int>(std::floor(centre.x / cellSize));
            cellZ = static_cast<int>(std::floor(centre.z / cellSize));
        }
        const int layer = renderer->gameObject().layer();
        Group& group = groups[{renderer->sharedMaterial->id(), layer, renderer->sortingOrder, cellX, cellZ}];
        group.material = renderer->sharedMaterial;
        group.layer = layer;
        group.sortingOrder = renderer->sortingOrder;
        group.renderers.push_back(renderer);
    }

    Result result;
    const glm::mat4 toRoot = root.transform().worldToLocalMatrix();
    for (auto& [key, group] : groups) {
        auto merged = std::make_shared<Mesh>("StaticBatch");
        for (MeshRenderer* renderer : group.renderers) {
            MeshBuilder::Append(*merged, *renderer->mesh, toRoot * renderer->transform().localToWorldMatrix());
            // Stops the mesh being drawn twice, and makes a later Combine pass over this renderer.
            renderer->SetEnabled(false);
        }
        GameObject* holder = GameObject::Create("StaticBatch", &root.transform());
        holder->SetLayer(group.layer);
        auto* renderer = holder->AddComponent<MeshRenderer>();
        renderer->mesh = std::move(merged);
        renderer->sharedMaterial = group.material;
        renderer->sortingOrder = group.sortingOrder;
        // A group with a single renderer is rebuilt too, and counts as one merged renderer and one
        // batch.
        result.mergedRenderers += static_cast<int>(group.renderers.size());
        ++result.batches;
    }
    return result;
}

}  // namespace engine
