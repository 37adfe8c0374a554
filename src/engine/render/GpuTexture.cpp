/*
 * Keeps a GL texture in step with a CPU-side one. Bind compares the stored context generation and
 * texture version with the current ones and uploads on a mismatch, so a lost context and changed
 * pixels are handled by the same test. Release clears all three fields.
 */
#include "engine/render/GpuTexture.h"

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Texture.h"

namespace engine {

void GpuTexture::Release() {
    if (id_ != 0 && GpuContext::IsAlive(generation_)) {
        glDeleteTextures(1, &id_);
    }
    id_ = 0;
    generation_ = 0;
    version_ = 0;
}

void GpuTexture::Bind(const Texture& texture, int unit) {
    if (generation_ != GpuContext::generation() || version_ != texture.version()) {
        Upload(texture);
    }
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

void GpuTexture::Upload(const Texture& texture) {
    // Must come before the new generation is stored, because Release tests the old one to decide
    // on the delete.
    Release();
    generation_ = GpuContext::generation();
    version_ = texture.version();
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    const GLint filter = texture.filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only level 0 exists, and GL's default minifying filter expects mipmaps, so the filter has to
    // be set for the texture to be usable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    GpuContext::CountUpload();
}

}  // namespace engine
