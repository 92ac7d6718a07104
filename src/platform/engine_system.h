#pragma once
// A piece of the engine that takes part in the frame loop at a fixed phase (tweens, UI events,
// physics, the renderer).
namespace pelorin {

class Engine;

enum class EnginePhase {
    AfterInput,   // before starts and updates: UI hit tests
    FixedStep,    // once per fixed step, after FixedUpdate: triggers
    Tweens,       // after the scheduler
    Render,       // after the destroy sweep and scene changes
};

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnPhase(EnginePhase phase) {}
};

}  // namespace pelorin
