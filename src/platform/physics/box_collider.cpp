#include "platform/physics/box_collider.h"

#include <cmath>

#include "platform/scene_object.h"

namespace pelorin {

Collider::Shape BoxCollider::WorldShape() const {
    const Transform& t = GetTransform();
    Quaternion q = t.Rotation();
    Vector3 s = t.LossyScale();
    OrientedBox b;
    b.center = t.TransformPoint(center);
    b.axes[0] = q * Vector3::Right();
    b.axes[1] = q * Vector3::Up();
    b.axes[2] = q * Vector3::Forward();
    b.half = {std::abs(size.x * s.x) / 2, std::abs(size.y * s.y) / 2, std::abs(size.z * s.z) / 2};
    return b;
}

}  // namespace pelorin
