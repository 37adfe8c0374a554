// Colours of the game's art: written as 0xRRGGBB like a painter's swatch, mixed and shaded.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>

class ArtColor {
public:
    static constexpr glm::vec4 Hex(uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    static glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float t) { return glm::mix(a, b, t); }
    // Darker below 1, lighter above (towards white), alpha kept.
    static glm::vec4 Shade(const glm::vec4& color, float factor) {
        const glm::vec3 rgb = factor <= 1.0f ? glm::vec3(color) * factor
                                             : glm::mix(glm::vec3(color), glm::vec3(1.0f), glm::min(factor - 1.0f, 1.0f));
        return {rgb, color.w};
    }
    static glm::vec4 WithAlpha(const glm::vec4& color, float alpha) { return {glm::vec3(color), alpha}; }
};
