// The per-phase lists: components leave them when disabled, deactivated or destroyed and come
// back when enabled, and a phase keeps its place when a step changes the list it walks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "testkit/test_world.h"

namespace pelorin {
namespace {

using Lines = std::vector<std::string>;

struct Stepper : Component {
    std::string name;
    Lines* log = nullptr;
    std::function<void()> onStart, onUpdate, onLate;
    void Start() override {
        if (onStart) onStart();
    }
    void Update() override {
        log->push_back(name);
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        log->push_back(name + ".late");
        if (onLate) onLate();
    }
    void FixedUpdate() override { log->push_back(name + ".fixed"); }
};

struct OnlyLate : Component {
    int lates = 0;
    void LateUpdate() override { ++lates; }
};

struct EnginePhaseLists : ::testing::Test {
    testing::TestWorld world;
    Lines log;
    Stepper& Make(const std::string& name) {
        auto& s = SceneObject::Create(name)->AddComponent<Stepper>();
        s.name = name;
        s.log = &log;
        return s;
    }
    Engine::PhaseSizes Sizes() { return world.GetEngine().PhaseListSizes(); }
    // One frame of exactly one fixed step, with the fixed steps left out of the log.
    Lines Frame() {
        log.clear();
        world.Step(1, Engine::kFixedStep);
        Lines out;
        for (auto& l : log)
            if (l.find(".fixed") == std::string::npos) out.push_back(l);
        return out;
    }
};

TEST_F(EnginePhaseLists, LeaveWhenOffAndComeBackWhenOn) {
    Stepper& a = Make("a");
    Stepper& b = Make("b");
    SceneObject::Create("late")->AddComponent<OnlyLate>();
    Frame();
    // The late-only type leaves the update and fixed lists after its first frame.
    EXPECT_EQ(Sizes(), (Engine::PhaseSizes{2, 3, 2}));

    b.SetEnabled(false);
    EXPECT_EQ(Sizes(), (Engine::PhaseSizes{1, 2, 1}));
    EXPECT_EQ(Frame(), (Lines{"a", "a.late"}));
    a.GetObject().SetActive(false);
    EXPECT_EQ(Sizes(), (Engine::PhaseSizes{0, 1, 0}));
    EXPECT_EQ(Frame(), Lines{});

    b.SetEnabled(true);
    a.GetObject().SetActive(true);
    EXPECT_EQ(Sizes(), (Engine::PhaseSizes{2, 3, 2}));
    EXPECT_EQ(Frame(), (Lines{"a", "b", "a.late", "b.late"}));

    // Turning off and on again between frames changes nothing in the order.
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(Frame(), (Lines{"a", "b", "a.late", "b.late"}));

    Destroy(&a.GetObject());
    Frame();
    EXPECT_EQ(Sizes(), (Engine::PhaseSizes{1, 2, 1}));
    EXPECT_EQ(Frame(), (Lines{"b", "b.late"}));
}

TEST_F(EnginePhaseLists, ChangesMadeByAStepKeepThePhasesPlace) {
    Stepper& a = Make("a");
    Stepper& b = Make("b");
    Stepper& c = Make("c");
    Stepper& d = Make("d");
    Frame();

    // Turning itself off: the next one still runs; it misses the later phases of the frame.
    b.onUpdate = [&] { b.SetEnabled(false); };
    EXPECT_EQ(Frame(), (Lines{"a", "b", "c", "d", "a.late", "c.late", "d.late"}));
    b.onUpdate = nullptr;

    // Turned back on by a later one: past its place in this phase, so it runs from the next.
    c.onUpdate = [&] { b.SetEnabled(true); };
    EXPECT_EQ(Frame(), (Lines{"a", "c", "d", "a.late", "b.late", "c.late", "d.late"}));
    c.onUpdate = nullptr;

    // A later one taken out and put back before its turn runs once; one taken out of an
    // earlier place leaves the walk on the right entry.
    a.onUpdate = [&] {
        d.SetEnabled(false);
        d.SetEnabled(true);
    };
    c.onUpdate = [&] { a.SetEnabled(false); };
    EXPECT_EQ(Frame(), (Lines{"a", "b", "c", "d", "b.late", "c.late", "d.late"}));
    a.onUpdate = c.onUpdate = nullptr;
    a.SetEnabled(true);

    // The last one deactivating the first and then itself, in a late step.
    d.onLate = [&] {
        a.GetObject().SetActive(false);
        d.SetEnabled(false);
    };
    EXPECT_EQ(Frame(), (Lines{"a", "b", "c", "d", "a.late", "b.late", "c.late", "d.late"}));
    EXPECT_EQ(Frame(), (Lines{"b", "c", "b.late", "c.late"}));
    EXPECT_EQ(Sizes(), (Engine::PhaseSizes{2, 2, 2}));
}

TEST_F(EnginePhaseLists, AStartThatTurnsAnotherOffKeepsItOutOfThePhases) {
    Stepper& a = Make("a");
    Stepper& b = Make("b");
    // Both start in the same frame; b's Start turns a off after a has started.
    b.onStart = [&] { a.SetEnabled(false); };
    EXPECT_EQ(Frame(), (Lines{"b", "b.late"}));
    EXPECT_EQ(Sizes(), (Engine::PhaseSizes{1, 1, 1}));
    a.SetEnabled(true);
    EXPECT_EQ(Frame(), (Lines{"a", "b", "a.late", "b.late"}));
}

// Work for the picture alone runs when a frame is drawn, never in a frame that is only played:
// for the components switched on, in order of creation, a picture taken from inside a step
// leaving that step's walk as it was.
struct Picture : Component {
    std::string name;
    Lines* log = nullptr;
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void OnWillRender() override { log->push_back(name + ".draw"); }
};

TEST_F(EnginePhaseLists, WillRenderRunsOnlyWhenAFrameIsDrawn) {
    auto picture = [&](const std::string& name) -> Picture& {
        auto& p = SceneObject::Create(name)->AddComponent<Picture>();
        p.name = name;
        p.log = &log;
        return p;
    };
    Picture& a = picture("a");
    Picture& b = picture("b");
    picture("c");
    EXPECT_TRUE(Frame().empty()) << "played, not drawn";
    b.SetEnabled(false);
    log.clear();
    world.GetEngine().PrepareToDraw();
    EXPECT_EQ(log, (Lines{"a.draw", "c.draw"}));

    // Drawn from a's step: b and c still take their steps of the frame afterwards.
    b.SetEnabled(true);
    Make("after");
    world.Step();
    a.onUpdate = [&] { world.GetEngine().PrepareToDraw(); };
    EXPECT_EQ(Frame(), (Lines{"a.draw", "b.draw", "c.draw", "after", "after.late"}));
}

}  // namespace
}  // namespace pelorin
