#pragma once
// Bends the rendered world through global shader values, swinging the bend slowly from side to
// side, and rolls the main camera with the horizontal bend.
#include "platform/component.h"
#include "platform/ref.h"

namespace pelorin {

class Transform;

class CurveController : public Component {
public:
    static constexpr float CameraRollPerCurve = 2000.0f;  // degrees of roll per unit of bend
    static constexpr float CameraFollow = 10.0f;

    // Set in the scene.
    float startX = 0, startY = 0;
    float EndX = 0, EndY = 0;
    float SpeedToChange = 1;
    float TimeToChange = 1;  // seconds between two swings of the vertical bend
    float Distance = 0;
    bool canUpdate = true;

    float CurveX = 0, CurveY = 0;
    float TargetX = 0, TargetY = 0;
    Transform* camTrans = nullptr;

    // The most recently created one.
    static inline Ref<CurveController> Static;

    void XCurve() { TargetX = -TargetX; }
    void YCurve() { TargetY = -TargetY; }

    void Awake() override { Static = this; }
    void Start() override;
    void Update() override;

private:
    void SetShaderValues(bool withDistance);
    Routine Repeat(float seconds, void (CurveController::*swing)());
    Ref<Component> camera_;  // camTrans belongs to it
};

}  // namespace pelorin
