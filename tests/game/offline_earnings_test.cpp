// Offline earnings on the real main scene: a save with planes flying, left three hours ago, shows
// the offline panel at start; the double-reward video pays exactly twice the single amount, once,
// and the coins are in the store.
#include <gtest/gtest.h>

#include <cmath>

#include "boosts/offline_manager.h"
#include "core/date_time.h"
#include "boosts/scripted_rewarded_ad.h"
#include "boosts/ui_offline_manager.h"
#include "flight/earning_manager.h"
#include "game/game_world.h"
#include "persistence/player_data.h"
#include "platform/ui/rect_transform.h"
#include "scenes/boosts_content.h"

namespace pelorin {
namespace {

using testing::GameWorld;

double Amount(double value, int unit) { return value * std::pow(1000.0, unit); }

TEST(OfflineEarningsOnTheMainScene, ThreeHoursAwayDoubledByTheVideoOnce) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    // Two planes of level 3 were flying when the player left.
    for (int x : {0, 1}) {
        PlayerData::SaveItemStatic(3, x, 0);
        PlayerData::SaveItemMoving(3, x, 0);
    }
    double now = game.World().Clock().UtcNowSeconds();
    PlayerData::_LastTimeOnline = DateTime::FromUnixSeconds(now - 3 * 3600).ToSavedText();
    PlayerData::SaveLastTimeOnline();
    game.OpenMainScene();
    // After the scene's own ad managers, so the scripted video is the one the game reaches.
    testing::ScriptedRewardedAd ads;

    OfflineManager* offline = OfflineManager::Instance.Get();
    ASSERT_NE(offline, nullptr);
    UIOfflineManager* panel = offline->_UiOfflineManager.Get();
    ASSERT_TRUE(panel && panel->IsShown());
    const EarningManager* earning = EarningManager::Instance.Get();
    ASSERT_TRUE(earning && earning->ProfitPerSec() > 0);
    // Hours 2 to 3 are paid at 60 % in the shipped bands; the time away runs on through the loading
    // panel until the board starts.
    const double away = game.World().Clock().UtcNowSeconds() - (now - 3 * 3600);
    const double single = Amount(offline->_RevenueOffline, offline->_RevenueUnit);
    EXPECT_NEAR(single, Amount(earning->ProfitPerSec(), earning->ProfitUnit()) * away * 0.6, single * 1e-4);
    const double before = Amount(PlayerData::Coins, PlayerData::CoinUnit);

    // The player presses the double-reward button and watches the video to the end.
    const SceneObject* button = game.World().GetEngine().FindByName(BoostsContent::OfflineDouble);
    ASSERT_NE(button, nullptr);
    game.World().PressScreen(button->GetComponent<RectTransform>()->ScreenRect().Center());
    game.World().ReleaseScreen();
    ASSERT_EQ(ads.LastPlacement(), "WatchAdsForRevenue");
    ads.Complete();
    ads.Complete();  // reported twice: paid once
    // Credited at once, before the coins have flown to the counter.
    const double paid = Amount(PlayerData::Coins, PlayerData::CoinUnit) - before;
    EXPECT_NEAR(paid, 2 * single, single * 1e-9);
    EXPECT_EQ(game.World().Prefs().GetString("PlayerCoins", ""), PlayerData::BalanceText(PlayerData::Coins));
    game.World().StepSeconds(2);  // the coins fly in
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(game.World().Prefs().GetString("PlayerCoins", ""), PlayerData::BalanceText(PlayerData::Coins));
    EXPECT_EQ(game.World().Prefs().GetInt("PlayerCoinsUnit", -1), PlayerData::CoinUnit);
}

}  // namespace
}  // namespace pelorin
