#pragma once
// Scalar helpers the game code expects from its engine: critically damped easing (smooth-damp)
// and angle arithmetic in degrees.
#include <limits>

namespace pelorin {

struct Mathf {
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Eases `current` towards `target` like a critically damped spring that takes about
    // `smoothTime` seconds, keeping its state in `velocity`; the speed is capped at `maxSpeed`.
    // A time step of zero or less changes nothing. Never overshoots the target.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
        return SmoothDamp(current, target, velocity, smoothTime, Infinity, deltaTime);
    }
    // The same for angles in degrees: turns the short way round (350 to 10 goes through 0).
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
        return SmoothDampAngle(current, target, velocity, smoothTime, Infinity, deltaTime);
    }

    // `value` wrapped into [0, length).
    static float Repeat(float value, float length);
    // The shortest signed turn from `current` to `target`, in (-180, 180].
    static float DeltaAngle(float current, float target);
};

}  // namespace pelorin
