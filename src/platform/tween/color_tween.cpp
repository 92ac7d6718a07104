/*
 * Takes the start colour in Begin and hands the setter a blend towards to_ in each Apply.
 */
#include "platform/tween/color_tween.h"

#include <utility>

namespace pelorin {

ColorTween::ColorTween(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                       bool alphaOnly, double duration)
    : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), to_(to),
      alphaOnly_(alphaOnly) {}

void ColorTween::Begin() { from_ = getter_ ? getter_() : Color::White(); }

void ColorTween::Apply(float t) {
    if (!setter_) return;
    if (!alphaOnly_) return setter_(Color::Lerp(from_, to_, t));
    // Without a getter the fade writes white, since from_ then holds Begin's fallback.
    Color c = getter_ ? getter_() : from_;
    c.a = from_.a + (to_.a - from_.a) * t;
    setter_(c);
}

}  // namespace pelorin
