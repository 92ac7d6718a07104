#pragma once
// Drives a colour through a getter and a setter (sprite, image, text). A fade changes the alpha
// only and leaves the colour as it is at each step, so a tint set meanwhile survives.
#include <functional>

#include "platform/math.h"
#include "platform/tween/tween_core.h"

namespace pelorin {

class ColorTween : public TweenCore {
public:
    ColorTween(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
               bool alphaOnly, double duration);
    void Begin() override;
    void Apply(float t) override;

private:
    std::function<Color()> getter_;
    std::function<void(Color)> setter_;
    Color from_, to_;
    bool alphaOnly_;
};

}  // namespace pelorin
