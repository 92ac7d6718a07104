// The models' animators, the free-flight controller, the voice-over player and the developer keys.
#include <gtest/gtest.h>

#include <cmath>

#include "challenge/add_money_input.h"
#include "challenge/audio_manager.h"
#include "challenge/blimp.h"
#include "challenge/edge_plane_control.h"
#include "challenge/gateling_gun.h"
#include "challenge/model_turn.h"
#include "challenge/plane.h"
#include "challenge/spitfire.h"
#include "platform/audio/audio_source.h"
#include "platform/static_reset.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using testing::TestWorld;

// Signed difference of two angles, -180..180.
float Delta(float a, float b) {
    // Adding 540 keeps fmod's argument positive for angles in 0..360, since fmod takes the sign of
    // its first argument. For 350 and 0 it is 890, which leaves 170 and gives -10. A difference of
    // exactly 180 comes out as -180.
    float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
    return d;
}

SceneObject* Piece(const char* name, SceneObject* parent = nullptr) { return SceneObject::Create(name, parent); }

// The still propeller and the blurred one trade places with the engine: running shows and turns
// the blurred one, stopped shows the still one and leaves the other at 0. Spitfire turns the
// opposite way, about Y, which is why its expected angle is -60.
TEST(ChallengeAnimators, PropellersSpinAtTheirRateAboutTheirAxisOnlyWhileTheEngineRuns) {
    for (bool on : {true, false}) {
        TestWorld w;
        SceneObject* root = Piece("Models");
        auto& single = Piece("Single", root)->AddComponent<Plane>();
        single.prop = Piece("prop", root);
        single.propBlured = Piece("propBlured", root);
        auto& wheels = Piece("Wheels", root)->AddComponent<Spitfire>();
        wheels.prop = Piece("prop", root);
        wheels.propBlured = Piece("propBlured", root);
        auto& twin = Piece("Twin", root)->AddComponent<Blimp>();
        twin.prop1 = Piece("prop1", root);
        twin.prop2 = Piece("prop2", root);
        twin.prop1Blured = Piece("prop1Blured", root);
        twin.prop2Blured = Piece("prop2Blured", root);
        single.engenOn = wheels.engenOn = twin.engenOn = on;
        // 0.06 s: 60 degrees at 1000 a second, well inside one turn.
        w.Step(6, 0.01);
        struct Case {
            SceneObject* still;
            SceneObject* blurred;
            ModelTurn::Axis axis;
            float expected;
        };
        for (Case c : {Case{single.prop.Get(), single.propBlured.Get(), ModelTurn::X, 60},
                       Case{wheels.prop.Get(), wheels.propBlured.Get(), ModelTurn::Y, -60},
                       Case{twin.prop1.Get(), twin.prop1Blured.Get(), ModelTurn::X, 60},
                       Case{twin.prop2.Get(), twin.prop2Blured.Get(), ModelTurn::X, 60}}) {
            EXPECT_EQ(c.still->ActiveSelf(), !on) << c.blurred->Name();
            EXPECT_EQ(c.blurred->ActiveSelf(), on) << c.blurred->Name();
            EXPECT_NEAR(Delta(ModelTurn::Angle(c.blurred, c.axis), 0), on ? c.expected : 0, 0.5f) << c.blurred->Name();
            // Only about its own axis.
            Vector3 e = c.blurred->GetTransform().LocalEulerAngles();
            // Takes the turn about the expected axis from the sum over all three; what remains is
            // turning about a wrong axis.
            float others = std::fabs(Delta(e.x, 0)) + std::fabs(Delta(e.y, 0)) + std::fabs(Delta(e.z, 0)) -
                           std::fabs(Delta(ModelTurn::Angle(c.blurred, c.axis), 0));
            EXPECT_NEAR(others, 0, 0.5f) << c.blurred->Name();
        }
    }
}

