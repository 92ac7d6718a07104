#pragma once
// The frame loop and the owner of every scene object. One engine is current per process (tests
// make a fresh one each); game code reaches it through Engine::Current() or the static facades
// (Time, Input, Log, ...).
//
// A frame, Tick(dt): time -> input -> starts -> fixed steps -> updates -> scheduler -> tweens ->
// late updates -> destroy sweep -> pending scene changes -> render.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine_system.h"
#include "platform/input.h"
#include "platform/scene_manager.h"
#include "platform/scene_object.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/template.h"

namespace pelorin {

class Engine {
public:
    static constexpr double kFixedStep = 0.02;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    void Tick(double dt);
    // Called by whoever draws, before drawing a frame: components' OnWillRender.
    void PrepareToDraw();

    // Objects.
    SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
    SceneObject* Instantiate(const Template& tmpl, SceneObject* parent = nullptr);
    SceneObject* Instantiate(const Template& tmpl, Vector3 position, SceneObject* parent = nullptr);
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(SceneObject* object);
    // Runs `build` with lifecycle calls held back until it returns, as when a scene or a
    // template is built: fields set after AddComponent are in place before Awake runs.
    void Build(const std::function<void()>& build);

    template <class T>
    T* FindObjectOfType() const {
        if constexpr (HasKind<T>) {
            for (auto& o : objects_) {
                if (!(o->ComponentKinds() & T::kKind) || !Findable(*o)) continue;
                if (auto* t = o->GetComponent<T>()) return t;
            }
        } else {
            for (const auto& e : IndexOf<T>().entries)
                if (Findable(e)) return static_cast<T*>(e.typed);
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        FindObjectsOfType(out);
        return out;
    }
    // The same into `out` (emptied first), for a search made every frame.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out) const {
        out.clear();
        if constexpr (HasKind<T>) {
            for (auto& o : objects_) {
                if (!(o->ComponentKinds() & T::kKind) || !Findable(*o)) continue;
                o->AppendComponents<T>(out);
            }
        } else {
            for (const auto& e : IndexOf<T>().entries)
                if (Findable(e)) out.push_back(static_cast<T*>(e.typed));
        }
    }
    SceneObject* FindWithTag(const std::string& tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(const std::string& tag) const;
    SceneObject* FindByName(const std::string& name) const;
    const std::vector<std::shared_ptr<SceneObject>>& Objects() const { return objects_; }

    // Time.
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    // Inside FixedUpdate the delta is the fixed step, as physics code expects.
    double DeltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double SmoothDeltaTime() const { return smoothDeltaTime_; }
    double FixedTime() const { return fixedTime_; }
    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    std::int64_t FrameCount() const { return frameCount_; }
    // How many components each phase walks: the started, enabled ones on active objects.
    struct PhaseSizes {
        std::size_t update = 0, lateUpdate = 0, fixedUpdate = 0;
        bool operator==(const PhaseSizes&) const = default;
    };
    PhaseSizes PhaseListSizes() const { return {updates_.size(), lateUpdates_.size(), fixedUpdates_.size()}; }
    bool InFixedStep() const { return inFixedStep_; }
    bool InFrame() const { return inFrame_; }

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    bool IsPaused() const { return paused_; }

    Input& GetInput() { return input_; }
    Scheduler& GetScheduler() { return scheduler_; }
    SceneManager& Scenes() { return scenes_; }
    Services& GetServices() { return services_; }

    // Engine systems (tweens, UI events, physics, renderer) are made on first use.
    // Looked up by a slot number per type, not by comparing type names.
    template <class S>
    S& System() {
        if (S* s = FindSystem<S>()) return *s;
        auto s = std::make_unique<S>(*this);
        S& ref = *s;
        AddSystem(TypeSlot<S>(), std::move(s));
        return ref;
    }
    template <class S>
    S* FindSystem() const {
        const std::size_t slot = TypeSlot<S>();
        return slot < systemsBySlot_.size() ? static_cast<S*>(systemsBySlot_[slot]) : nullptr;
    }

    // Internal: used by SceneObject, Component and SceneManager.
    void OnComponentAdded(Component& c);
    void OnActivated(SceneObject& o);
    void OnDeactivated(SceneObject& o);
    void OnComponentEnabledChanged(Component& c);
    void DestroyNow(SceneObject* object);
    SceneHandle CreationScene() const;
    void SetBuildScene(SceneHandle scene) { buildScene_ = scene; }

private:
    void AddSystem(std::size_t slot, std::unique_ptr<EngineSystem> system);
    void Wake(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RunStarts();
    void RunFixedSteps();
    void Sweep();
    void DestroyTree(SceneObject* o, std::vector<SceneObject*>& doomed);
    void RunSystems(EnginePhase phase);
    template <class Step>
    void RunPhase(std::vector<Component*>& list, std::uint8_t phase, Step step);
    // A component takes part in a phase while it is started and enabled on an active object
    // (and its type has that step); these keep the lists to that as it changes.
    void List(Component& c);
    void Unlist(Component& c);
    // Each phase's list beside the bit that names the phase.
    std::array<std::pair<std::vector<Component*>*, std::uint8_t>, 4> PhaseLists() {
        return {{{&updates_, Component::kPhaseUpdate},
                 {&lateUpdates_, Component::kPhaseLateUpdate},
                 {&fixedUpdates_, Component::kPhaseFixedUpdate},
                 {&willRenders_, Component::kPhaseWillRender}}};
    }
    void CollectGarbage();

    // Per type searched for, the live components of that type in the order a walk over the
    // objects meets them, so a search by type casts only when a component is added.
    struct TypeIndex {
        struct Entry {
            SceneObject* object;
            Component* component;
            void* typed;  // the component as the indexed type
        };
        void* (*cast)(Component*) = nullptr;
        std::vector<Entry> entries;
        // Per concrete type met, where the indexed type sits in it (or kNotOne): a component of a
        // type seen before is placed without a cast. Keyed by the type's own record, so two
        // records of one type only mean two entries.
        static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
        std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        void* Cast(Component* c);
    };
    static std::size_t NextTypeSlot();
    template <class T>
    static std::size_t TypeSlot() {
        static const std::size_t slot = NextTypeSlot();
        return slot;
    }
    template <class T>
    TypeIndex& IndexOf() const {
        const std::size_t slot = TypeSlot<T>();
        if (slot >= typeIndexes_.size()) typeIndexes_.resize(slot + 1);
        auto& index = typeIndexes_[slot];
        if (!index) {
            index = std::make_unique<TypeIndex>();
            index->cast = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
            FillIndex(*index);
        }
        return *index;
    }
    void FillIndex(TypeIndex& index) const;
    void AddToIndexes(Component& c);
    // What every search asks of an object, the walk up for a dying parent last.
    static bool Findable(const SceneObject& o) {
        return !o.IsDestroyed() && o.ActiveInHierarchy() && !o.IsBeingDestroyed();
    }
    static bool Findable(const TypeIndex::Entry& e) { return !e.component->IsDestroyed() && Findable(*e.object); }

    std::vector<std::shared_ptr<SceneObject>> objects_;
    std::vector<Component*> behaviours_;
    // Per phase, the started, enabled components on active objects, in order of creation, less
    // those whose type turned out to have no such step.
    std::vector<Component*> updates_, lateUpdates_, fixedUpdates_, willRenders_;
    // The list a phase is walking and where it is, so changes made by a step keep the walk's
    // place (signed: a step may remove the first entry).
    std::vector<Component*>* walking_ = nullptr;
    std::ptrdiff_t cursor_ = 0;
    mutable std::vector<std::unique_ptr<TypeIndex>> typeIndexes_;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> buildQueue_;
    std::vector<SceneObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    bool garbage_ = false;
    std::vector<std::unique_ptr<EngineSystem>> systems_;  // in the order they were made
    std::vector<EngineSystem*> systemsBySlot_;
    int building_ = 0;
    std::uint64_t nextOrder_ = 0;
    SceneHandle buildScene_ = -1;

    double time_ = 0, unscaledTime_ = 0, deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double smoothDeltaTime_ = 1.0 / 60, fixedTime_ = 0, fixedAccumulator_ = 0, timeScale_ = 1;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false, inFrame_ = false, paused_ = false;

    Input input_;
    Scheduler scheduler_;
    SceneManager scenes_;
    Services services_;
    Engine* previous_ = nullptr;
};

// Static facades in the style game code expects.
namespace Time {
inline double time() { return Engine::Current().Time(); }
inline double unscaledTime() { return Engine::Current().UnscaledTime(); }
inline float deltaTime() { return static_cast<float>(Engine::Current().DeltaTime()); }
inline float unscaledDeltaTime() { return static_cast<float>(Engine::Current().UnscaledDeltaTime()); }
inline float smoothDeltaTime() { return static_cast<float>(Engine::Current().SmoothDeltaTime()); }
inline float timeScale() { return static_cast<float>(Engine::Current().TimeScale()); }
inline void setTimeScale(float s) { Engine::Current().SetTimeScale(s); }
inline std::int64_t frameCount() { return Engine::Current().FrameCount(); }
}  // namespace Time

inline void Destroy(SceneObject* o) { Engine::Current().Destroy(o); }
inline void Destroy(Component* c) { Engine::Current().Destroy(c); }
inline SceneObject* Instantiate(const Template& t, SceneObject* parent = nullptr) {
    return Engine::Current().Instantiate(t, parent);
}
template <class T>
T* FindObjectOfType() {
    return Engine::Current().FindObjectOfType<T>();
}

}  // namespace pelorin
