// Whether an OpenGL ES context is alive, and which one. GPU copies of meshes and textures remember
// the context they were made in; they free their GL objects only while that context lives (a
// context takes its objects with it when it goes). Nothing here calls GL.
#pragma once

#include <cstdint>

namespace engine {

class GpuContext {
public:
    // A context became current (the window opened).
    static void Begin();
    // The current context is about to be destroyed.
    static void End();
    static bool available();
    static uint32_t generation();
    static bool IsAlive(uint32_t generation);

    // Meshes and textures sent to the GPU since the start of the process.
    static uint64_t uploadCount();
    static void CountUpload();
};

}  // namespace engine
