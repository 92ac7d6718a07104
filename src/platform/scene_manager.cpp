/*
 * Loads scenes by running their registered builders, and unloads them by destroying the root
 * objects that carry their handle. Requests made inside a frame wait in a queue until
 * ApplyPending, while those made outside one are carried out at once. Background loads only count
 * simulated time in AdvanceLoads; the building itself happens in ApplyPending, ahead of the queued
 * requests. Both routes end in LoadNow and UnloadNow, which keep the loaded list and the active
 * scene in step.
 */
#include "platform/scene_manager.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"

namespace pelorin {

void SceneManager::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no scene of that name is registered");
        return;
    }
    // The name was checked above because LoadNow looks the builder up without checking.
    if (engine_.InFrame())
        pending_.push_back({Pending::Kind::Load, name, mode});
    else
        LoadNow(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no scene of that name is registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    op->mode_ = mode;
    auto d = durations_.find(name);
    // A scene with no set duration counts as loaded at the first AdvanceLoads, though it is still
    // built only in ApplyPending.
    op->duration_ = d != durations_.end() ? d->second : 0.0;
    async_.push_back(op);
    return op;
}

void SceneManager::UnloadScene(const std::string& name) {
    if (!IsLoaded(name)) {
        Log::Error("Scene '" + name + "' couldn't be unloaded: it is not loaded");
        return;
    }
    if (engine_.InFrame())
        pending_.push_back({Pending::Kind::Unload, name, LoadSceneMode::Additive});
    else
        for (auto& l : std::vector<Loaded>(loaded_))
            if (l.name == name) UnloadNow(l.handle);
}

void SceneManager::AdvanceLoads(double unscaledDt) {
    for (auto& op : async_) {
        if (op->done_ || op->activationQueued_) continue;
        op->elapsed_ += unscaledDt;
        // Loaded once the simulated time has passed (frame times add up with rounding errors).
        bool loaded = op->elapsed_ + 1e-6 >= op->duration_;
        // Progress stops at 0.9 until the scene is built: with a duration of 2, one second gives
        // 0.45. A load whose activation is held back stays at 0.9 and is looked at again on each
        // call.
        op->progress_ = loaded ? 0.9f : static_cast<float>(0.9 * op->elapsed_ / op->duration_);
        if (loaded && op->allowActivation_) op->activationQueued_ = true;
    }
}

bool SceneManager::ApplyPending() {
    bool loaded = false;
    // Background loads whose activation is due go in the order they were started.
    for (auto& op : async_)
        if (op->activationQueued_ && !op->done_) {
            LoadNow(op->scene_, op->mode_);
            op->progress_ = 1.0f;
            op->done_ = true;
            loaded = true;
        }
    async_.erase(std::remove_if(async_.begin(), async_.end(), [](auto& op) { return op->done_; }),
                 async_.end());
    // The queue is moved out first, so a request queued by a builder running below waits for the
    // next call instead of changing the list being walked.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        if (p.kind == Pending::Kind::Load) {
            LoadNow(p.name, p.mode);
            loaded = true;
        } else {
            // Walks a copy, since UnloadNow erases from loaded_. Every loaded scene of that name
            // goes, as one name can be loaded additively more than once.
            for (auto& l : std::vector<Loaded>(loaded_))
                if (l.name == p.name) UnloadNow(l.handle);
        }
    }
    return loaded;
}

void SceneManager::LoadNow(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        for (auto& l : std::vector<Loaded>(loaded_)) UnloadNow(l.handle);
        // Objects made before any scene was loaded belong to no loaded scene; a load as the only
        // scene ends them too. Only persistent objects stay.
        std::vector<SceneObject*> roots;
        // Roots are gathered before the first is destroyed, so the engine's object list isn't
        // walked while it changes.
        for (auto& o : engine_.Objects())
            if (!o->IsDestroyed() && !o->Parent() && o->Scene() != kPersistentScene) roots.push_back(o.get());
        for (SceneObject* r : roots) engine_.DestroyNow(r);
    }
    SceneHandle h = next_++;
    // Listed and, where due, made active before the builder runs, so code called from the builder
    // already finds this scene loaded. An additive load becomes active only when no other scene is
    // loaded.
    loaded_.push_back({h, name});
    if (mode == LoadSceneMode::Single || loaded_.size() == 1) active_ = h;
    engine_.SetBuildScene(h);
    engine_.Build(builders_[name]);
    engine_.SetBuildScene(-1);
}

void SceneManager::UnloadNow(SceneHandle handle) {
    std::vector<SceneObject*> roots;
    for (auto& o : engine_.Objects())
        if (o->Scene() == handle && !o->Parent() && !o->IsDestroyed()) roots.push_back(o.get());
    for (SceneObject* r : roots) engine_.DestroyNow(r);
    loaded_.erase(std::remove_if(loaded_.begin(), loaded_.end(),
                                 [&](const Loaded& l) { return l.handle == handle; }),
                  loaded_.end());
    // If the active scene goes, the most recently loaded of those left takes over.
    if (active_ == handle) active_ = loaded_.empty() ? 1 : loaded_.back().handle;
}

std::string SceneManager::ActiveSceneName() const { return NameOf(active_); }

std::string SceneManager::NameOf(SceneHandle handle) const {
    if (handle == kPersistentScene) return "DontDestroyOnLoad";
    for (auto& l : loaded_)
        if (l.handle == handle) return l.name;
    return "";
}

bool SceneManager::IsLoaded(const std::string& name) const {
    return std::any_of(loaded_.begin(), loaded_.end(), [&](const Loaded& l) { return l.name == name; });
}

std::vector<std::string> SceneManager::LoadedSceneNames() const {
    std::vector<std::string> out;
    for (auto& l : loaded_) out.push_back(l.name);
    return out;
}

}  // namespace pelorin
