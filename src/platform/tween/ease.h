#pragma once
// Easing curves: Linear and the in / out / in-out families of Penner's functions. Every curve maps
// 0 to 0 and 1 to 1; Back and Elastic leave 0..1 on the way (out-back overshoots, in-back dips).
namespace pelorin {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// What a tween eases with unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;
// The Back family's overshoot.
constexpr float kBackOvershoot = 1.70158f;

// The eased value of `t` (clamped to 0..1).
float EaseValue(Ease ease, float t);

}  // namespace pelorin
