// A part of the platform (physics, input, renderer, audio) that the engine's loop drives at fixed
// points of the tick. Each hook does nothing unless overridden.
#pragma once

namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Start of the frame, before any component runs: window and input events.
    virtual void BeginFrame() {}
    // After FixedUpdate in every physics step: move bodies, find and deliver contacts.
    virtual void PhysicsStep(float /*stepSeconds*/) {}
    // After the components' LateUpdate, before routines waiting for the end of the frame.
    virtual void LateFrame(float /*frameSeconds*/) {}
    // Last thing of the frame: draw.
    virtual void Render() {}
};

}  // namespace engine
