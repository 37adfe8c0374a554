/*
 * Finds the shared material once in Start, then sets its texture offset each frame from the total
 * race time, so rounding errors do not build up in the offset.
 */
#include "race/TextureAnim.h"

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "race/TimeManager.h"

#include <cmath>

void TextureAnim::Start() {
    auto* renderer = gameObject().GetComponent<engine::Renderer>();
    if (renderer != nullptr && materialIndex == 0 && renderer->sharedMaterial) {
        material = renderer->sharedMaterial.get();
    }
}

glm::vec2 TextureAnim::OffsetAt(float t) const {
    if (material == nullptr || dt <= 0.0f) {
        return glm::vec2(0.0f);
    }
    // With dt 0.1, shift.y 0.25 and t 0.25, stepping gives k = 2 and offset 0.5; smooth scrolling
    // gives k = 2.5 and offset 0.625.
    const float k = smoon ? t / dt : std::floor(t / dt);
    const glm::vec2 o = shift * k;
    const auto fraction = [](float value) { return value - std::floor(value); };
    return {material->textureScale.x > 0.0f ? fraction(o.x) : 0.0f,
            material->textureScale.y > 0.0f ? fraction(o.y) : 0.0f};
}

void TextureAnim::Update() {
    if (material == nullptr) {
        return;
    }
    const float t = TimeManager::Instance != nullptr ? TimeManager::Instance->RealTotaleTime : 0.0f;
    material->textureOffset = OffsetAt(t);
}
