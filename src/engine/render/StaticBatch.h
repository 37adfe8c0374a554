// Merges the mesh renderers under a root that never move (road pieces, scenery) into one mesh per
// material, layer and patch of ground, because every draw call costs. The merged meshes go on new
// children of the root named "StaticBatch"; the original renderers are disabled, their objects
// (and colliders) stay. Transparent renderers, and those with a material of their own (which
// may change colour), are left as they are.
#pragma once

#include <cstddef>

namespace engine {

class GameObject;

class StaticBatch {
public:
    struct Result {
        int mergedRenderers = 0;
        int batches = 0;
    };

    // Patches are cellSize world units square (on x and z), so a camera can leave out the parts
    // of a long road behind it; 0 merges each group whole.
    static Result Combine(GameObject& root, float cellSize = 200.0f);
};

}  // namespace engine
