/*
 * Drives components through their lifecycle and keeps the lists that each frame walks. A new
 * component is indexed for searches, woken and enabled, then queued for its Start; only after that
 * does it enter the phase lists, which stay sorted by creation order. Destruction has two stages:
 * objects are first marked destroyed, with their memory kept, and CollectGarbage later removes
 * every raw pointer to them before freeing them. Lifecycle calls may add, disable or destroy
 * components at any point, so loops work on copies, by index or through a shared cursor.
 */
#include "platform/engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "platform/log.h"

namespace pelorin {

namespace {
Engine* current = nullptr;
constexpr double kMaximumDeltaTime = 1.0 / 3.0;
}  // namespace

// Engines nest: the newest becomes current and remembers the one before, which the destructor can
// bring back.
Engine::Engine() : scenes_(*this) {
    previous_ = current;
    current = this;
}

Engine::~Engine() {
    Engine* saved = current;
    // OnDestroy code may call Engine::Current(), so the dying engine is made current while it
    // tears down.
    current = this;
    // OnDestroy may make new objects; a few rounds take those too.
    for (int round = 0; round < 4; ++round) {
        std::vector<SceneObject*> roots;
        for (auto& o : objects_)
            if (!o->IsDestroyed() && !o->Parent()) roots.push_back(o.get());
        if (roots.empty()) break;
        for (SceneObject* r : roots) DestroyNow(r);
    }
    // Systems go before the objects' memory: a system may still hold pointers it was given.
    systemsBySlot_.clear();
    systems_.clear();
    CollectGarbage();
    // If this engine was the current one, its predecessor takes over; otherwise the engine that
    // was current stays so.
    current = saved == this ? previous_ : saved;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

// Slot numbers are shared by the whole process, and search types draw from the same counter, so
// the table can have gaps. They stay null, which FindSystem reads as "not made yet".
void Engine::AddSystem(std::size_t slot, std::unique_ptr<EngineSystem> system) {
    if (slot >= systemsBySlot_.size()) systemsBySlot_.resize(slot + 1, nullptr);
    systemsBySlot_[slot] = system.get();
    systems_.push_back(std::move(system));
}

void Engine::RunSystems(EnginePhase phase) {
    // Walked by index because a system may make another on first use, growing the vector. The new
    // one then still gets this phase.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPhase(phase);
}

SceneHandle Engine::CreationScene() const {
    return buildScene_ >= 0 ? buildScene_ : scenes_.ActiveScene();
}

SceneObject* Engine::CreateObject(const std::string& name, SceneObject* parent) {
    auto o = std::make_shared<SceneObject>(*this, name, parent ? parent->Scene() : CreationScene());
    SceneObject* raw = o.get();
    objects_.push_back(std::move(o));
    if (parent) raw->GetTransform().SetParent(&parent->GetTransform(), false);
    return raw;
}

// Builds nest, and only the outermost one drains the queue. Components wake in the order they were
// added, once the whole structure stands.
void Engine::Build(const std::function<void()>& build) {
    ++building_;
    build();
    if (--building_ > 0) return;
    // The queue is moved out first: an Awake below may run a Build of its own, which needs an
    // empty queue.
    auto queue = std::move(buildQueue_);
    buildQueue_.clear();
    for (Component* c : queue) {
        if (c->IsDestroyed() || c->destroyRequested_ || c->object_->IsDestroyed()) continue;
        // A component on an inactive object is dropped from the queue here; OnActivated wakes it
        // later.
        if (!c->object_->ActiveInHierarchy()) continue;
        Wake(*c);
        // Both conditions are read after Awake, which may have disabled the component or
        // deactivated its object.
        if (c->enabled_ && c->object_->ActiveInHierarchy()) EnableComponent(*c);
    }
}

SceneObject* Engine::Instantiate(const Template& tmpl, SceneObject* parent) {
    SceneObject* root = nullptr;
    Build([&] {
        root = CreateObject(tmpl.name, parent);
        if (tmpl.build) tmpl.build(*root);
    });
    return root;
}

SceneObject* Engine::Instantiate(const Template& tmpl, Vector3 position, SceneObject* parent) {
    SceneObject* root = nullptr;
    Build([&] {
        root = CreateObject(tmpl.name, parent);
        // The position is set before the template's build function runs, so that function can
        // already read it.
        root->GetTransform().SetPosition(position);
        if (tmpl.build) tmpl.build(*root);
    });
    return root;
}

void Engine::OnComponentAdded(Component& c) {
    // The order number must be set before indexing, which sorts by it. Indexing happens even
    // during a build, so searches can find components that have not woken yet.
    c.order_ = nextOrder_++;
    behaviours_.push_back(&c);
    AddToIndexes(c);
    if (building_ > 0) {
        buildQueue_.push_back(&c);
        return;
    }
    if (!c.object_->ActiveInHierarchy()) return;  // wakes when the object is activated
    Wake(c);
    if (c.enabled_ && c.object_->ActiveInHierarchy()) EnableComponent(c);
}

void Engine::Wake(Component& c) {
    if (c.awakened_) return;
    // Set before the call, so an Awake that leads back here does not run twice.
    c.awakened_ = true;
    c.Awake();
}

// Pairs each OnEnable with one OnDisable through enableCalled_. A component that has started
// rejoins its phase lists at once; a new one waits in pendingStarts_ and joins them in RunStarts.
void Engine::EnableComponent(Component& c) {
    if (c.enableCalled_ || c.IsDestroyed()) return;
    c.enableCalled_ = true;
    if (c.started_) List(c);
    c.OnEnable();
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.push_back(&c);
    }
}

void Engine::DisableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    Unlist(c);
    c.OnDisable();
}

