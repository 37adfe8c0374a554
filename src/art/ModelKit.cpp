/*
 * Creates the objects of a model and merges placed meshes into larger ones. Part builds on Pivot
 * and then adds a renderer, while Add bakes a placement from Place into the vertices, so pieces
 * joined that way can no longer move on their own.
 */
#include "art/ModelKit.h"

#include "art/ArtMaterials.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

engine::GameObject* ModelKit::Pivot(engine::Transform& parent, std::string name, const glm::vec3& position,
                                    const glm::vec3& eulerDegrees) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name), &parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalEulerAngles(eulerDegrees);
    // Takes over the parent's layer as it is now, so set the layer on the root before adding
    // parts.
    object->SetLayer(parent.gameObject().layer());
    return object;
}

engine::MeshRenderer* ModelKit::Part(engine::Transform& parent, std::string name, std::shared_ptr<engine::Mesh> mesh,
                                     const glm::vec3& position, const glm::vec3& eulerDegrees,
                                     std::shared_ptr<engine::Material> material) {
    engine::GameObject* object = Pivot(parent, std::move(name), position, eulerDegrees);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    // Without a material the part shares the lit one, so changing it through this renderer would
    // change other parts too.
    renderer->sharedMaterial = material ? std::move(material) : ArtMaterials::Lit();
    return renderer;
}

engine::GameObject* ModelKit::Root(std::string name) { return engine::GameObject::Create(std::move(name)); }

// Scales first, then turns, then moves: a point (1, 0, 0) with scale 2 and position (5, 0, 0)
// lands at (7, 0, 0).
glm::mat4 ModelKit::Place(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m *= glm::mat4_cast(engine::Transform::Euler(eulerDegrees));
    return glm::scale(m, scale);
}

void ModelKit::Add(engine::Mesh& into, const engine::Mesh& part, const glm::vec3& position,
                   const glm::vec3& eulerDegrees, const glm::vec3& scale) {
    engine::MeshBuilder::Append(into, part, Place(position, eulerDegrees, scale));
}
