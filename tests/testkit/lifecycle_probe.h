#pragma once
// A component that writes every lifecycle call it gets into a shared journal as "<label>.<Step>",
// for tests of call order. A hook can act inside any step (add a component, deactivate, ...).
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace pelorin::testing {

class Journal {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return lines_; }
    // The lines whose step is one of `steps`, in order.
    std::vector<std::string> Only(std::initializer_list<const char*> steps) const {
        std::vector<std::string> out;
        for (const auto& l : lines_) {
            std::string step = l.substr(l.find('.') + 1);
            if (std::any_of(steps.begin(), steps.end(), [&](const char* s) { return step == s; })) out.push_back(l);
        }
        return out;
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines_.begin(), lines_.end(), line)); }
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

class LifecycleProbe : public Component {
public:
    std::string label = "probe";
    Journal* journal = nullptr;
    std::function<void(LifecycleProbe&, const std::string& step)> hook;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const std::string& step) {
        if (journal) journal->Add(label + "." + step);
        if (hook) hook(*this, step);
    }
};

// Adds a probe that writes to `journal`, built so that its Awake is already written down.
inline LifecycleProbe& AddProbe(SceneObject& o, Journal& journal, std::string label) {
    LifecycleProbe* p = nullptr;
    o.GetEngine().Build([&] {
        p = &o.AddComponent<LifecycleProbe>();
        p->journal = &journal;
        p->label = std::move(label);
    });
    return *p;
}

}  // namespace pelorin::testing
