// A full-screen blur that streaks the picture outwards from a centre, strongest at the edges:
// the rush of speed. Put it on a camera's object; the renderer applies it to that camera's picture
// while the component is enabled, unless the renderer runs at low quality.
#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>

namespace engine {

class RadialBlur : public Component {
public:
    // Where the streaks start, in viewport coordinates.
    glm::vec2 center{0.5f};
    // How far each sample reaches along the streak.
    float sampleDistance = 0.17f;
    // How quickly the blur takes over away from the centre.
    float strength = 1.3f;
    // Samples along each streak (1 to 16).
    int samples = 10;

    // Enabled, on an active object, with a blur to show.
    bool IsShowing() const { return isActiveAndEnabled() && sampleDistance != 0.0f && strength != 0.0f; }
};

}  // namespace engine
