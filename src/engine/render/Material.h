// How a surface is drawn: the kind of shading, the colour "_Color" (multiplied with the mesh's
// vertex colours; its alpha can fade a renderer in and out), transparency, an optional texture
// and how much the surface glows regardless of light. Materials are shared between renderers;
// a renderer that needs its own colour takes its own copy (Renderer::material()).
#pragma once

#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class ShaderKind : uint8_t {
    // Sun, ambient light and fog.
    Lit,
    // The colour as it is, with fog.
    Unlit,
    // Adds its colour onto what is behind (glows, sparks); never writes depth.
    Additive,
};

class Material {
public:
    static constexpr std::string_view kColor = "_Color";

    explicit Material(ShaderKind kind = ShaderKind::Lit, const glm::vec4& color = glm::vec4(1.0f),
                      std::string name = {});
    static std::shared_ptr<Material> Create(ShaderKind kind, const glm::vec4& color = glm::vec4(1.0f),
                                            std::string name = {});
    // A copy with its own identity, for one renderer.
    std::shared_ptr<Material> Clone() const;

    std::string name;
    ShaderKind shader = ShaderKind::Lit;
    // Blended with what is behind and drawn after every opaque surface, back to front.
    bool transparent = false;
    // Draws both faces (leaves, flags, flat signs).
    bool doubleSided = false;
    // 0: lit only by the sun and the ambient light; 1: shows its full colour in the dark.
    float emissive = 0.0f;
    std::shared_ptr<Texture> texture;
    glm::vec2 textureOffset{0.0f};
    glm::vec2 textureScale{1.0f};

    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    // Named colour properties; "_Color" is the one the shaders use.
    void SetColor(std::string_view property, const glm::vec4& color);
    glm::vec4 GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const;

    // Drawn in the transparent pass: flagged, additive, or with a colour that is not fully opaque.
    bool rendersTransparent() const { return transparent || shader == ShaderKind::Additive || color_.w < 0.999f; }
    // Unique per material object, for grouping draws.
    uint32_t id() const { return id_; }

private:
    glm::vec4 color_{1.0f};
    std::vector<std::pair<std::string, glm::vec4>> otherColors_;
    uint32_t id_;
};

}  // namespace engine
