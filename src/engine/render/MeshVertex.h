// The vertex of a mesh as the GPU reads it: position, normal, colour in bytes, texture place.
// Shared by uploaded meshes and the per-frame batches of small ones.
#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    uint8_t color[4];
    glm::vec2 uv;

    static uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }
    void SetColor(const glm::vec4& c) {
        color[0] = ToByte(c.x);
        color[1] = ToByte(c.y);
        color[2] = ToByte(c.z);
        color[3] = ToByte(c.w);
    }

    // Points the enabled attribute slots of the bound vertex array at the bound buffer.
    static void SetAttributes();
};

}  // namespace engine
