/*
 * Describes the quad to a DrawList instead of drawing it. Submit passes on the material, sorting
 * order, world position, half size, turn and colour, and does not use the view.
 */
#include "engine/render/Billboard.h"

#include "engine/GameObject.h"
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

// abs keeps a mirrored object's size positive: size (2, 1) with world scale (3, -4, 1) gives (3,
// 2).
glm::vec2 Billboard::HalfSize() const {
    const glm::vec3 scale = glm::abs(transform().lossyScale());
    return 0.5f * size * glm::vec2(scale.x, scale.y);
}

Bounds Billboard::worldBounds() const {
    const glm::vec2 half = HalfSize();
    const float reach = std::max(half.x, half.y);
    const glm::vec3 centre = transform().position();
    return {centre - glm::vec3(reach), centre + glm::vec3(reach), false};
}

void Billboard::Submit(DrawList& list, const RenderView& /*view*/) {
    list.AddBillboard(drawMaterial(), sortingOrder, transform().position(), HalfSize(), glm::radians(rotation), color);
}

const Material& Billboard::defaultMaterial() const {
    // Built on first use and shared by the billboards that fall back to it, so they can go into
    // one batch; their colours travel separately.
    static const Material spot = [] {
        Material material(ShaderKind::Unlit, glm::vec4(1.0f), "DefaultBillboard");
        material.transparent = true;
        material.texture = Texture::SoftDot();
        return material;
    }();
    return spot;
}

}  // namespace engine