// Inserts by creation order into each phase list, except where it is already listed or its type
// has no such step. The cursor moves along when the insertion is at or before it. With orders 2,
// 5, 9 and the cursor on 5 (index 1), inserting 3 moves the cursor to 2, still on 5; inserting 7
// leaves it, and 7 runs later in this walk.
void Engine::List(Component& c) {
    for (auto [list, phase] : PhaseLists()) {
        if ((c.listedPhases_ | c.unusedPhases_) & phase) continue;
        auto at = std::lower_bound(list->begin(), list->end(), c.order_,
                                   [](const Component* a, std::uint64_t order) { return a->order_ < order; });
        const std::ptrdiff_t i = at - list->begin();
        list->insert(at, &c);
        c.listedPhases_ |= phase;
        if (list == walking_ && i <= cursor_) ++cursor_;
    }
}

void Engine::Unlist(Component& c) {
    for (auto [list, phase] : PhaseLists()) {
        if (!(c.listedPhases_ & phase)) continue;
        auto at = std::lower_bound(list->begin(), list->end(), c.order_,
                                   [](const Component* a, std::uint64_t order) { return a->order_ < order; });
        assert(at != list->end() && *at == &c);
        const std::ptrdiff_t i = at - list->begin();
        list->erase(at);
        c.listedPhases_ &= static_cast<std::uint8_t>(~phase);
        // Stepping back makes the walk's next increment land on the entry that followed. Removing
        // the running first entry gives -1, then 0.
        if (list == walking_ && i <= cursor_) --cursor_;
    }
}

void Engine::OnActivated(SceneObject& o) {
    if (o.IsDestroyed()) return;
    auto components = o.components_;  // a step may add components
    for (auto& c : components) {
        if (c->IsDestroyed() || !o.ActiveInHierarchy()) continue;
        // A component may be queued twice this way, once when added and once here; the guards in
        // Wake and EnableComponent make the second pass do nothing.
        if (building_ > 0 && !c->awakened_) {
            buildQueue_.push_back(c.get());
            continue;
        }
        Wake(*c);
        if (c->enabled_ && o.ActiveInHierarchy()) EnableComponent(*c);
    }
    auto children = o.transform_.children_;
    // The parent is tested again for each child, since a step in an earlier child may have
    // switched it off.
    for (SceneObject* child : children)
        if (child->activeSelf_ && o.ActiveInHierarchy()) OnActivated(*child);
}

