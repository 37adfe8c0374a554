// A real window and renderer for looking at the game's art: scenes are built, drawn, read back
// and, when RACER_ART_PREVIEW names a folder, written there as PNG files to look at.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

class ArtScene : public ::testing::Test {
protected:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 540;

    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // Mesa and the window system keep allocations of their own until the process ends; the
        // headless art tests cover the game's own memory.
        __lsan_disable();
        leakCheckPaused_ = true;
#endif
        engine::RenderSettings::Reset();
        engine::WindowOptions options;
        options.title = "art preview";
        options.width = kWidth;
        options.height = kHeight;
        if (!window_.Open(options)) {
            GTEST_SKIP() << "No display to draw on: " << window_.error();
        }
        renderer_ = std::make_unique<engine::ForwardRenderer>(window_);
        ASSERT_TRUE(renderer_->Initialise()) << renderer_->error();
        engine_.AddSystem(window_);
        engine_.AddSystem(*renderer_);
    }

    void TearDown() override {
        engine_.world().DestroyAll();
        engine::RenderSettings::Reset();
#if defined(__SANITIZE_ADDRESS__)
        if (leakCheckPaused_) {
            __lsan_enable();
        }
#endif
    }

    engine::Camera* MakeCamera(const glm::vec3& position, const glm::vec3& lookAt, float fov = 50.0f) {
        engine::GameObject* object = engine::GameObject::Create("MainCamera");
        object->SetTag("MainCamera");
        object->transform().SetPosition(position);
        object->transform().LookAt(lookAt);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->fieldOfView = fov;
        camera->farClipPlane = 1500.0f;
        return camera;
    }

    // Runs frames (animations and particles move on), then draws one and returns it; writes it
    // as <name>.png into the preview folder when there is one.
    const engine::Image& Frame(const std::string& name, int warmFrames = 1) {
        for (int i = 0; i < warmFrames; ++i) {
            engine_.Tick(engine_.fixedFrameSeconds());
        }
        renderer_->RequestCapture();
        if (const char* folder = std::getenv("RACER_ART_PREVIEW"); folder != nullptr && *folder != '\0') {
            renderer_->RequestScreenshot(std::string(folder) + "/" + name + ".png");
        }
        engine_.Tick(engine_.fixedFrameSeconds());
        return renderer_->capturedFrame();
    }

    engine::Engine engine_;
    engine::Window window_;
    std::unique_ptr<engine::ForwardRenderer> renderer_;
    bool leakCheckPaused_ = false;
};
