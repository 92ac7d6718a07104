/*
 * Eases the time scale of another tween, looked up afresh by slot index and generation at each
 * use, so one that has ended is found missing instead of being followed through a stale pointer.
 */
#include "platform/tween/time_scale_tween.h"

#include <utility>

#include "platform/tween/tween_manager.h"

namespace pelorin {

TimeScaleTween::TimeScaleTween(const TweenManager& manager, std::uint32_t index,
                               std::uint32_t generation, float to, double duration)
    : TweenCore(duration), manager_(manager), index_(index), generation_(generation), to_(to) {}

TimeScaleTween::TimeScaleTween(const TweenManager& manager, std::uint32_t index, std::uint32_t generation,
                               std::function<float()> to, double duration)
    : TweenCore(duration), manager_(manager), index_(index), generation_(generation), readTo_(std::move(to)) {}

TweenCore* TimeScaleTween::Driven() const { return manager_.Resolve(index_, generation_); }

bool TimeScaleTween::DependenciesAlive() const { return Driven() != nullptr; }

void TimeScaleTween::Begin() {
    if (TweenCore* t = Driven()) from_ = t->timeScale;
    if (readTo_) to_ = readTo_();
}

void TimeScaleTween::Apply(float t) {
    if (TweenCore* d = Driven()) {
        // Eases may overshoot: from 1 to 0 at t = 1.1 gives -0.1, which is held at 0 so the driven
        // clock does not run backwards.
        float s = from_ + (to_ - from_) * t;
        d->timeScale = s > 0 ? s : 0;
    }
}

}  // namespace pelorin
