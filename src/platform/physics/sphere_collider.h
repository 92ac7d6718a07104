#pragma once
// A ball; its radius grows with the largest axis of its transform's scale.
#include "platform/physics/collider.h"

namespace pelorin {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Shape WorldShape() const override;

private:
    // The ball last worked out and what it came from (the tunnel's coins stand still while the
    // physics step asks for them every fixed step).
    struct Made {
        Vector3 position, scale, center;
        Quaternion rotation;
        float radius = 0;
        Sphere ball;
    };
    mutable Made made_;
    mutable bool madeOnce_ = false;
};

}  // namespace pelorin
