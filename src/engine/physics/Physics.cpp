/*
 * Forwards each call to the physics world of Engine::Current(), which is asked for anew every
 * time, so no world is remembered here. The world's rules apply unchanged: RaycastAll and
 * OverlapSphere empty their output first, and queries sync transforms themselves when
 * autoSyncTransforms is set.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"

namespace engine {

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask layerMask,
                      RaycastHit& hit) {
    return Engine::Current().physics().Raycast(origin, direction, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask layerMask) {
    return Engine::Current().physics().Raycast(origin, direction, maxDistance, layerMask);
}

int Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask layerMask,
                        std::vector<RaycastHit>& out) {
    return Engine::Current().physics().RaycastAll(origin, direction, maxDistance, layerMask, out);
}

int Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask layerMask, std::vector<Collider*>& out) {
    return Engine::Current().physics().OverlapSphere(center, radius, layerMask, out);
}

// Needed before a query that must see moved objects while autoSyncTransforms is off.
void Physics::SyncTransforms() { Engine::Current().physics().SyncTransforms(); }

}  // namespace engine
