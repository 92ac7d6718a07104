/*
 * Builds an engine on fake services and drives it by hand. Pointer calls turn world points into
 * screen points, set the input and then step a frame. Each frame moves the clock before the engine
 * ticks, so code in the frame sees the new time.
 */
#include "testkit/test_world.h"

#include "platform/static_reset.h"

namespace pelorin::testing {

TestWorld::TestWorld(std::uint64_t seed) {
    StaticReset::RunAll();  // game singletons and caches from an earlier test are forgotten
    Log::SetStderrEnabled(false);
    engine_ = std::make_unique<Engine>();
    auto& s = engine_->GetServices();
    auto clock = std::make_unique<FakeClock>();
    // The services own the clock after the move, so this raw pointer is valid only while engine_
    // lives.
    clock_ = clock.get();
    s.clock = std::move(clock);
    auto app = std::make_unique<FakeApplication>();
    app_ = app.get();
    s.application = std::move(app);
    s.preferences = std::make_unique<MemoryPreferences>();
    s.random.Seed(seed);
    s.resources.SetDataDir(PELORIN_DATA_DIR);
}

TestWorld::~TestWorld() {
    engine_.reset();
    StaticReset::RunAll();
    Log::SetStderrEnabled(true);
}

void TestWorld::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        clock_->Advance(dt);
        engine_->Tick(dt);
    }
}

void TestWorld::StepSeconds(double seconds, double dt) {
    // Rounds to the nearest frame: 0.3 s at 1/60 s gives 18 frames even if the division lands just
    // under 18.
    int frames = static_cast<int>(seconds / dt + 0.5);
    Step(frames, dt);
}

Camera& TestWorld::EnsureCamera(float orthographicSize) {
    if (Camera* c = Camera::Main()) return *c;
    SceneObject* o = engine_->CreateObject("Main Camera");
    o->SetTag("MainCamera");
    o->GetTransform().SetPosition({0, 0, -10});
    auto& cam = o->AddComponent<Camera>();
    cam.orthographicSize = orthographicSize;
    return cam;
}

Vector2 TestWorld::ToScreen(Vector3 world) {
    Camera* cam = Camera::Main();
    if (!cam) cam = &EnsureCamera();
    return cam->WorldToScreenPoint(world).XY();
}

void TestWorld::PressScreen(Vector2 screen) {
    pointer_ = screen;
    engine_->GetInput().SetPointer(true, screen);
    Step();
}

void TestWorld::ReleaseScreen() {
    engine_->GetInput().SetPointer(false, pointer_);
    Step();
}

void TestWorld::PressAt(Vector3 world) { PressScreen(ToScreen(world)); }

void TestWorld::MoveTo(Vector3 world) {
    pointer_ = ToScreen(world);
    engine_->GetInput().SetPointer(true, pointer_);
    Step();
}

void TestWorld::Release() { ReleaseScreen(); }

void TestWorld::Drag(Vector3 from, Vector3 to, int steps) {
    PressAt(from);
    // Starts at 1 because the press already covers the starting point; with 6 steps the last
    // fraction is 6/6, so the release happens at the end point.
    for (int i = 1; i <= steps; ++i) MoveTo(Vector3::Lerp(from, to, static_cast<float>(i) / steps));
    Release();
}

void TestWorld::Tap(Vector3 world) {
    PressAt(world);
    Release();
}

}  // namespace pelorin::testing
