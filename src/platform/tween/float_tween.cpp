/*
 * Passes the setter a straight blend from from_ to to_; t is not clamped here, so a t above 1 goes
 * past to_.
 */
#include "platform/tween/float_tween.h"

#include <utility>

namespace pelorin {

FloatTween::FloatTween(std::function<float()> getter, std::function<void(float)> setter, float to,
                       double duration)
    : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {}

FloatTween::FloatTween(float from, float to, double duration, std::function<void(float)> setter)
    : TweenCore(duration), setter_(std::move(setter)), from_(from), to_(to) {}

void FloatTween::Begin() {
    // With no getter, the start given to the constructor stays.
    if (getter_) from_ = getter_();
}

void FloatTween::Apply(float t) {
    if (setter_) setter_(from_ + (to_ - from_) * t);
}

}  // namespace pelorin
