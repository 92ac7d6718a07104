#pragma once
// Turns a transform (world or local rotation) to Euler angles, the short way round.
#include "platform/math.h"
#include "platform/tween/tween_core.h"

namespace pelorin {

class Transform;

class RotationTween : public TweenCore {
public:
    RotationTween(Transform& transform, Vector3 eulerTo, bool local, double duration);
    void Begin() override;
    void Apply(float t) override;

    // Spherical interpolation; `t` may leave 0..1 for overshooting eases.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);

private:
    Transform& transform_;
    Quaternion from_, to_;
    bool local_;
};

}  // namespace pelorin
