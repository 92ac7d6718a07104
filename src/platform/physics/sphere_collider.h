#pragma once
// A ball; its radius grows with the largest axis of its transform's scale.
#include "platform/physics/collider.h"

namespace pelorin {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Shape WorldShape() const override;
};

}  // namespace pelorin
