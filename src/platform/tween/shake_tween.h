#pragma once
// Shakes a transform's local position or scale about the value it had when the shake began, and
// puts it back there at the end. The shake visits `vibrato` offsets, each turned from the last by
// half a turn give or take `randomness` degrees, up to `strength` on each axis, shrinking to
// nothing on the way when it fades out. The offsets are drawn from the engine's seeded random
// source when the shake is made, so a run with the same seed shakes the same way.
#include <vector>

#include "platform/math.h"
#include "platform/tween/tween_core.h"

namespace pelorin {

class Random;
class Transform;

enum class ShakeProperty { Position, Scale };

class ShakeTween : public TweenCore {
public:
    ShakeTween(Transform& transform, ShakeProperty property, double duration, Vector3 strength,
               int vibrato, float randomness, bool fadeOut, Random& random);
    void Begin() override;
    void Apply(float t) override;

private:
    Transform& transform_;
    ShakeProperty property_;
    std::vector<Vector3> offsets_;  // first and last are zero
    Vector3 base_;
};

}  // namespace pelorin
