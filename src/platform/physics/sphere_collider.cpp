/*
 * Builds the world-space sphere; radius 0.5 under scale (1, -3, 2) gives 1.5, as signs are dropped
 * before comparing.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene_object.h"

namespace pelorin {

Collider::Shape SphereCollider::WorldShape() const {
    const Transform& t = GetTransform();
    Vector3 s = t.LossyScale();
    float k = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    return Sphere{t.TransformPoint(center), std::abs(radius) * k};
}

}  // namespace pelorin
