// Designers' tool that produces a road's control points for the road table: the children of its
// object are the points; it smooths them as the race does, snaps them onto the road model (up and
// down, and between the side walls) with ray casts, and resamples a hand-placed path into points
// about sampleDis apart.
#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Transform;
}

class RoadPoint : public engine::Component {
public:
    glm::vec4 pointColor{1.0f, 1.0f, 0.0f, 1.0f};
    bool isLoop = true;
    bool isShowLine = true;
    std::vector<engine::Transform*> pointTranList;
    std::vector<glm::vec3> smoothPath;
    engine::Transform* roadModel = nullptr;
    float sampleDis = 10.0f;

    // The children in order, and the first one again when the path is a loop.
    void GetPointList();
    void UpdateSmoothPath();
    void AdjustPointVetical();
    void AdjustPointHorizontal();
    void GetSamplePoint();

private:
    void AddPoint(const char* prefix, size_t index, const glm::vec3& position);
};
