// A full-screen blur that blends each picture with the previous ones, so fast motion leaves a
// trail. Put it on a camera's object; the renderer applies it while the component is enabled,
// unless the renderer runs at low quality.
#pragma once

#include "engine/Component.h"

namespace engine {

class MotionBlur : public Component {
public:
    // The share of the previous picture kept in each new one (0 to 0.95).
    float amount = 0.5f;

    bool IsShowing() const { return isActiveAndEnabled() && amount > 0.0f; }
};

}  // namespace engine
