// The coin counter's text is asked for on every lap of every flying plane, and the balance save
// behind it runs as often; these keep both cheap.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "shell/application_manager.h"
#include "persistence/player_data.h"
#include "platform/sqlite_preferences.h"
#include "testkit/unit_text_scene.h"

namespace pelorin {
namespace {

using CoinsText = testing::UnitTextScene;

void BM_CoinsTextCached(benchmark::State& state) {
    CoinsText t;
    t.manager->GetPlayerCoinsText(12.3454, 2);
    double value = 12.3454;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        const std::string& text = t.manager->GetPlayerCoinsText(value, 2);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_CoinsTextCached);

void BM_CoinsTextRebuilt(benchmark::State& state) {
    CoinsText t;
    double values[2] = {12.3454, 13.3456};
    int i = 0;
    for (auto _ : state) {
        const std::string& text = t.manager->GetPlayerCoinsText(values[i], 2);
        benchmark::DoNotOptimize(text.data());
        i ^= 1;
    }
}
BENCHMARK(BM_CoinsTextRebuilt);

// Every iteration moves the whole part, so every SaveCoins writes the store on disk.
void BM_SaveCoinsSqlite(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("pelorin-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        testing::TestWorld world;
        auto store = SqlitePreferences::Open((dir / "pelorin.db").string());
        if (!store) {
            state.SkipWithError("cannot open the store");
            return;
        }
        world.GetEngine().GetServices().preferences = std::move(store);
        PlayerData::Load();
        PlayerData::CoinUnit = 1;
        PlayerData::Coins = 1.5;
        for (auto _ : state) {
            PlayerData::Coins += 1;
            PlayerData::SaveCoins();
        }
        state.counters["written"] = PlayerData::_LastCoinSaved;
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveCoinsSqlite);

}  // namespace
}  // namespace pelorin
