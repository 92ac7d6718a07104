#pragma once
// Runs every tween of an engine once a frame, after the scheduler (EnginePhase::Tweens), in the
// order the tweens were made. Reached through Engine::Current().System<TweenManager>() or the
// Tween helpers.
//
// Timing: a tween made during a frame does not advance in that frame (it starts there, at its
// first value), so a 0.2 s tween made now ends 0.2 s from now, as a 0.2 s routine wait does.
// Time left over at the end of a loop carries into the next loop. A tween whose target object is
// destroyed stops silently, without callbacks; a deactivated one keeps tweening. The update makes
// no heap allocations: tweens are allocated when made and freed after they end.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine_system.h"
#include "platform/tween/tween_core.h"
#include "platform/tween/tween_handle.h"

namespace pelorin {

class Engine;

class TweenManager : public EngineSystem {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    // The current engine's manager, made on first use; Find() does not make one.
    static TweenManager& Get();
    static TweenManager* Find();

    void OnPhase(EnginePhase phase) override;

    TweenHandle Add(std::unique_ptr<TweenCore> tween);
    TweenCore* Resolve(const TweenHandle& handle) const;
    TweenCore* Resolve(std::uint32_t index, std::uint32_t generation) const;
    // The slot of a handle, for tweens that drive another tween.
    static std::uint32_t IndexOf(const TweenHandle& h) { return h.index_; }
    static std::uint32_t GenerationOf(const TweenHandle& h) { return h.generation_; }

    void Kill(TweenCore& tween, bool complete);
    void Complete(TweenCore& tween, bool withCallbacks);
    void GoToWaypoint(TweenCore& tween, int index, bool andPlay);

    // Every active tween of a target (or id). Safe with a destroyed target: the pointer is only
    // compared, and tweens whose target has gone are dropped without callbacks. Returns how many.
    int Kill(const Object* target, bool complete = false);
    int Complete(const Object* target, bool withCallbacks = true);
    int KillById(int id, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object* target) const;
    int ActiveCount() const;

    Engine& GetEngine() const { return engine_; }
    std::uint64_t Serial() const { return serial_; }

private:
    struct Slot {
        std::unique_ptr<TweenCore> tween;
        std::uint32_t generation = 1;
    };
    void Step(TweenCore& tween, double scaledDt, double unscaledDt, std::int64_t frame);
    void Finish(TweenCore& tween, bool withCallbacks);
    void Drop(TweenCore& tween) {
        tween.alive = false;
        dirty_ = true;
    }
    void Call(std::function<void()>& callback);
    void Compact();
    template <class Match>
    int ForEachMatch(Match match, bool complete, bool withCallbacks);

    Engine& engine_;
    std::uint64_t serial_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> order_;  // slots of live tweens, in the order they were made
    std::vector<std::uint32_t> free_;
    bool updating_ = false;
    bool dirty_ = false;  // some tween ended since the last compaction
};

}  // namespace pelorin
