// The size of the drawing surface and the 800 x 480 design screen laid over it. The design screen
// keeps its proportions: it is scaled to fit whole, and the longer side of a wider or taller
// screen shows more of the design plane. Design coordinates have their origin at the centre of the
// screen, x to the right and y up, in design pixels; pixel coordinates start at the top-left corner.
// A headless run keeps the design size.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Screen {
public:
    static constexpr int kDesignWidth = 800;
    static constexpr int kDesignHeight = 480;

    // Drawable size in pixels.
    static int width();
    static int height();
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
    // Set by the window when it opens or changes size; sizes below one pixel count as one.
    static void SetSize(int widthPixels, int heightPixels);

    // Pixels per design pixel.
    static float designScale();
    // The part of the design plane the screen shows: 800 x 480 or more on one side.
    static glm::vec2 visibleDesignSize();

    static glm::vec2 PixelToDesign(const glm::vec2& pixel);
    static glm::vec2 DesignToPixel(const glm::vec2& design);
};

}  // namespace engine
