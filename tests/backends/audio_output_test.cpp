#include <gtest/gtest.h>

#include "backends/sdl/sdl_audio_output.h"
#include "platform/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

SdlAudioOutput::Options Sounds(const char* driver = "") {
    SdlAudioOutput::Options o;
    o.soundsDir = std::string(PELORIN_DATA_DIR) + "/sounds";
    o.driver = driver;
    return o;
}

TEST(SdlAudioOutput, WithoutADeviceTheGameIsSilentSaysSoOnceAndKeepsClipLengths) {
    testing::TestWorld world;
    auto& out = world.GetEngine().System<AudioSystem>().UseOutput<SdlAudioOutput>(Sounds("no-such-driver"));
    EXPECT_FALSE(out.HasDevice());
    int lines = 0;
    for (const auto& l : world.Logs().Lines()) lines += l.text.rfind("Audio: no audio device", 0) == 0;
    EXPECT_EQ(lines, 1);

    // Sources still play, time out by the clip's real length, and stop.
    auto& source = SceneObject::Create("Sfx")->AddComponent<AudioSource>();
    source.clip = "coins";  // 0.34 s
    source.Play();
    source.PlayOneShot("sounds/merge_completed.wav");
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(out.VoicesOf(source.GetInstanceId()), 0);
    world.StepSeconds(0.2);
    EXPECT_TRUE(source.IsPlaying());
    world.StepSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
    source.volume = 0.3f;
    world.Step();
    source.Stop();
    EXPECT_NEAR(out.ClipLength("coins"), 0.34, 0.005);
    EXPECT_NEAR(out.ClipLength("background"), 20.0, 0.01);

    // A missing clip is reported once and lasts nothing.
    EXPECT_EQ(out.ClipLength("nope"), 0);
    EXPECT_EQ(out.ClipLength("nope"), 0);
    source.clip = "nope";
    source.Play();
    int missing = 0;
    for (const auto& l : world.Logs().Lines()) missing += l.text.rfind("Audio: cannot load clip nope", 0) == 0;
    EXPECT_EQ(missing, 1);
}

TEST(SdlAudioOutput, SourcesGetAVoiceEachAndOneShotsPlayOverTheMainClip) {
    testing::TestWorld world;
    auto& out = world.GetEngine().System<AudioSystem>().UseOutput<SdlAudioOutput>(Sounds());
    ASSERT_TRUE(out.HasDevice()) << "the dummy audio driver is set for tests";
    auto& music = SceneObject::Create("Music")->AddComponent<AudioSource>();
    auto& sfx = SceneObject::Create("Sfx")->AddComponent<AudioSource>();
    music.clip = "background";
    music.loop = true;
    music.Play();
    music.Play();  // playing again replaces the main voice
    EXPECT_EQ(out.VoicesOf(music.GetInstanceId()), 1);
    // Long clips, so the dummy device (which plays in real time) cannot finish them mid-test.
    sfx.PlayOneShot("background");
    sfx.PlayOneShot("background_speed_up", 0.5f);
    EXPECT_EQ(out.VoicesOf(sfx.GetInstanceId()), 2);
    music.mute = true;
    world.Step();  // the volume change reaches the device at the end of the frame
    EXPECT_EQ(out.VoicesOf(music.GetInstanceId()), 1) << "a muted source keeps its place in the clip";
    sfx.Stop();
    EXPECT_EQ(out.VoicesOf(sfx.GetInstanceId()), 0);
    EXPECT_EQ(out.VoicesOf(music.GetInstanceId()), 1);
    for (int i = 0; i < 40; ++i) sfx.PlayOneShot("background");  // more than the first 32 channels
    EXPECT_EQ(out.VoicesOf(sfx.GetInstanceId()), 40);
    InstanceId musicId = music.GetInstanceId();
    Destroy(&music.GetObject());
    world.Step();
    EXPECT_EQ(out.VoicesOf(musicId), 0) << "a destroyed source falls silent";
}

}  // namespace
}  // namespace pelorin
