#pragma once
// A headless engine for tests: fake clock, in-memory store, seeded random, fake application,
// captured log lines. Step frames and drive the pointer at world points.
#include <memory>

#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace pelorin::testing {

class TestWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit TestWorld(std::uint64_t seed = 12345);
    ~TestWorld();

    Engine& GetEngine() { return *engine_; }
    FakeClock& Clock() { return *clock_; }
    FakeApplication& App() { return *app_; }
    Preferences& Prefs() { return *engine_->GetServices().preferences; }
    LogCapture& Logs() { return logs_; }

    // Frames of 1/60 s; the fake clock moves with them.
    void Step(int frames = 1, double dt = kFrame);
    void StepSeconds(double seconds, double dt = kFrame);

    // Pointer at a world point, through the main camera (one frame each unless noted).
    void PressAt(Vector3 world);
    void MoveTo(Vector3 world);
    void Release();
    // Press, move in `steps` frames, release: a drag as a player makes it.
    void Drag(Vector3 from, Vector3 to, int steps = 6);
    void Tap(Vector3 world);
    void PressScreen(Vector2 screen);
    void ReleaseScreen();

    // An orthographic main camera like the board's, when the test has none.
    Camera& EnsureCamera(float orthographicSize = 6.4f);

private:
    Vector2 ToScreen(Vector3 world);
    LogCapture logs_;
    std::unique_ptr<Engine> engine_;
    FakeClock* clock_ = nullptr;
    FakeApplication* app_ = nullptr;
    Vector2 pointer_;
};

}  // namespace pelorin::testing
