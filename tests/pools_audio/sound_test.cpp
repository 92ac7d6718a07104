/*
 * Checks how sounds and music are registered, chosen, faded and switched off, with a recording
 * output in place of a real one. SoundScene builds the manager and a register, whose clips end up
 * in the manager's dictionaries; playing then goes through one source for sounds and another for
 * music. Start has to run before either source is used. Fades last half a second, so the tests
 * step to a point inside a fade and then to 0.05 seconds or so past its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/contains.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "pools_audio/sound_manager.h"
#include "pools_audio/sound_manager_extension.h"
#include "pools_audio/sound_register.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using Sound = AudioEnums::SoundId;
using Music = AudioEnums::MusicId;

// A headless world with the audio output recorded, and the main scene's sound set-up.
struct SoundScene {
    // The seed goes to the world and so decides which clips are picked. The recording output is
    // installed before any sound object exists, so no call is missed.
    explicit SoundScene(std::uint64_t seed = 12345) : world_(seed) {
        output_ = &world_.GetEngine().System<AudioSystem>().UseOutput<RecordingAudioOutput>();
    }

    // The manager with the main scene's clips, as the scene builder sets it up.
    SoundManager& Start(bool automaticClear = false) {
        // Manager and register are built together, and the clip lists are filled in before Build
        // returns. Coins has two clips under one id, which the random choice needs.
        world_.GetEngine().Build([&] {
            manager_ = &SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
            register_ = &SceneObject::Create("SoundRegister")->AddComponent<SoundRegister>();
            register_->soundItems = {{Sound::Coins, "sounds/coins"},
                                     {Sound::Coins, "sounds/coins_2"},
                                     {Sound::TapOnButton, "sounds/tap_on_button"}};
            register_->musicItems = {{Music::Background, "sounds/background"}};
            register_->IsAutomaticClear = automaticClear;
        });
        return *manager_;
    }
    AudioSource& SoundSource() { return *manager_->_SoundAudioSource; }
    AudioSource& MusicSource() { return *manager_->_MusicAudioSource; }
    // Each comparison adds 0 or 1, so the sum is the number of recorded calls of that kind.
    int Count(RecordingAudioOutput::Kind kind) {
        int n = 0;
        for (auto& c : output_->calls) n += c.kind == kind;
        return n;
    }
    // Returns the clips in the order they were played, so two runs can be compared pick by pick.
    std::vector<std::string> PlayedOneShots() {
        std::vector<std::string> out;
        for (auto& c : output_->calls)
            if (c.kind == RecordingAudioOutput::Kind::PlayOneShot) out.push_back(c.clip);
        return out;
    }

    testing::TestWorld world_;
    // These pointers do not own anything. The output is set by the constructor, while the manager
    // and register stay null until Start.
    RecordingAudioOutput* output_ = nullptr;
    SoundManager* manager_ = nullptr;
    SoundRegister* register_ = nullptr;
};

TEST(Sound, RegisteringAndRemovingClips) {
    SoundScene s;
    SoundManager& m = s.Start();
    // Returns a copy of the current list on each call. operator[] would add an empty entry for a
    // missing id, so ids that may be gone are checked with count instead.
    auto coins = [&] { return m._SoundDictionary[static_cast<int>(Sound::Coins)]; };
    EXPECT_EQ(coins(), (std::vector<std::string>{"sounds/coins", "sounds/coins_2"}));
    EXPECT_EQ(m._MusicDictionary.at(static_cast<int>(Music::Background)),
              std::vector<std::string>{"sounds/background"});

    m.RegisterSound({Sound::Coins, "sounds/coins"});  // duplicates are kept
    // The list goes from coins, coins_2, coins to coins_2, coins. Removing the last match instead
    // would leave the original order.
    m.RemoveSound({Sound::Coins, "sounds/coins"});    // the first occurrence goes
    EXPECT_EQ(coins(), (std::vector<std::string>{"sounds/coins_2", "sounds/coins"}));
    m.RemoveSound({Sound::Coins, "sounds/stars"});  // not registered: nothing changes
    // The line above has a known id with an unknown clip; here the id itself is unknown, and
    // neither may disturb the Coins list.
    m.RemoveSound({Sound::Stars, "sounds/stars"});
    EXPECT_EQ(coins().size(), 2u);
    m.RemoveSound({Sound::TapOnButton, "sounds/tap_on_button"});
    EXPECT_EQ(m._SoundDictionary.count(static_cast<int>(Sound::TapOnButton)), 0u);  // emptied ids go

    // One id has just lost its only clip and the other never had any, so neither may reach the
    // output.
    m.PlaySound(Sound::TapOnButton);
    m.PlaySound(Sound::None);
    EXPECT_EQ(s.Count(RecordingAudioOutput::Kind::PlayOneShot), 0);
}

TEST(Sound, RegisterWithdrawsItsClipsOnDeactivationOnlyWhenAutomatic) {
    for (bool automatic : {false, true}) {
        testing::TestWorld world;
        SoundManager* m = nullptr;
        SoundRegister* r = nullptr;
        world.GetEngine().Build([&] {
            m = &SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
            r = &SceneObject::Create("SoundRegister")->AddComponent<SoundRegister>();
            r->soundItems = {{Sound::Stars, "sounds/stars"}};
            r->musicItems = {{Music::Background, "sounds/background"}};
            r->IsAutomaticClear = automatic;
        });
        r->GetObject().SetActive(false);
        EXPECT_EQ(m->_SoundDictionary.count(static_cast<int>(Sound::Stars)), automatic ? 0u : 1u);
        EXPECT_EQ(m->_MusicDictionary.count(static_cast<int>(Music::Background)), automatic ? 0u : 1u);
        r->GetObject().SetActive(true);  // and back on registers again
        // Without automatic clearing the clip was never withdrawn, so registering again stores it
        // twice.
        EXPECT_EQ(m->_SoundDictionary[static_cast<int>(Sound::Stars)].size(), automatic ? 1u : 2u);
    }
}

TEST(Sound, PicksAmongClipsAtRandomAndRepeatablyUnderASeed) {
    auto picks = [](std::uint64_t seed) {
        SoundScene t(seed);
        t.Start();
        t.manager_->RegisterSound({Sound::Coins, "sounds/coins"});  // now twice as likely
        // The list holds three entries, two of them the same clip, so that clip should get two
        // thirds of the picks. The limits of 340 and 460 are about five standard deviations from
        // 400, wide enough for a fair choice under a fixed seed.
        for (int i = 0; i < 600; ++i) t.manager_->PlaySound(Sound::Coins);
        return t.PlayedOneShots();
    };
    // Each run builds its own world, so equal seeds must give the same sequence and not just
    // similar counts.
    std::vector<std::string> a = picks(7), b = picks(7), c = picks(8);
    ASSERT_EQ(a.size(), 600u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    int first = static_cast<int>(std::count(a.begin(), a.end(), "sounds/coins"));
    EXPECT_EQ(first + std::count(a.begin(), a.end(), "sounds/coins_2"), 600);
    EXPECT_GT(first, 340);  // about 400 of 600
    EXPECT_LT(first, 460);
}

TEST(Sound, SwitchesFollowTheSavedFlagsAndFadeOnRealTimeWhenPaused) {
    SoundScene s;
    // Saved before Start, because the manager must find the flag when it is set up.
    s.world_.Prefs().SetInt("IsSoundOn", 0);
    s.Start();
    // With game time stopped, the fades below can only advance on real time.
    s.world_.GetEngine().SetTimeScale(0);
    s.world_.StepSeconds(0.25);
    EXPECT_GT(s.SoundSource().volume, 0.0f);  // still fading down
    EXPECT_LT(s.SoundSource().volume, 1.0f);
    EXPECT_FALSE(s.SoundSource().mute);
    s.world_.StepSeconds(0.3);
    EXPECT_EQ(s.SoundSource().volume, 0.0f);
    // The mute comes when the fade has ended; muting at the start would cut the sound off at once.
    // Music has no saved flag here and stays on, at its full volume of 0.6.
    EXPECT_TRUE(s.SoundSource().mute);
    EXPECT_FLOAT_EQ(s.MusicSource().volume, 0.6f);
    EXPECT_FALSE(s.MusicSource().mute);

    // On again: unmuted at once, back up to full in half a second.
    SoundManagerExtension::SetStateSound(true);
    EXPECT_FALSE(s.SoundSource().mute);
    s.world_.StepSeconds(0.25);
    EXPECT_LT(s.SoundSource().volume, 1.0f);
    s.world_.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(s.SoundSource().volume, 1.0f);

    // Off half-way through, then on again before the mute lands: the mute never comes.
    SoundManagerExtension::SetStateMusic(false);
    s.world_.StepSeconds(0.25);
    SoundManagerExtension::SetStateMusic(true);
    // Long enough to pass the moment when the cancelled fade would have muted the source, and for
    // the new fade to reach full volume.
    s.world_.StepSeconds(0.6);
    EXPECT_FALSE(s.MusicSource().mute);
    EXPECT_FLOAT_EQ(s.MusicSource().volume, 0.6f);
}

TEST(Sound, MusicKeepsPlayingTheSameClipUnlessReset) {
    SoundScene s;
    s.Start();
    s.world_.GetEngine().SetTimeScale(0);
    SoundManagerExtension::PlayAudioMusic(s.manager_, Music::Background, true, false);
    s.world_.StepSeconds(0.55);  // faded out, clip set and playing, fading in
    EXPECT_EQ(s.MusicSource().clip, "sounds/background");
    EXPECT_TRUE(s.MusicSource().loop);
    EXPECT_TRUE(s.MusicSource().IsPlaying());
    s.world_.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(s.MusicSource().volume, 0.6f);
    ASSERT_EQ(s.Count(RecordingAudioOutput::Kind::Play), 1);

    // The same clip without a reset: no second Play may be recorded, and the volume has to be back
    // at 0.6 once there has been time for a full fade out and in.
    s.manager_->PlayMusic(Music::Background, true, false);
    s.world_.StepSeconds(1.1);
    EXPECT_EQ(s.Count(RecordingAudioOutput::Kind::Play), 1);
    EXPECT_FLOAT_EQ(s.MusicSource().volume, 0.6f);

    s.manager_->PlayMusic(Music::Background, true, true);
    // 0.45 seconds into a fade of 0.5, just before the restart. A straight-line fade from 0.6
    // would be at 0.06 here.
    s.world_.StepSeconds(0.45);
    EXPECT_LT(s.MusicSource().volume, 0.1f);  // fading out before the restart
    EXPECT_EQ(s.Count(RecordingAudioOutput::Kind::Play), 1);
    s.world_.StepSeconds(0.1);
    EXPECT_EQ(s.Count(RecordingAudioOutput::Kind::Play), 2);
    s.world_.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(s.MusicSource().volume, 0.6f);

    // A new request finishes the running fade first: the restart is not lost.
    s.manager_->PlayMusic(Music::Background, true, true);
    s.world_.StepSeconds(0.2);
    s.manager_->PlayMusic(Music::Background, true, false);
    // Counted without stepping the world, so the interrupted restart must have happened inside the
    // PlayMusic call itself.
    EXPECT_EQ(s.Count(RecordingAudioOutput::Kind::Play), 3);

    s.manager_->StopMusic();
    // Stopping fades out first, so the source is checked after the half second is over.
    s.world_.StepSeconds(0.55);
    EXPECT_FALSE(s.MusicSource().IsPlaying());
    EXPECT_EQ(s.MusicSource().volume, 0.0f);
}

TEST(Sound, PlaysOnTheSoundSourceOverEarlierSounds) {
    SoundScene s;
    s.Start();
    SoundManagerExtension::PlayAudioSound(s.manager_, Sound::TapOnButton);
    SoundManagerExtension::PlayAudioSound(s.manager_, Sound::TapOnButton);
    // No time passes between the two calls, so both sounds are still held by the source and the
    // second has not replaced the first.
    ASSERT_EQ(s.SoundSource().OneShots().size(), 2u);
    EXPECT_EQ(s.SoundSource().OneShots()[1].clip, "sounds/tap_on_button");
    EXPECT_TRUE(s.MusicSource().OneShots().empty());
}

TEST(Sound, ExtensionCallsWithoutAManagerDoNothing) {
    // Start is not called, so the scene has no manager and SoundSource and MusicSource cannot be
    // used.
    SoundScene s;
    SoundManagerExtension::PlayAudioSound(nullptr, Sound::Coins);
    SoundManagerExtension::PlayAudioMusic(nullptr, Music::Background, true, true);
    SoundManagerExtension::SetStateMusic(false);
    SoundManagerExtension::SetStateSound(false);
    SoundRegister& r = SceneObject::Create("SoundRegister")->AddComponent<SoundRegister>();
    r.soundItems = {{Sound::Coins, "sounds/coins"}};
    r.IsAutomaticClear = true;
    // With automatic clearing on, deactivation tries to withdraw the clips, so this covers the
    // removal path without a manager.
    r.GetObject().SetActive(false);
    // Leaves time for any fade or delayed call to show up before the output is checked.
    s.world_.StepSeconds(1.0);
    EXPECT_TRUE(s.output_->calls.empty());
    // None of the calls may have created a source or, as the next check shows, a manager.
    EXPECT_EQ(s.world_.GetEngine().FindObjectOfType<AudioSource>(), nullptr);
    EXPECT_EQ(SoundManager::InstanceAwake(), nullptr);
}

}  // namespace
}  // namespace pelorin
