// What the frame loop itself costs: one frame of a scene of 1,000 active components with an empty
// Update and 500 routines waiting on timers (a few of which come due every frame and wait again).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine.h"

namespace {

using namespace pelorin;

struct Idle : Component {
    void Update() override {}
};

Routine Timer(double seconds, long& resumes) {
    for (;;) {
        co_await WaitForSeconds{seconds};
        ++resumes;
    }
}

void BM_FrameOverhead(benchmark::State& state) {
    Engine engine;
    long resumes = 0;
    // 50 panels of 4 rows, 4 components on each of the 250 objects; routines on the panels.
    std::vector<Idle*> owners;
    for (int p = 0; p < 50; ++p) {
        SceneObject* panel = engine.CreateObject("Panel");
        for (int c = 0; c < 4; ++c) owners.push_back(&panel->AddComponent<Idle>());
        for (int r = 0; r < 4; ++r) {
            SceneObject* row = engine.CreateObject("Row", panel);
            for (int c = 0; c < 4; ++c) row->AddComponent<Idle>();
        }
    }
    for (int i = 0; i < 500; ++i) owners[i % owners.size()]->StartRoutine(Timer(1.0 + (i % 90) * 0.1, resumes));
    const double dt = 1.0 / 60.0;
    for (int i = 0; i < 120; ++i) engine.Tick(dt);  // past every Start

    for (auto _ : state) engine.Tick(dt);

    state.counters["components"] = static_cast<double>(engine.FindObjectsOfType<Idle>().size());
    state.counters["routines"] = engine.GetScheduler().Count();
    state.counters["resumes/frame"] = benchmark::Counter(static_cast<double>(resumes) / (state.iterations() + 120));
}
BENCHMARK(BM_FrameOverhead)->Unit(benchmark::kMicrosecond);

// Its floor: the same 1,000 heap components, each behind a pointer, given a virtual call, and
// the same 500 timers looked at, with nothing else in the way.
struct Step {
    virtual ~Step() = default;
    virtual void Update() {}
};

void BM_FrameOverheadFloor(benchmark::State& state) {
    std::vector<std::unique_ptr<Step>> steps;
    for (int i = 0; i < 1000; ++i) steps.push_back(std::make_unique<Step>());
    std::vector<double> due;
    for (int i = 0; i < 500; ++i) due.push_back(1.0 + (i % 90) * 0.1);
    double now = 2, dt = 1.0 / 60;
    for (auto _ : state) {
        now += dt;
        for (auto& s : steps) s->Update();
        for (double& d : due)
            if (d <= now) d = now + 1.0;
        benchmark::DoNotOptimize(due.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameOverheadFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
