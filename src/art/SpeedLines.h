// The rush of speed drawn on the race camera: thin bright streaks shooting out from the middle
// of the picture towards its edges, each born again at a new angle when it has left. The streaks
// are one small mesh in the camera's own space, rebuilt every frame while the effect shows.
#pragma once

#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

class SpeedLines : public engine::Component {
public:
    int count = 22;
    // Distance in front of the camera the streaks are drawn at, and their reach from the middle
    // there (a 60 degree camera sees 1.15 up and about 2 across at 2 ahead).
    float depth = 2.0f;
    float innerRadius = 0.5f;
    float outerRadius = 2.6f;
    float width = 0.012f;
    // Passes from the middle to the edge per second.
    float minSpeed = 1.8f;
    float maxSpeed = 2.8f;

    void Awake() override;
    void Update() override;

    const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }

private:
    struct Streak {
        float angle = 0.0f;
        float phase = 0.0f;
        float speed = 1.0f;
        float length = 0.4f;
    };

    void Respawn(Streak& streak, float phase);
    void Place(size_t index);

    std::vector<Streak> streaks_;
    std::shared_ptr<engine::Mesh> mesh_;
    engine::RandomSource random_{0x5beed1u};
};
