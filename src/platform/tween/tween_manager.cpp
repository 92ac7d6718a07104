/*
 * Owns the running tweens in reusable slots and advances them in the engine's Tweens phase. Add
 * fills a slot and lists it in order_; OnPhase walks that list, and Step spends the frame's time
 * on the delay and then on loops until Finish ends the tween. Finish only marks it dead: Compact,
 * run after the pass, frees it and raises the slot's generation so old handles stop matching.
 * Callbacks can therefore add or end tweens in mid-pass, because until Compact order_ only grows
 * and no slot is reused.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <atomic>
#include <exception>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"

namespace pelorin {

namespace {
// Starts at 1 because serial 0 marks an empty handle.
std::atomic<std::uint64_t> nextSerial{1};
// Loop ends and delays are reached within this, so frames of 1/60 s add up to 0.25 s exactly.
constexpr double kTimeEpsilon = 1e-7;
constexpr int kMostLoopsPerFrame = 64;
}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine), serial_(nextSerial++) {}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Get() { return Engine::Current().System<TweenManager>(); }

TweenManager* TweenManager::Find() {
    return Engine::HasCurrent() ? Engine::Current().FindSystem<TweenManager>() : nullptr;
}

TweenHandle TweenManager::Add(std::unique_ptr<TweenCore> tween) {
    // Outside a frame freshFrame stays -1, so the tween uses the full time of the next pass.
    if (engine_.InFrame()) tween->freshFrame = engine_.FrameCount();
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].tween = std::move(tween);
    order_.push_back(index);
    return TweenHandle(serial_, index, slots_[index].generation);
}

TweenCore* TweenManager::Resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    // The generation rejects a handle to an earlier tween in a reused slot; `alive` hides one that
    // has ended but still waits for Compact.
    if (s.generation != generation || !s.tween || !s.tween->alive) return nullptr;
    return s.tween.get();
}

TweenCore* TweenManager::Resolve(const TweenHandle& handle) const {
    // Index and generation repeat between managers, so the serial has to match first.
    if (handle.serial_ != serial_) return nullptr;
    return Resolve(handle.index_, handle.generation_);
}

// Exceptions are logged and stopped here, so one failing callback does not cut the pass short for
// the tweens after it.
void TweenManager::Call(std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("tween callback failed: ") + e.what());
    } catch (...) {
        Log::Error("tween callback failed with an unknown exception");
    }
}

void TweenManager::OnPhase(EnginePhase phase) {
    if (phase != EnginePhase::Tweens) return;
    double scaledDt = engine_.DeltaTime(), unscaledDt = engine_.UnscaledDeltaTime();
    std::int64_t frame = engine_.FrameCount();
    updating_ = true;
    // Tweens made by callbacks during this pass wait for the next frame.
    std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // This pointer stays valid even if a callback adds tweens and slots_ reallocates: the
        // tween itself is on the heap and is not freed before Compact.
        TweenCore* t = slots_[order_[i]].tween.get();
        if (t->alive) Step(*t, scaledDt, unscaledDt, frame);
    }
    updating_ = false;
    Compact();
}

void TweenManager::Step(TweenCore& t, double scaledDt, double unscaledDt, std::int64_t frame) {
    if (!t.TargetAlive() || !t.DependenciesAlive()) return Drop(t);
    if (!t.playing) return;
    double dt = t.freshFrame == frame ? 0.0 : (t.unscaled ? unscaledDt : scaledDt) * t.timeScale;
    if (t.delay > 0) {
        if (dt < t.delay - kTimeEpsilon) {
            t.delay -= dt;
            return;
        }
        // Time beyond the delay is played at once: 0.3 s left and a 0.5 s step leave 0.2 s for the
        // loop.
        dt = std::max(0.0, dt - t.delay);
        t.delay = 0;
    }
    if (!t.started) {
        t.started = true;
        t.Begin();
    }
    t.position += dt;
    // A loop shorter than the clock's resolution is an empty one. However short the loops, a
    // frame plays only so many of them and drops the rest of its time: the loop always ends.
    const bool empty = t.duration < kTimeEpsilon;
    // One long frame can end several loops. With endless 0.25 s loops and 0.6 s to play, position
    // goes 0.6, 0.35, 0.1, onLoop runs twice, and the Apply below uses 0.1 / 0.25 = 0.4 before
    // easing.
    for (int played = 0; t.position >= t.duration - kTimeEpsilon; ++played) {
        t.Apply(EaseValue(t.ease, 1));
        if (t.loops >= 0 && t.completedLoops + 1 >= t.loops) return Finish(t, true);
        if (t.completedLoops < std::numeric_limits<int>::max()) ++t.completedLoops;
        t.position = empty ? 0.0 : std::max(0.0, t.position - t.duration);
        Call(t.onLoop);
        // onLoop may have killed this tween, and its target must not be written after that.
        if (!t.alive) return;
        if (empty) break;  // an empty loop ends once a frame
        if (played + 1 >= kMostLoopsPerFrame) {
            t.position = std::fmod(t.position, t.duration);
            break;
        }
    }
    // An empty loop shows its end; dividing by its duration could divide by zero.
    t.Apply(EaseValue(t.ease, empty ? 1.0f : static_cast<float>(t.position / t.duration)));
    Call(t.onUpdate);
}

void TweenManager::Finish(TweenCore& t, bool withCallbacks) {
    // Keeps callbacks from re-entering: Complete, GoToWaypoint and ForEachMatch all pass over a
    // tween that is finishing.
    t.finishing = true;
    ++t.completedLoops;
    t.position = t.duration;
    if (withCallbacks) {
        Call(t.onUpdate);
        if (!t.alive) return;
        Call(t.onLoop);
        if (!t.alive) return;
    }
    // Marked dead before onComplete runs, so inside that callback the handle already reads as
    // inactive.
    t.alive = false;
    dirty_ = true;
    if (!withCallbacks) return;
    auto done = std::move(t.onComplete);
    Call(done);
}

void TweenManager::Complete(TweenCore& t, bool withCallbacks) {
    if (!t.alive || t.finishing) return;
    if (!t.TargetAlive() || !t.DependenciesAlive()) return Drop(t);
    // A jump during the delay still needs Begin first, since it reads the start values.
    if (!t.started) {
        t.started = true;
        t.Begin();
    }
    t.delay = 0;
    t.Apply(EaseValue(t.ease, 1));
    Finish(t, withCallbacks);
}

void TweenManager::Kill(TweenCore& t, bool complete) {
    if (complete) return Complete(t, true);
    Drop(t);
}

void TweenManager::GoToWaypoint(TweenCore& t, int index, bool andPlay) {
    float fraction = t.WaypointFraction(index);
    if (fraction < 0 || !t.alive || t.finishing) return;
    if (!t.TargetAlive() || !t.DependenciesAlive()) return Drop(t);
    if (!t.started) {
        t.started = true;
        t.Begin();
    }
    // A waypoint at fraction 0.25 of an 8 s loop sets the clock to 2 s. Apply follows here because
    // a paused tween would not be stepped, and completedLoops is left alone.
    t.position = fraction * t.duration;
    t.Apply(EaseValue(t.ease, fraction));
    if (andPlay) t.playing = true;
}

// Each tween is checked only when its turn comes, since a callback from an earlier one may have
// ended it. The result counts the tweens acted on here.
template <class Match>
int TweenManager::ForEachMatch(Match match, bool complete, bool withCallbacks) {
    // Tweens that callbacks start on the same target meanwhile are left running.
    int n = 0;
    std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* t = slots_[order_[i]].tween.get();
        if (!t->alive || t->finishing || !match(*t)) continue;
        ++n;
        if (complete)
            Complete(*t, withCallbacks);
        else
            Kill(*t, false);
    }
    return n;
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    return ForEachMatch([target](const TweenCore& t) { return t.target == target; }, complete, true);
}

int TweenManager::Complete(const Object* target, bool withCallbacks) {
    if (!target) return 0;
    return ForEachMatch([target](const TweenCore& t) { return t.target == target; }, true,
                        withCallbacks);
}

int TweenManager::KillById(int id, bool complete) {
    return ForEachMatch([id](const TweenCore& t) { return t.id == id; }, complete, true);
}

int TweenManager::KillAll(bool complete) {
    return ForEachMatch([](const TweenCore&) { return true; }, complete, true);
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    for (std::uint32_t index : order_) {
        const TweenCore& t = *slots_[index].tween;
        // Targets are compared by address, which a new object can take over from a destroyed one;
        // TargetAlive rules out the old tween.
        if (t.alive && t.target == target && t.TargetAlive()) return true;
    }
    return false;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (std::uint32_t index : order_)
        if (slots_[index].tween->alive) ++n;
    return n;
}

// Moves the living forward in their existing order: if slot 1 of {0, 1, 2} is dead, order_ becomes
// {0, 2} and slot 1 goes to free_ with a new generation for Add to reuse. It must not run while
// order_ is being walked.
void TweenManager::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::size_t kept = 0;
    for (std::uint32_t index : order_) {
        Slot& s = slots_[index];
        if (s.tween->alive) {
            order_[kept++] = index;
            continue;
        }
        s.tween.reset();
        ++s.generation;
        free_.push_back(index);
    }
    order_.resize(kept);
}

}  // namespace pelorin
