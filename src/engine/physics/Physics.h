// The collision queries of the running engine's physics world, for game code that has no
// reference to it. Same meaning as the PhysicsWorld methods of the same names.
#pragma once

#include "engine/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Collider;

class Physics {
public:
    static constexpr LayerMask kDefaultRaycastLayers = PhysicsWorld::kDefaultRaycastLayers;
    static constexpr float kInfinity = PhysicsWorld::kInfinity;

    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask layerMask,
                        RaycastHit& hit);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                        LayerMask layerMask = kDefaultRaycastLayers);
    static int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          LayerMask layerMask, std::vector<RaycastHit>& out);
    static int OverlapSphere(const glm::vec3& center, float radius, LayerMask layerMask, std::vector<Collider*>& out);
    static void SyncTransforms();
};

}  // namespace engine
