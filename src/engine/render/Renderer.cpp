/*
 * Picks the material a renderer draws with and keeps one list of the enabled renderers. Each
 * registered renderer remembers its place in that list, so it can leave without a search.
 */
#include "engine/render/Renderer.h"

namespace engine {
namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

Material& Renderer::material() {
    // Made once: from then on the copy wins in drawMaterial, even if sharedMaterial is replaced.
    if (!ownMaterial_) {
        ownMaterial_ = sharedMaterial ? sharedMaterial->Clone() : defaultMaterial().Clone();
    }
    return *ownMaterial_;
}

const Material& Renderer::drawMaterial() const {
    if (ownMaterial_) {
        return *ownMaterial_;
    }
    return sharedMaterial ? *sharedMaterial : defaultMaterial();
}

const Material& Renderer::defaultMaterial() const {
    static const Material lit(ShaderKind::Lit, glm::vec4(1.0f), "Default");
    return lit;
}

void Renderer::OnEnable() {
    if (registryIndex_ < 0) {
        registryIndex_ = static_cast<int>(Registry().size());
        Registry().push_back(this);
    }
}

void Renderer::OnDisable() {
    if (registryIndex_ < 0) {
        return;
    }
    auto& renderers = Registry();
    // The last entry fills the gap: with A, B, C, disabling A leaves C, B. The last may be this
    // renderer itself, so its own index is cleared only at the end.
    Renderer* last = renderers.back();
    renderers[static_cast<size_t>(registryIndex_)] = last;
    last->registryIndex_ = registryIndex_;
    renderers.pop_back();
    registryIndex_ = -1;
}

const std::vector<Renderer*>& Renderer::registered() { return Registry(); }

}  // namespace engine
