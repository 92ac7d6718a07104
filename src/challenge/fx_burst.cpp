/*
 * Start records a direction and scale for each child; Update moves them outward and scales them by
 * the share of lifetime left.
 */
#include "challenge/fx_burst.h"

#include <algorithm>

#include "platform/engine.h"

namespace pelorin {

void fxBurst::Start() {
    for (SceneObject* child : GetTransform().Children()) {
        Vector3 p = child->GetTransform().LocalPosition();
        // A child at the centre has no direction to normalise, so it goes straight up.
        directions_.push_back(p.Length() > 1e-4f ? p.Normalized() : Vector3{0, 1, 0});
        scales_.push_back(child->GetTransform().LocalScale());
    }
}

void fxBurst::Update() {
    float dt = Time::deltaTime();
    age_ += dt;
    float left = lifetime > 0 ? std::clamp(1 - age_ / lifetime, 0.0f, 1.0f) : 0.0f;
    const auto& children = GetTransform().Children();
    // Children match the recorded values by index, so their order must not change after Start.
    for (std::size_t i = 0; i < children.size() && i < directions_.size(); ++i) {
        Transform& t = children[i]->GetTransform();
        t.SetLocalPosition(t.LocalPosition() + directions_[i] * (speed * dt));
        t.SetLocalScale(scales_[i] * left);
    }
}

}  // namespace pelorin