TEST(ChallengeAnimators, GunFlashesBrieflyEveryFireSpeedAndRestartsAfterAPause) {
    TestWorld w;
    SceneObject* gunObject = Piece("Gun");
    auto& gun = gunObject->AddComponent<GatelingGun>();
    gun.barrel = Piece("barrel", gunObject);
    gun.flash = Piece("flash", gunObject);
    // The flash starts hidden, so seeing it active after one frame proves that the gun switched it
    // on.
    gun.flash->SetActive(false);
    gun.gunFiring = true;
    gun.fireSpeed = 0.2f;
    gun.spinSpeed = 300;
    w.Step(1, 0.01);
    EXPECT_EQ(gun.Flashes(), 1);
    EXPECT_TRUE(gun.flash->ActiveSelf());
    // -200 degrees is the same direction as 160, the form in which Delta returns it.
    EXPECT_NEAR(Delta(ModelTurn::Angle(gun.flash.Get(), ModelTurn::Z), 0), -200 + 360, 0.5f);
    w.Step(6, 0.01);  // past 0.05 s
    EXPECT_FALSE(gun.flash->ActiveSelf());
    w.Step(20, 0.01);  // 0.05 + 0.2 s after the first: the second
    EXPECT_EQ(gun.Flashes(), 2);
    // 27 frames of 0.01 s have passed, so the barrel is at 300 * 0.27 = 81 degrees. One frame is
    // worth 3 degrees, more than the tolerance, so a skipped frame would show.
    EXPECT_NEAR(Delta(ModelTurn::Angle(gun.barrel.Get(), ModelTurn::Z), 0), Delta(300 * 0.27f, 0), 2.0f);

    // Held fire: no more flashes; firing again starts them at once.
    gun.gunFiring = false;
    w.Step(60, 0.01);
    int held = gun.Flashes();
    // A flash already under way when the fire stops may still be followed by one more, hence up to
    // 3. The second wait then has to add none.
    EXPECT_LE(held, 3);
    w.Step(60, 0.01);
    EXPECT_EQ(gun.Flashes(), held);
    EXPECT_FALSE(gun.flash->ActiveSelf());
    gun.gunFiring = true;
    w.Step(2, 0.01);
    EXPECT_EQ(gun.Flashes(), held + 1);
}

// Only the flash is assigned and gunFiring keeps its default, so the gun must stay dark and also
// cope with having no barrel.
TEST(ChallengeAnimators, ModelWithoutFireNeverFlashes) {
    TestWorld w;
    SceneObject* gunObject = Piece("Gun");
    auto& gun = gunObject->AddComponent<GatelingGun>();
    gun.flash = Piece("flash", gunObject);
    gun.flash->SetActive(false);
    w.Step(30);
    EXPECT_EQ(gun.Flashes(), 0);
    EXPECT_FALSE(gun.flash->ActiveSelf());
}

// Puts the controller on the model it steers, with the propellers, smoke and control surfaces as
// children. Tests hold keys, step frames and read the surfaces' signed angles, so a surface at 325
// degrees reads as -35.
class FreeFlight : public ::testing::Test {
protected:
    FreeFlight() {
        SceneObject* model = Piece("Edge");
        auto& c = model->AddComponent<EdgePlaneControl>();
        c.plane = model;
        c.propOff = Piece("propOff", model);
        c.propOn = Piece("propOn", model);
        c.smoke = Piece("smoke", model);
        c.smoke->SetActive(false);
        c.WingFR = Piece("WingFR", model);
        c.WingFL = Piece("WingFL", model);
        c.WingBR = Piece("WingBR", model);
        c.WingBL = Piece("WingBL", model);
        c.tail = Piece("tail", model);
        control = &c;
    }
    // A key stays down until it is set to false, so a single press takes a frame with it down and
    // then a release.
    void Hold(Key k, bool down) { w.GetEngine().GetInput().SetKey(k, down); }
    float X(const Ref<SceneObject>& o) { return Delta(ModelTurn::Angle(o.Get(), ModelTurn::X), 0); }
    float Y(const Ref<SceneObject>& o) { return Delta(ModelTurn::Angle(o.Get(), ModelTurn::Y), 0); }

    TestWorld w;
    EdgePlaneControl* control = nullptr;
};

