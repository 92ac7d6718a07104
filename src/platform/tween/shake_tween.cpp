/*
 * Rattles a transform's local position or scale around the value found in Begin. The constructor
 * draws all the random offsets up front and Apply only interpolates between neighbours, so after
 * one Begin the same t gives the same result.
 */
#include "platform/tween/shake_tween.h"

#include <algorithm>
#include <cmath>

#include "platform/random.h"
#include "platform/scene_object.h"

namespace pelorin {

ShakeTween::ShakeTween(Transform& transform, ShakeProperty property, double duration,
                       Vector3 strength, int vibrato, float randomness, bool fadeOut,
                       Random& random)
    : TweenCore(duration), transform_(transform), property_(property) {
    Drive(transform.GetObject());
    ease = Ease::Linear;  // the offsets carry the shake's rhythm and fade
    vibrato = std::max(1, vibrato);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    offsets_.reserve(static_cast<std::size_t>(vibrato) + 2);
    offsets_.push_back({});
    float a = random.Range(0.0f, 360.0f), b = random.Range(0.0f, 360.0f);
    for (int i = 0; i < vibrato; ++i) {
        if (i > 0) {
            // Half a turn throws each swing to the far side of the last; randomness bends it, and
            // 0 keeps the swings on one line.
            a += 180 + random.Range(-randomness, randomness);
            b += 180 + random.Range(-randomness, randomness);
        }
        // With vibrato 4 and a fade, the swings shrink as 1, 0.75, 0.5, 0.25.
        float fade = fadeOut ? static_cast<float>(vibrato - i) / static_cast<float>(vibrato) : 1.0f;
        offsets_.push_back(Vector3{std::cos(a * kDeg2Rad) * strength.x, std::sin(a * kDeg2Rad) * strength.y,
                                   std::sin(b * kDeg2Rad) * strength.z} *
                           fade);
    }
    // Zero offsets at both ends start and finish the shake at base_.
    offsets_.push_back({});
}

void ShakeTween::Begin() {
    base_ = property_ == ShakeProperty::Position ? transform_.LocalPosition() : transform_.LocalScale();
}

void ShakeTween::Apply(float t) {
    int segments = static_cast<int>(offsets_.size()) - 1;
    float p = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    // At t = 1, p equals segments; the cap keeps k + 1 within offsets_.
    int k = std::min(static_cast<int>(p), segments - 1);
    Vector3 v = base_ + Vector3::Lerp(offsets_[k], offsets_[k + 1], p - static_cast<float>(k));
    if (property_ == ShakeProperty::Position)
        transform_.SetLocalPosition(v);
    else
        transform_.SetLocalScale(v);
}

}  // namespace pelorin
