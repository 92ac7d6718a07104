/*
 * Compile-time float constants grouped in a class that holds no state, so callers read them
 * through the class name and need no instance.
 */
#pragma once
// Named animation lengths, in seconds.
namespace pelorin {

class Durations {
public:
    static constexpr float DurationMovingMerge = 0.2f;
    static constexpr float DurationMoving = 0.1f;
    static constexpr float DurationMovingLine = 0.5f;
    // Kept apart from the other 0.2 lengths, so changing one leaves the rest alone.
    static constexpr float DurationShakeScale = 0.2f;
    static constexpr float DurationFillAmount = 0.2f;
    static constexpr float DurationTimeScale = 0.25f;
    static constexpr float DurationScale = 0.2f;
    static constexpr float DurationDrop = 0.2f;
    static constexpr float DurationMovingUpFx = 0.5f;
    static constexpr float DurationMovingBack = 1.0f;
    static constexpr float DurationFade = 0.35f;
    static constexpr float DurationMovingHand = 1.0f;
};

}  // namespace pelorin
