/*
 * Draws a see-through dark dot on a flat quad. The material is built at the first call and shared
 * from then on, so a change to it shows under everything that has a shadow.
 */
#include "art/GroundShadow.h"

#include "art/MeshCache.h"
#include "art/ModelKit.h"
#include "engine/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

engine::MeshRenderer* GroundShadow::Add(engine::Transform& parent, const glm::vec2& size, float height) {
    static const auto material = [] {
        auto shadow = engine::Material::Create(engine::ShaderKind::Unlit, {0.05f, 0.05f, 0.15f, 0.4f}, "ArtShadow");
        shadow->transparent = true;
        shadow->texture = engine::Texture::SoftDot();
        return shadow;
    }();
    auto plane = MeshCache::Get("GroundShadow", [] { return engine::MeshBuilder::Plane({1.0f, 1.0f}, glm::vec4(1.0f)); });
    engine::MeshRenderer* renderer = ModelKit::Part(parent, "Shadow", plane, {0.0f, height, 0.0f}, glm::vec3(0.0f), material);
    // The quad is 1 by 1, so the scale is the size itself: {2.6, 4.2} gives a spot 2.6 wide and
    // 4.2 long.
    renderer->transform().SetLocalScale({size.x, 1.0f, size.y});
    // Under everything else that is see-through.
    renderer->sortingOrder = -10;
    return renderer;
}
