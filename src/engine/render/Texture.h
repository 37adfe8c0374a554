// An RGBA image with 8 bits per channel, kept on the CPU and sent to the GPU on first use. Rows run
// from the top of the image down, and texture coordinate v = 0 is the top row.
#pragma once

#include "engine/render/GpuTexture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TextureFilter : uint8_t { Nearest, Linear };
enum class TextureWrap : uint8_t { Clamp, Repeat };

class Texture {
public:
    // Pixels that do not match the size are padded with transparent black or cut.
    Texture(int width, int height, std::vector<uint8_t> rgba, std::string name = {});

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }
    void MarkChanged() { ++version_; }
    uint64_t version() const { return version_; }

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;

    GpuTexture& gpu() const { return gpu_; }

    // One white pixel: what untextured sprites sample.
    static const std::shared_ptr<Texture>& White();
    // A soft round spot, white in the middle fading to transparent at the rim: the default look
    // of particles and billboards.
    static const std::shared_ptr<Texture>& SoftDot();

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    mutable GpuTexture gpu_;
};

}  // namespace engine
