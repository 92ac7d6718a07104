#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/render/animation_player.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

struct Counts {
    int starts = 0, stops = 0;
};

AnimationClip CountingClip(const std::string& name, float duration, bool loop, Counts& counts) {
    return {name, duration, loop, [&counts](SceneObject&) { ++counts.starts; },
            [&counts](SceneObject&) { ++counts.stops; }};
}

TEST(RenderAnimation, PlaysFromTheStartForItsDurationAndRestartsWithItsObject) {
    testing::TestWorld world;
    Counts shake, idle;
    SceneObject* o = SceneObject::Create("EndLine");
    AnimationPlayer* player = nullptr;
    world.GetEngine().Build([&] {
        player = &o->AddComponent<AnimationPlayer>();
        player->AddClip(CountingClip("shake", 0.5f, false, shake));
        player->AddClip(CountingClip("idle", 0.25f, true, idle));
        player->defaultClip = "shake";
    });
    EXPECT_EQ(shake.starts, 1);  // played on enable
    EXPECT_TRUE(player->IsPlaying("shake"));

    world.Step(20);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(shake.starts, 1);
    world.Step(12);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(shake.stops, 0);  // ran its course, nothing to stop

    // Restart mid-way: the running pass is stopped, the clip starts again from zero.
    EXPECT_TRUE(player->Play("shake"));
    world.Step(10);
    EXPECT_TRUE(player->Play("shake"));
    EXPECT_EQ(shake.starts, 3);
    EXPECT_EQ(shake.stops, 1);
    EXPECT_DOUBLE_EQ(player->ClipTime(), 0);

    // A looping clip starts its tweens again every pass until stopped.
    EXPECT_TRUE(player->Play("idle"));
    world.StepSeconds(1.1);  // passes begin at 0, 0.25, 0.5, 0.75 and 1.0 s
    EXPECT_EQ(idle.starts, 5);
    EXPECT_TRUE(player->IsPlaying("idle"));
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(idle.stops, 1);

    EXPECT_FALSE(player->Play("missing"));

    // Switching the object off and on plays the default clip again.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(shake.starts, 4);
    EXPECT_TRUE(player->IsPlaying("shake"));
}

}  // namespace
}  // namespace pelorin
