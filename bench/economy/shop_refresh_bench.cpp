// Refreshing the shop's plane tab after a purchase, on the real main scene with its 40 plane
// levels: the band is recomputed and every shown row re-priced, then the buttons re-checked.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_tables.h"
#include "economy/shop_manager.h"
#include "economy/ui_shop_manager.h"
#include "persistence/player_data.h"
#include "scenes/game_scenes.h"
#include "testkit/test_world.h"

namespace {

using namespace pelorin;

void BM_ShopRefresh(benchmark::State& state) {
    testing::TestWorld world;
    Engine& engine = world.GetEngine();
    const Resources& resources = engine.GetServices().resources;
    if (std::string error = bench::LoadGameTables(resources); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    PlayerData::Load();
    PlayerData::LastLevelUnlocked = 40;
    PlayerData::Coins = 500;
    PlayerData::CoinUnit = 4;
    for (int level = 1; level <= 40; ++level) PlayerData::SaveItemProfitCoefficient(level, level % 9);
    RegisterGameScenes(engine.Scenes());
    engine.Scenes().LoadScene(GameScenes::SceneInit);
    // The loading panel stays at least a second; the shop is there once the main scene is.
    for (int frame = 0; frame < 600 && !UIShopManager::Instance.Get(); ++frame) world.Step();
    world.Step();  // its rows are laid out in the shop's first frame
    ShopManager* shop = ShopManager::Instance.Get();
    UIShopManager* ui = UIShopManager::Instance.Get();
    if (!shop || !ui || ui->_MaxLengthDataItem < 40) {
        state.SkipWithError("the main scene has no shop of 40 levels");
        return;
    }
    shop->EnableShop();
    int bought = 0;
    for (auto _ : state) {
        PlayerData::SaveItemProfitCoefficient(1, ++bought % 60);  // the purchase's saved count
        ui->RefreshItemView();
        ui->RefreshInteractItemView();
    }
    state.counters["levels"] = ui->_MaxLengthDataItem;
    state.counters["rows"] = static_cast<double>(ui->_ItemViews.size());
}
BENCHMARK(BM_ShopRefresh);

}  // namespace
