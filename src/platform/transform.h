#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/math.h"

namespace pelorin {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& GetObject() const { return owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        if (known_ && !SameBits(p, localPosition_)) Invalidate();
        localPosition_ = p;
    }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        if (known_ && !SameBits(q, localRotation_)) Invalidate();
        localRotation_ = q;
    }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (known_ && !SameBits(s, localScale_)) Invalidate();
        localScale_ = s;
    }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    void Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }

    Transform* Parent() const;
    // Re-parents; keeps the world position when asked to, as the editor does.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<SceneObject*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int SiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform& other) const;

private:
    friend class SceneObject;
    friend class Engine;
    // The world values are kept once worked out, until this transform or one above it changes.
    // A stale transform's whole subtree is stale too (a child's values are worked out from its
    // parent's), so marking stops at the first one already stale.
    static constexpr std::uint8_t kPositionKnown = 1, kRotationKnown = 2, kScaleKnown = 4;
    void Invalidate();
    // The same value written again changes nothing worked out from it (bit for bit, so a -0
    // replacing a 0 still counts as a change).
    template <class T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    void SetParentObject(SceneObject* parent);

    SceneObject& owner_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    mutable Vector3 position_;
    mutable Quaternion rotation_;
    mutable Vector3 scale_;
    mutable std::uint8_t known_ = 0;
};

}  // namespace pelorin