// Up and Down move both rear wings the same way, Left and Right move the front pair in opposite
// directions, and A and D turn the tail about Y instead of X. One controller serves all the cases
// in turn, so a surface that failed to come back to zero would also spoil the next key.
TEST_F(FreeFlight, HeldKeysDriveSurfacesToAbout35AndReleaseBringsThemBackThroughZero) {
    struct Case {
        Key key;
        std::vector<std::pair<Ref<SceneObject>*, float>> surfaces;  // surface, held angle sign
        bool yaw;
    };
    EdgePlaneControl& c = *control;
    for (const Case& k : {Case{Key::Up, {{&c.WingBR, -1}, {&c.WingBL, -1}}, false},
                          Case{Key::Down, {{&c.WingBR, 1}, {&c.WingBL, 1}}, false},
                          Case{Key::Left, {{&c.WingFR, -1}, {&c.WingFL, 1}}, false},
                          Case{Key::Right, {{&c.WingFR, 1}, {&c.WingFL, -1}}, false},
                          Case{Key::A, {{&c.tail, 1}}, true},
                          Case{Key::D, {{&c.tail, -1}}, true}}) {
        Hold(k.key, true);
        w.Step(120);  // two seconds, far longer than the travel takes
        for (auto [surface, sign] : k.surfaces) {
            float a = k.yaw ? Y(*surface) : X(*surface);
            // The travel goes in whole frame steps and may stop slightly past 35, so the tolerance
            // is wider than for a computed angle.
            EXPECT_NEAR(a, sign * 35, 2.5f) << (*surface)->Name() << " held";
        }
        Hold(k.key, false);
        w.Step(120);
        for (auto [surface, sign] : k.surfaces) {
            float a = k.yaw ? Y(*surface) : X(*surface);
            EXPECT_NEAR(a, 0, 2.0f) << (*surface)->Name() << " released";
        }
    }
}

TEST_F(FreeFlight, ModelTurnsAt200AndBothKeysOfAPairHoldTheSurfaceStill) {
    Hold(Key::Up, true);
    w.Step(6, 0.01);
    // 0.06 s at 200 degrees a second is 12 degrees.
    EXPECT_NEAR(Delta(control->plane->GetTransform().LocalEulerAngles().x, 0), 12, 0.3f);
    Hold(Key::Up, false);
    // Gives the controller a frame with the key up before the rotations are cleared. The second
    // half then starts from exactly zero, so any angle left at the end comes from holding both
    // keys.
    w.Step();
    control->plane->GetTransform().SetLocalRotation(Quaternion::Identity());
    control->WingBR->GetTransform().SetLocalRotation(Quaternion::Identity());
    control->WingBL->GetTransform().SetLocalRotation(Quaternion::Identity());
    Hold(Key::Up, true);
    Hold(Key::Down, true);
    w.Step(30);
    // Opposite keys have to cancel out for the surface and for the model alike.
    EXPECT_NEAR(X(control->WingBR), 0, 0.01f);
    EXPECT_NEAR(Delta(control->plane->GetTransform().LocalEulerAngles().x, 0), 0, 0.01f);
}

TEST_F(FreeFlight, NoKeyLeavesNeutralSurfacesAloneAndSTogglesSmoke) {
    w.Step(30);
    EXPECT_NEAR(X(control->WingBR), 0, 0.01f);
    EXPECT_NEAR(X(control->WingFL), 0, 0.01f);
    EXPECT_NEAR(Y(control->tail), 0, 0.01f);
    EXPECT_TRUE(control->propOn->ActiveSelf());
    EXPECT_FALSE(control->propOff->ActiveSelf());

    // The first press turns the smoke on and the second turns it off; the flag and the object have
    // to agree after both.
    for (bool expected : {true, false}) {
        Hold(Key::S, true);
        w.Step();
        Hold(Key::S, false);
        w.Step(3);  // held and released frames do not toggle again
        EXPECT_EQ(control->smoke->ActiveSelf(), expected);
        EXPECT_EQ(control->smokeIsOn, expected);
    }
}

TEST_F(FreeFlight, PerFrameLinesAreDebugOnly) {
    Hold(Key::Up, true);
    w.Step(5);
    // One line per frame while Up is held, so five frames give five.
    EXPECT_EQ(w.Logs().Count("down"), 5);
    for (const auto& line : w.Logs().Lines()) EXPECT_EQ(line.level, LogLevel::Debug) << line.text;
}

class Voices : public ::testing::Test {
protected:
    // AudioManager::Instance is static and would carry over into the next test. The destructor
    // body runs before w is destroyed, so the reset happens while the world still exists.
    ~Voices() override { StaticReset::RunAll(); }
    TestWorld w;
};

