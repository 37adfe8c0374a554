// A compiled and linked GLSL ES 3.00 program and the uniform locations the renderer sets.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class GpuProgram {
public:
    struct Uniforms {
        int model = -1;
        int normalMatrix = -1;
        int viewProjection = -1;
        int color = -1;
        int emissive = -1;
        int uvTransform = -1;
        int sunDirection = -1;
        int sunColor = -1;
        int ambient = -1;
        int cameraPosition = -1;
        int cameraForward = -1;
        int cameraRight = -1;
        int cameraUp = -1;
        int fog = -1;
        int fogColor = -1;
        int skyColor = -1;
        int horizonColor = -1;
        int texture = -1;
        int blurTexture = -1;
        int center = -1;
        int sampleDistance = -1;
        int strength = -1;
        int samples = -1;
        int amount = -1;
    };

    GpuProgram() = default;
    ~GpuProgram();
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    // On failure returns false; error() holds the compiler's log.
    bool Build(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource);
    bool valid() const { return id_ != 0; }
    unsigned id() const { return id_; }
    const Uniforms& uniforms() const { return uniforms_; }
    const std::string& error() const { return error_; }

    // Which camera pass last set the per-camera uniforms of this program.
    unsigned passStamp = 0;

private:
    unsigned id_ = 0;
    unsigned generation_ = 0;
    Uniforms uniforms_;
    std::string error_;
};

}  // namespace engine
