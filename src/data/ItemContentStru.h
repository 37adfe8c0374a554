// One entry of an item group: what to place on the road and where, relative to the group's start.
// The tables fill the layout fields; the item spawner fills the run-time ones when it places the
// group and spawns the object.
#pragma once

#include "data/EditItemType.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>

namespace engine {
class Transform;
}

struct ItemContentStru {
    int32_t id = 0;
    std::string editName;
    // Name of the pooled template to spawn.
    std::string prefabName;
    EditItemType itemType{};
    // x = lateral offset from the centre line, y = height, z = distance from the group's start.
    glm::vec3 pos{0.0f};
    glm::quat rotate{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    // Extra information for the item, two integers joined by "&" (or empty).
    std::string otherInfo;

    // Run-time: absolute road distance where the entry is placed.
    float pathZ = 0.0f;
    // Run-time: the group's holder object, and the spawned object once it exists.
    engine::Transform* parent = nullptr;
    engine::Transform* selfTrans = nullptr;
    // Run-time: the spawned object is a traffic car.
    bool isCar = false;
};
