/*
 * Keeps an off-screen framebuffer with a colour texture and an optional depth renderbuffer, and
 * remakes them only when the size, the depth choice or the GL context has changed. Ensure has to
 * succeed first, since it makes the objects that the two bind methods use, and it drops old ones
 * through Release. The stored generation ties the GL names to the context they were made in.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"

namespace engine {

void RenderTarget::Release() {
    // Names from a context that is gone may belong to other objects in a new one, so then they are
    // forgotten without a delete.
    if (framebuffer_ != 0 && GpuContext::IsAlive(generation_)) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
        if (depth_ != 0) {
            glDeleteRenderbuffers(1, &depth_);
        }
    }
    framebuffer_ = 0;
    texture_ = 0;
    depth_ = 0;
    width_ = 0;
    height_ = 0;
}

bool RenderTarget::Ensure(int width, int height, bool withDepth) {
    if (framebuffer_ != 0 && GpuContext::IsAlive(generation_) && width == width_ && height == height_ &&
        withDepth == withDepth_) {
        return true;
    }
    Release();
    generation_ = GpuContext::generation();
    width_ = width;
    height_ = height;
    withDepth_ = withDepth;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter wants mipmaps; with level 0 alone the texture would be
    // incomplete for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (withDepth) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        // Release also zeroes framebuffer_, so valid() is false and the next Ensure tries again.
        Release();
        return false;
    }
    return true;
}

void RenderTarget::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The viewport is not part of the framebuffer's state, so it has to follow the target's size
    // here.
    glViewport(0, 0, width_, height_);
}

void RenderTarget::BindTexture(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace engine
