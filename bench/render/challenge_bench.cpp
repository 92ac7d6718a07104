// The challenge's tunnel run. BM_RenderChallenge draws one frame of a busy stretch of tunnel
// (fog, a dozen pieces, obstacles, crates, coins and the plane) at 720 x 1280 on the software
// renderer; target at most 8 ms on 2 cores (`taskset -c 0,1`). BM_ChallengeFrame is one frame of
// the run without drawing (the runner, the course builder, contacts, the camera rig, the
// headless player's look ahead); target at most 30 us.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench_tables.h"
#include "backends/sdl/desktop_host.h"
#include "backends/sdl/render_system.h"
#include "challenge/game_manage.h"
#include "challenge/player_control.h"
#include "headless/challenge_bot.h"
#include "persistence/player_data.h"
#include "platform/engine.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/challenge_scene.h"
#include "scenes/game_scenes.h"
#include "testkit/test_world.h"

namespace {

using namespace pelorin;

// The real challenge scene at a level with a far finish, flown by the headless player.
std::string BootChallenge(testing::TestWorld& world) {
    Engine& engine = world.GetEngine();
    const Resources& resources = engine.GetServices().resources;
    if (std::string error = bench::LoadGameTables(resources); !error.empty()) return error;
    PlayerData::Load();
    RegisterGameScenes(engine.Scenes());
    // Level 30 runs to 500; the best plane rolls quickly, so the headless player gets far.
    world.Prefs().SetInt(gameManage::KeyChallengeLv, 30);
    world.Prefs().SetInt(gameManage::KeyPlaneNum, 40);
    ChallengeScene::SetCourseSeed(2);
    ChallengeBot::Create(engine, false);
    engine.Scenes().LoadScene(GameScenes::SceneChallenge);
    world.Step();
    return {};
}

bool Flying(Engine& engine) {
    const gameManage* run = engine.FindObjectOfType<gameManage>();
    return run && run->GetResult() == gameManage::Result::Running;
}

// Plays until the plane is well into the tunnel with obstacles ahead; false if it crashed.
bool FlyIntoTheTunnel(testing::TestWorld& world, float z) {
    Engine& engine = world.GetEngine();
    for (int i = 0; i < 60 * 60 && Flying(engine); ++i) {
        const gameManage* run = engine.FindObjectOfType<gameManage>();
        if (run->player && run->player->GetTransform().Position().z >= z) return true;
        world.Step();
    }
    return false;
}

void BM_RenderChallenge(benchmark::State& state) {
    testing::TestWorld world;
    HostOptions o;
    o.bands = static_cast<int>(state.range(0));
    o.window = false;
    o.dataDir = PELORIN_DATA_DIR;
    DesktopHost host(world.GetEngine(), o);
    if (!host.Ok()) {
        state.SkipWithError(host.Error().c_str());
        return;
    }
    if (std::string error = BootChallenge(world); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (!FlyIntoTheTunnel(world, 120)) {
        state.SkipWithError("the run ended before the busy stretch");
        return;
    }
    for (int i = 0; i < 5; ++i) host.DrawNow();  // the interface's pictures are made here
    auto* render = world.GetEngine().FindSystem<SdlRenderSystem>();
    for (auto _ : state) host.DrawNow();
    if (const char* shot = std::getenv("PELORIN_BENCH_SHOT")) {
        std::string error;
        host.SaveScreenshot(shot, error);
    }
    int meshes = 0;
    for (const auto* m : world.GetEngine().FindObjectsOfType<MeshRenderer>())
        if (m->mesh) ++meshes;
    state.counters["meshes"] = meshes;
    state.counters["triangles"] = render->LastStats().triangles;
}
BENCHMARK(BM_RenderChallenge)
    ->ArgNames({"threads"})
    ->Arg(0)  // the default: up to two bands
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

void BM_ChallengeFrame(benchmark::State& state) {
    testing::TestWorld world;
    if (std::string error = BootChallenge(world); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    FlyIntoTheTunnel(world, 30);
    Engine& engine = world.GetEngine();
    for (auto _ : state) {
        if (!Flying(engine)) {  // a crash: a fresh run, untimed
            state.PauseTiming();
            engine.Scenes().LoadScene(GameScenes::SceneChallenge);
            world.Step();
            state.ResumeTiming();
        }
        world.Step();
    }
}
BENCHMARK(BM_ChallengeFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
