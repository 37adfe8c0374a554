// Saves the triangles of things far down the road: up close a model shows as built, further out
// its parts switch to plainer meshes (or hide, for parts without one), and beyond what a player
// could pick out it is not drawn at all. Distances are from the main camera, checked every frame;
// the model's look never changes anything else.
#pragma once

#include "engine/Component.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

class DistanceDetail : public engine::Component {
public:
    enum class Level { Full, Plain, Hidden };

    // Items are plain from here and hidden from there on.
    static constexpr float kPlainFrom = 80.0f;
    static constexpr float kHideFrom = 260.0f;

    float plainFrom = kPlainFrom;
    float hideFrom = kHideFrom;

    // The component on object, added when it has none.
    static DistanceDetail& On(engine::GameObject& object);

    // The part's plainer mesh; nullptr hides the part in the plain range.
    void SetPlain(engine::MeshRenderer& renderer, std::shared_ptr<engine::Mesh> plain);
    Level level() const { return level_; }
    // Puts the model at a level now (the camera's distance decides it again every frame).
    void Apply(Level level);

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Part {
        engine::MeshRenderer* renderer = nullptr;
        std::shared_ptr<engine::Mesh> full;
        std::shared_ptr<engine::Mesh> plain;
        bool hasPlain = false;
    };

    Part& PartFor(engine::MeshRenderer& renderer);

    std::vector<Part> parts_;
    Level level_ = Level::Full;
    bool collected_ = false;
};
