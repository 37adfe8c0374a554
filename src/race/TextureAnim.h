// Scrolls a material's texture in steps (or smoothly) with the race's unpaused clock: every dt
// seconds the texture offset moves on by shift, wrapping round. The material is the renderer's
// shared one, so every surface sharing it scrolls together and still batches.
#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>

namespace engine {
class Material;
}

class TextureAnim : public engine::Component {
public:
    float dt = 0.1f;
    glm::vec2 shift{0.0f, 1.0f};
    // Scrolls smoothly instead of in steps.
    bool smoon = false;
    // The renderer has one material; 0 is the only number it knows.
    int materialIndex = 0;
    engine::Material* material = nullptr;

    void Start() override;
    void Update() override;

    // The texture offset at t seconds of race time.
    glm::vec2 OffsetAt(float t) const;
};
