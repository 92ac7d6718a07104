/*
 * Works out an object's world position, rotation and scale on demand from its local values and its
 * parent's world values. A world getter climbs through the parent's getter, stores the result and
 * sets its bit in known_; a world setter converts to local values and goes through the local
 * setter, which marks the subtree stale on a change. The hierarchy is held twice, as parent_ in
 * the child and as an entry in the parent's children_, so re-parenting has to change both.
 */
#include "platform/transform.h"

#include <algorithm>

#include "platform/scene_object.h"

namespace pelorin {

Transform* Transform::Parent() const { return parent_ ? &parent_->GetTransform() : nullptr; }

void Transform::Invalidate() {
    if (known_ == 0) return;
    known_ = 0;
    for (SceneObject* child : children_) child->GetTransform().Invalidate();
}

// Changes only the child's side of the link; SetParent edits the children_ lists around this call.
// World values worked out under the old parent are dropped.
void Transform::SetParentObject(SceneObject* parent) {
    parent_ = parent;
    Invalidate();
}

Vector3 Transform::Position() const {
    if (!(known_ & kPositionKnown)) {
        position_ = parent_ ? parent_->GetTransform().TransformPoint(localPosition_) : localPosition_;
        known_ |= kPositionKnown;
    }
    return position_;
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->GetTransform().InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
    if (!(known_ & kRotationKnown)) {
        rotation_ = parent_ ? parent_->GetTransform().Rotation() * localRotation_ : localRotation_;
        known_ |= kRotationKnown;
    }
    return rotation_;
}

void Transform::SetRotation(Quaternion world) {
    SetLocalRotation(parent_ ? parent_->GetTransform().Rotation().Inverse() * world : world);
}

Vector3 Transform::LossyScale() const {
    if (!(known_ & kScaleKnown)) {
        scale_ = parent_ ? Vector3::Scale(parent_->GetTransform().LossyScale(), localScale_) : localScale_;
        known_ |= kScaleKnown;
    }
    return scale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

// Undoes TransformPoint in reverse order: offset, rotation, then scale. With no rotation, scale 2
// and position 10, world 14 gives local 2. An axis scaled to zero gives 0, since the division has
// no answer.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 s = LossyScale();
    Vector3 v = Rotation().Inverse() * (world - Position());
    auto safe = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return &children_[index]->GetTransform();
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->GetTransform().children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), &owner_) - sib.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& sib = parent_->GetTransform().children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &owner_), sib.end());
    sib.push_back(&owner_);
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    auto& sib = parent_->GetTransform().children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &owner_), sib.end());
    sib.insert(sib.begin(), &owner_);
}

// A transform counts as a child of itself, so SetParent also refuses to hang one under itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject* newParent = parent ? &parent->GetObject() : nullptr;
    if (newParent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // Read before the link changes, while the old parent still determines these values and the
    // active state.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    bool wasActive = owner_.ActiveInHierarchy();
    if (parent_) {
        auto& sib = parent_->GetTransform().children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &owner_), sib.end());
    }
    SetParentObject(newParent);
    if (parent_) parent_->GetTransform().children_.push_back(&owner_);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        // World scale 6 under a parent scaled 3 becomes local 2; under a parent scaled 0 it stays
        // 6.
        auto safe = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)});
    }
    owner_.OnParentChanged(wasActive);
}

}  // namespace pelorin
