// One frame of the real main scene at its busiest: the largest board (the last player level) with
// every cell in use holding a plane and every flight slot taken, planes lapping the track and
// paying at the end line. No drawing: this is the game's own work per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_tables.h"
#include "board/game_manager.h"
#include "flight/game_moving_manager.h"
#include "persistence/player_data.h"
#include "scenes/game_scenes.h"
#include "testkit/test_world.h"

namespace {

using namespace pelorin;

// The main scene on a save of player level 40 with sixteen planes of different levels (nothing
// to merge), the first eight saved as flying, run until the loading panel has come and gone and
// the planes have taken off and reached full speed.
std::string BootSixteenPlanes(testing::TestWorld& world) {
    Engine& engine = world.GetEngine();
    if (std::string error = bench::LoadGameTables(engine.GetServices().resources); !error.empty()) return error;
    PlayerData::Load();
    PlayerData::Level = 40;
    PlayerData::SaveLevel();
    int level = 1;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y, ++level) {
            PlayerData::SaveItemStatic(level, x, y);
            PlayerData::SaveItemMoving(level <= 8 ? level : -1, x, y);
        }
    RegisterGameScenes(engine.Scenes());
    engine.Scenes().LoadScene(GameScenes::SceneInit);
    world.Step(210);
    return {};
}

void BM_MainSceneFrame(benchmark::State& state) {
    testing::TestWorld world;
    Engine& engine = world.GetEngine();
    if (std::string error = BootSixteenPlanes(world); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }

    const GameManager* board = GameManager::Instance.Get();
    const GameMovingManager* track = GameMovingManager::Instance.Get();
    if (!board || !track) {
        state.SkipWithError("the main scene did not start");
        return;
    }
    int cells = 0;
    for (int x = 0; x < board->_Column; ++x)
        for (int y = 0; y < board->_Row; ++y) cells += board->IsExistsNodeInGrid(x, y) ? 1 : 0;

    for (auto _ : state) world.Step(1);

    state.counters["cells"] = cells;
    state.counters["usable"] = board->_MaxNodeActive;
    state.counters["flying"] = static_cast<double>(track->_FlyingPlanes.size());
    state.counters["slots"] = board->_MaxBaseActive;
    state.counters["objects"] = static_cast<double>(engine.Objects().size());
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

// Its floor: a tight loop over the same scene's transforms (the planes' among them), each moved
// a little, as the least a frame that moves things must do.
void BM_MainSceneFrameFloor(benchmark::State& state) {
    testing::TestWorld world;
    Engine& engine = world.GetEngine();
    if (std::string error = BootSixteenPlanes(world); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<Transform*> transforms;
    for (auto& o : engine.Objects())
        if (!o->IsDestroyed()) transforms.push_back(&o->GetTransform());
    float t = 0;
    for (auto _ : state) {
        t += 0.01f;
        Vector3 sum{};
        for (Transform* tr : transforms) {
            Vector3 p = tr->LocalPosition();
            p.x += 0.0001f * t;
            tr->SetLocalPosition(p);
            sum = sum + p;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["transforms"] = static_cast<double>(transforms.size());
}
BENCHMARK(BM_MainSceneFrameFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