void Engine::OnDeactivated(SceneObject& o) {
    if (o.IsDestroyed()) return;
    auto components = o.components_;
    for (auto& c : components) {
        if (c->IsDestroyed()) continue;
        DisableComponent(*c);
        // Routines end with deactivation, even those of a disabled component. Disabling a
        // component alone leaves its routines running.
        scheduler_.CancelOwnedBy(c.get());
    }
    auto children = o.transform_.children_;
    for (SceneObject* child : children)
        if (child->activeSelf_) OnDeactivated(*child);
}

void Engine::OnComponentEnabledChanged(Component& c) {
    if (!c.object_->ActiveInHierarchy() || c.IsDestroyed()) return;
    if (c.enabled_) {
        // Nothing to do yet: the component is still in the build queue, and the drain reads its
        // enabled flag then.
        if (building_ > 0 && !c.awakened_) return;
        Wake(c);
        EnableComponent(c);
    } else {
        DisableComponent(c);
    }
}

// Only queues the object; Sweep destroys it later in the frame. The request flag makes repeated
// calls harmless.
void Engine::Destroy(SceneObject* object) {
    if (!object || object->IsDestroyed() || object->destroyRequested_) return;
    object->destroyRequested_ = true;
    pendingDestroy_.push_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->IsDestroyed() || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    pendingComponentDestroy_.push_back(component);
}

// Moves the whole tree, from its topmost ancestor down, to the persistent scene, whichever object
// in it was given.
void Engine::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    SceneObject* root = object;
    while (root->Parent()) root = root->Parent();
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = SceneManager::kPersistentScene;
        for (SceneObject* c : o->transform_.children_) stack.push_back(c);
    }
}

void Engine::DestroyTree(SceneObject* o, std::vector<SceneObject*>& doomed) {
    doomed.push_back(o);
    for (SceneObject* c : o->transform_.children_) DestroyTree(c, doomed);
}

// Works in passes over the whole tree, parents before children: flag, disable, OnDestroy, detach,
// mark. Every OnDisable therefore runs before the first OnDestroy, and the hierarchy is still
// linked during both. Components that never woke get no OnDestroy.
void Engine::DestroyNow(SceneObject* object) {
    if (!object || object->IsDestroyed()) return;
    std::vector<SceneObject*> doomed;
    DestroyTree(object, doomed);
    // From here on the dying objects are no longer found by type, even from their own OnDestroy.
    for (SceneObject* o : doomed) o->destroyRequested_ = true;
    bool active = object->ActiveInHierarchy();
    if (active)
        for (SceneObject* o : doomed)
            for (auto& c : std::vector<std::shared_ptr<Component>>(o->components_))
                if (!c->IsDestroyed()) DisableComponent(*c);
    for (SceneObject* o : doomed)
        for (auto& c : std::vector<std::shared_ptr<Component>>(o->components_)) {
            if (c->IsDestroyed()) continue;
            scheduler_.CancelOwnedBy(c.get());
            if (c->awakened_) c->OnDestroy();
        }
    if (SceneObject* parent = object->Parent()) {
        auto& sib = parent->transform_.children_;
        sib.erase(std::remove(sib.begin(), sib.end(), object), sib.end());
        object->transform_.SetParentObject(nullptr);
    }
    for (SceneObject* o : doomed) {
        for (auto& c : o->components_) {
            // Cancelled a second time because an OnDestroy above may have started new routines.
            scheduler_.CancelOwnedBy(c.get());
            c->MarkDestroyed();
        }
        o->MarkDestroyed();
    }
    garbage_ = true;
}

// Repeats until both queues are empty, as an OnDestroy may ask for more destruction. Objects go
// first, so a component queued along with its object is already destroyed when its turn comes and
// is skipped.
void Engine::Sweep() {
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (SceneObject* o : objects) DestroyNow(o);
        auto components = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (Component* c : components) {
            if (c->IsDestroyed()) continue;
            if (c->object_->ActiveInHierarchy()) DisableComponent(*c);
            scheduler_.CancelOwnedBy(c);
            if (c->awakened_) c->OnDestroy();
            c->MarkDestroyed();
            garbage_ = true;
        }
    }
}

