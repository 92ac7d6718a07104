#pragma once
// Moves (world or local) or scales a transform, on every axis or on some of them; the axes left
// out keep whatever other code or tweens give them.
#include "platform/math.h"
#include "platform/tween/tween_core.h"

namespace pelorin {

class Transform;

enum class TransformProperty { Position, LocalPosition, Scale };

class VectorTween : public TweenCore {
public:
    static constexpr unsigned kX = 1, kY = 2, kZ = 4, kAll = kX | kY | kZ;

    VectorTween(Transform& transform, TransformProperty property, Vector3 to, unsigned axes,
                double duration);
    void Begin() override;
    void Apply(float t) override;

private:
    Vector3 Read() const;
    void Write(Vector3 v);

    Transform& transform_;
    TransformProperty property_;
    Vector3 from_, to_;
    unsigned axes_;
};

}  // namespace pelorin
