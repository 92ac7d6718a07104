#pragma once
// A named object in a scene: a transform, an active flag, a tag and the components it owns.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/transform.h"

namespace pelorin {

class Engine;

using SceneHandle = int;

// Engine types that declare their own kind bit are looked up by mask (see PELORIN_COMPONENT_KIND).
template <class T>
concept HasKind = requires { T::kKind; typename T::KindOwner; } && std::is_same_v<typename T::KindOwner, T>;

class SceneObject : public Object, public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject(Engine& engine, std::string name, SceneHandle scene);
    ~SceneObject() override;

    // Creates an object in the active scene (or the scene being built), under `parent` if given.
    static SceneObject* Create(const std::string& name, SceneObject* parent = nullptr);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    // Destruction of this object or of one of its parents was asked for this frame.
    bool IsBeingDestroyed() const {
        for (const SceneObject* o = this; o; o = o->Parent())
            if (o->destroyRequested_) return true;
        return false;
    }
    // Kept up to date on every activation and re-parenting: the frame loop asks it of every
    // component several times a frame.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    SceneObject* Parent() const { return transform_.parent_; }
    SceneHandle Scene() const { return scene_; }
    Engine& GetEngine() const { return engine_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        if constexpr (HasKind<T>) {
            if (!(kinds_ & T::kKind)) return nullptr;
            for (auto& c : components_)
                if ((c->Kinds() & T::kKind) && !c->IsDestroyed()) return static_cast<T*>(c.get());
        } else {
            for (auto& c : components_)
                if (!c->IsDestroyed())
                    if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents<T>(out);
        return out;
    }
    // Adds this object's live components of type T to `out`, in order.
    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        if constexpr (HasKind<T>) {
            if (!(kinds_ & T::kKind)) return;
            for (auto& c : components_)
                if ((c->Kinds() & T::kKind) && !c->IsDestroyed()) out.push_back(static_cast<T*>(c.get()));
        } else {
            for (auto& c : components_)
                if (!c->IsDestroyed())
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    // Every kind bit of the components held (a superset until destroyed ones are swept).
    std::uint32_t ComponentKinds() const { return kinds_; }
    // Depth first, this object first; inactive objects only when asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (SceneObject* child : transform_.children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->Parent())
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    // Finds a descendant by a path of names such as "Panel/Title".
    SceneObject* Find(const std::string& path) const;

private:
    friend class Engine;
    friend class Transform;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        AppendComponents<T>(out);
        for (SceneObject* child : transform_.children_)
            child->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::shared_ptr<Component> component);
    void OnParentChanged(bool wasActiveInHierarchy);
    void RefreshActiveInHierarchy();

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    SceneHandle scene_;
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
    std::uint32_t kinds_ = 0;
};

}  // namespace pelorin
