// A soft dark spot on the road under a car or an item, so it reads as standing on the ground.
#pragma once

#include <glm/glm.hpp>

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

class GroundShadow {
public:
    // size: width (x) and length (z) of the spot, at y = height above parent's origin.
    static engine::MeshRenderer* Add(engine::Transform& parent, const glm::vec2& size, float height = 0.06f);
};
