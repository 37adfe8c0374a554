/*
 * Tells OpenGL how one interleaved vertex is laid out, taking offsets from the struct so both stay
 * in step. The vertex array and buffer must already be bound.
 */
#include "engine/render/MeshVertex.h"

#include "engine/render/Gl.h"

namespace engine {

void MeshVertex::SetAttributes() {
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(kAttributePosition);
    glVertexAttribPointer(kAttributePosition, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kAttributeNormal);
    glVertexAttribPointer(kAttributeNormal, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kAttributeColor);
    // Normalised: a byte of 255 reaches the shader as 1.0, undoing the scaling in ToByte.
    glVertexAttribPointer(kAttributeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(kAttributeUv);
    glVertexAttribPointer(kAttributeUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, uv)));
}

}  // namespace engine
