#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

// Runs a function from its next Update, once.
struct UpdateHook : Component {
    std::function<void()> run;
    void Update() override {
        if (auto f = std::exchange(run, nullptr)) f();
    }
};

Routine RecordFrameAfter(float seconds, std::int64_t& frame) {
    co_await WaitForSeconds{seconds};
    frame = Time::frameCount();
}

class TweenTiming : public ::testing::Test {
protected:
    pelorin::testing::TestWorld world;
    SceneObject* node = SceneObject::Create("node");
    Transform& t = node->GetTransform();
    float value = -1;
    std::vector<std::string> events;

    std::int64_t Frame() { return world.GetEngine().FrameCount(); }
    TweenHandle Value(float duration) {
        return Tween::Float(nullptr, 0.0f, 1.0f, duration, [this](float v) { value = v; })
            .SetEase(Ease::Linear);
    }
    void Record(TweenHandle h, const std::string& name) {
        // Updates are noted once per run of them, to keep the expected lists short.
        h.OnUpdate([this, name] {
             if (events.empty() || events.back() != name + " update") events.push_back(name + " update");
         })
            .OnLoop([this, name] { events.push_back(name + " loop@" + std::to_string(Frame())); })
            .OnComplete([this, name] { events.push_back(name + " complete@" + std::to_string(Frame())); });
    }
};

