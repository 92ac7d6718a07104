// Headless runs as the game binary makes them, in this process: the bot plays the real main
// scene through the pointer, the run ends with the application pause, and a second run on the
// same save file goes on from where the first one left.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "board/game_manager.h"
#include "game/game_world.h"
#include "hud/ui_game_manager.h"
#include "shell/application_manager.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "headless/bot_player.h"
#include "scenes/game_scenes.h"
#include "headless/run_stats.h"
#include "headless/run_summary.h"
#include "testkit/temp_dir.h"

namespace pelorin {
namespace {

using testing::GameWorld;
using testing::TempDir;

class HeadlessRunTest : public ::testing::Test {
protected:

    struct Run {
        RunSummary summary;
        // Right after the main scene started.
        double startCoins = 0;
        int startCoinUnit = 0, startLevel = 0, startFlying = 0;
        std::string hudCoins, expectedCoins;
        int slots = 0;
    };

    // The binary's run: boot, the start-up scene, `seconds` of frames, the pause, the summary.
    Run Play(double seconds, bool bot) {
        Run run;
        GameWorld game(save_);
        if (!game.Boot()) return run;
        Engine& engine = game.World().GetEngine();
        RunStats::Create(engine);
        if (bot) BotPlayer::Create(engine);
        engine.Scenes().LoadScene(GameScenes::SceneInit);
        const int started = game.StepThroughLoading();
        if (!GameManager::Instance.Get()) {
            ADD_FAILURE() << "the main scene did not open";
            return run;
        }
        run.startCoins = PlayerData::Coins;
        run.startCoinUnit = PlayerData::CoinUnit;
        run.startLevel = PlayerData::Level;
        run.startFlying = game.Board()._NumberBaseActive;
        game.World().Step(static_cast<int>(seconds * 60) - started);
        engine.SendApplicationPause(true);
        // Leaving the game saves the last-online time.
        EXPECT_EQ(game.World().Prefs().GetString(PlayerData::KeyTimeOnline), Helper::GetUtcTimeString());
        run.summary = RunSummary::Collect(engine);
        run.hudCoins = game.Hud()._TextCoins->text;
        run.expectedCoins = ApplicationManager::Instance->GetPlayerCoinsText(PlayerData::Coins, PlayerData::CoinUnit);
        run.slots = game.Board()._MaxBaseActive;
        return run;
    }

    TempDir dir_{"pelorin-game"};
    std::string save_ = (dir_ / "pelorin.db").string();
};

TEST_F(HeadlessRunTest, TheBotPlaysAndASecondRunGoesOn) {
    Run first = Play(60, true);
    const RunSummary& s = first.summary;
    EXPECT_EQ(s.frames, 3600);
    EXPECT_NEAR(s.seconds, 60, 1e-6);
    EXPECT_EQ(s.coins, first.hudCoins);
    EXPECT_EQ(s.coins, first.expectedCoins);
    EXPECT_GT(s.coin_value, 0);
    EXPECT_GE(s.merges, 1);
    EXPECT_GE(s.laps, 1);
    EXPECT_GE(s.boxes, 5) << "a box every 8 seconds while there is room";
    EXPECT_GE(s.highest_plane, 2);
    EXPECT_GE(s.flying, 1);
    EXPECT_LE(s.flying, first.slots);
    EXPECT_GE(s.level, 1);

    // The line carries the same values.
    nlohmann::json line = nlohmann::json::parse(s.ToJson("frames"));
    EXPECT_EQ(line["seconds"].get<double>(), s.seconds);
    EXPECT_EQ(line["frames"].get<std::int64_t>(), s.frames);
    EXPECT_EQ(line["coins"].get<std::string>(), s.coins);
    EXPECT_DOUBLE_EQ(line["coin_value"].get<double>(), s.coin_value);
    EXPECT_EQ(line["coin_unit"].get<int>(), s.coin_unit);
    EXPECT_EQ(line["level"].get<int>(), s.level);
    EXPECT_EQ(line["highest_plane"].get<int>(), s.highest_plane);
    EXPECT_EQ(line["merges"].get<std::int64_t>(), s.merges);
    EXPECT_EQ(line["laps"].get<std::int64_t>(), s.laps);
    EXPECT_EQ(line["flying"].get<int>(), s.flying);
    EXPECT_EQ(line["boxes"].get<std::int64_t>(), s.boxes);
    EXPECT_EQ(line["ended"].get<std::string>(), "frames");

    // Idle on the same save: the balance, the level and the planes come back, the planes saved as
    // flying take off again and keep earning, and nothing else happens.
    Run second = Play(30, false);
    EXPECT_EQ(second.startCoins, s.coin_value) << "the pause saved the balance exactly";
    EXPECT_EQ(second.startCoinUnit, s.coin_unit);
    EXPECT_EQ(second.startLevel, s.level);
    EXPECT_EQ(second.startFlying, s.flying);
    EXPECT_EQ(second.summary.highest_plane, s.highest_plane);
    EXPECT_EQ(second.summary.flying, s.flying);
    EXPECT_EQ(second.summary.merges, 0);
    EXPECT_EQ(second.summary.boxes, 0);
    EXPECT_GE(second.summary.laps, 1);
    double before = s.coin_value * std::pow(1000.0, s.coin_unit);
    double after = second.summary.coin_value * std::pow(1000.0, second.summary.coin_unit);
    EXPECT_GT(after, before);
}

}  // namespace
}  // namespace pelorin
