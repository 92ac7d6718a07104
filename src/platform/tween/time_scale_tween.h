#pragma once
// Drives another tween's time scale (a plane easing into or out of a faster lap). Stops silently
// when that tween ends.
#include <cstdint>
#include <functional>

#include "platform/tween/tween_core.h"

namespace pelorin {

class TweenManager;

class TimeScaleTween : public TweenCore {
public:
    TimeScaleTween(const TweenManager& manager, std::uint32_t index, std::uint32_t generation,
                   float to, double duration);
    // The end is read when the tween begins, after its delay.
    TimeScaleTween(const TweenManager& manager, std::uint32_t index, std::uint32_t generation,
                   std::function<float()> to, double duration);
    void Begin() override;
    void Apply(float t) override;
    bool DependenciesAlive() const override;

private:
    TweenCore* Driven() const;

    const TweenManager& manager_;
    std::uint32_t index_, generation_;
    float from_ = 1, to_ = 1;
    std::function<float()> readTo_;
};

}  // namespace pelorin
