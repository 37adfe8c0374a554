// The base of everything a camera draws (meshes, billboards, lines, particles): a shared material,
// the sorting order among transparent things, and the register of enabled renderers the forward
// renderer walks every frame. Which cameras draw it is decided by its object's layer.
#pragma once

#include "engine/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace engine {

class DrawList;
struct RenderView;

class Renderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial;
    // Transparent things draw in this order first, then back to front.
    int sortingOrder = 0;

    // This renderer's own copy of its material, made from the shared one on first use, so its
    // colour can change without changing the other renderers'.
    Material& material();
    bool hasOwnMaterial() const { return ownMaterial_ != nullptr; }
    // What it draws with: its own copy, the shared material, or the engine's default.
    const Material& drawMaterial() const;

    // Subclasses that override these call them too.
    void OnEnable() override;
    void OnDisable() override;

    // Enabled renderers of every world, in no particular order.
    static const std::vector<Renderer*>& registered();

    // Where it is, for culling; an empty box is never culled.
    virtual Bounds worldBounds() const { return {}; }
    // Adds what it draws for this view.
    virtual void Submit(DrawList& list, const RenderView& view) = 0;

protected:
    // The material used when none is set.
    virtual const Material& defaultMaterial() const;

private:
    std::shared_ptr<Material> ownMaterial_;
    int registryIndex_ = -1;
};

}  // namespace engine
