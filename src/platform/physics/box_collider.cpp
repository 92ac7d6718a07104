/*
 * Builds the collider's world-space box from its transform and keeps the last result, returned as
 * long as its inputs stay the same.
 */
#include "platform/physics/box_collider.h"

#include <cmath>
#include <cstring>

#include "platform/scene_object.h"

namespace pelorin {

Collider::Shape BoxCollider::WorldShape() const {
    const Transform& t = GetTransform();
    Vector3 p = t.Position();
    Quaternion q = t.Rotation();
    Vector3 s = t.LossyScale();
    // Bit for bit the same inputs give the same box.
    auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (madeOnce_ && same(p, made_.position) && same(q, made_.rotation) && same(s, made_.scale) &&
        same(center, made_.center) && same(size, made_.size))
        return made_.box;
    OrientedBox b;
    b.center = t.TransformPoint(center);
    b.axes[0] = q * Vector3::Right();
    b.axes[1] = q * Vector3::Up();
    b.axes[2] = q * Vector3::Forward();
    // Absolute values keep the extents from going negative under a mirroring scale: size 2 at
    // scale -3 gives 3, and the overlap tests rely on that.
    b.half = {std::abs(size.x * s.x) / 2, std::abs(size.y * s.y) / 2, std::abs(size.z * s.z) / 2};
    made_ = {p, s, center, size, q, b};
    madeOnce_ = true;
    return b;
}

}  // namespace pelorin
