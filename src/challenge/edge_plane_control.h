#pragma once
// Keyboard flight of an aerobatic model: the arrows pitch and roll it, A and D yaw it, each at
// `TurnRate`, while its control surfaces follow the keys to about 35 degrees and settle back
// when they are let go; S switches the smoke trail.
#include "platform/component.h"
#include "platform/ref.h"

namespace pelorin {

class EdgePlaneControl : public Component {
public:
    static constexpr float PropRate = 5000;     // degrees per second
    static constexpr float TurnRate = 200;      // the whole model, degrees per second
    static constexpr float SurfaceRate = 100;   // control surfaces, degrees per second

    bool propRunning = true;
    bool smokeIsOn = false;
    Ref<SceneObject> propOff;
    Ref<SceneObject> propOn;
    Ref<SceneObject> smoke;
    Ref<SceneObject> WingFR;
    Ref<SceneObject> WingFL;
    Ref<SceneObject> WingBR;
    Ref<SceneObject> WingBL;
    Ref<SceneObject> tail;
    Ref<SceneObject> plane;

    void Update() override;

private:
    void Propeller(float dt);
    void Pitch(float dt);
    void Roll(float dt);
    void Yaw(float dt);
    void Smoke();
};

}  // namespace pelorin
