/*
 * Captures the start rotation in Begin and, in each Apply, writes a Slerp towards the target in
 * the same space, local or world, that the start was read in.
 */
#include "platform/tween/rotation_tween.h"

#include <cmath>

#include "platform/scene_object.h"

namespace pelorin {

RotationTween::RotationTween(Transform& transform, Vector3 eulerTo, bool local, double duration)
    : TweenCore(duration), transform_(transform), to_(Quaternion::Euler(eulerTo)), local_(local) {
    Drive(transform.GetObject());
}

void RotationTween::Begin() { from_ = local_ ? transform_.LocalRotation() : transform_.Rotation(); }

void RotationTween::Apply(float t) {
    Quaternion q = Slerp(from_, to_, t);
    if (local_)
        transform_.SetLocalRotation(q);
    else
        transform_.SetRotation(q);
}

Quaternion RotationTween::Slerp(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0) {  // the same rotation the short way round
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa, wb;
    // Nearly equal inputs make s almost 0, so linear weights replace the division; the normalising
    // below restores unit length.
    if (dot > 0.9995f) {
        wa = 1 - t;
        wb = t;
    } else {
        // A dot of at least 0 keeps the angle within 90 degrees; at 90 and t = 0.5 both weights
        // are about 0.707.
        float angle = std::acos(dot), s = std::sin(angle);
        wa = std::sin((1 - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return len > 0 ? Quaternion{q.x / len, q.y / len, q.z / len, q.w / len} : b;
}

}  // namespace pelorin
