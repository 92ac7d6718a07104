#pragma once
// A shape in world space that follows its object's transform. When two colliders start to
// overlap and at least one of them is a trigger, every enabled component on each object gets
// OnTriggerEnter with the other collider, in the fixed step. Contacts are only reported, never
// resolved: nothing pushes objects apart.
#include <variant>

#include "platform/component.h"
#include "platform/physics/overlap.h"

namespace pelorin {

class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center;  // local offset of the shape from the object's origin

    using Shape = std::variant<Sphere, OrientedBox>;
    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const;
    bool Overlaps(const Collider& other) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pelorin
