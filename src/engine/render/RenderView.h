// What one camera sees this frame: its matrices, its axes in the world, its culling planes and
// its layer mask. Renderers read it to face the camera and to skip what is out of view.
#pragma once

#include "engine/Layers.h"
#include "engine/render/Bounds.h"

#include <glm/glm.hpp>

#include <array>

namespace engine {

struct RenderView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    bool orthographic = false;
    LayerMask cullingMask = Layers::kEverything;
    // Planes as (normal, distance) with the normal pointing into the visible space.
    std::array<glm::vec4, 6> planes{};

    // Fills the planes from viewProjection.
    void ExtractPlanes();
    bool IsVisible(const Bounds& worldBounds) const;
    bool SeesLayer(int layer) const { return (cullingMask & Layers::Bit(layer)) != 0; }
    // Distance in front of the camera along its forward axis.
    float DepthOf(const glm::vec3& worldPoint) const { return glm::dot(worldPoint - position, forward); }
};

}  // namespace engine
