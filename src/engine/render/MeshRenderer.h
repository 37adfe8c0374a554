// Draws a mesh at its object's place with its material.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    Bounds worldBounds() const override;
    void Submit(DrawList& list, const RenderView& view) override;
};

}  // namespace engine
