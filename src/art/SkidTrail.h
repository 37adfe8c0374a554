// A dark tyre mark drawn on the road behind a drifting wheel: the object's last positions, joined
// into a strip that fades towards its oldest end. It starts afresh each time it is shown.
#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class LineRenderer;
}

class SkidTrail : public engine::Component {
public:
    // Points kept, one per frame.
    int length = 20;
    // Lifted a little off the road so the asphalt does not hide it.
    float lift = 0.06f;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::LineRenderer* line_ = nullptr;
    // Newest first.
    std::vector<glm::vec3> points_;
    int filled_ = 0;
};
