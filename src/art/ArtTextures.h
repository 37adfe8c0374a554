// Small textures drawn in code for particles: a four-pointed sparkle, a soft puff of smoke.
#pragma once

#include "engine/render/Texture.h"

#include <memory>

class ArtTextures {
public:
    static const std::shared_ptr<engine::Texture>& Sparkle();
    static const std::shared_ptr<engine::Texture>& Puff();
    // A five-pointed star, white, for stars that twinkle.
    static const std::shared_ptr<engine::Texture>& Star();
};
