// Keeps at most one drawn frame waiting for the GPU. Before the renderer draws a frame it waits
// until the previous one is finished, so the simulation of a frame still overlaps the drawing of
// the last one, but a GPU slower than the game (software rendering on a small machine, or the
// unpaced frames of a screenshot run) cannot pile up frames, each holding its own copies of the
// frame's vertex buffers, until memory runs out. Register it before the renderer.
#pragma once

#include "engine/EngineSystem.h"

namespace engine {
class ForwardRenderer;
}

class FrameInFlightLimit : public engine::EngineSystem {
public:
    explicit FrameInFlightLimit(engine::ForwardRenderer& renderer) : renderer_(renderer) {}

    void Render() override;

private:
    engine::ForwardRenderer& renderer_;
};
