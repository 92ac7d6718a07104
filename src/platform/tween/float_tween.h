#pragma once
// Drives any float through a setter: group opacity, an image's fill fraction, an audio volume.
// The start is read through the getter when the tween begins, or given up front.
#include <functional>

#include "platform/tween/tween_core.h"

namespace pelorin {

class FloatTween : public TweenCore {
public:
    FloatTween(std::function<float()> getter, std::function<void(float)> setter, float to, double duration);
    FloatTween(float from, float to, double duration, std::function<void(float)> setter);
    void Begin() override;
    void Apply(float t) override;

private:
    std::function<float()> getter_;
    std::function<void(float)> setter_;
    float from_ = 0, to_;
};

}  // namespace pelorin
