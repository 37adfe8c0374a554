// An axis-aligned box, for culling what a camera cannot see.
#pragma once

#include <glm/glm.hpp>

namespace engine {

// Grows a box point by point and carries it through a matrix. The empty flag, not the zero
// corners, tells a box that holds nothing from one that is a single point at the origin.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool empty = true;

    void Encapsulate(const glm::vec3& point) {
        if (empty) {
            min = max = point;
            empty = false;
            return;
        }
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Encapsulate(const Bounds& other) {
        if (!other.empty) {
            Encapsulate(other.min);
            Encapsulate(other.max);
        }
    }
    glm::vec3 center() const { return 0.5f * (min + max); }
    glm::vec3 extents() const { return 0.5f * (max - min); }
    glm::vec3 size() const { return max - min; }

    // The box around this box after the transform.
    Bounds Transformed(const glm::mat4& transform) const {
        if (empty) {
            return *this;
        }
        const glm::vec3 c = glm::vec3(transform * glm::vec4(center(), 1.0f));
        const glm::vec3 e = extents();
        const glm::mat3 m(transform);
        // Sums what each half side adds along the world axes, so the eight corners need no
        // transforming: half sides (2, 1, 1) turned 45 degrees about z reach 1.41 + 0.71 = 2.12
        // along x.
        const glm::vec3 reach = glm::abs(m[0]) * e.x + glm::abs(m[1]) * e.y + glm::abs(m[2]) * e.z;
        return {c - reach, c + reach, false};
    }
};

}  // namespace engine
