// The OpenGL ES 3.0 API, for the renderer's own files only.
#pragma once

#include <GLES3/gl3.h>

namespace engine {

// Attribute slots shared by every program.
enum GlAttribute : unsigned {
    kAttributePosition = 0,
    kAttributeNormal = 1,
    kAttributeColor = 2,
    kAttributeUv = 3,
    kAttributeCorner = 4,
};

}  // namespace engine
