// A real window (SDL's offscreen driver under CTest, or Xvfb) with the renderer, and helpers to
// build simple scenes and read back what was drawn.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 200;

    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // Mesa and the window system keep allocations of their own until the process ends; the
        // leak check covers the engine's memory in the headless tests instead.
        __lsan_disable();
        leakCheckPaused_ = true;
#endif
        RenderSettings::Reset();
        RenderSettings::fog = false;
        Input::Reset();
        WindowOptions options;
        options.title = "render test";
        options.width = kWidth;
        options.height = kHeight;
        if (!window_.Open(options)) {
            GTEST_SKIP() << "No display to draw on: " << window_.error();
        }
        renderer_ = std::make_unique<ForwardRenderer>(window_);
        ASSERT_TRUE(renderer_->Initialise()) << renderer_->error();
        engine_.AddSystem(window_);
        engine_.AddSystem(*renderer_);
    }

    void TearDown() override {
        engine_.world().DestroyAll();
        RenderSettings::Reset();
#if defined(__SANITIZE_ADDRESS__)
        if (leakCheckPaused_) {
            __lsan_enable();
        }
#endif
    }

    // Runs one frame and returns what it drew.
    const Image& Frame() {
        renderer_->RequestCapture();
        engine_.Tick(engine_.fixedFrameSeconds());
        return renderer_->capturedFrame();
    }

    // A camera at the origin looking along +z, clearing to a solid colour.
    Camera* MakeCamera(const glm::vec4& background = {0.0f, 0.0f, 0.0f, 1.0f}, const std::string& name = "Camera") {
        GameObject* object = GameObject::Create(name);
        auto* camera = object->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = background;
        return camera;
    }

    // A box of one colour, drawn unlit so its pixels show that colour exactly.
    MeshRenderer* MakeBox(const glm::vec3& position, const glm::vec3& size, const glm::vec4& color,
                          ShaderKind kind = ShaderKind::Unlit, const std::string& name = "Box") {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = std::make_shared<Mesh>(MeshBuilder::Box(size, glm::vec4(1.0f)));
        renderer->sharedMaterial = Material::Create(kind, color);
        return renderer;
    }

    bool leakCheckPaused_ = false;
    Engine engine_;
    Window window_;
    std::unique_ptr<ForwardRenderer> renderer_;
};

// Whether a pixel matches a colour within a small tolerance per channel.
inline ::testing::AssertionResult PixelIs(const Image& image, int x, int y, const glm::vec3& color, int tolerance = 3) {
    const glm::u8vec4 p = image.Pixel(x, y);
    const glm::ivec3 want = glm::ivec3(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
    const glm::ivec3 got(p.x, p.y, p.z);
    if (glm::all(glm::lessThanEqual(glm::abs(got - want), glm::ivec3(tolerance)))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << got.x << " " << got.y << " "
                                         << got.z << ", expected " << want.x << " " << want.y << " " << want.z;
}

}  // namespace engine
