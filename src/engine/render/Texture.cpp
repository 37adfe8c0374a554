/*
 * Keeps a texture's pixel array matched to its size, and builds two small images that are shared
 * by everyone who asks. Each is made on the first call and lives until the program ends, so a
 * change to its pixels or filter shows wherever it is used.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Sizes below 1 become 1, so there is always at least one pixel; a 2 by 2 image holds 16 bytes.
Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : name_(std::move(name)), width_(std::max(width, 1)), height_(std::max(height, 1)), pixels_(std::move(rgba)) {
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white =
        std::make_shared<Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255}, "White");
    return white;
}

const std::shared_ptr<Texture>& Texture::SoftDot() {
    static const std::shared_ptr<Texture> dot = [] {
        constexpr int kSize = 32;
        std::vector<uint8_t> pixels(kSize * kSize * 4, 255);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Pixel centres mapped to -1..1: x = 0 gives -0.96875 and x = 31 gives 0.96875, so
                // the spot is symmetrical.
                const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                // Solid core, smooth rim: reads as a round blob even when small.
                const float t = std::clamp((1.0f - r) / 0.6f, 0.0f, 1.0f);
                // Smoothstep: opaque up to r = 0.4, about half at 0.7, and clear from 1 on, which
                // covers the corners.
                const float alpha = t * t * (3.0f - 2.0f * t);
                pixels[static_cast<size_t>((y * kSize + x) * 4 + 3)] = static_cast<uint8_t>(alpha * 255.0f + 0.5f);
            }
        }
        return std::make_shared<Texture>(kSize, kSize, std::move(pixels), "SoftDot");
    }();
    return dot;
}

}  // namespace engine
