/*
 * Gives materials their ids and stores their named colours. The "_Color" property lives in its own
 * member, which color() and rendersTransparent() read directly, while other names sit in a small
 * list searched from the front. Construction and Clone draw ids from one shared counter.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {
uint32_t g_nextId = 1;
}  // namespace

Material::Material(ShaderKind kind, const glm::vec4& color, std::string materialName)
    : name(std::move(materialName)), shader(kind), color_(color), id_(g_nextId++) {}

std::shared_ptr<Material> Material::Create(ShaderKind kind, const glm::vec4& color, std::string materialName) {
    return std::make_shared<Material>(kind, color, std::move(materialName));
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    // The copy constructor copies the id too, so the clone needs a new one or its draws would be
    // grouped with the original's. The texture stays shared.
    copy->id_ = g_nextId++;
    return copy;
}

void Material::SetColor(std::string_view property, const glm::vec4& color) {
    if (property == kColor) {
        color_ = color;
        return;
    }
    for (auto& [name, value] : otherColors_) {
        if (name == property) {
            value = color;
            return;
        }
    }
    // Reached only when the name is not in the list, so each name has one entry.
    otherColors_.emplace_back(std::string(property), color);
}

glm::vec4 Material::GetColor(std::string_view property) const {
    if (property == kColor) {
        return color_;
    }
    for (const auto& [name, value] : otherColors_) {
        if (name == property) {
            return value;
        }
    }
    // An unknown name reads the same as a stored transparent black; HasColor tells them apart.
    return glm::vec4(0.0f);
}

bool Material::HasColor(std::string_view property) const {
    if (property == kColor) {
        return true;
    }
    for (const auto& entry : otherColors_) {
        if (entry.first == property) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
