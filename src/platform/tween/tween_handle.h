#pragma once
// A weak handle to a tween: every call is safe after the tween has ended (it does nothing and
// reads as inactive). Settings return the handle, so they chain:
//
//   Tween::Scale(node, 1.0f, 0.25f).SetEase(Ease::OutBack).OnComplete(this, [](Box& b) { b.ready_ = true; });
//
// A callback given an owner holds it by a weak handle and does nothing once the owner is gone,
// whatever the tween itself drives: callbacks reach their component through the argument, never
// through a captured `this`.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/ref.h"
#include "platform/tween/ease.h"

namespace pelorin {

class Object;
class TweenCore;
class TweenManager;

class TweenHandle {
public:
    TweenHandle() = default;

    // Alive: neither killed nor completed (a paused or delayed tween is active).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Active and still waiting out its delay.
    bool IsDelayed() const;
    // Stops it; with `complete` it first jumps to the end and runs its callbacks.
    void Kill(bool complete = false) const;
    // Jumps to the end of the last loop (of the current one when it loops for ever) and ends;
    // runs the per-loop and completion callbacks unless told not to.
    void Complete(bool withCallbacks = true) const;

    TweenHandle Pause() const;
    TweenHandle Play() const;
    TweenHandle SetTimeScale(float scale) const;
    float TimeScale() const;
    // Seconds played, loops included, delay excluded.
    double Elapsed() const;
    int CompletedLoops() const;

    TweenHandle SetEase(Ease ease) const;
    // Seconds to wait before playing (or before playing on, when it already started), counted
    // on the tween's own clock: its time scale applies.
    TweenHandle SetDelay(double seconds) const;
    // Plays in all; -1 loops for ever. Each loop restarts from the start.
    TweenHandle SetLoops(int loops) const;
    // Runs on real time, not slowed or stopped by the engine's time scale.
    TweenHandle SetUnscaled(bool unscaled = true) const;
    TweenHandle SetId(int id) const;
    // The identity that Tween::Kill(target) and Tween::Complete(target) find it by.
    TweenHandle SetTarget(const Object* target) const;
    TweenHandle OnComplete(std::function<void()> callback) const;
    // Runs at the end of every loop, before the next one starts (and before OnComplete).
    TweenHandle OnLoop(std::function<void()> callback) const;
    TweenHandle OnUpdate(std::function<void()> callback) const;
    // The same, run only while `owner` lives; `callback` takes the owner (as T&) or nothing.
    template <class T, class F>
    TweenHandle OnComplete(T* owner, F callback) const {
        return OnComplete(WhileAlive(owner, std::move(callback)));
    }
    template <class T, class F>
    TweenHandle OnLoop(T* owner, F callback) const {
        return OnLoop(WhileAlive(owner, std::move(callback)));
    }

    // Path tweens: puts the target on waypoint `index` and, with `andPlay`, plays on from there.
    TweenHandle GoToWaypoint(int index, bool andPlay = true) const;

    bool operator==(const TweenHandle&) const = default;

    template <class T, class F>
    static std::function<void()> WhileAlive(T* owner, F callback) {
        return [owner = Ref<T>(owner), callback = std::move(callback)]() mutable {
            T* alive = owner.Get();
            if (!alive) return;
            if constexpr (std::is_invocable_v<F&, T&>)
                callback(*alive);
            else
                callback();
        };
    }

private:
    friend class TweenManager;
    TweenHandle(std::uint64_t serial, std::uint32_t index, std::uint32_t generation)
        : serial_(serial), index_(index), generation_(generation) {}
    TweenCore* Resolve() const;

    std::uint64_t serial_ = 0;  // the manager that made it; 0 for an empty handle
    std::uint32_t index_ = 0, generation_ = 0;
};

}  // namespace pelorin
