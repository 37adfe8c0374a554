/*
 * Keeps a list of the enabled cameras and turns a camera's settings and its object's transform
 * into pixel rectangles, matrices and point conversions. Enabling appends to the list and
 * disabling closes the gap, with each camera storing its own index in it. MakeView bundles the
 * matrices and axes into a RenderView for one aspect ratio. The point conversions pass through
 * viewport space both ways, so screen points add just the offset and scale of pixelRect.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() {
    // Enabling twice without a disable between changes nothing, so a camera is listed once at
    // most.
    if (registryIndex_ < 0) {
        registryIndex_ = static_cast<int>(Registry().size());
        Registry().push_back(this);
    }
}

void Camera::OnDisable() {
    if (registryIndex_ < 0) {
        return;
    }
    // Keep the enabling order: draw order ties are broken by it.
    auto& cameras = Registry();
    cameras.erase(cameras.begin() + registryIndex_);
    // The cameras after the gap moved down one place, so their stored indices must follow: erasing
    // index 1 of four turns the old 2 and 3 into 1 and 2. A stale index would make a later disable
    // erase another camera.
    for (size_t i = static_cast<size_t>(registryIndex_); i < cameras.size(); ++i) {
        cameras[i]->registryIndex_ = static_cast<int>(i);
    }
    registryIndex_ = -1;
}

const std::vector<Camera*>& Camera::registered() { return Registry(); }

Camera* Camera::main() {
    if (!Engine::HasCurrent()) {
        return nullptr;
    }
    World* world = &Engine::Current().world();
    for (Camera* camera : Registry()) {
        if (&camera->world() == world && camera->gameObject().CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

glm::ivec4 Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f);
    const float y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
    const float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    // Both edges are rounded and the size is their difference, so neighbours meet without a gap:
    // on 1001 pixels two halves cover 0 to 501 and 501 to 1001. The minimum of 1 keeps aspect()
    // from dividing by zero.
    const int left = static_cast<int>(std::lround(x0 * w));
    const int bottom = static_cast<int>(std::lround(y0 * h));
    return {left, bottom, std::max(static_cast<int>(std::lround(x1 * w)) - left, 1),
            std::max(static_cast<int>(std::lround(y1 * h)) - bottom, 1)};
}

float Camera::aspect() const {
    const glm::ivec4 r = pixelRect();
    return static_cast<float>(r.z) / static_cast<float>(r.w);
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // The conjugate of a unit quaternion is its inverse. The matrix on the right applies first, so
    // a point is moved to the camera's origin and then turned.
    const glm::mat4 rotationInverse = glm::mat4_cast(glm::conjugate(t.rotation()));
    const glm::mat4 toCamera = rotationInverse * glm::translate(glm::mat4(1.0f), -t.position());
    // Our cameras look along +z; GL's look along -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * toCamera;
}

glm::mat4 Camera::projectionMatrix(float aspectRatio) const {
    // Both projections divide by far minus near, and the perspective one needs a near plane above
    // zero, hence the two lower limits.
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    if (orthographic) {
        const float h = orthographicSize;
        const float w = h * aspectRatio;
        return glm::ortho(-w, w, -h, h, nearPlane, farPlane);
    }
    const float fov = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f));
    return glm::perspective(fov, aspectRatio, nearPlane, farPlane);
}

RenderView Camera::MakeView(float aspectRatio) const {
    RenderView view;
    const Transform& t = transform();
    view.view = viewMatrix();
    view.projection = projectionMatrix(aspectRatio);
    view.viewProjection = view.projection * view.view;
    view.position = t.position();
    view.forward = t.forward();
    view.right = t.right();
    view.up = t.up();
    view.orthographic = orthographic;
    view.cullingMask = cullingMask;
    view.ExtractPlanes();
    return view;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = projectionMatrix() * viewMatrix() * glm::vec4(world, 1.0f);
    // In perspective, w is zero for a point in the camera's own plane, and the tiny divisor avoids
    // dividing by it. Points behind the camera have a negative w and come out mirrored, so callers
    // must look at z.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const glm::vec3 ndc = glm::vec3(clip) / w;
    const float distance = glm::dot(world - transform().position(), transform().forward());
    return {0.5f * ndc.x + 0.5f, 0.5f * ndc.y + 0.5f, distance};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 viewport = WorldToViewportPoint(world);
    const glm::ivec4 r = pixelRect();
    return {static_cast<float>(r.x) + viewport.x * static_cast<float>(r.z),
            static_cast<float>(r.y) + viewport.y * static_cast<float>(r.w), viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const float sx = 2.0f * viewport.x - 1.0f;
    const float sy = 2.0f * viewport.y - 1.0f;
    glm::vec3 local;
    if (orthographic) {
        local = {sx * orthographicSize * aspect(), sy * orthographicSize, viewport.z};
    } else {
        // Half the view's height grows with distance: at 60 degrees and 10 units it is 10 *
        // tan(30) = 5.77, so viewport y = 1 lands 5.77 above the axis.
        const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * viewport.z;
        local = {sx * halfHeight * aspect(), sy * halfHeight, viewport.z};
    }
    return transform().position() + transform().rotation() * local;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::ivec4 r = pixelRect();
    return ViewportToWorldPoint({(screen.x - static_cast<float>(r.x)) / static_cast<float>(r.z),
                                 (screen.y - static_cast<float>(r.y)) / static_cast<float>(r.w), screen.z});
}

}  // namespace engine
