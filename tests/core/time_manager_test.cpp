/*
 * Checks the clock of TimeManager and the order in which it calls its subscribers. Stepping the
 * world drives the manager frame by frame, and the callbacks write their names into calls, so the
 * list shows both order and count.
 */
#include "core/time_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/test_world.h"

namespace pelorin {
namespace {

class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = &world.GetEngine().CreateObject("Time")->AddComponent<TimeManager>();
    }
    testing::TestWorld world;
    TimeManager* manager = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TimeManagerTest, AccumulatesFrameTimeFromItsFirstFrame) {
    world.Step(60);
    // Sixty frames make one second; the tolerance covers the rounding of the float sum.
    EXPECT_NEAR(manager->_CurrentTime, 1.0f, 1e-4f);
    world.GetEngine().SetTimeScale(0);
    world.Step(30);
    EXPECT_NEAR(manager->_CurrentTime, 1.0f, 1e-4f);  // game time, so a paused game adds nothing
}

TEST_F(TimeManagerTest, TicksEverySubscriberOncePerFrameInOrder) {
    Callback<> a = [&] { calls.push_back("a"); };
    Callback<> b = [&] { calls.push_back("b"); };
    manager->RegisterTimeUpdate(a).RegisterTimeUpdate(b).RegisterTimeUpdate(a);
    world.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "a", "b", "a"}));

    calls.clear();
    // Takes away one of the two entries for a, the later one: removing the first would leave b
    // before a.
    manager->UnregisterTimeUpdate(a);
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TimeManagerTest, SubscriberAddedDuringATickWaitsForTheNextFrame) {
    Callback<> late = [&] { calls.push_back("late"); };
    Callback<> adder = [&] {
        calls.push_back("adder");
        manager->RegisterTimeUpdate(late);
    };
    manager->RegisterTimeUpdate(adder);
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    // Without this the adder would register late once more in each frame.
    manager->UnregisterTimeUpdate(adder);
    calls.clear();
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

struct Ticker : Component {
    int ticks = 0;
    void Tick() { ++ticks; }
};

TEST_F(TimeManagerTest, TickEndsWithTheComponentThatOwnsIt) {
    SceneObject* bound = world.GetEngine().CreateObject("Bound");
    SceneObject* owner = world.GetEngine().CreateObject("Owner");
    Ticker* t = &bound->AddComponent<Ticker>();
    Ticker* o = &owner->AddComponent<Ticker>();
    // Two ways to tie a callback to a component: a bound member function, or a lambda with its
    // owner as second argument. The third has no owner and must go on.
    manager->RegisterTimeUpdate(Callback<>::Bind<&Ticker::Tick>(t))
        .RegisterTimeUpdate([o] { o->Tick(); }, o)
        .RegisterTimeUpdate([&] { calls.push_back("plain"); });
    world.Step();
    EXPECT_EQ(t->ticks, 1);
    EXPECT_EQ(o->ticks, 1);
    Destroy(bound);
    Destroy(owner);
    world.Step(3);  // both freed: a call now would touch freed memory
    // One call before the objects were destroyed and three after.
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(manager->HandleOnUpdateTime.Count(), 2u);  // its own clock and the plain one
}

}  // namespace
}  // namespace pelorin
