#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine.h"
#include "platform/tween/catmull_rom_path.h"
#include "platform/tween/tween.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

const std::vector<Vector3> kSquare{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const std::vector<Vector3> kRectangle{{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}};
constexpr PathOptions kLap{.closed = true, .subdivisions = 20, .orientToPath = true};

class TweenPath : public ::testing::Test {
protected:
    pelorin::testing::TestWorld world;
    Transform& plane = SceneObject::Create("plane")->GetTransform();

    TweenHandle Lap(Transform& t, const std::vector<Vector3>& points, float seconds,
                    PathOptions options = kLap) {
        return Tween::Path(t, points, seconds, options).SetEase(Ease::Linear).SetLoops(-1);
    }
};

TEST(CatmullRomPathSampling, AnyOrderOfFractionsGivesWhatAFreshPathGives) {
    // One path sampled over and over, as a tween does, against a new path for every sample:
    // forwards, backwards, jumps, wrapping round and past the ends.
    const std::vector<float> fractions{0,    0.01f, 0.02f, 0.5f,  0.49f, 0.9f, 0.1f, 1.0f,  1.3f,
                                       -0.2f, 0.25f, 0.26f, 0.75f, 0.74f, 2.0f, -1.0f, 0.999f, 0.0001f};
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        CatmullRomPath walked(kRectangle, closed, 7);
        for (float f : fractions) {
            Vector3 p, t, freshP, freshT;
            walked.Sample(f, p, t);
            CatmullRomPath(kRectangle, closed, 7).Sample(f, freshP, freshT);
            EXPECT_EQ(p, freshP) << "at " << f;
            EXPECT_EQ(t, freshT) << "at " << f;
        }
    }
}

TEST_F(TweenPath, LapsOverPathsOfTheSameSizeAndSettingsEachKeepTheirOwnShape) {
    Transform& second = SceneObject::Create("second")->GetTransform();
    Transform& third = SceneObject::Create("third")->GetTransform();
    Lap(plane, kSquare, 4.0f);
    Lap(second, kRectangle, 4.0f);
    Lap(third, kSquare, 4.0f);
    world.Step(60);  // at the second point of each
    ExpectNear(plane.Position(), kSquare[1], 2e-3f);
    // A quarter of the rectangle's length is still on its long first side, past the square.
    EXPECT_GT(second.Position().x, 2.0f);
    EXPECT_LT(second.Position().x, 4.0f);
    EXPECT_EQ(third.Position(), plane.Position());
}

TEST_F(TweenPath, ClosedLoopPassesThroughItsPointsFacingAlongTheTrack) {
    int laps = 0;
    auto lap = Lap(plane, kSquare, 4.0f).OnLoop([&] { ++laps; });
    Transform& sideways = SceneObject::Create("sideways")->GetTransform();
    PathOptions noseRight = kLap;
    noseRight.nose = {1, 0};
    Lap(sideways, kSquare, 4.0f, noseRight);

    world.Step(30);  // halfway along the first side, which bows out below it
    ExpectNear(plane.Position(), {0.5f, -0.125f, 0}, 2e-3f);
    ExpectNear(plane.Up(), {1, 0, 0}, 1e-3f);
    ExpectNear(sideways.Right(), {1, 0, 0}, 1e-3f);
    world.Step(30);
    ExpectNear(plane.Position(), kSquare[1], 2e-3f);
    world.Step(30);
    ExpectNear(plane.Position(), {1.125f, 0.5f, 0}, 2e-3f);
    ExpectNear(plane.Up(), {0, 1, 0}, 1e-3f);
    ExpectNear(plane.Forward(), {0, 0, 1}, 1e-5f);  // turns only within the screen plane
    world.Step(120);  // the closing side runs from the last point back to the first
    ExpectNear(plane.Position(), {-0.125f, 0.5f, 0}, 2e-3f);
    ExpectNear(plane.Up(), {0, -1, 0}, 1e-3f);
    EXPECT_EQ(laps, 0);
    world.Step(30);
    ExpectNear(plane.Position(), kSquare[0], 2e-3f);
    EXPECT_EQ(laps, 1);
    EXPECT_TRUE(lap.IsActive());
}

TEST_F(TweenPath, SpeedAlongThePathIsConstant) {
    Lap(plane, kRectangle, 10.0f);
    world.Step();
    Vector3 last = plane.Position();
    float slowest = 1e9f, fastest = 0;
    for (int i = 0; i < 600; ++i) {
        world.Step();
        float d = Vector3::Distance(plane.Position(), last);
        last = plane.Position();
        slowest = std::min(slowest, d);
        fastest = std::max(fastest, d);
    }
    // Long and short sides alike: the per-frame step varies by a few percent at most.
    EXPECT_GT(slowest, fastest * 0.98f);
}

TEST_F(TweenPath, GoToWaypointPlacesTheTargetThereAndPlaysOnFromIt) {
    int laps = 0;
    auto lap = Lap(plane, kRectangle, 10.0f).OnLoop([&] { ++laps; });
    lap.GoToWaypoint(2);
    ExpectNear(plane.Position(), kRectangle[2], 1e-4f);
    world.Step(298);  // the far corner is half a lap (300 frames) from the end
    EXPECT_EQ(laps, 0);
    world.Step(3);
    EXPECT_EQ(laps, 1);

    // Jumped to a marker and held back by a delay, it waits on the marker.
    Transform& late = SceneObject::Create("late")->GetTransform();
    Lap(late, kRectangle, 10.0f).GoToWaypoint(1).SetDelay(0.5);
    world.Step(30);
    ExpectNear(late.Position(), kRectangle[1], 1e-4f);
    world.Step();
    EXPECT_GT(late.Position().y, kRectangle[1].y + 1e-3f);
}

TEST_F(TweenPath, OpenPathEndsOnItsLastPoint) {
    bool done = false;
    Tween::Path(plane, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, 1.0f, {.orientToPath = true})
        .SetEase(Ease::Linear)
        .OnComplete([&] { done = true; });
    world.Step(60);
    EXPECT_TRUE(done);
    ExpectNear(plane.Position(), {2, 2, 0}, 1e-5f);
    ExpectNear(plane.Up(), {0, 1, 0}, 1e-3f);
}

}  // namespace
}  // namespace pelorin
