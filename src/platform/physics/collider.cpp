/*
 * Dispatches on the shape held in the variant to get bounds and overlaps, and ties a collider's
 * place in the physics system to being enabled.
 */
#include "platform/physics/collider.h"

#include "platform/engine.h"
#include "platform/physics/physics_system.h"

namespace pelorin {

Bounds Collider::WorldBounds() const {
    return std::visit([](const auto& s) { return s.WorldBounds(); }, WorldShape());
}

bool Collider::Overlaps(const Collider& other) const {
    Shape a = WorldShape(), b = other.WorldShape();
    return std::visit([](const auto& x, const auto& y) { return Overlap::Test(x, y); }, a, b);
}

void Collider::OnEnable() { GetObject().GetEngine().System<PhysicsSystem>().Register(*this); }

void Collider::OnDisable() {
    // Looks the system up without demanding one, so null simply means nothing to leave.
    if (auto* physics = GetObject().GetEngine().FindSystem<PhysicsSystem>()) physics->Unregister(*this);
}

}  // namespace pelorin
