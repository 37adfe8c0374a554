// Meshes built once per run and shared by every model that shows them: the first request builds,
// the rest reuse (and the GPU holds one copy). Keys name the shape ("Car_Orrin/body").
#pragma once

#include "engine/render/Mesh.h"

#include <functional>
#include <memory>
#include <string_view>

class MeshCache {
public:
    static std::shared_ptr<engine::Mesh> Get(std::string_view key, const std::function<engine::Mesh()>& build);
    static int size();
    static void Clear();
};
