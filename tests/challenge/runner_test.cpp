// The runner: speed steps, the roll's easing per level and plane, the steering keys, contacts,
// the crash sequence and its camera shake, and the camera rig's roll.
#include <gtest/gtest.h>

#include "challenge/zhangai_destroy.h"
#include "challenge_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/mathf.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_renderer.h"
#include "core/contains.h"

namespace pelorin {
namespace {

using testing::ChallengeFixture;

TEST(ChallengeRunner, SpeedStepsAtExactFramesAndStopsAt34) {
    ChallengeFixture f;
    f.Load();
    playerControl& r = f.Runner();
    r.speed = 10;
    r.speedAdd = 10;
    r.speedAddDist = 5;
    // Start, speed and frame length are chosen so that each position is exact in binary. Landing
    // precisely on a mark, as at 5 and 12.5, therefore tests that the speed rises only once the
    // mark is passed.
    f.SetZ(0);
    r.distTemp = 5;
    // Frames of 0.25 s: z 2.5, 5, 7.5 (past 5: 20), 12.5, 17.5 (past 12.5: 30), 25 (past 22.5: 40,
    // over 34), 35, ...
    const float speeds[] = {10, 10, 20, 20, 30, 40, 40, 40, 40};
    for (float expected : speeds) {
        f.World().Step(1, 0.25);
        EXPECT_FLOAT_EQ(r.speed, expected) << "z " << r.GetTransform().Position().z;
    }
    // Each rise puts the next mark speedAddDist beyond the position reached: 7.5 + 5 = 12.5, 17.5
    // + 5 = 22.5, 25 + 5 = 30. At z 35 the mark at 30 has been passed too, but 40 is over the
    // limit, so neither value changes.
    EXPECT_FLOAT_EQ(r.distTemp, 30) << "no longer moves once the top speed is passed";
}

// The time is level / plane in whole numbers, so 7 / 3 gives 2 seconds. A quotient of 0, as for 1
// / 3 or 5 / 10, becomes 0.2, and plane 0 counts as 1, so level 4 gives 4.
TEST(ChallengeRunner, RollEasingTimePerLevelAndPlane) {
    const struct {
        int level, plane;
        float seconds;
    } cases[] = {{1, 1, 1.0f}, {1, 3, 0.2f}, {5, 10, 0.2f}, {6, 3, 2.0f}, {9, 3, 3.0f}, {7, 3, 2.0f}, {4, 0, 4.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(playerControl::SmoothTimeFor(c.level, c.plane), c.seconds) << c.level << " / " << c.plane;
}

TEST(ChallengeRunner, SteeringKeysSwitchOverAndAnyReleaseStops) {
    ChallengeFixture f;
    f.Load();
    playerControl& r = f.Runner();
    Input& in = f.World().GetEngine().GetInput();
    in.SetKey(Key::A, true);
    f.World().Step();
    EXPECT_TRUE(r.slideLDO);
    EXPECT_EQ(r.fangxiang, -1);
    f.World().Step(30);
    EXPECT_GT(r.speedRotateTemp, 0);
    float eased = r.speedRotateTemp;
    // Were the call to start the roll afresh, the eased speed would fall back to 0 and the turn
    // would stutter.
    r.slideL();  // again while rolling left: nothing changes
    EXPECT_EQ(r.speedRotateTemp, eased);
    // The newest key wins: D takes over although A is never released, and the easing begins again
    // at 0.
    in.SetKey(Key::D, true);  // A still held
    f.World().Step();
    EXPECT_TRUE(r.slideRDO);
    EXPECT_FALSE(r.slideLDO);
    EXPECT_EQ(r.fangxiang, 1);
    EXPECT_EQ(r.speedRotateTemp, 0) << "a new direction starts again from rest";
    // A release stops the roll whichever key it is, even though D is the one steering. D being
    // held does not start it again.
    in.SetKey(Key::A, false);  // D still held
    f.World().Step();
    EXPECT_FALSE(r.slideDO);
    EXPECT_EQ(r.speedRotateTemp, 0);
    in.SetKey(Key::D, false);
    f.World().Step();
    // The arrow keys steer too, and the roll turns the runner about its forward axis.
    float before = r.GetTransform().EulerAngles().z;
    // DeltaAngle gives the signed difference the short way round, so the check holds even if z
    // passes 360 during the turn.
    in.SetKey(Key::Right, true);
    f.World().Step(20);
    EXPECT_TRUE(r.slideRDO);
    EXPECT_GT(Mathf::DeltaAngle(before, r.GetTransform().EulerAngles().z), 1.0f);
    in.SetKey(Key::Right, false);
    f.World().Step();
    EXPECT_FALSE(r.slideDO);
    in.SetKey(Key::Left, true);
    f.World().Step();
    EXPECT_TRUE(r.slideLDO);
}

TEST(ChallengeRunner, ObstacleCrashesCoinIsTakenWithTheSoundSwitch) {
    for (bool soundOn : {true, false}) {
        ChallengeFixture f;
        Contains::SetIsSoundOn(soundOn);
        f.Load();
        // The runner gets its own trigger, set 2.7 below its origin. Coin and wall are placed at
        // the same height, otherwise it would pass over them.
        auto& body = f.Runner().GetObject().AddComponent<SphereCollider>();
        body.isTrigger = true;
        body.center = {0, -2.7f, 0};
        SceneObject* coin = SceneObject::Create("Coin");
        coin->SetTag("coin");
        coin->AddComponent<SphereCollider>().radius = 0.3f;
        coin->GetTransform().SetPosition({0, -2.7f, 3});
        f.World().StepSeconds(0.5);
        EXPECT_EQ(f.Runner().Coins(), 1);
        EXPECT_EQ(f.World().GetEngine().FindByName("Coin"), nullptr);
        // The coin sound is looked for on the manager's object. With the switch off, no source at
        // all and a source with another clip are both accepted.
        AudioSource* source = f.Manager().GetObject().GetComponent<AudioSource>();
        EXPECT_EQ(source != nullptr && source->clip == "sounds/coin", soundOn) << "the coin sound follows the switch";
        EXPECT_FALSE(f.Manager().isOver);

        SceneObject* wall = SceneObject::Create("Wall");
        wall->SetTag("zhangai");
        wall->AddComponent<SphereCollider>().radius = 0.5f;
        // Placed from the runner's present position, 2 ahead, because it has flown on since the
        // coin.
        wall->GetTransform().SetPosition(f.Runner().GetTransform().Position() + Vector3{0, -2.7f, 2});
        f.World().StepSeconds(0.3);
        EXPECT_TRUE(f.Runner().gameOverDO);
        EXPECT_FALSE(f.Plane()->ActiveSelf()) << "the plane is hidden";
        EXPECT_FALSE(f.Manager().isOver) << "the verdict waits half a second";
        // The contact came somewhere within the last 0.3 s, too recent for the half-second wait to
        // be over by then. Another 0.5 s is sure to cover the rest of it.
        f.World().StepSeconds(0.5);
        EXPECT_EQ(f.Manager().GetResult(), gameManage::Result::Crash);
    }
}

TEST(ChallengeRunner, ASecondCrashDuringTheShakeLeavesTheCameraCentred) {
    ChallengeFixture f;
    f.Load();
    cameraJump& shake = f.Shake();
    // Taken before the first shake. If the second shake took the displaced position as its centre,
    // the camera would end off this point.
    Vector3 rest = shake.GetTransform().LocalPosition();
    shake.camera_jump();
    f.World().Step(10);
    EXPECT_NE(shake.GetTransform().LocalPosition(), rest) << "shaking";
    shake.camera_jump();  // a second crash, mid-shake
    f.World().StepSeconds(1);
    EXPECT_FALSE(shake.cameraJumpDO);
    EXPECT_EQ(shake.GetTransform().LocalPosition(), rest);
}

TEST(ChallengeRunner, CameraRigRollsAfterTheRunnerThroughZero) {
    ChallengeFixture f;
    f.Load();
    // From 10 to 350 the short way is 20 degrees down through 0, while easing the raw numbers
    // would climb 340 degrees through 180. The loop rules that out and also checks that no frame
    // turns back by more than the rounding allowance.
    f.Rig().GetTransform().SetEulerAngles({0, 0, 10});
    f.Runner().GetTransform().SetEulerAngles({0, 0, 350});
    float last = 10;
    for (int i = 0; i < 90; ++i) {
        f.World().Step();
        float z = f.Rig().GetTransform().EulerAngles().z;
        ASSERT_TRUE(z <= 10.01f || z >= 349.99f) << "the short way, through 0, not round by 180: " << z;
        ASSERT_LE(Mathf::DeltaAngle(last, z), 0.01f) << "always towards the runner";
        last = z;
    }
    EXPECT_NEAR(Mathf::DeltaAngle(last, 350), 0, 0.5f);
    // The rig follows along z as well, 6 behind the runner.
    EXPECT_NEAR(f.Rig().GetTransform().Position().z - f.Runner().GetTransform().Position().z, -6, 1e-3f);
}

TEST(ChallengeObstacle, TakesNineHitsFlashingAndBreaksOnTheTenth) {
    testing::TestWorld world;
    int deaths = 0;
    // The callback runs when the effect is built, so deaths counts how often a crate has broken.
    world.GetEngine().GetServices().resources.AddTemplate({"FX/Object_dead", [&](SceneObject&) { ++deaths; }});
    SceneObject* box = SceneObject::Create("Crate");
    auto& mesh = box->AddComponent<MeshRenderer>();
    mesh.SetMesh(Mesh::Box({1, 1, 1}));
    mesh.materialColor = {0.8f, 0.5f, 0.2f, 1};
    auto& crate = box->AddComponent<zhangaiDestroy>();
    // After this frame the crate holds the mesh's own colour, which it needs to restore after a
    // flash.
    world.Step();
    EXPECT_EQ(crate.color, mesh.materialColor);
    for (int hit = 1; hit <= 9; ++hit) {
        crate.hit();
        EXPECT_EQ(mesh.materialColor, Color::White()) << "flash on hit " << hit;
        // A little more than the 0.1 s flash, so each hit finds the crate back in its own colour
        // and the next flash can be told apart.
        world.StepSeconds(0.12);
        EXPECT_EQ(mesh.materialColor, (Color{0.8f, 0.5f, 0.2f, 1})) << "back after 0.1 s";
    }
    // One point per hit: nine hits leave 1, and the tenth takes the last one, breaks the crate and
    // removes it.
    EXPECT_FLOAT_EQ(crate.HP, 1);
    EXPECT_EQ(deaths, 0);
    crate.hit();
    world.Step();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(world.GetEngine().FindByName("Crate"), nullptr);
}

}  // namespace
}  // namespace pelorin
