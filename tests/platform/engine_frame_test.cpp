// The frame loop: the order of its phases, fixed steps, time scale and the application pause.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine_system.h"
#include "testkit/lifecycle_probe.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using testing::AddProbe;
using testing::Journal;
using testing::LifecycleProbe;
using Lines = std::vector<std::string>;

Journal* systemJournal = nullptr;

struct PhaseRecorder : EngineSystem {
    explicit PhaseRecorder(Engine&) {}
    void OnPhase(EnginePhase phase) override {
        static const char* kNames[] = {"system.AfterInput", "system.FixedStep", "system.Tweens", "system.Render"};
        if (systemJournal) systemJournal->Add(kNames[static_cast<int>(phase)]);
    }
};

struct RoutineHost : Component {};

TEST(EngineFrame, PhasesRunInOrder) {
    Journal j;
    testing::TestWorld w;
    systemJournal = &j;
    w.GetEngine().System<PhaseRecorder>();
    SceneObject* o = SceneObject::Create("o");
    auto& probe = AddProbe(*o, j, "c");
    // What the component sees of time and input in its first frame.
    double timeInStart = -1;
    bool pointerDownInStart = false;
    probe.hook = [&](LifecycleProbe& self, const std::string& step) {
        if (step == "Start") {
            timeInStart = Time::time();
            pointerDownInStart = self.GetObject().GetEngine().GetInput().PointerDown();
        }
        if (step == "LateUpdate") Destroy(&self.GetObject());
    };
    auto& host = SceneObject::Create("host")->AddComponent<RoutineHost>();
    host.StartRoutine([](Journal& jj) -> Routine {
        co_await NextFrame{};
        jj.Add("routine.Resume");
    }(j));
    j.Clear();
    w.GetEngine().GetInput().SetPointer(true, {10, 10});
    w.Step(1, 0.025);  // one frame that holds exactly one fixed step
    systemJournal = nullptr;
    EXPECT_EQ(j.Lines(), (Lines{"system.AfterInput", "c.Start", "c.FixedUpdate", "system.FixedStep", "c.Update",
                                "routine.Resume", "system.Tweens", "c.LateUpdate", "c.OnDisable", "c.OnDestroy",
                                "system.Render"}));
    EXPECT_DOUBLE_EQ(timeInStart, 0.025);
    EXPECT_TRUE(pointerDownInStart);
}

struct FixedCounter : Component {
    int steps = 0;
    double deltaSeen = 0;
    void FixedUpdate() override {
        ++steps;
        deltaSeen = Time::deltaTime();
    }
};

TEST(EngineFrame, FixedStepsFollowScaledTime) {
    struct Case {
        double timeScale, frameDt;
        int frames, expectedSteps;
    };
    const Case cases[] = {
        // 0.02 s steps over one second
        {.timeScale = 1.0, .frameDt = 1.0 / 60, .frames = 60, .expectedSteps = 50},
        {.timeScale = 2.0, .frameDt = 1.0 / 60, .frames = 60, .expectedSteps = 100},
        {.timeScale = 0.0, .frameDt = 1.0 / 60, .frames = 60, .expectedSteps = 0},
        {.timeScale = 1.0, .frameDt = 0.1, .frames = 10, .expectedSteps = 50},
        // each long frame is capped at 1/3 s: 3 × 16.67 steps
        {.timeScale = 1.0, .frameDt = 1.0, .frames = 3, .expectedSteps = 50},
    };
    for (const Case& c : cases) {
        testing::TestWorld w;
        auto& counter = SceneObject::Create("o")->AddComponent<FixedCounter>();
        w.GetEngine().SetTimeScale(c.timeScale);
        w.Step(c.frames, c.frameDt);
        SCOPED_TRACE("scale " + std::to_string(c.timeScale) + " dt " + std::to_string(c.frameDt));
        EXPECT_EQ(counter.steps, c.expectedSteps);
        EXPECT_NEAR(w.GetEngine().FixedTime(), c.expectedSteps * Engine::kFixedStep, 1e-9);
        if (c.expectedSteps > 0) {
            EXPECT_FLOAT_EQ(counter.deltaSeen, 0.02f);
        }
    }
}

TEST(EngineFrame, ClocksAndCounters) {
    testing::TestWorld w;
    Engine& e = w.GetEngine();
    w.Step(30);
    EXPECT_EQ(e.FrameCount(), 30);
    EXPECT_NEAR(e.Time(), 0.5, 1e-9);
    e.SetTimeScale(0.5);
    w.Step(60);
    EXPECT_NEAR(e.Time(), 1.0, 1e-9);
    EXPECT_NEAR(e.UnscaledTime(), 1.5, 1e-9);
    EXPECT_NEAR(e.DeltaTime(), 1.0 / 120, 1e-12);
    EXPECT_NEAR(e.UnscaledDeltaTime(), 1.0 / 60, 1e-12);
    EXPECT_NEAR(e.SmoothDeltaTime(), 1.0 / 120, 1e-6) << "settles on the scaled frame time";
    e.SetTimeScale(-3);
    EXPECT_EQ(e.TimeScale(), 0) << "a negative scale stops time rather than reversing it";
    e.SetTimeScale(1);

    // A stall counts as a third of a second of game time, but in full in real time.
    double before = e.Time(), realBefore = e.UnscaledTime();
    w.Step(1, 5.0);
    EXPECT_NEAR(e.Time() - before, 1.0 / 3, 1e-9);
    EXPECT_NEAR(e.UnscaledTime() - realBefore, 5.0, 1e-9);
    // The smoothed time moves towards the new frame time, not at once.
    EXPECT_GT(e.SmoothDeltaTime(), 1.0 / 60);
    EXPECT_LT(e.SmoothDeltaTime(), 1.0 / 3);

    e.GetServices().application->SetTargetFrameRate(60);
    EXPECT_EQ(e.GetServices().application->TargetFrameRate(), 60);
}

