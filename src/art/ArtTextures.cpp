/*
 * Paints small white sprites whose shape lies only in the alpha channel. Each accessor gives Paint
 * a formula for opacity over a square from -1 to 1, runs it once on first use and keeps the
 * texture for later calls.
 */
#include "art/ArtTextures.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <functional>
#include <vector>

namespace {

std::shared_ptr<engine::Texture> Paint(int size, const char* name, const std::function<float(float x, float y)>& alpha) {
    std::vector<uint8_t> pixels(static_cast<size_t>(size * size * 4));
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            // Samples are taken at pixel centres, so a 64-pixel row runs evenly from -0.984 to
            // 0.984.
            const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float y = (static_cast<float>(j) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            // Formulas may leave the range 0 to 1, as the sparkle's do at its centre and corners;
            // without the clamp the byte below could not hold them.
            const float a = glm::clamp(alpha(x, y), 0.0f, 1.0f);
            uint8_t* p = &pixels[static_cast<size_t>((j * size + i) * 4)];
            // Even clear pixels are white, so linear filtering brings no dark fringe to the edges.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(a * 255.0f));
        }
    }
    auto texture = std::make_shared<engine::Texture>(size, size, std::move(pixels), name);
    texture->filter = engine::TextureFilter::Linear;
    return texture;
}

}  // namespace

const std::shared_ptr<engine::Texture>& ArtTextures::Sparkle() {
    static const auto texture = Paint(64, "Sparkle", [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        // Two thin crossing rays and a bright core.
        const float rays = std::max(std::exp(-std::abs(x) * 14.0f), std::exp(-std::abs(y) * 14.0f)) * (1.0f - r);
        const float core = std::exp(-r * r * 18.0f);
        return std::max(rays * 1.4f, core);
    });
    return texture;
}

const std::shared_ptr<engine::Texture>& ArtTextures::Puff() {
    static const auto texture = Paint(64, "Puff", [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        // A soft ball with a slightly lumpy edge.
        const float a = std::atan2(y, x);
        // Whole-number waves meet without a seam where the angle wraps, and the edge stays below
        // 0.98, inside the picture.
        const float edge = 0.85f + 0.08f * std::sin(a * 5.0f) + 0.05f * std::sin(a * 9.0f + 1.0f);
        return glm::smoothstep(edge, edge * 0.45f, r);
    });
    return texture;
}

const std::shared_ptr<engine::Texture>& ArtTextures::Star() {
    static const auto texture = Paint(64, "Star", [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        // With x first, the angle is measured from the y axis, which puts one tip on it.
        const float a = std::atan2(x, y);
        // Star outline: radius swings between inner and outer five times round.
        const float k = std::cos(a * 5.0f) * 0.5f + 0.5f;
        // Squaring narrows the tips: halfway, k = 0.5 becomes 0.25 and the radius about 0.55.
        const float edge = glm::mix(0.42f, 0.95f, std::pow(k, 2.0f));
        return glm::smoothstep(edge, edge - 0.08f, r);
    });
    return texture;
}
