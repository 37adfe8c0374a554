// An off-screen picture the renderer draws into: a colour texture and, when asked for, a depth
// buffer. Used by the image effects.
#pragma once

#include <cstdint>

namespace engine {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget() { Release(); }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Makes (or remakes) the target at this size; false when the GPU refuses it.
    bool Ensure(int width, int height, bool withDepth);
    void Release();
    void BindForDrawing() const;
    void BindTexture(int unit) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool valid() const { return framebuffer_ != 0; }

private:
    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool withDepth_ = false;
    uint32_t generation_ = 0;
};

}  // namespace engine
