/*
 * Creates each shared material the first time it is asked for and hands out that same one from
 * then on. A change made through the returned pointer therefore shows on everything that draws
 * with it.
 */
#include "art/ArtMaterials.h"

namespace {

// The defaults give an opaque, single-sided material with no glow of its own, so callers spell out
// only what differs.
std::shared_ptr<engine::Material> Make(engine::ShaderKind kind, const glm::vec4& color, const char* name,
                                       float emissive = 0.0f, bool transparent = false, bool doubleSided = false) {
    auto material = engine::Material::Create(kind, color, name);
    material->emissive = emissive;
    material->transparent = transparent;
    material->doubleSided = doubleSided;
    return material;
}

}  // namespace

const std::shared_ptr<engine::Material>& ArtMaterials::Lit() {
    // A function's static is initialised once, on the first call, and the returned reference stays
    // valid until the program ends.
    static const auto material = Make(engine::ShaderKind::Lit, glm::vec4(1.0f), "ArtLit");
    return material;
}

const std::shared_ptr<engine::Material>& ArtMaterials::Bright() {
    static const auto material = Make(engine::ShaderKind::Lit, glm::vec4(1.0f), "ArtBright", 0.45f);
    return material;
}

const std::shared_ptr<engine::Material>& ArtMaterials::Unlit() {
    static const auto material = Make(engine::ShaderKind::Unlit, glm::vec4(1.0f), "ArtUnlit");
    return material;
}

const std::shared_ptr<engine::Material>& ArtMaterials::Glass() {
    // The alpha below 1 goes together with the transparent flag; 0.4 is the emissive strength.
    static const auto material = Make(engine::ShaderKind::Lit, glm::vec4(1.0f, 1.0f, 1.0f, 0.45f), "ArtGlass", 0.4f, true);
    return material;
}

const std::shared_ptr<engine::Material>& ArtMaterials::Glow() {
    // Double-sided, so the far wall of a closed shape adds its light as well.
    static const auto material = Make(engine::ShaderKind::Additive, glm::vec4(1.0f), "ArtGlow", 1.0f, true, true);
    return material;
}

const std::shared_ptr<engine::Material>& ArtMaterials::Water() {
    static const auto material =
        Make(engine::ShaderKind::Unlit, glm::vec4(1.0f, 1.0f, 1.0f, 0.85f), "ArtWater", 0.0f, true, true);
    return material;
}
