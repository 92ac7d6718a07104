/*
 * Runs two moving effects frame by frame and checks their limits. The first travels back and forth
 * between two points and turns to face its way; the second swings two bend values, passes them to
 * the shader globals and rolls the camera. Both are set up inside Build, so their fields are in
 * place before they wake.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "flight/curve_controller.h"
#include "flight/fx_moving.h"
#include "platform/render/shader_globals.h"
#include "testkit/test_world.h"

namespace pelorin::testing {
namespace {

TEST(FxMovingTest, PatrolsBetweenItsTurningPointsOvershootingByAtMostOneFrame) {
    // The limits must hold for more than one random sequence.
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        TestWorld world(seed);
        FxMoving* fx = nullptr;
        world.GetEngine().Build([&] {
            SceneObject* o = SceneObject::Create("Cloud");
            // The height of 1.5 must survive, while the depth of 4 gives way to the 0 of the
            // turning points.
            o->GetTransform().SetLocalPosition({0, 1.5f, 4});
            fx = &o->AddComponent<FxMoving>();
            fx->_PositionStart = {-1, 0, 0};
            fx->_PositionEnd = {2, 0, 0};
        });
        Transform& node = fx->GetTransform();
        EXPECT_FLOAT_EQ(node.LocalPosition().y, 1.5f);
        EXPECT_FLOAT_EQ(node.LocalPosition().z, 0.0f);
        // The turn may come only after a point has been passed, by one frame at top speed at most;
        // the small extra covers rounding.
        const float slack = static_cast<float>(TestWorld::kFrame) * FxMoving::MaxSpeed + 1e-4f;
        int turns = 0;
        bool direction = fx->_Direction;
        for (int frame = 0; frame < 900; ++frame) {
            world.Step();
            float x = node.LocalPosition().x;
            ASSERT_GE(x, -1 - slack);
            ASSERT_LE(x, 2 + slack);
            ASSERT_GE(fx->_Speed, FxMoving::MinSpeed);
            ASSERT_LE(fx->_Speed, FxMoving::MaxSpeed);
            if (fx->_Direction != direction) {
                ++turns;
                direction = fx->_Direction;
                // Facing right is no turn about the vertical axis; facing left is half a turn.
                float yaw = node.LocalEulerAngles().y;
                // Adding 360 before the remainder makes -180 and 180 the same angle.
                EXPECT_NEAR(std::fmod(yaw + 360.0f, 360.0f), direction ? 0.0f : 180.0f, 0.01f);
            }
        }
        // Five crossings fit into the 900 frames at that speed, so three leaves room for slower
        // stretches.
        EXPECT_GE(turns, 3) << "15 s across a 3-unit range at about 1 unit a second";
    }
}

TEST(CurveControllerTest, BendsSwingAndTheCameraRollsWithTheHorizontalOne) {
    TestWorld world;
    Camera& camera = world.EnsureCamera();
    CurveController* curve = nullptr;
    world.GetEngine().Build([&] {
        curve = &SceneObject::Create("Curve")->AddComponent<CurveController>();
        curve->startX = 0.001f;
        curve->startY = 0.002f;
        curve->EndX = 0.004f;
        curve->EndY = 0.003f;
        curve->SpeedToChange = 2;
        curve->TimeToChange = 1;
        curve->Distance = 7;
    });
    EXPECT_EQ(CurveController::Static.Get(), curve);
    ShaderGlobals& globals = world.GetEngine().System<ShaderGlobals>();
    // The targets take their first values in this step: EndX as it is, EndY negated.
    world.Step();  // starts
    EXPECT_FLOAT_EQ(curve->TargetX, 0.004f);
    EXPECT_FLOAT_EQ(curve->TargetY, -0.003f);
    EXPECT_FLOAT_EQ(globals.GetGlobalFloat("_Dist"), 7.0f);
    EXPECT_NEAR(globals.GetGlobalFloat("_CurvatureX"), curve->CurveX, 1e-7f);

    // Slightly over a second, so that the swing has surely happened.
    world.StepSeconds(1.02);  // the vertical bend swings every second
    EXPECT_FLOAT_EQ(curve->TargetY, 0.003f);
    EXPECT_FLOAT_EQ(curve->TargetX, 0.004f);
    world.StepSeconds(3.0);  // the horizontal one every four
    EXPECT_FLOAT_EQ(curve->TargetX, -0.004f);
    // The target has only just changed sign, so the bend itself is still close to its old end of
    // 0.004.
    EXPECT_GT(curve->CurveX, 0.003f) << "eased towards +EndX for four seconds";
    float roll = camera.GetTransform().LocalEulerAngles().z;
    EXPECT_NEAR(roll, curve->CurveX * CurveController::CameraRollPerCurve, 0.5f);

    // With updates off the bend must keep its value exactly, even though its target now lies on
    // the other side.
    curve->canUpdate = false;
    float frozen = curve->CurveX;
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(curve->CurveX, frozen);
}

}  // namespace
}  // namespace pelorin::testing
