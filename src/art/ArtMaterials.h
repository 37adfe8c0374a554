// The few materials all generated art shares. Colours live in the meshes' vertices and the
// materials are white, so every part of one kind batches into one draw, and "_Color" stays free
// for the blink and fades a renderer's own copy (Renderer::material()) can make.
#pragma once

#include "engine/render/Material.h"

#include <memory>

class ArtMaterials {
public:
    // Lit by the sun and the ambient light: cars, drivers, scenery, the road.
    static const std::shared_ptr<engine::Material>& Lit();
    // Lit, but glowing a little: items that must catch the eye (coins, boxes, markers).
    static const std::shared_ptr<engine::Material>& Bright();
    // Full colour whatever the light: lamps, eyes' shine, signs, clouds.
    static const std::shared_ptr<engine::Material>& Unlit();
    // See-through, lit: the item box's shell, glass.
    static const std::shared_ptr<engine::Material>& Glass();
    // Adds light onto what is behind: shield bubble, glows, flames.
    static const std::shared_ptr<engine::Material>& Glow();
    // Water: see-through and unlit so it keeps its colour.
    static const std::shared_ptr<engine::Material>& Water();
};
