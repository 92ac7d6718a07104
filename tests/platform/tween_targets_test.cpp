/*
 * Runs tweens against real transforms and a component in a test world, and checks the values they
 * leave after a known number of frames. A test starts a tween, steps the world at 60 frames a
 * second and reads the target back, so a 0.5 second tween is expected to end after 30 steps. The
 * shake test instead builds worlds of its own from a seed, to compare whole runs with one another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine.h"
#include "platform/tween/tween.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

class TweenTargets : public ::testing::Test {
protected:
    // Members are built in this order: the world must exist before the node is created in it, and
    // the node before its transform is bound.
    pelorin::testing::TestWorld world;
    SceneObject* node = SceneObject::Create("node");
    Transform& t = node->GetTransform();
};

TEST_F(TweenTargets, AxisMovesShareATransformAndLocalMovesFollowTheParent) {
    t.SetPosition({0, 0, 5});
    Tween::MoveX(t, 3, 0.5f);
    Tween::MoveY(t, 4, 1.0f).SetEase(Ease::InQuad);
    // The x tween ends at frame 30 and the y tween at frame 60. Neither writes the other's axis or
    // z, so x holds at 3 and z stays 5.
    world.Step(60);
    EXPECT_EQ(t.Position(), Vector3(3, 4, 5));

    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    Transform& child = SceneObject::Create("child", parent)->GetTransform();
    Tween::LocalMove(child, {1, 2, 0}, 0.5f);
    world.Step(30);
    // The parent stands at x 10, so local (1, 2, 0) reads as (11, 2, 0) in the world.
    EXPECT_EQ(child.Position(), Vector3(11, 2, 0));
    Tween::Move(child, {0, 0, 0}, 0.5f);
    // World (0, 0, 0) is local (-10, 0, 0) under this parent. Both tweens write y in the same
    // frames, and the later one leaves 7 there.
    Tween::LocalMoveY(child, 7, 0.5f);  // started after: its axis wins
    world.Step(30);
    EXPECT_EQ(child.LocalPosition(), Vector3(-10, 7, 0));
}

TEST_F(TweenTargets, OutBackScaleOvershootsAndSettles) {
    t.SetLocalScale({0, 0, 0});
    Tween::Scale(t, 1.0f, 0.25f).SetEase(Ease::OutBack);
    float peak = 0;
    for (int i = 0; i < 15; ++i) {
        world.Step();
        peak = std::max(peak, t.LocalScale().x);
    }
    // The curve itself peaks near 1.1, but 15 frames sample it coarsely, so the bound is looser.
    EXPECT_GT(peak, 1.05f);
    EXPECT_EQ(t.LocalScale(), Vector3::One());
    Tween::ScaleY(t, 3.0f, 0.25f);
    world.Step(15);
    EXPECT_EQ(t.LocalScale(), Vector3(1, 3, 1));
}

TEST_F(TweenTargets, RotationTurnsTheShortWay) {
    t.SetEulerAngles({0, 0, 350});
    Tween::Rotate(t, {0, 0, 30}, 1.0f).SetEase(Ease::Linear);
    world.Step(30);
    // From 350 to 30 the short way is 40 degrees through zero, so halfway is 370, read as 10. The
    // long way round would be at 190 here.
    EXPECT_NEAR(t.EulerAngles().z, 10.0f, 1e-2f);
    world.Step(30);
    EXPECT_NEAR(t.EulerAngles().z, 30.0f, 1e-2f);
}

std::vector<Vector3> ShakeScaleSamples(std::uint64_t seed) {
    pelorin::testing::TestWorld world(seed);
    Transform& line = SceneObject::Create("end line")->GetTransform();
    Tween::ShakeScale(line, 0.2f, 0.2f, 10, 90, true);
    std::vector<Vector3> samples;
    // The shake lasts 12 frames; the thirteenth sample shows the scale at rest after it.
    for (int i = 0; i < 13; ++i) {
        world.Step();
        samples.push_back(line.LocalScale());
    }
    return samples;
}

TEST(TweenShake, StaysWithinItsStrengthFadesAndReturnsRepeatably) {
    std::vector<Vector3> samples = ShakeScaleSamples(7);
    float early = 0, late = 0;
    // The last sample is left out, since it is the resting scale and is checked exactly below.
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        Vector3 d = samples[i] - Vector3::One();
        for (float c : {d.x, d.y, d.z}) EXPECT_LE(std::abs(c), 0.2f + 1e-5f);
        (i < 4 ? early : late) = std::max(i < 4 ? early : late, d.Length());
    }
    EXPECT_GT(early, 0.05f);
    EXPECT_GT(early, late) << "fades out";
    EXPECT_EQ(samples.back(), Vector3::One());
    EXPECT_EQ(ShakeScaleSamples(7), samples);
    EXPECT_NE(ShakeScaleSamples(8), samples);
}

struct Tinted : Component {
    Color color = Color::White();
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
};

TEST_F(TweenTargets, ColourAndFadeGoThroughTheComponentsAccessors) {
    auto& sprite = node->AddComponent<Tinted>();
    Tween::ColorTo(sprite, &Tinted::GetColor, &Tinted::SetColor, Color{0, 0, 1, 1}, 1.0f)
        .SetEase(Ease::Linear);
    world.Step(30);
    EXPECT_NEAR(sprite.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(sprite.color.b, 1.0f, 1e-4f);
    world.Step(30);

    // A fade changes the alpha only: a tint set meanwhile stays.
    Tween::Fade(sprite, &Tinted::GetColor, &Tinted::SetColor, 0.0f, 1.0f).SetEase(Ease::Linear);
    world.Step(30);
    // Keeps the alpha the fade has reached and changes the tint; a fade that wrote back a stored
    // colour would undo the red.
    sprite.color = Color{1, 0, 0, sprite.color.a};
    world.Step(30);
    EXPECT_EQ(sprite.color, (Color{1, 0, 0, 0}));
    EXPECT_FALSE(Tween::IsTweening(&sprite));
}

}  // namespace
}  // namespace pelorin