// Numbers 0 to 6 have clips of their own, while 7 and -1 lie just outside on either side and fall
// back to the good clip. PlayClip is then checked with 42, to show that the fallback also holds
// for what is really played.
TEST_F(Voices, EachCueHasItsClipAndAnUnknownOnePlaysGood) {
    auto& voice = Piece("Audio")->AddComponent<AudioManager>();
    w.Step();
    ASSERT_EQ(AudioManager::Instance.Get(), &voice);
    struct Case {
        int sfx;
        const std::string& clip;
    };
    for (Case c : {Case{0, voice.m_readygoClip}, Case{1, voice.m_goodClip}, Case{2, voice.m_greatClip},
                   Case{3, voice.m_excellentClip}, Case{4, voice.m_amazingClip}, Case{5, voice.m_unbearableClip},
                   Case{6, voice.m_binggoClip}, Case{7, voice.m_goodClip}, Case{-1, voice.m_goodClip}})
        EXPECT_EQ(voice.ClipFor(c.sfx), c.clip) << c.sfx;
    voice.PlayClip(static_cast<AudioManager::SFX_ENUM>(42));
    voice.PlayClip(AudioManager::SFX_BINGO);
    // One-shots are kept in playing order, so the fallback comes first and the bingo clip second.
    const auto& shots = voice.m_audioTrackSrc->OneShots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, "sounds/voice_good");
    EXPECT_EQ(shots[1].clip, "sounds/voice_bingo");
}

TEST_F(Voices, TheFirstServesTheProcessAndMutedPlaysNoMusic) {
    SceneObject* first = Piece("Audio");
    auto& voice = first->AddComponent<AudioManager>();
    voice.isMuted = true;
    w.Step();
    auto& later = Piece("Audio2")->AddComponent<AudioManager>();
    w.Step();
    EXPECT_EQ(AudioManager::Instance.Get(), &voice);
    // The second manager leaves Instance alone and gets no audio source of its own, so there is
    // nothing it could play over the first.
    EXPECT_FALSE(later.m_audioTrackSrc);
    // While muted, PlayMusic starts nothing. Clearing the flag doesn't start the music by itself
    // either: the test calls PlayMusic again.
    voice.PlayMusic();
    EXPECT_FALSE(voice.m_audioTrackSrc->IsPlaying());
    voice.isMuted = false;
    voice.PlayMusic();
    EXPECT_TRUE(voice.m_audioTrackSrc->loop);
    EXPECT_EQ(voice.m_audioTrackSrc->clip, voice.m_musicClip);
    voice.StopMusic();
    EXPECT_FALSE(voice.m_audioTrackSrc->IsPlaying());
}

// Runs the same key presses with the switch off and on. Off, the stored values have to survive;
// on, Insert adds 1000 coins once per press, 5 to 1005, and Delete removes both the coins and the
// challenge level.
TEST(ChallengeDevKeys, WorkOnlyWhenSwitchedOn) {
    for (bool enabled : {false, true}) {
        TestWorld w;
        addMoneyInput::SetEnabled(enabled);
        Piece("Keys")->AddComponent<addMoneyInput>();
        w.Prefs().SetInt("coin", 5);
        w.Prefs().SetInt("ChallengeLv", 4);
        Input& input = w.GetEngine().GetInput();
        input.SetKey(Key::Insert, true);
        w.Step();
        input.SetKey(Key::Insert, false);
        w.Step(3);  // a held key adds once
        EXPECT_EQ(w.Prefs().GetInt("coin", 0), enabled ? 1005 : 5);
        input.SetKey(Key::Delete, true);
        w.Step();
        input.SetKey(Key::Delete, false);
        w.Step();
        EXPECT_EQ(w.Prefs().HasKey("ChallengeLv"), !enabled);
        EXPECT_EQ(w.Prefs().HasKey("coin"), !enabled);
        // The switch is static, so it is reset at the end of each pass, and the check below shows
        // that its default is off.
        StaticReset::RunAll();
        EXPECT_FALSE(addMoneyInput::Enabled());
    }
}

}  // namespace
}  // namespace pelorin
