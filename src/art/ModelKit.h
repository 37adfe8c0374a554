// Helpers for putting generated models together: empty pivots for parts that move, parts that
// draw a mesh, and meshes placed into a bigger mesh. Meshes that every copy of a model shares
// are built once (MeshCache), so copies cost objects, not vertices.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

class ModelKit {
public:
    // An object with nothing to draw, a joint for an animator or a holder for a group of parts.
    static engine::GameObject* Pivot(engine::Transform& parent, std::string name, const glm::vec3& position = glm::vec3(0.0f),
                                     const glm::vec3& eulerDegrees = glm::vec3(0.0f));
    // An object drawing a mesh; the lit art material unless another is given.
    static engine::MeshRenderer* Part(engine::Transform& parent, std::string name, std::shared_ptr<engine::Mesh> mesh,
                                      const glm::vec3& position = glm::vec3(0.0f),
                                      const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                                      std::shared_ptr<engine::Material> material = nullptr);
    // A root object for a template, named as the game spawns it.
    static engine::GameObject* Root(std::string name);

    static glm::mat4 Place(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                           const glm::vec3& scale = glm::vec3(1.0f));
    // Adds part to into, placed, turned (Euler degrees) and scaled.
    static void Add(engine::Mesh& into, const engine::Mesh& part, const glm::vec3& position,
                    const glm::vec3& eulerDegrees = glm::vec3(0.0f), const glm::vec3& scale = glm::vec3(1.0f));
    static std::shared_ptr<engine::Mesh> Share(engine::Mesh mesh) {
        return std::make_shared<engine::Mesh>(std::move(mesh));
    }
};
