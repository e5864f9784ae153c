// A subsystem the frame loop drives at fixed points: platform events, physics, rendering.
#pragma once

namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Start of the frame: poll the platform here; the input it feeds counts for this frame.
    virtual void BeginFrame() {}
    // After this frame's input is in and pending starts ran, before the fixed steps and every
    // Update: the interface acts on the keys here, so what it takes is gone when the game reads them.
    virtual void BeforeUpdate() {}
    // One physics step of `dt` game seconds, after every FixedUpdate.
    virtual void FixedStep(float /*dt*/) {}
    // After LateUpdate.
    virtual void Render() {}
    // After the frame's destroys and scene loads.
    virtual void EndFrame() {}
};

}  // namespace engine
