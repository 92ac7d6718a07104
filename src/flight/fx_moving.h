#pragma once
// A decoration that patrols left and right between two turning points, at a slightly random pace.
#include "platform/component.h"
#include "platform/math.h"

namespace pelorin {

class FxMoving : public Component {
public:
    static constexpr float MinSpeed = 0.8f;
    static constexpr float MaxSpeed = 1.0f;

    // Set in the scene: only x is used, the turning points in local space.
    Vector3 _PositionStart;
    Vector3 _PositionEnd;

    float _Speed = MinSpeed;  // units per second
    bool _Direction = true;   // true moves right
    Vector3 _TransformPosition;

    void RefreshSpeed();

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Turn();
};

}  // namespace pelorin
