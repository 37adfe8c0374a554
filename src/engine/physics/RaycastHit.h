// What a ray cast found: the collider, where and at which distance the ray met it, and the
// surface normal there (facing back along the ray when the ray started inside).
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace engine
