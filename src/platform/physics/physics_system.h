#pragma once
// Finds trigger contacts once per fixed step and reports each one when it starts. A contact
// ends when the shapes part or either collider is switched off; meeting again reports again.
// Made by the first collider.
#include <set>
#include <utility>
#include <vector>

#include "platform/engine_system.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace pelorin {

class Collider;
class Engine;

class PhysicsSystem : public EngineSystem {
public:
    explicit PhysicsSystem(Engine&) {}
    void OnPhase(EnginePhase phase) override;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    // One contact pass; the engine runs it in every fixed step.
    void Step();
    int ContactCount() const { return static_cast<int>(contacts_.size()); }

private:
    std::vector<Ref<Collider>> colliders_;
    std::set<std::pair<InstanceId, InstanceId>> contacts_;
};

}  // namespace pelorin
