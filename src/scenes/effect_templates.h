#pragma once
// The templates of the short-lived effects: the rising coin amount of a lap, the firework, the
// sunshine behind a merge, the experience star and the flying coin and diamond icons.
#include "platform/engine.h"

namespace pelorin {

struct EffectTemplates {
    static Template RaiseGold();
    static Template Firework();
    static Template Sunshine();
    static Template StarExp();
    static Template FlyingDiamond();
    static Template FlyingCoin();
};

}  // namespace pelorin
