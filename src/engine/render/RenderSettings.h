// The scene's light and air: one sun, an ambient light, linear distance fog, and the colours of
// the sky that cameras clearing to the sky draw behind everything.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class RenderSettings {
public:
    // The direction the sunlight travels (from the sun towards the ground).
    static inline glm::vec3 sunDirection{0.35f, -0.8f, 0.45f};
    static inline glm::vec3 sunColor{0.85f, 0.82f, 0.75f};
    static inline glm::vec3 ambientColor{0.48f, 0.5f, 0.56f};
    static inline bool fog = true;
    static inline glm::vec3 fogColor{0.75f, 0.86f, 0.95f};
    // Distances from the camera, in world units, where the fog starts and where it hides all.
    static inline float fogStart = 150.0f;
    static inline float fogEnd = 600.0f;
    // Straight up, and at the horizon.
    static inline glm::vec3 skyColor{0.36f, 0.62f, 0.95f};
    static inline glm::vec3 horizonColor{0.75f, 0.86f, 0.95f};

    // Back to the defaults above (a new scene, a test).
    static void Reset();
};

}  // namespace engine
