/*
 * Builds six culling planes from viewProjection and tests world boxes against them. ExtractPlanes
 * has to run again after that matrix changes, before IsVisible is asked.
 */
#include "engine/render/RenderView.h"

namespace engine {

void RenderView::ExtractPlanes() {
    // glm stores columns, so after the transpose t[i] is row i, and clip x >= -w becomes (row 3 +
    // row 0) · point >= 0.
    const glm::mat4 t = glm::transpose(viewProjection);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
    for (glm::vec4& plane : planes) {
        const float length = glm::length(glm::vec3(plane));
        if (length > 0.0f) {
            plane /= length;
        }
    }
}

bool RenderView::IsVisible(const Bounds& worldBounds) const {
    if (worldBounds.empty) {
        return true;
    }
    const glm::vec3 c = worldBounds.center();
    const glm::vec3 e = worldBounds.extents();
    for (const glm::vec4& plane : planes) {
        const glm::vec3 n(plane);
        // The box's half-size along the normal: a box is out only when even its innermost corner
        // lies behind a plane.
        const float reach = glm::dot(glm::abs(n), e);
        if (glm::dot(n, c) + plane.w + reach < 0.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
