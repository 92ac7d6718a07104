#pragma once
// A box turning and scaling with its transform (the tunnel's obstacles, rolled with their
// segment).
#include "platform/physics/collider.h"

namespace pelorin {

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};  // before the transform's scale
    Shape WorldShape() const override;

private:
    // The box last worked out and what it came from: the physics step and the challenge bot ask
    // for every obstacle's box each frame, and most of them have not moved.
    struct Made {
        Vector3 position, scale, center, size;
        Quaternion rotation;
        OrientedBox box;
    };
    mutable Made made_;
    mutable bool madeOnce_ = false;
};

}  // namespace pelorin
