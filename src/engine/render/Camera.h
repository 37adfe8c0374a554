// A camera component: draws the objects on the layers of its culling mask, from its object's
// place, into its part of the screen. Cameras draw in the order of their depth (lower first), so
// an interface camera with a higher depth draws over the race. The camera looks along its
// object's forward axis (+z) with +x to the right and +y up; screen points count pixels from
// the bottom-left corner of the screen, viewport points go from (0, 0) there to (1, 1) top-right.
#pragma once

#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/render/RenderView.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

enum class CameraClearFlags : uint8_t {
    // The sky gradient of RenderSettings behind everything.
    Skybox,
    SolidColor,
    // Keeps the colour of the cameras drawn before, clears depth only.
    Depth,
    Nothing,
};

// A part of the screen, normalised: (0, 0, 1, 1) is all of it.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

class Camera : public Component {
public:
    float depth = 0.0f;
    LayerMask cullingMask = Layers::kEverything;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    // Half the height of the view, in world units.
    float orthographicSize = 5.0f;
    ViewportRect rect;

    void OnEnable() override;
    void OnDisable() override;

    // Enabled cameras of every world, in the order they were enabled.
    static const std::vector<Camera*>& registered();
    // The first enabled camera tagged "MainCamera" in the running world, or nothing.
    static Camera* main();

    // The camera's part of the screen in pixels: x, y from the bottom-left, width, height.
    glm::ivec4 pixelRect() const;
    float aspect() const;
    // World to the GL view space (which looks down -z, so z is flipped).
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspectRatio) const;
    glm::mat4 projectionMatrix() const { return projectionMatrix(aspect()); }
    RenderView MakeView(float aspectRatio) const;

    // x, y in the viewport, z the distance in front of the camera (negative behind it).
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The inverse: z is the distance in front of the camera.
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

private:
    int registryIndex_ = -1;
};

}  // namespace engine
