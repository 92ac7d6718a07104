#pragma once
// Base of every behaviour attached to a scene object. The engine calls the lifecycle steps in the
// usual order: Awake, OnEnable, Start (once, before the first Update), Update, LateUpdate,
// FixedUpdate, OnDisable, OnDestroy.
#include <cstdint>
#include <memory>

#include "platform/object.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace pelorin {

class SceneObject;
class Transform;
class Collider;

// Bits naming the engine's own component types, so lookups in hot paths test a mask instead of
// casting through the type hierarchy. A derived type carries its bases' bits too.
namespace ComponentKind {
inline constexpr std::uint32_t Graphic = 1u << 0, Image = 1u << 1, Text = 1u << 2, NumberField = 1u << 3,
                               RectTransform = 1u << 4, Canvas = 1u << 5, GroupOpacity = 1u << 6,
                               Button = 1u << 7, Slider = 1u << 8, SpriteRenderer = 1u << 9,
                               WorldText = 1u << 10, ParticleEffect = 1u << 11, LineRenderer = 1u << 12;
}

// Declares a type's kind bit; put it first in the class body.
#define PELORIN_COMPONENT_KIND(Type)                                 \
public:                                                              \
    static constexpr std::uint32_t kKind = ::pelorin::ComponentKind::Type; \
    using KindOwner = Type;                                          \
    Type() { AddKind(kKind); }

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
    // The base versions note that the type has no such step, so the frame loop drops it from
    // that phase's list.
    virtual void Update() { unusedPhases_ |= kPhaseUpdate; }
    virtual void LateUpdate() { unusedPhases_ |= kPhaseLateUpdate; }
    virtual void FixedUpdate() { unusedPhases_ |= kPhaseFixedUpdate; }
    // Just before a frame is drawn, and only then: for work that matters to the picture alone,
    // which a run that draws nothing (headless) never does.
    virtual void OnWillRender() { unusedPhases_ |= kPhaseWillRender; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& other) {}

    std::uint32_t Kinds() const { return kinds_; }

protected:
    void AddKind(std::uint32_t kind) { kinds_ |= kind; }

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
    static constexpr std::uint8_t kPhaseUpdate = 1, kPhaseLateUpdate = 2, kPhaseFixedUpdate = 4,
                                  kPhaseWillRender = 8;
    std::uint8_t unusedPhases_ = 0;
    std::uint8_t listedPhases_ = 0;  // the phase lists this component is in
    std::uint64_t order_ = 0;  // of creation, which the frame's phases follow
    std::uint32_t kinds_ = 0;
};

// Creates a weak handle to a component or object.
template <class T>
Ref<T> MakeRef(T* object) {
    return Ref<T>(object);
}

}  // namespace pelorin