// Clears raw pointers from the lists and indexes before releasing the objects they point to; the
// tests read the components, so the order matters. The pending destroy queues are not cleaned
// here, which is why Tick sweeps just before.
void Engine::CollectGarbage() {
    if (!garbage_) return;
    garbage_ = false;
    auto dead = [](Component* c) { return c->IsDestroyed(); };
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), dead), behaviours_.end());
    for (auto [list, phase] : PhaseLists()) std::erase_if(*list, dead);
    for (auto& index : typeIndexes_)
        if (index) std::erase_if(index->entries, [](const TypeIndex::Entry& e) { return e.component->IsDestroyed(); });
    pendingStarts_.erase(std::remove_if(pendingStarts_.begin(), pendingStarts_.end(), dead),
                         pendingStarts_.end());
    buildQueue_.erase(std::remove_if(buildQueue_.begin(), buildQueue_.end(), dead), buildQueue_.end());
    for (auto& o : objects_) {
        auto& cs = o->components_;
        if (std::erase_if(cs, [](auto& c) { return c->IsDestroyed(); }) == 0) continue;
        // Kind bits are rebuilt from the remaining components, since another one may share a bit
        // with the one removed.
        o->kinds_ = 0;
        for (auto& c : cs) o->kinds_ |= c->kinds_;
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->IsDestroyed(); }),
                   objects_.end());
}

std::size_t Engine::NextTypeSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

// Casts once per concrete type and remembers the distance in bytes to the indexed type, so later
// components of that type need only an addition. A distance of 0 is valid, hence the separate
// kNotOne mark.
void* Engine::TypeIndex::Cast(Component* c) {
    auto [at, isNew] = offsets.try_emplace(&typeid(*c), kNotOne);
    if (isNew)
        if (void* typed = cast(c)) at->second = static_cast<char*>(typed) - reinterpret_cast<char*>(c);
    return at->second == kNotOne ? nullptr : reinterpret_cast<char*>(c) + at->second;
}

void Engine::FillIndex(TypeIndex& index) const {
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (!c->IsDestroyed())
                if (void* typed = index.Cast(c.get())) index.entries.push_back({o.get(), c.get(), typed});
}

void Engine::AddToIndexes(Component& c) {
    // Entries follow the objects' order (of creation, as their ids), then each object's own.
    auto before = [](const TypeIndex::Entry& e, const Component* c) {
        const InstanceId a = e.object->GetInstanceId(), b = c->object_->GetInstanceId();
        return a < b || (a == b && e.component->order_ < c->order_);
    };
    for (auto& index : typeIndexes_) {
        if (!index) continue;
        void* typed = index->Cast(&c);
        if (!typed) continue;
        // With entries for object 4, order 10 and object 7, order 12, a component of order 20 on
        // object 4 goes between them.
        auto at = std::lower_bound(index->entries.begin(), index->entries.end(), &c, before);
        index->entries.insert(at, {c.object_, &c, typed});
    }
}

void Engine::RunStarts() {
    // The size is read each round, so components enabled by a Start are started in this same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        // Cleared even when the component is skipped below, so that enabling it later queues it
        // again.
        c->startQueued_ = false;
        if (c->started_ || !c->IsActiveAndEnabled() || c->destroyRequested_) continue;
        c->started_ = true;
        // Only started components take part in the phases; a Start that turns itself or another
        // off takes it out again.
        if (c->enableCalled_) List(*c);
        c->Start();
    }
    pendingStarts_.clear();
}

template <class Step>
void Engine::RunPhase(std::vector<Component*>& list, std::uint8_t phase, Step step) {
    // Components made during the phase wait for the next frame (they have not started). One
    // turned on during the phase runs in it if it comes after the one running now.
    walking_ = &list;
    for (cursor_ = 0; cursor_ < static_cast<std::ptrdiff_t>(list.size()); ++cursor_) {
        Component* c = list[static_cast<std::size_t>(cursor_)];
        step(*c);
        // A type without the step is dropped after its first call; if the step took c out of
        // the list already, the cursor points before it and there is nothing to drop.
        if ((c->unusedPhases_ & phase) && (c->listedPhases_ & phase)) {
            list.erase(list.begin() + cursor_);
            c->listedPhases_ &= static_cast<std::uint8_t>(~phase);
            --cursor_;
        }
    }
    walking_ = nullptr;
}

