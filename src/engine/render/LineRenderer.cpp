/*
 * Turns a list of points into camera-facing quads, one for each segment that has some length.
 * Points are kept as given and pass through WorldPoint whenever they are measured or drawn, so
 * both spaces share the same code. Submit first measures the whole line, then walks it again,
 * using the distance covered to blend width and colour.
 */
#include "engine/render/LineRenderer.h"

#include "engine/GameObject.h"
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void LineRenderer::SetPositions(const std::vector<glm::vec3>& points) { points_ = points; }

void LineRenderer::SetPosition(int index, const glm::vec3& point) {
    // An index outside the list is ignored; the list grows only through SetPositions and
    // SetPositionCount.
    if (index >= 0 && static_cast<size_t>(index) < points_.size()) {
        points_[static_cast<size_t>(index)] = point;
    }
}

void LineRenderer::SetPositionCount(int count) {
    // Points already there are kept, added ones start at the origin, and a negative count empties
    // the list.
    points_.resize(static_cast<size_t>(std::max(count, 0)), glm::vec3(0.0f));
}

glm::vec3 LineRenderer::WorldPoint(size_t index) const {
    const glm::vec3& p = points_[index];
    return useWorldSpace ? p : transform().TransformPoint(p);
}

Bounds LineRenderer::worldBounds() const {
    Bounds bounds;
    for (size_t i = 0; i < points_.size(); ++i) {
        bounds.Encapsulate(WorldPoint(i));
    }
    if (!bounds.empty) {
        // The strip can turn any way with the camera, so the box grows on all axes by half the
        // larger width: widths 0.1 and 0.3 add 0.15.
        const float reach = 0.5f * std::max(startWidth, endWidth);
        bounds.min -= glm::vec3(reach);
        bounds.max += glm::vec3(reach);
    }
    return bounds;
}

void LineRenderer::Submit(DrawList& list, const RenderView& view) {
    const size_t count = points_.size();
    if (count < 2) {
        return;
    }
    // A loop has one more segment, from the last point back to point 0 through the modulo.
    const size_t segments = loop ? count : count - 1;
    float total = 0.0f;
    for (size_t i = 0; i < segments; ++i) {
        total += glm::length(WorldPoint((i + 1) % count) - WorldPoint(i));
    }
    const Bounds bounds = worldBounds();
    list.BeginSprites(drawMaterial(), view.DepthOf(bounds.center()), sortingOrder);
    float walked = 0.0f;
    for (size_t i = 0; i < segments; ++i) {
        const glm::vec3 a = WorldPoint(i);
        const glm::vec3 b = WorldPoint((i + 1) % count);
        const glm::vec3 along = b - a;
        const float length = glm::length(along);
        if (length < 1e-6f) {
            continue;
        }
        // With segments of length 1 and 3, the first runs from t 0 to 0.25 and the second from
        // 0.25 to 1.
        const float t0 = total > 0.0f ? walked / total : 0.0f;
        walked += length;
        const float t1 = total > 0.0f ? walked / total : 1.0f;
        // Orthographic sight lines are parallel, so the camera's position does not matter; in
        // perspective the direction is taken from the segment's middle.
        const glm::vec3 toCamera = view.orthographic ? -view.forward : view.position - 0.5f * (a + b);
        glm::vec3 side = glm::cross(along, toCamera);
        const float sideLength = glm::length(side);
        // Seen end-on the strip has no width to show; any side will do.
        side = sideLength > 1e-6f ? side / sideLength : view.right;
        const float wa = 0.5f * (startWidth + (endWidth - startWidth) * t0);
        const float wb = 0.5f * (startWidth + (endWidth - startWidth) * t1);
        const glm::vec4 ca = startColor + (endColor - startColor) * t0;
        const glm::vec4 cb = startColor + (endColor - startColor) * t1;
        const glm::vec3 corners[4] = {a + side * wa, b + side * wb, b - side * wb, a - side * wa};
        const glm::vec4 colors[4] = {ca, cb, cb, ca};
        list.AddWorldQuad(corners, colors);
    }
}

const Material& LineRenderer::defaultMaterial() const {
    // Built on the first call and shared by all line renderers, so the returned reference outlives
    // each of them.
    static const Material unlit(ShaderKind::Unlit, glm::vec4(1.0f), "DefaultLine");
    return unlit;
}

}  // namespace engine
