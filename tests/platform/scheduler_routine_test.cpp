// Routines: the waits, their handles, cancellation, ending with their owner, resume order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "testkit/test_world.h"

namespace pelorin {
namespace {

// An empty component whose only job is to own routines, since every routine here is started
// through a component's StartRoutine.
struct Host : Component {};

// Create takes no world argument, so each test constructs its TestWorld before calling this. The
// reference dangles once the object or the component has been destroyed.
Host& MakeHost(const std::string& name = "host", SceneObject* parent = nullptr) {
    return SceneObject::Create(name, parent)->AddComponent<Host>();
}

// Routines made by lambdas that capture must keep the lambda alive while they run: every
// capturing lambda below is a named local.

Routine WaitSeconds(double s, std::int64_t& resumedAt) {
    // The double is copied into the coroutine frame but resumedAt is stored there as a reference,
    // so the caller's variable must stay alive until the routine ends or is stopped.
    co_await WaitForSeconds{s};
    resumedAt = Time::frameCount();
}

Routine WaitRealtime(double s, std::int64_t& resumedAt) {
    co_await WaitForSecondsRealtime{s};
    resumedAt = Time::frameCount();
}

Routine WaitFrames(int n, std::int64_t& resumedAt) {
    // Each pass gives up exactly one frame: started at frame 0 with n = 3, the routine resumes at
    // 1, 2 and 3 and records 3. With n = 0 it never suspends and records the current frame at
    // once.
    for (int i = 0; i < n; ++i) co_await NextFrame{};
    resumedAt = Time::frameCount();
}

TEST(SchedulerRoutine, WaitsResumeInTheRightFrame) {
    struct Case {
        const char* name;
        double timeScale;
        // A factory rather than a ready routine, because the routine needs the resumedAt of its
        // own loop pass. These lambdas capture nothing and pass their arguments on to the named
        // coroutines above.
        std::function<Routine(std::int64_t&)> make;
        std::int64_t expectedFrame;  // frames of 1/60 s, counted from 1
    };
    // At half speed a frame adds only 1/120 s of scaled time, so one scaled second takes 120
    // frames while a real second still takes 60. 0.3f is slightly more than 0.3, and 18 frames
    // make 0.3 s, so an exact comparison would resume in frame 19. Zero seconds still costs one
    // frame.
    const Case cases[] = {
        {.name = "one frame", .timeScale = 1, .make = [](std::int64_t& r) { return WaitFrames(1, r); },
         .expectedFrame = 1},
        {.name = "three frames", .timeScale = 1, .make = [](std::int64_t& r) { return WaitFrames(3, r); },
         .expectedFrame = 3},
        {.name = "scaled second", .timeScale = 1, .make = [](std::int64_t& r) { return WaitSeconds(1.0, r); },
         .expectedFrame = 60},
        {.name = "scaled 0.3 s as a float", .timeScale = 1,
         .make = [](std::int64_t& r) { return WaitSeconds(0.3f, r); }, .expectedFrame = 18},
        {.name = "scaled second at half speed", .timeScale = 0.5,
         .make = [](std::int64_t& r) { return WaitSeconds(1.0, r); }, .expectedFrame = 120},
        {.name = "real second at half speed", .timeScale = 0.5,
         .make = [](std::int64_t& r) { return WaitRealtime(1.0, r); }, .expectedFrame = 60},
        {.name = "real second when time stands", .timeScale = 0,
         .make = [](std::int64_t& r) { return WaitRealtime(1.0, r); }, .expectedFrame = 60},
        {.name = "zero seconds", .timeScale = 1, .make = [](std::int64_t& r) { return WaitSeconds(0, r); },
         .expectedFrame = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case starts the frame count again, which lets expectedFrame be an
        // absolute number.
        testing::TestWorld w;
        w.GetEngine().SetTimeScale(c.timeScale);
        Host& host = MakeHost();
        // No case expects -1, so a routine that never resumes within the 200 frames is told apart
        // from one that resumes in the wrong frame.
        std::int64_t resumedAt = -1;
        host.StartRoutine(c.make(resumedAt));
        w.Step(200);
        EXPECT_EQ(resumedAt, c.expectedFrame);
    }
}

TEST(SchedulerRoutine, TimedWaitsMeasureFromTheFrameTheyBegin) {
    testing::TestWorld w;
    Host& host = MakeHost();
    // Moves the start away from frame 0. The wait begins at frame 30 and 0.5 s is 30 frames, so it
    // is due at 60; measured from the start of the world it would be due already.
    w.Step(30);
    std::int64_t resumedAt = -1;
    host.StartRoutine(WaitSeconds(0.5, resumedAt));
    // Reaches frame 59, the last one in which the routine must still be waiting.
    w.Step(29);
    EXPECT_EQ(resumedAt, -1);
    w.Step();
    EXPECT_EQ(resumedAt, 60);
}

TEST(SchedulerRoutine, WaitUntilChecksOncePerFrame) {
    testing::TestWorld w;
    Host& host = MakeHost();
    bool open = false;
    int checks = 0;
    bool passed = false;
    auto gate = [&]() -> Routine {
        co_await WaitUntil{[&] {
            ++checks;
            return open;
        }};
        passed = true;
    };
    host.StartRoutine(gate());
    EXPECT_EQ(checks, 1) << "checked once when the wait begins";
    w.Step(4);
    // One check at the start plus one for each of the four steps.
    EXPECT_EQ(checks, 5);
    EXPECT_FALSE(passed);
    // Set between steps, so the next step's single check sees it and the routine goes on in that
    // same frame.
    open = true;
    w.Step();
    EXPECT_TRUE(passed);

    // A condition that already holds does not wait at all.
    bool immediate = false;
    auto already = [&]() -> Routine {
        co_await WaitUntil{[] { return true; }};
        immediate = true;
    };
    host.StartRoutine(already());
    // No Step comes before this: the whole body ran inside StartRoutine.
    EXPECT_TRUE(immediate);
}

TEST(SchedulerRoutine, AwaitingAnotherRoutineContinuesWhenItEnds) {
    testing::TestWorld w;
    Host& host = MakeHost();
    std::vector<std::string> log;
    auto inner = [&](int frames) -> Routine {
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        log.push_back("inner done at " + std::to_string(Time::frameCount()));
    };
    auto outer = [&]() -> Routine {
        co_await inner(2);
        log.push_back("outer on at " + std::to_string(Time::frameCount()));
        co_await inner(0);  // ends at once: no frame is lost
        log.push_back("outer end at " + std::to_string(Time::frameCount()));
    };
    RoutineHandle h = host.StartRoutine(outer());
    // The third step is a spare one, which shows that nothing more is logged after frame 2.
    w.Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"inner done at 2", "outer on at 2", "inner done at 2",
                                             "outer end at 2"}));
    EXPECT_FALSE(w.GetEngine().GetScheduler().IsRunning(h));

