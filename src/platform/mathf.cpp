/*
 * Implements critically damped easing and the wrap-around arithmetic behind it. SmoothDampAngle
 * uses DeltaAngle, itself built on Repeat, to restate the target as a nearby number and then
 * leaves the easing to SmoothDamp. The only state is the caller's velocity, which must be handed
 * back on the next step.
 */
#include "platform/mathf.h"

#include <algorithm>
#include <cmath>

namespace pelorin {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // e^-x to within a fraction of a percent for the steps a frame takes, and never negative.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float goal = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the distance eased over: from 0 to 10 at speed 10 and smoothTime 0.5, change becomes
    // -5 and the interim target 5.
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((goal - current > 0) == (output > goal)) {
        output = goal;
        velocity = (output - goal) / deltaTime;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    if (!(deltaTime > 0)) return current;
    // From 350 to 10 the target becomes 370, so the result can leave 0 to 360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Repeat(float value, float length) {
    if (!(length > 0)) return 0;
    float r = value - std::floor(value / length) * length;
    // A tiny negative value can round up to length itself.
    return r >= length ? 0 : r;
}

float Mathf::DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

}  // namespace pelorin
