#pragma once
// Base of every behaviour attached to a scene object. The engine calls the lifecycle steps in the
// usual order: Awake, OnEnable, Start (once, before the first Update), Update, LateUpdate,
// FixedUpdate, OnDisable, OnDestroy.
#include <memory>

#include "platform/object.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace pelorin {

class SceneObject;
class Transform;
class Collider;

class Component : public Object, public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& GetObject() const { return *object_; }
    Transform& GetTransform() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component: it runs at once up to its first wait, and ends
    // when the component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& other) {}

private:
    friend class Engine;
    friend class SceneObject;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool startQueued_ = false;
    bool destroyRequested_ = false;
};

// Creates a weak handle to a component or object.
template <class T>
Ref<T> MakeRef(T* object) {
    return Ref<T>(object);
}

}  // namespace pelorin
