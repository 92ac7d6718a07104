/*
 * Keeps an object's active state, scene and components in step with its place in the transform
 * tree. SetActive and OnParentChanged both recompute the cached hierarchy flag for the whole
 * subtree first, then call the engine only if this object's effective state flipped. Attach also
 * gathers the kind bits that the typed lookups test before they scan the components.
 */
#include "platform/scene_object.h"

#include <sstream>

#include "platform/engine.h"

namespace pelorin {

SceneObject::SceneObject(Engine& engine, std::string name, SceneHandle scene)
    : engine_(engine), name_(std::move(name)), scene_(scene), transform_(*this) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(const std::string& name, SceneObject* parent) {
    return Engine::Current().CreateObject(name, parent);
}

void SceneObject::RefreshActiveInHierarchy() {
    // The whole subtree is brought up to date before any OnEnable or OnDisable runs.
    activeInHierarchy_ = activeSelf_ && (!Parent() || Parent()->activeInHierarchy_);
    for (SceneObject* child : transform_.children_) child->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) return;
    bool parentActive = !Parent() || Parent()->ActiveInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    // Under an inactive parent the effective state is false before and after, so only the object's
    // own flag changes.
    if (!parentActive) return;
    if (active)
        engine_.OnActivated(*this);
    else
        engine_.OnDeactivated(*this);
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(component);
    kinds_ |= component->Kinds();
    engine_.OnComponentAdded(*component);
}

void SceneObject::OnParentChanged(bool wasActiveInHierarchy) {
    // A moved subtree belongs to its new parent's scene (say, one kept across loads).
    if (Parent()) {
        std::vector<SceneObject*> stack{this};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            o->scene_ = Parent()->scene_;
            for (SceneObject* c : o->transform_.children_) stack.push_back(c);
        }
    }
    RefreshActiveInHierarchy();
    bool now = ActiveInHierarchy();
    if (now && !wasActiveInHierarchy) engine_.OnActivated(*this);
    if (!now && wasActiveInHierarchy) engine_.OnDeactivated(*this);
}

// Takes the first live child with a matching name at each level and never backtracks:
// "Panel/Title" gives null if the first Panel has no Title, even when a second Panel has one.
// Inactive children match too, and an empty path gives this object.
SceneObject* SceneObject::Find(const std::string& path) const {
    const SceneObject* current = this;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        const SceneObject* next = nullptr;
        for (SceneObject* child : current->transform_.children_)
            if (!child->IsDestroyed() && child->Name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

}  // namespace pelorin
