// A quad at its object's place that always faces the camera (coins' sparkle, glows, labels).
// Billboards that share a material are drawn together in one batch.
#pragma once

#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

namespace engine {

class Billboard : public Renderer {
public:
    // World units, before the object's scale.
    glm::vec2 size{1.0f};
    glm::vec4 color{1.0f};
    // Turn in the screen plane, degrees counter-clockwise.
    float rotation = 0.0f;

    Bounds worldBounds() const override;
    void Submit(DrawList& list, const RenderView& view) override;

protected:
    // Unlit, blended, a soft round spot.
    const Material& defaultMaterial() const override;

private:
    glm::vec2 HalfSize() const;
};

}  // namespace engine
