/*
 * Each fixed step takes a snapshot of the active colliders, sorts it along one axis, tests the
 * pairs that come close and compares the touching ones with the previous step's contacts_. Only
 * new pairs are reported. Handlers run last, when the snapshot and contact set are finished with,
 * so they may enable, disable or destroy colliders.
 */
#include "platform/physics/physics_system.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/physics/collider.h"

namespace pelorin {

void PhysicsSystem::OnPhase(EnginePhase phase) {
    if (phase == EnginePhase::FixedStep) Step();
}

void PhysicsSystem::Register(Collider& collider) {
    for (auto& c : colliders_)
        if (c.Get() == &collider) return;
    colliders_.emplace_back(&collider);
}

void PhysicsSystem::Unregister(Collider& collider) {
    // Clears out dead handles along with the one asked for.
    std::erase_if(colliders_, [&](const Ref<Collider>& c) { return !c || c.Get() == &collider; });
}

namespace {

struct Entry {
    Collider* collider;
    Collider::Shape shape;
    Bounds bounds;
};

float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

void Deliver(Collider& self, Collider& other) {
    // The other collider is still reported if an earlier handler switched it off; only its
    // destruction prevents that.
    if (!self.IsActiveAndEnabled() || other.IsDestroyed()) return;
    auto components = self.GetObject().Components();  // a handler may add components
    for (auto& c : components)
        if (c->IsActiveAndEnabled()) c->OnTriggerEnter(other);
}

}  // namespace

void PhysicsSystem::Step() {
    // Dropping dead handles first is what lets the loop below use Get() without a null check.
    std::erase_if(colliders_, [](const Ref<Collider>& c) { return !c; });
    std::vector<Entry> live;
    live.reserve(colliders_.size());
    for (auto& ref : colliders_) {
        Collider* c = ref.Get();
        if (!c->IsActiveAndEnabled()) continue;
        Collider::Shape shape = c->WorldShape();
        Bounds b = std::visit([](const auto& s) { return s.WorldBounds(); }, shape);
        live.push_back({c, shape, b});
    }

    // Sweep along the axis the colliders spread furthest on (z in the tunnel).
    int axis = 2;
    if (!live.empty()) {
        Bounds all = live.front().bounds;
        for (auto& e : live) {
            all.Encapsulate(e.bounds.min);
            all.Encapsulate(e.bounds.max);
        }
        Vector3 size = all.Size();
        // Sizes of 4, 2 and 100 pick axis 2; z also wins when it ties for the largest.
        axis = size.x > size.y ? (size.x > size.z ? 0 : 2) : (size.y > size.z ? 1 : 2);
    }
    std::sort(live.begin(), live.end(), [axis](const Entry& a, const Entry& b) {
        return Axis(a.bounds.min, axis) < Axis(b.bounds.min, axis);
    });

    std::set<std::pair<InstanceId, InstanceId>> now;
    std::vector<std::pair<Collider*, Collider*>> started;
    for (std::size_t i = 0; i < live.size(); ++i) {
        const Entry& a = live[i];
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            const Entry& b = live[j];
            // Sorted by lower edge, so if a ends at 2 and b starts at 3, everything after b starts
            // at 3 or later. Equal edges go on, since touching counts.
            if (Axis(b.bounds.min, axis) > Axis(a.bounds.max, axis)) break;
            if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
            if (&a.collider->GetObject() == &b.collider->GetObject()) continue;
            if (!a.bounds.Intersects(b.bounds)) continue;
            bool touching = std::visit([](const auto& x, const auto& y) { return Overlap::Test(x, y); },
                                       a.shape, b.shape);
            if (!touching) continue;
            Collider* first = a.collider;
            Collider* second = b.collider;
            // The sweep can meet a pair in either order; putting the smaller id first gives 3 and
            // 7 the same key each time.
            if (first->GetInstanceId() > second->GetInstanceId()) std::swap(first, second);
            auto key = std::make_pair(first->GetInstanceId(), second->GetInstanceId());
            now.insert(key);
            if (!contacts_.count(key)) started.emplace_back(first, second);
        }
    }
    // Pairs not seen in this step drop out here, which is what makes a later meeting count as new.
    contacts_ = std::move(now);

    // In creation order, so a step's reports do not depend on where things stand.
    std::sort(started.begin(), started.end(), [](const auto& x, const auto& y) {
        return std::make_pair(x.first->GetInstanceId(), x.second->GetInstanceId()) <
               std::make_pair(y.first->GetInstanceId(), y.second->GetInstanceId());
    });
    // Weak handles, checked again before each delivery, because a handler may destroy either
    // collider.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> reports;
    for (auto& [a, b] : started) reports.emplace_back(a, b);
    for (auto& [a, b] : reports) {
        if (a && b) Deliver(*a, *b);
        if (a && b) Deliver(*b, *a);
    }
}

}  // namespace pelorin
