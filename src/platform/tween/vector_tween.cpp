/*
 * Moves one vector property of a transform from the value it has at Begin to a fixed target. Begin
 * has to run before Apply, which blends from the start value stored there. Both reach the
 * transform through Read and Write, the two places that choose the property.
 */
#include "platform/tween/vector_tween.h"

#include "platform/scene_object.h"

namespace pelorin {

VectorTween::VectorTween(Transform& transform, TransformProperty property, Vector3 to, unsigned axes,
                         double duration)
    : TweenCore(duration), transform_(transform), property_(property), to_(to), axes_(axes) {
    Drive(transform.GetObject());
}

Vector3 VectorTween::Read() const {
    switch (property_) {
        case TransformProperty::Position: return transform_.Position();
        case TransformProperty::LocalPosition: return transform_.LocalPosition();
        case TransformProperty::Scale: return transform_.LocalScale();
    }
    return {};
}

void VectorTween::Write(Vector3 v) {
    switch (property_) {
        case TransformProperty::Position: transform_.SetPosition(v); break;
        case TransformProperty::LocalPosition: transform_.SetLocalPosition(v); break;
        case TransformProperty::Scale: transform_.SetLocalScale(v); break;
    }
}

void VectorTween::Begin() { from_ = Read(); }

void VectorTween::Apply(float t) {
    Vector3 v = Vector3::Lerp(from_, to_, t);
    // Axes left out are read back at each step and written unchanged, so a tween on another axis
    // is not undone. With axes_ = kX | kZ (5), only y comes from the transform.
    if (axes_ != kAll) {
        Vector3 now = Read();
        if (!(axes_ & kX)) v.x = now.x;
        if (!(axes_ & kY)) v.y = now.y;
        if (!(axes_ & kZ)) v.z = now.z;
    }
    Write(v);
}

}  // namespace pelorin
