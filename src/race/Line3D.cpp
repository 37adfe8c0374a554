/*
 * Wraps a line renderer in a small copyable handle that doesn't own it. Create stores the raw
 * pointer together with a weak life token, and the other methods reach the line through
 * renderer(), which checks that token first.
 */
#include "race/Line3D.h"

#include "engine/GameObject.h"
#include "engine/render/LineRenderer.h"

Line3D Line3D::Create(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("Line3D", parent);
    Line3D line;
    line.line_ = object->AddComponent<engine::LineRenderer>();
    line.alive_ = line.line_->lifeToken();
    return line;
}

// The raw pointer isn't cleared when the component goes away, so it must not be used without this
// check. A default-constructed Line3D has an empty token and also yields null.
engine::LineRenderer* Line3D::renderer() const { return alive_.expired() ? nullptr : line_; }

bool Line3D::Disp() const {
    const engine::LineRenderer* line = renderer();
    return line != nullptr && line->gameObject().activeSelf();
}

void Line3D::Disp(bool show) {
    if (engine::LineRenderer* line = renderer()) {
        line->gameObject().SetActive(show);
    }
}

void Line3D::setColor(const glm::vec4& start, const glm::vec4& end) {
    if (engine::LineRenderer* line = renderer()) {
        line->SetColors(start, end);
    }
}

void Line3D::setWidth(float width) {
    if (engine::LineRenderer* line = renderer()) {
        line->SetWidth(width);
    }
}

void Line3D::Data(const std::vector<glm::vec2>& points) {
    std::vector<glm::vec3> ground;
    ground.reserve(points.size());
    for (const glm::vec2& point : points) {
        // The point (3, 5) becomes (3, 0, 5).
        ground.emplace_back(point.x, 0.0f, point.y);
    }
    Data3D(ground);
}

void Line3D::Data3D(const std::vector<glm::vec3>& points) {
    if (engine::LineRenderer* line = renderer()) {
        line->SetPositions(points);
    }
}