void Engine::RunFixedSteps() {
    // The frame's delta is already capped, so every step it holds runs: fixed time keeps pace
    // with game time even after a stall.
    fixedAccumulator_ += deltaTime_;
    // A delta of 0.05 runs two steps and carries 0.01 over; another 0.05 makes 0.06 and runs
    // three. The small tolerance keeps rounding error from delaying a step that is due.
    while (fixedAccumulator_ >= kFixedStep - 1e-9) {
        fixedAccumulator_ -= kFixedStep;
        fixedTime_ += kFixedStep;
        inFixedStep_ = true;
        RunPhase(fixedUpdates_, Component::kPhaseFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        RunSystems(EnginePhase::FixedStep);
        inFixedStep_ = false;
    }
}

void Engine::Tick(double dt) {
    if (dt < 0) dt = 0;
    inFrame_ = true;
    unscaledDeltaTime_ = dt;
    // Only game time is capped and scaled. At scale 0.5, a 2 second stall adds about 0.167 to
    // time_ but the full 2 to unscaledTime_.
    deltaTime_ = std::min(dt, kMaximumDeltaTime) * timeScale_;
    unscaledTime_ += dt;
    time_ += deltaTime_;
    ++frameCount_;
    smoothDeltaTime_ = smoothDeltaTime_ * 0.8 + deltaTime_ * 0.2;
    // The scheduler gets the new times before starts and updates, which may start routines.
    scheduler_.SetClock(time_, unscaledTime_, frameCount_);
    scenes_.AdvanceLoads(dt);

    input_.BeginFrame();
    RunSystems(EnginePhase::AfterInput);
    RunStarts();
    RunFixedSteps();

    RunPhase(updates_, Component::kPhaseUpdate, [](Component& c) { c.Update(); });
    scheduler_.Step(time_, unscaledTime_, frameCount_);
    RunSystems(EnginePhase::Tweens);
    RunPhase(lateUpdates_, Component::kPhaseLateUpdate, [](Component& c) { c.LateUpdate(); });
    // Destruction asked for during the frame is finished before any scene change is applied.
    Sweep();
    inFrame_ = false;  // scene changes below build at once
    if (scenes_.ApplyPending()) {
        Sweep();
        // A scene loaded at the end of the frame starts before the frame is drawn, so its first
        // picture shows it laid out (cells built, counters filled). Loads asked for here wait
        // for the end of the next frame.
        inFrame_ = true;
        RunStarts();
        inFrame_ = false;
    }
    Sweep();
    CollectGarbage();
    RunSystems(EnginePhase::Render);
}

void Engine::PrepareToDraw() {
    // A picture may be taken from inside another phase: that phase's walk carries on after.
    std::vector<Component*>* walking = walking_;
    const std::ptrdiff_t cursor = cursor_;
    RunPhase(willRenders_, Component::kPhaseWillRender, [](Component& c) { c.OnWillRender(); });
    walking_ = walking;
    cursor_ = cursor;
}

void Engine::SendApplicationPause(bool paused) {
    paused_ = paused;
    // A copy, since a handler may add components. Those destroyed by an earlier handler fail the
    // active test, and their memory is still held.
    auto list = behaviours_;
    for (Component* c : list)
        if (c->awakened_ && c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
    if (paused) services_.preferences->SaveSoon();
}

void Engine::SendApplicationQuit() {
    auto list = behaviours_;
    for (Component* c : list)
        if (c->awakened_ && c->IsActiveAndEnabled()) c->OnApplicationQuit();
    // Saved after the handlers, so preferences they change are included.
    services_.preferences->Save();
}

// Walks the objects in creation order and returns the first match; inactive and dying objects are
// passed over.
SceneObject* Engine::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (o->Tag() == tag && Findable(*o)) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Engine::FindObjectsWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    for (auto& o : objects_)
        if (o->Tag() == tag && Findable(*o)) out.push_back(o.get());
    return out;
}

SceneObject* Engine::FindByName(const std::string& name) const {
    for (auto& o : objects_)
        if (o->Name() == name && Findable(*o)) return o.get();
    return nullptr;
}

}  // namespace pelorin
