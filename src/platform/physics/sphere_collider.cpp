#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/scene_object.h"

namespace pelorin {

Collider::Shape SphereCollider::WorldShape() const {
    const Transform& t = GetTransform();
    Vector3 p = t.Position();
    Quaternion q = t.Rotation();
    Vector3 s = t.LossyScale();
    // Bit for bit the same inputs give the same ball.
    auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (madeOnce_ && same(p, made_.position) && same(q, made_.rotation) && same(s, made_.scale) &&
        same(center, made_.center) && same(radius, made_.radius))
        return made_.ball;
    float k = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    Sphere ball{t.TransformPoint(center), std::abs(radius) * k};
    made_ = {p, s, center, q, radius, ball};
    madeOnce_ = true;
    return ball;
}

}  // namespace pelorin
