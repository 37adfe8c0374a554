/*
 * Keeps the surface size and converts between its pixels and the design plane. SetSize is the one
 * writer; the other functions work from the stored size on each call, so a resize takes effect at
 * once.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int g_width = Screen::kDesignWidth;
int g_height = Screen::kDesignHeight;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetSize(int widthPixels, int heightPixels) {
    // At least 1, so designScale stays above zero and can be divided by.
    g_width = std::max(widthPixels, 1);
    g_height = std::max(heightPixels, 1);
}

float Screen::designScale() {
    // At 1600 x 1200 the ratios are 2 and 2.5; the smaller is taken, and 800 x 600 design pixels
    // are visible.
    return std::min(static_cast<float>(g_width) / kDesignWidth, static_cast<float>(g_height) / kDesignHeight);
}

glm::vec2 Screen::visibleDesignSize() {
    const float scale = designScale();
    return {static_cast<float>(g_width) / scale, static_cast<float>(g_height) / scale};
}

glm::vec2 Screen::PixelToDesign(const glm::vec2& pixel) {
    const float scale = designScale();
    const glm::vec2 centre(0.5f * static_cast<float>(g_width), 0.5f * static_cast<float>(g_height));
    // y is flipped: at 1600 x 1200, pixel (0, 0) becomes (-400, 300).
    return {(pixel.x - centre.x) / scale, (centre.y - pixel.y) / scale};
}

glm::vec2 Screen::DesignToPixel(const glm::vec2& design) {
    const float scale = designScale();
    const glm::vec2 centre(0.5f * static_cast<float>(g_width), 0.5f * static_cast<float>(g_height));
    return {centre.x + design.x * scale, centre.y - design.y * scale};
}

}  // namespace engine
