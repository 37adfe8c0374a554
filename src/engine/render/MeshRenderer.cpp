/*
 * Hands a mesh to the draw list at its object's place, sorted by the depth of its bounds' centre,
 * not the object's origin. Without a mesh it reports default bounds and draws nothing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/GameObject.h"
#include "engine/render/DrawList.h"

namespace engine {

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) {
        return {};
    }
    return mesh->bounds().Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::Submit(DrawList& list, const RenderView& view) {
    if (!mesh || mesh->indices.empty()) {
        return;
    }
    const glm::mat4& model = transform().localToWorldMatrix();
    const Bounds& local = mesh->bounds();
    const glm::vec3 centre = glm::vec3(model * glm::vec4(local.center(), 1.0f));
    list.AddMesh(*mesh, drawMaterial(), model, view.DepthOf(centre), sortingOrder);
}

}  // namespace engine