TEST_F(TweenTiming, DefaultEaseIsOutQuadAndTheTweenEndsOnItsValue) {
    auto h = Tween::MoveX(t, 10, 1.0f);
    world.Step(30);
    EXPECT_NEAR(t.Position().x, 7.5f, 1e-4f);
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_NEAR(h.Elapsed(), 0.5, 1e-9);
    world.Step(30);
    EXPECT_EQ(t.Position().x, 10.0f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(Tween::IsTweening(t));
}

TEST_F(TweenTiming, TweensKeepTimeWithRoutineWaitsAndWithEachOther) {
    // Made during a frame, a tween does not advance in it: it ends with a routine wait of the
    // same length started in the same Update. A tween chained from a completion starts there.
    auto& hook = node->AddComponent<UpdateHook>();
    std::int64_t made = 0, waited = 0, tweened = 0, chained = 0;
    hook.run = [&] {
        made = Frame();
        hook.StartRoutine(RecordFrameAfter(0.2f, waited));
        Tween::MoveX(t, 1, 0.2f).OnComplete([&] {
            tweened = Frame();
            Tween::MoveX(t, 0, 0.3f).OnComplete([&] { chained = Frame(); });
        });
    };
    world.Step(40);
    ASSERT_GT(made, 0);
    EXPECT_EQ(waited, made + 12);
    EXPECT_EQ(tweened, made + 12);
    EXPECT_EQ(chained, made + 30);
}

TEST_F(TweenTiming, DelayLoopsAndTheOrderOfCallbacks) {
    auto h = Value(0.5f).SetDelay(0.25).SetLoops(3);
    Record(h, "v");
    world.Step(14);
    EXPECT_EQ(value, -1.0f) << "nothing is written during the delay";
    world.Step(32);  // one frame into the second loop: restarted from the start
    EXPECT_NEAR(value, 1.0f / 30, 1e-4f);
    EXPECT_EQ(h.CompletedLoops(), 1);
    world.Step(60);
    const std::vector<std::string> expected = {
        "v update", "v loop@45", "v update", "v loop@75", "v update", "v loop@105", "v complete@105"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTiming, EndlessLoopsCarryLeftoverTimeAndPauseHolds) {
    int laps = 0;
    auto h = Value(0.25f).SetLoops(-1).OnLoop([&] { ++laps; });
    world.Step(10, 0.1);  // frames longer than a third of a loop: laps still land every 0.25 s
    EXPECT_EQ(laps, 4);
    EXPECT_NEAR(value, 0.0f, 1e-4f);
    h.Pause();
    world.Step(10, 0.1);
    EXPECT_EQ(laps, 4);
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    world.Step(5, 0.1);
    EXPECT_EQ(laps, 6);
    EXPECT_NEAR(h.Elapsed(), 1.5, 1e-6);
}

// However short its loops, an endless tween lets the frame end: a frame plays a bounded number
// of them (an empty loop once a frame) and drops the rest of its time.
TEST_F(TweenTiming, VanishingLoopsStillLetTheFrameEnd) {
    for (double duration : {1e-4, 1e-7, 1e-12, 1e-30, 0.0}) {
        SCOPED_TRACE(duration);
        int laps = 0;
        auto h = Tween::Float(nullptr, 0.0f, 1.0f, static_cast<float>(duration), [this](float v) { value = v; })
                     .SetLoops(-1)
                     .OnLoop([&] { ++laps; });
        for (int frame = 0; frame < 3; ++frame) {
            int before = laps;
            world.Step();
            ASSERT_GE(laps, before + 1);
            ASSERT_LE(laps, before + 64);
        }
        EXPECT_TRUE(std::isfinite(value));
        h.Kill();
    }
}

TEST_F(TweenTiming, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    auto killed = Value(1.0f);
    Record(killed, "killed");
    world.Step(30);
    killed.Kill();
    world.Step(60);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(events, std::vector<std::string>{"killed update"});

    events.clear();
    auto completed = Value(1.0f).SetLoops(-1);
    Record(completed, "done");
    world.Step(6);
    completed.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(completed.IsActive());
    const std::string now = std::to_string(Frame());
    EXPECT_EQ(events, (std::vector<std::string>{"done update", "done loop@" + now, "done complete@" + now}));
    completed.Complete();  // a handle to an ended tween does nothing
    completed.Kill(true);
    completed.OnComplete([] { FAIL(); }).SetEase(Ease::InBack);
    world.Step();
    EXPECT_EQ(events.size(), 3u);

    // A delayed tween that never started still reads its start and lands on its end.
    events.clear();
    t.SetLocalScale({2, 2, 2});
    auto delayed = Tween::Scale(t, 3.0f, 1.0f).SetDelay(5);
    Record(delayed, "delayed");
    delayed.Complete(/*withCallbacks=*/false);
    EXPECT_EQ(t.LocalScale(), Vector3(3, 3, 3));
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTiming, TargetWideCompleteAndKill) {
    SceneObject* other = SceneObject::Create("other");
    Tween::Move(t, {5, 0, 0}, 1.0f).OnComplete([&] {
        events.push_back("move done");
        // Started by a completion: not caught by the Complete below.
        Tween::Scale(t, 0.5f, 1.0f).OnComplete([&] { events.push_back("second done"); });
    });
    Tween::Scale(t, 2.0f, 1.0f).OnComplete([&] { events.push_back("scale done"); });
    Tween::Move(other->GetTransform(), {9, 0, 0}, 1.0f).OnComplete([&] { events.push_back("other done"); });
    world.Step(3);
    EXPECT_EQ(Tween::Complete(t), 2);
    EXPECT_EQ(t.Position(), Vector3(5, 0, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"move done", "scale done"}));
    EXPECT_TRUE(Tween::IsTweening(t));
    EXPECT_TRUE(Tween::IsTweening(other->GetTransform()));

    EXPECT_EQ(Tween::Kill(other->GetTransform()), 1);
    EXPECT_EQ(Tween::Kill(t, /*complete=*/true), 1);
    world.Step(60);
    EXPECT_EQ(events, (std::vector<std::string>{"move done", "scale done", "second done"}));
    EXPECT_LT(other->GetTransform().Position().x, 1.0f);
}

struct Volume : Component {
    float volume = 1;
    float Get() const { return volume; }
    void Set(float v) { volume = v; }
};

TEST_F(TweenTiming, ATweenWhoseTargetIsDestroyedStopsSilently) {
    auto& source = node->AddComponent<Volume>();
    SceneObject* box = SceneObject::Create("box");
    auto fade = Tween::Float(source, &Volume::Get, &Volume::Set, 0.0f, 1.0f).OnComplete([&] { FAIL(); });
    auto fall = Tween::MoveY(box->GetTransform(), -3, 1.0f).OnComplete([&] { FAIL(); });
    world.Step(10);
    EXPECT_LT(source.volume, 1.0f);
    const Object* sourceId = &source;
    const Object* boxId = box;
    Destroy(&source);
    Destroy(box);
    world.Step(60);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(fall.IsActive());
    // Both objects are gone; asking by their identity is still safe.
    EXPECT_EQ(Tween::Kill(sourceId), 0);
    EXPECT_EQ(Tween::Complete(boxId), 0);
    fade.Complete();
}

struct Counter : Component {
    int loops = 0, completions = 0;
};

// A callback owned by a component on another object: the tween runs on, the callback stops with
// its owner. Calls through the freed owner would show under the address checker.
TEST_F(TweenTiming, CallbacksWithAnOwnerStopWhenTheOwnerIsDestroyed) {
    SceneObject* holder = SceneObject::Create("holder");
    Counter* owner = &holder->AddComponent<Counter>();
    Counter* keeper = &SceneObject::Create("keeper")->AddComponent<Counter>();
    auto orbit = Tween::MoveX(t, 1, 0.25f).SetLoops(3)
                     .OnLoop(owner, [](Counter& c) { ++c.loops; })
                     .OnComplete(owner, [](Counter& c) { ++c.completions; });
    Tween::MoveY(t, 1, 0.5f).OnComplete(keeper, [keeper] { ++keeper->completions; });
    world.Step(20);
    EXPECT_EQ(owner->loops, 1);

    Destroy(holder);
    world.Step(60);
    EXPECT_FALSE(orbit.IsActive()) << "the tween itself played to its end";
    EXPECT_EQ(t.Position().x, 1.0f);
    EXPECT_EQ(keeper->completions, 1) << "a live owner is called, with or without the argument";
}

TEST_F(TweenTiming, ATweenTimeScaleIsItselfTweenable) {
    auto lap = Tween::Float(nullptr, 0.0f, 100.0f, 10.0f, [&](float v) { value = v; })
                   .SetEase(Ease::Linear)
                   .SetTimeScale(0);
    auto ramp = Tween::TimeScale(lap, 1.0f, 1.0f).SetEase(Ease::Linear);
    world.Step(60);
    EXPECT_NEAR(lap.TimeScale(), 1.0f, 1e-5f);
    EXPECT_NEAR(value, 5.0f, 0.1f);  // half a second of play while ramping up over one
    EXPECT_FALSE(ramp.IsActive());
    lap.SetTimeScale(2);
    world.Step(60);
    EXPECT_NEAR(value, 25.0f, 0.1f);

    auto slow = Tween::TimeScale(lap, 0.0f, 1.0f);
    lap.Kill();
    world.Step();
    EXPECT_FALSE(slow.IsActive()) << "drives a tween that has ended";
}

TEST_F(TweenTiming, UnscaledTweensRunWhileTheGameIsPaused) {
    world.GetEngine().SetTimeScale(0);
    float scaled = 0;
    Tween::Float(nullptr, 0.0f, 1.0f, 0.5f, [&](float v) { scaled = v; });
    bool done = false;
    auto h = Value(0.5f).SetDelay(0.25).SetUnscaled().OnComplete([&] { done = true; });
    world.Step(44);
    EXPECT_FALSE(done);
    world.Step(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 1);
}

}  // namespace
}  // namespace pelorin
