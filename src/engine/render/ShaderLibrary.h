// The renderer's programs, compiled on first use: meshes (lit, unlit, additive; with or without a
// texture), camera-facing quads, the sky, and the passes of the image effects.
#pragma once

#include "engine/render/GpuProgram.h"
#include "engine/render/Material.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

namespace engine {

class ShaderLibrary {
public:
    enum class Post { Copy, RadialBlur, RadialComposite, MotionBlend, Count };

    // Nothing when the program does not compile (error() says why, once).
    const GpuProgram* Mesh(ShaderKind kind, bool textured);
    const GpuProgram* Sprite(bool additive);
    const GpuProgram* Sky();
    const GpuProgram* PostPass(Post pass);

    const std::string& error() const { return error_; }

private:
    const GpuProgram* Get(std::unique_ptr<GpuProgram>& slot, const char* name, const char* vertexBody,
                          std::initializer_list<const char*> vertexDefines, const char* fragmentBody,
                          std::initializer_list<const char*> fragmentDefines);

    std::array<std::unique_ptr<GpuProgram>, 6> meshes_;
    std::array<std::unique_ptr<GpuProgram>, 2> sprites_;
    std::unique_ptr<GpuProgram> sky_;
    std::array<std::unique_ptr<GpuProgram>, static_cast<size_t>(Post::Count)> post_;
    std::string error_;
};

}  // namespace engine