    // Waiting on a handle started elsewhere.
    std::int64_t doneAt = -1, waiterAt = -1;
    // Starts at frame 3, so three more frames bring it to 6.
    RoutineHandle slow = host.StartRoutine(WaitFrames(3, doneAt));
    auto waiter = [&]() -> Routine {
        co_await WaitForRoutine{slow};
        waiterAt = Time::frameCount();
    };
    host.StartRoutine(waiter());
    w.Step(5);
    EXPECT_EQ(doneAt, 6);
    EXPECT_EQ(waiterAt, 6) << "started after the routine it waits for, so it resumes in the same frame";
}

TEST(SchedulerRoutine, CancelByHandleStopsOnlyThatRoutine) {
    testing::TestWorld w;
    Host& host = MakeHost();
    Scheduler& s = w.GetEngine().GetScheduler();
    std::int64_t a = -1, b = -1;
    RoutineHandle ha = host.StartRoutine(WaitFrames(2, a));
    RoutineHandle hb = host.StartRoutine(WaitFrames(2, b));
    EXPECT_TRUE(ha.IsValid());
    EXPECT_NE(ha, hb);
    EXPECT_TRUE(s.IsRunning(ha));
    host.StopRoutine(ha);
    host.StopRoutine(ha);  // twice is harmless
    // A default handle names no routine, and stopping it must leave hb running.
    host.StopRoutine(RoutineHandle{});
    EXPECT_FALSE(s.IsRunning(ha));
    w.Step(3);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 2);
    // One routine was stopped and the other finished; neither may stay in the count.
    EXPECT_EQ(s.Count(), 0);
}

TEST(SchedulerRoutine, CancellingACallerCancelsWhatItAwaits) {
    testing::TestWorld w;
    Host& host = MakeHost();
    bool innerFinished = false, outerFinished = false;
    auto inner = [&]() -> Routine {
        co_await WaitForSeconds{1};
        innerFinished = true;
    };
    auto outer = [&]() -> Routine {
        co_await inner();
        outerFinished = true;
    };
    RoutineHandle h = host.StartRoutine(outer());
    w.Step();
    host.StopRoutine(h);
    // The inner wait would be due at frame 60, so 120 more frames would reveal it if it had
    // outlived its caller.
    w.Step(120);
    EXPECT_FALSE(innerFinished);
    EXPECT_FALSE(outerFinished);
    EXPECT_EQ(w.GetEngine().GetScheduler().Count(), 0);
}

TEST(SchedulerRoutine, RoutineThatStopsItsOwnersRoutinesEndsAtOnce) {
    testing::TestWorld w;
    Host& host = MakeHost();
    std::vector<std::string> log;
    auto inner = [&]() -> Routine {
        // Stops the routines while inner is itself executing, in the middle of outer's first run.
        // The running body still reaches its next lines, so "inner" is logged, but outer must not
        // be continued afterwards.
        host.StopAllRoutines();
        log.push_back("inner");
        // Without a co_await in the body, this is what makes the lambda a coroutine.
        co_return;
    };
    auto outer = [&]() -> Routine {
        co_await inner();
        log.push_back("outer went on");
    };
    host.StartRoutine(outer());
    w.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"inner"}));
}

