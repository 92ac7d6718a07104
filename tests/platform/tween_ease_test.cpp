/*
 * Checks the easing curves by calling EaseValue directly, with no engine or world running. One
 * test sweeps the whole enumeration for the shared end values, another compares chosen inputs with
 * values worked out by hand, and the last scans a curve for its highest point. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/ease.h"

namespace pelorin {
namespace {

TEST(TweenEase, EveryCurveRunsFromZeroToOne) {
    // The sweep walks the enum's integer values, so it relies on Linear and InOutBounce bounding a
    // range without gaps. A curve placed outside those two would not be tested here.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f);
        // Outside 0..1 the curve holds its ends.
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1.5f), 1.0f, 1e-5f);
    }
}

TEST(TweenEase, KnownPoints) {
    struct Case {
        Ease ease;
        float t, value;
    };
    // Many rows follow from one another. An in curve is the out curve turned round: InBounce at
    // 0.5 is 1 - 0.765625 = 0.234375. The first half of an in-out curve is usually the in curve at
    // half size: InOutBounce at 0.25 is 0.234375 / 2 = 0.1171875. InOutBack breaks that pattern,
    // as -0.0996818 is not half of -0.0876975.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75f)) / 2},
        {Ease::OutElastic, 0.5f, 1.015625f},   // past 1 on the way
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::OutBack, 0.5f, 1.0876975f},     // overshoots
        {Ease::InBack, 0.5f, -0.0876975f},     // dips below the start
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-5f);
    }
}

TEST(TweenEase, BackOvershootPeaksAtTheStandardAmount) {
    // With overshoot 1.70158 the out-back curve peaks 10 % past its end.
    float peak = 0;
    // Samples 0.001 apart may miss the exact top, but the curve is flat there, so the error stays
    // well inside the tolerance below.
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, EaseValue(Ease::OutBack, i / 1000.0f));
    EXPECT_NEAR(peak, 1.1f, 1e-3f);
}

}  // namespace
}  // namespace pelorin
