// A picture read back from the screen: RGBA, 8 bits per channel, rows from the top down.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // x from the left, y from the top; outside the picture reads as transparent black.
    glm::u8vec4 Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return glm::u8vec4(0);
        }
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }
};

}  // namespace engine
