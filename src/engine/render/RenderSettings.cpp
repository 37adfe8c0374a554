/*
 * Puts the static scene settings, which all cameras share, back to the values their declarations
 * start with; both lists must change together.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

void RenderSettings::Reset() {
    sunDirection = {0.35f, -0.8f, 0.45f};
    sunColor = {0.85f, 0.82f, 0.75f};
    ambientColor = {0.48f, 0.5f, 0.56f};
    fog = true;
    fogColor = {0.75f, 0.86f, 0.95f};
    fogStart = 150.0f;
    fogEnd = 600.0f;
    skyColor = {0.36f, 0.62f, 0.95f};
    horizonColor = {0.75f, 0.86f, 0.95f};
}

}  // namespace engine
