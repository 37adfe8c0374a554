// A line drawn through points in the scene (a road editor's path, a debug guide): one
// LineRenderer on a child object made under a given transform. The line goes away with that
// object; a Line3D whose object is gone does nothing.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

class Line3D {
public:
    // Makes the line's object under parent (or at the root).
    static Line3D Create(engine::Transform* parent);

    // Shown or hidden.
    bool Disp() const;
    void Disp(bool show);
    void setColor(const glm::vec4& start, const glm::vec4& end);
    void setWidth(float width);
    // Points on the ground plane: x stays x, y becomes z, at height 0.
    void Data(const std::vector<glm::vec2>& points);
    void Data3D(const std::vector<glm::vec3>& points);

    engine::LineRenderer* renderer() const;

private:
    engine::LineRenderer* line_ = nullptr;
    std::weak_ptr<void> alive_;
};
