// The GPU copy of a texture, made on first use in the context that is alive then.
#pragma once

#include <cstdint>

namespace engine {

class Texture;

class GpuTexture {
public:
    GpuTexture() = default;
    ~GpuTexture() { Release(); }
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    // Uploads when needed and binds the texture to the given unit.
    void Bind(const Texture& texture, int unit);
    void Release();
    bool uploaded() const { return id_ != 0; }

private:
    void Upload(const Texture& texture);

    unsigned id_ = 0;
    uint32_t generation_ = 0;
    uint64_t version_ = 0;
};

}  // namespace engine