TEST(SchedulerRoutine, RoutinesEndWithTheirOwner) {
    struct Case {
        const char* name;
        std::function<void(testing::TestWorld&, Host&, SceneObject& parent)> end;
        // Deactivation ends the routine inside the call, while Destroy leaves it running until the
        // end of the next frame.
        bool endsAtOnce;  // before the frame ends
    };
    const Case cases[] = {
        {"object deactivated", [](auto&, Host& h, SceneObject&) { h.GetObject().SetActive(false); }, true},
        {"parent deactivated", [](auto&, Host&, SceneObject& p) { p.SetActive(false); }, true},
        {"component destroyed", [](auto&, Host& h, SceneObject&) { Destroy(&h); }, false},
        {"object destroyed", [](auto&, Host& h, SceneObject&) { Destroy(&h.GetObject()); }, false},
        {"parent destroyed", [](auto&, Host&, SceneObject& p) { Destroy(&p); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestWorld w;
        SceneObject* parent = SceneObject::Create("parent");
        Host& host = MakeHost("host", parent);
        int ticks = 0;
        auto ticker = [&]() -> Routine {
            // Never ends by itself, so only the owner's end can stop it.
            for (;;) {
                ++ticks;
                co_await NextFrame{};
            }
        };
        RoutineHandle h = host.StartRoutine(ticker());
        w.Step(2);
        // One tick inside StartRoutine and one for each of the two steps.
        EXPECT_EQ(ticks, 3);
        c.end(w, host, *parent);
        EXPECT_EQ(w.GetEngine().GetScheduler().IsRunning(h), !c.endsAtOnce);
        w.Step(3);
        EXPECT_FALSE(w.GetEngine().GetScheduler().IsRunning(h));
        EXPECT_EQ(ticks, c.endsAtOnce ? 3 : 4) << "a destroyed owner's routine still runs in its last frame";
        // Only the deactivated objects still exist here; in the other cases host or parent may be
        // dangling and must not be used.
        if (c.endsAtOnce) {
            // Reactivation does not bring a routine back.
            parent->SetActive(true);
            // The case may have switched off either object, so both are switched on to make the
            // host active again.
            host.GetObject().SetActive(true);
            w.Step(2);
            EXPECT_EQ(ticks, 3);
        }
    }
}

TEST(SchedulerRoutine, RoutineCannotStartOnAnInactiveObject) {
    testing::TestWorld w;
    Host& host = MakeHost("sleeper");
    host.GetObject().SetActive(false);
    bool ran = false;
    auto mark = [&]() -> Routine {
        ran = true;
        co_return;
    };
    RoutineHandle h = host.StartRoutine(mark());
    // The refusal shows in three ways: an invalid handle, a body that never ran, and a log line
    // naming the object.
    EXPECT_FALSE(h.IsValid());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(w.Logs().ContainsSubstring("'sleeper'"));
}

TEST(SchedulerRoutine, RoutinesResumeInTheOrderTheyWereStarted) {
    testing::TestWorld w;
    Host& first = MakeHost("first");
    Host& second = MakeHost("second");
    std::vector<int> order;
    auto mark = [&](int id, double seconds) -> Routine {
        co_await WaitForSeconds{seconds};
        order.push_back(id);
    };
    // Started in this order, on two owners; all become due in the same frame.
    second.StartRoutine(mark(1, 0.495));
    first.StartRoutine(mark(2, 0.49));
    second.StartRoutine(mark(3, 0.485));
    first.StartRoutine(mark(4, 0.5));
    w.Step(30);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));

    // A routine started while the scheduler runs waits for the next frame's step.
    std::vector<std::string> log;
    auto child = [&]() -> Routine {
        log.push_back("child first run");
        co_await NextFrame{};
        log.push_back("child resumed");
    };
    auto starter = [&]() -> Routine {
        co_await NextFrame{};
        first.StartRoutine(child());
        log.push_back("starter after start");
    };
    first.StartRoutine(starter());
    w.Step();
    // The child's first part runs inside StartRoutine, ahead of the starter's next line. Comparing
    // the whole list also proves the child was not resumed in this same step.
    EXPECT_EQ(log, (std::vector<std::string>{"child first run", "starter after start"}));
    w.Step();
    EXPECT_EQ(log.back(), "child resumed");
}

TEST(SchedulerRoutine, ExceptionInARoutineIsLoggedAndEndsIt) {
    testing::TestWorld w;
    Host& host = MakeHost();
    // The lambda is a temporary that dies after this statement, which is fine because it captures
    // nothing the routine could read later.
    RoutineHandle h = host.StartRoutine([]() -> Routine {
        // Moves the throw out of StartRoutine and into a step, where the scheduler is the one that
        // resumes the routine.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }());
    // The exception must not leave Step, and the second frame runs with the routine already gone.
    w.Step(2);
    EXPECT_FALSE(w.GetEngine().GetScheduler().IsRunning(h));
    EXPECT_TRUE(w.Logs().ContainsSubstring("boom"));
}

}  // namespace
}  // namespace pelorin
