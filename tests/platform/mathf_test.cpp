// Smooth-damp against the closed form of a critically damped spring, angles the short way round,
// templates by name and the keys the challenge's developer keys use.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine.h"
#include "platform/mathf.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

// x(t) = target + (c + (v0 + w c) t) e^(-w t), with w = 2 / smoothTime and c = x0 - target.
struct Exact {
    // Position and velocity of the spring at one moment.
    float x, v;
};
// k stands for v0 + w c, and the velocity is the derivative of the position. At t = 0 the factor e
// is 1, which gives back x = target + c = x0 and v = k - w c = v0.
Exact Spring(float x0, float v0, float target, float smoothTime, float t) {
    float w = 2 / smoothTime, c = x0 - target, k = v0 + w * c, e = std::exp(-w * t);
    return {target + (c + k * t) * e, (k - w * (c + k * t)) * e};
}

TEST(SmoothDamp, FollowsTheCriticallyDampedSpring) {
    struct Case {
        float from, to, velocity, smoothTime, dt;
    };
    // The cases mix slow and quick springs, a start with a velocity of its own, and a coarse step
    // of 0.1 s. After 40 frames of 1/60 s a smoothTime of 0.2 is nearly settled (w t = 6.7), while
    // 1.0 is still on its way (w t = 1.3).
    const Case cases[] = {
        {0, 100, 0, 0.2f, 1 / 60.0f}, {0, 100, 0, 1.0f, 1 / 60.0f}, {0, 360, 0, 3.0f, 1 / 30.0f},
        {50, -20, 10, 0.5f, 1 / 60.0f}, {0, 100, 0, 0.3f, 0.1f},
    };
    for (const Case& c : cases) {
        float x = c.from, v = c.velocity, t = 0;
        for (int frame = 0; frame < 40; ++frame) {
            // SmoothDamp updates v in place, so the same variable must be carried from frame to
            // frame.
            x = Mathf::SmoothDamp(x, c.to, v, c.smoothTime, c.dt);
            t += c.dt;
        }
        Exact e = Spring(c.from, c.velocity, c.to, c.smoothTime, t);
        // Scales the tolerance to the motion: from 50 to -20 with velocity 10 the span is 80,
        // which allows 0.8 in position.
        float span = std::fabs(c.to - c.from) + std::fabs(c.velocity);
        EXPECT_NEAR(x, e.x, 0.01f * span) << "smoothTime " << c.smoothTime << " dt " << c.dt;
        EXPECT_NEAR(v, e.v, 0.05f * span / c.smoothTime) << "smoothTime " << c.smoothTime;
    }
}

TEST(SmoothDamp, NeverOvershootsAndAZeroStepChangesNothing) {
    float v = 0, x = 0;
    for (int i = 0; i < 600; ++i) {
        x = Mathf::SmoothDamp(x, 10, v, 0.2f, 1 / 60.0f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10, 1e-3f);
    // NaN fails every comparison, so a guard written as dt <= 0 would let it through; it has to
    // count as no step too.
    for (float dt : {0.0f, -0.5f, NAN}) {
        float vel = 3;
        EXPECT_EQ(Mathf::SmoothDamp(4, 10, vel, 0.2f, dt), 4);
        EXPECT_EQ(vel, 3);
        EXPECT_EQ(Mathf::SmoothDampAngle(350, 10, vel, 0.2f, dt), 350);
        EXPECT_EQ(vel, 3);
    }
    // A speed limit caps the change per second.
    float lv = 0;
    // The last two arguments multiply to 10 * 0.1 = 1, the furthest the value may move of the 100
    // asked for.
    float capped = Mathf::SmoothDamp(0, 100, lv, 0.1f, 10, 0.1f);
    EXPECT_LE(capped, 1.0f + 1e-4f);
}

TEST(SmoothDamp, AnglesTurnTheShortWayRound) {
    // From 350 to 10 the plain difference is -340, and one full turn added makes 20. A half turn
    // comes out as +180 in either direction, and whole turns in the start angle drop out: 720 to
    // 45 is 45.
    const struct {
        float from, to, delta;
    } deltas[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {90, -90, 180}, {720, 45, 45}, {-30, 30, 60}};
    for (const auto& d : deltas) EXPECT_NEAR(Mathf::DeltaAngle(d.from, d.to), d.delta, 1e-4f) << d.from << " to " << d.to;
    float v = 0, a = 350;
    for (int i = 0; i < 120; ++i) {
        a = Mathf::SmoothDampAngle(a, 10, v, 0.3f, 1 / 60.0f);
        // What is left starts at 20 and shrinks towards 0. Past the target it would turn negative,
        // and a turn the other way would raise it above 20.
        float left = Mathf::DeltaAngle(a, 10);
        ASSERT_GE(left, -1e-3f) << "no overshoot past the target";
        ASSERT_LE(left, 20.0f) << "through 0, never the long way";
    }
    // Repeat folds an angle into one turn, so the check holds whether the damped angle ended near
    // 10 or near 370.
    EXPECT_NEAR(Mathf::Repeat(a, 360), 10, 0.05f);
    EXPECT_NEAR(Mathf::Repeat(-30, 360), 330, 1e-4f);
}

// Registering a name twice keeps only the later template, and an unknown name gives null.
TEST(Templates, AreFoundByNameAndReplacedWhenRegisteredAgain) {
    testing::TestWorld world;
    Resources& resources = world.GetEngine().GetServices().resources;
    EXPECT_EQ(resources.LoadTemplate("FX/plane_dead"), nullptr);
    int built = 0;
    // Both builders write to the same variable, so its value tells which of them ran.
    resources.AddTemplate({"FX/plane_dead", [&](SceneObject&) { built = 1; }});
    resources.AddTemplate({"FX/plane_dead", [&](SceneObject& root) {
                               built = 2;
                               root.SetTag("fx");
                           }});
    const Template* t = resources.LoadTemplate("FX/plane_dead");
    ASSERT_NE(t, nullptr);
    SceneObject* o = world.GetEngine().Instantiate(*t, Vector3{1, 2, 3});
    // 2 means the second builder ran, and ran last.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(o->Name(), "FX/plane_dead");
    EXPECT_EQ(o->GetTransform().Position(), (Vector3{1, 2, 3}));
}

TEST(Keys, DeleteAndInsertArePressedHeldAndReleased) {
    testing::TestWorld world;
    Input& input = world.GetEngine().GetInput();
    // Each Step is one frame: down on the first, held without down on the second, up on the frame
    // after the release.
    for (Key k : {Key::Delete, Key::Insert}) {
        input.SetKey(k, true);
        world.Step();
        EXPECT_TRUE(input.GetKeyDown(k));
        world.Step();
        EXPECT_TRUE(input.GetKey(k));
        EXPECT_FALSE(input.GetKeyDown(k));
        input.SetKey(k, false);
        world.Step();
        EXPECT_TRUE(input.GetKeyUp(k));
    }
    EXPECT_FALSE(input.GetKey(Key::F12)) << "the keys before them are unaffected";
}

}  // namespace
}  // namespace pelorin
