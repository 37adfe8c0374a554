// A line through a list of points, drawn as a strip that turns its face to the camera, with a
// width and a colour that change from the first point to the last.
#pragma once

#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class LineRenderer : public Renderer {
public:
    // Points in world space, or in the object's space when false.
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    float startWidth = 0.1f;
    float endWidth = 0.1f;

    void SetPositions(const std::vector<glm::vec3>& points);
    void SetPosition(int index, const glm::vec3& point);
    void SetPositionCount(int count);
    int positionCount() const { return static_cast<int>(points_.size()); }
    const std::vector<glm::vec3>& positions() const { return points_; }
    void SetColors(const glm::vec4& start, const glm::vec4& end) {
        startColor = start;
        endColor = end;
    }
    void SetWidth(float width) { startWidth = endWidth = width; }

    Bounds worldBounds() const override;
    void Submit(DrawList& list, const RenderView& view) override;

protected:
    const Material& defaultMaterial() const override;

private:
    glm::vec3 WorldPoint(size_t index) const;

    std::vector<glm::vec3> points_;
};

}  // namespace engine
