/*
 * Drives an AudioSource through plays, one-shots, volume changes, clip ends and deactivation, and
 * checks the result from two sides: the source's own playing state and the calls that a
 * RecordingAudioOutput collected. World steps move time on between the checks, so the tests depend
 * on how many frames pass before a state is read.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using Kind = RecordingAudioOutput::Kind;

// Members initialise in declaration order, and the world must come first because the output is set
// up on its engine.
struct AudioFixture {
    testing::TestWorld world;
    RecordingAudioOutput& out = world.GetEngine().System<AudioSystem>().UseOutput<RecordingAudioOutput>();
    AudioSource& source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST(RenderAudio, PlayAndPlayOnceAreRecordedAndStopSilencesBoth) {
    AudioFixture f;
    f.source.clip = "music_main";
    f.source.loop = true;
    f.source.volume = 0.6f;
    f.source.Play();
    f.world.Step(30);
    f.source.PlayOneShot("tap", 0.5f);
    // Read with no step after the one-shot, so its start time can be compared exactly; the six
    // steps below make the second one start strictly later.
    double tapAt = f.world.GetEngine().UnscaledTime();
    f.world.Step(6);
    f.source.PlayOneShot("coin");

    // The volume was set before Play, so it travels with the Play call and adds no SetVolume
    // record to these three.
    ASSERT_EQ(f.out.calls.size(), 3u);
    EXPECT_EQ(f.out.calls[0].kind, Kind::Play);
    EXPECT_EQ(f.out.calls[0].clip, "music_main");
    EXPECT_TRUE(f.out.calls[0].loop);
    EXPECT_FLOAT_EQ(f.out.calls[0].volume, 0.6f);
    EXPECT_EQ(f.out.calls[1].kind, Kind::PlayOneShot);
    EXPECT_EQ(f.out.calls[1].clip, "tap");
    EXPECT_FLOAT_EQ(f.out.calls[1].volumeScale, 0.5f);
    EXPECT_EQ(f.out.calls[0].source, f.source.GetInstanceId());

    // One-shots play over the main clip and do not replace it.
    EXPECT_TRUE(f.source.IsPlaying());
    ASSERT_EQ(f.source.OneShots().size(), 2u);
    EXPECT_EQ(f.source.OneShots()[0].clip, "tap");
    EXPECT_DOUBLE_EQ(f.source.OneShots()[0].startTime, tapAt);
    EXPECT_GT(f.source.OneShots()[1].startTime, tapAt);

    f.source.Stop();
    EXPECT_FALSE(f.source.IsPlaying());
    EXPECT_TRUE(f.source.OneShots().empty());
    EXPECT_EQ(f.out.calls.back().kind, Kind::Stop);
}

TEST(RenderAudio, VolumeAndMuteChangesReachTheOutputOncePerChange) {
    AudioFixture f;
    f.source.clip = "music_main";
    f.source.loop = true;
    f.source.Play();
    f.source.volume = 0.25f;
    // The volume changes once but three steps pass, so sending it per frame would put extra 0.25
    // entries in the list below.
    f.world.Step(3);
    f.source.mute = true;
    f.world.Step();
    std::vector<float> sent;
    for (auto& c : f.out.calls)
        if (c.kind == Kind::SetVolume) sent.push_back(c.volume);
    EXPECT_EQ(sent, (std::vector<float>{0.25f, 0}));  // muted: silent but still playing
    EXPECT_TRUE(f.source.IsPlaying());
}

TEST(RenderAudio, ClipsEndByTheirLengthUnlessLooping) {
    AudioFixture f;
    // At 60 steps a second, 20 steps are 0.33 s, inside the 0.5 s clip, and 40 are 0.67 s, past
    // its end.
    f.out.clipLength = 0.5;
    f.source.clip = "coin";
    f.source.Play();
    f.source.PlayOneShot("tap");
    f.world.Step(20);
    EXPECT_TRUE(f.source.IsPlaying());
    f.world.Step(20);
    EXPECT_FALSE(f.source.IsPlaying());
    EXPECT_TRUE(f.source.OneShots().empty());

    f.source.loop = true;
    f.source.Play();
    // One second is two clip lengths, so a source that ignored loop would have ended.
    f.world.Step(60);
    EXPECT_TRUE(f.source.IsPlaying());
}

TEST(RenderAudio, AnInactiveSourceDoesNotPlayAndDisablingStops) {
    AudioFixture f;
    f.source.clip = "music_main";
    f.source.Play();
    f.source.GetObject().SetActive(false);
    EXPECT_FALSE(f.source.IsPlaying());
    EXPECT_EQ(f.out.calls.back().kind, Kind::Stop);
    // Counted after the Stop was recorded, so an equal count later shows that neither play call
    // reached the output.
    std::size_t n = f.out.calls.size();
    f.source.Play();
    f.source.PlayOneShot("tap");
    EXPECT_EQ(f.out.calls.size(), n);
}

}  // namespace
}  // namespace pelorin