struct CountingPreferences : MemoryPreferences {
    int* saves;
    explicit CountingPreferences(int* s) : saves(s) {}
    void Save() override { ++*saves; }
};

TEST(EngineFrame, PauseAndQuitReachEveryLiveComponentAndSaveTheStore) {
    Journal j;
    int saves = 0;
    testing::TestWorld w;
    w.GetEngine().GetServices().preferences = std::make_unique<CountingPreferences>(&saves);
    SceneObject* a = SceneObject::Create("a");
    AddProbe(*a, j, "a1");
    AddProbe(*a, j, "a2");
    AddProbe(*SceneObject::Create("child", a), j, "child");
    SceneObject* hidden = SceneObject::Create("hidden");
    AddProbe(*hidden, j, "hidden");
    hidden->SetActive(false);
    w.Step();
    // Not started yet is no reason to miss a pause.
    AddProbe(*SceneObject::Create("fresh"), j, "fresh");
    j.Clear();

    w.GetEngine().SendApplicationPause(true);
    EXPECT_TRUE(w.GetEngine().IsPaused());
    EXPECT_EQ(j.Lines(), (Lines{"a1.Pause", "a2.Pause", "child.Pause", "fresh.Pause"}));
    EXPECT_EQ(saves, 1);
    j.Clear();
    w.GetEngine().SendApplicationPause(false);
    EXPECT_FALSE(w.GetEngine().IsPaused());
    EXPECT_EQ(j.Lines(), (Lines{"a1.Resume", "a2.Resume", "child.Resume", "fresh.Resume"}));
    EXPECT_EQ(saves, 1) << "resuming writes nothing";
    j.Clear();
    w.GetEngine().SendApplicationQuit();
    EXPECT_EQ(j.Lines(), (Lines{"a1.Quit", "a2.Quit", "child.Quit", "fresh.Quit"}));
    EXPECT_EQ(saves, 2);
}

TEST(EngineFrame, PauseHandlerMayDestroyAndCreate) {
    Journal j;
    testing::TestWorld w;
    SceneObject* a = SceneObject::Create("a");
    auto& p = AddProbe(*a, j, "a");
    p.hook = [&](LifecycleProbe& self, const std::string& step) {
        if (step != "Pause") return;
        Destroy(&self.GetObject());
        AddProbe(*SceneObject::Create("made"), j, "made");
    };
    w.GetEngine().SendApplicationPause(true);
    EXPECT_EQ(j.Count("made.Pause"), 0) << "only the components live when the pause began";
    w.Step();
    EXPECT_EQ(j.Count("a.OnDestroy"), 1);
    EXPECT_EQ(j.Count("made.Start"), 1);
}

}  // namespace
}  // namespace pelorin

namespace pelorin {
namespace {

// Updates in creation order, whatever order they started in, and the phases keep step with
// enabling, disabling, deactivating and destroying done in the middle of a phase.
struct Ticker : Component {
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void()> onUpdate;
    void Update() override {
        log->push_back(name);
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { log->push_back(name + ".late"); }
};

TEST(EngineFrame, PhaseListsFollowCreationOrderAndChangesMadeMidPhase) {
    testing::TestWorld world;
    std::vector<std::string> log;
    auto make = [&](const std::string& name, SceneObject* parent = nullptr) -> Ticker& {
        auto& t = SceneObject::Create(name, parent)->AddComponent<Ticker>();
        t.name = name;
        t.log = &log;
        return t;
    };
    Ticker& a = make("a");
    SceneObject* late = SceneObject::Create("late");
    late->SetActive(false);
    Ticker& b = make("b", late);  // made second, starts after c
    Ticker& c = make("c");
    SceneObject::Create("plain")->AddComponent<RoutineHost>();  // no steps of its own
    world.Step();
    EXPECT_EQ(log, (Lines{"a", "c", "a.late", "c.late"}));

    late->SetActive(true);
    log.clear();
    world.Step();
    EXPECT_EQ(log, (Lines{"a", "b", "c", "a.late", "b.late", "c.late"}));

    // a turns b off and c on again within one phase: b misses this update, c (later) gets it.
    c.SetEnabled(false);
    a.onUpdate = [&] {
        b.SetEnabled(false);
        c.SetEnabled(true);
    };
    log.clear();
    world.Step();
    EXPECT_EQ(log, (Lines{"a", "c", "a.late", "c.late"}));

    // b back on; a deactivates b's object mid-phase (b stops at once) and destroys c (at the
    // frame's end: c finishes this frame and is gone from the next).
    b.SetEnabled(true);
    a.onUpdate = [&] {
        Destroy(&c.GetObject());
        late->SetActive(false);
    };
    log.clear();
    world.Step();
    EXPECT_EQ(log, (Lines{"a", "c", "a.late", "c.late"}));
    a.onUpdate = nullptr;
    late->SetActive(true);
    log.clear();
    world.Step();
    EXPECT_EQ(log, (Lines{"a", "b", "a.late", "b.late"}));
}

}  // namespace
}  // namespace pelorin
