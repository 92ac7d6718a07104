#pragma once
// A box turning and scaling with its transform (the tunnel's obstacles, rolled with their
// segment).
#include "platform/physics/collider.h"

namespace pelorin {

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};  // before the transform's scale
    Shape WorldShape() const override;
};

}  // namespace pelorin
