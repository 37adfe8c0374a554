// A window of one size with its renderer and engine, for the benchmarks that draw; one at a time,
// made per benchmark.
#pragma once

#include "engine/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/ForwardRenderer.h"

#include <memory>
#include <string>

struct BenchStage {
    engine::Engine engine;
    engine::Window window;
    std::unique_ptr<engine::ForwardRenderer> renderer;
    std::string error;

    BenchStage(int width, int height, const char* title) {
        engine::WindowOptions options;
        options.title = title;
        options.width = width;
        options.height = height;
        options.resizable = false;
        if (!window.Open(options)) {
            error = window.error();
            return;
        }
        renderer = std::make_unique<engine::ForwardRenderer>(window);
        if (!renderer->Initialise()) {
            error = renderer->error();
            renderer.reset();
            return;
        }
        engine.AddSystem(window);
        engine.AddSystem(*renderer);
    }
    ~BenchStage() { engine.world().DestroyAll(); }
    BenchStage(const BenchStage&) = delete;
    BenchStage& operator=(const BenchStage&) = delete;

    bool ok() const { return renderer != nullptr; }
    // A frame is done when the GPU has drawn it, not when it was asked for.
    void Frame() {
        engine.Tick(engine.fixedFrameSeconds());
        renderer->Finish();
    }
};
