// The road of one merge and one lap on the real main scene: two equal planes merge, the new plane
// is saved under its cell, flies from the flight line, pays each lap at the end line, and comes
// home when its cell is tapped.
#include <gtest/gtest.h>

#include "boosts/unlock_manager.h"

#include "board/base_plane_component.h"
#include "board/game_manager.h"
#include "core/records/item_node_data.h"
#include "core/records/item_node_group_data.h"
#include "flight/earning_manager.h"
#include "flight/game_moving_manager.h"
#include "game/game_world.h"
#include "hud/ui_game_manager.h"
#include "shell/application_manager.h"
#include "persistence/player_data.h"
#include "core/records/game_catalogue.h"

namespace pelorin {
namespace {

using testing::GameWorld;

TEST(RoadOfOneMergeAndOneLap, MergeLaunchLapsAndCallHome) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    PlayerData::SaveItemStatic(1, 0, 0);
    PlayerData::SaveItemStatic(1, 1, 0);
    game.OpenMainScene();
    GameManager& board = game.Board();
    UIGameManager& hud = game.Hud();
    Preferences& saved = game.World().Prefs();
    const ItemNodeData* level2 = GameCatalogue::GetTables().planes->GetDataItemWithLevel(2);
    ASSERT_TRUE(level2 && level2->Level == 2);
    ASSERT_TRUE(game.Node(0, 0) && game.Node(1, 0));
    ASSERT_EQ(game.Node(0, 0)->GetLevel(), 1);
    ASSERT_EQ(game.Node(1, 0)->GetLevel(), 1);

    // Merge: the plane dragged from (1, 0) goes back to its pool, the one in (0, 0) becomes level 2.
    game.World().Drag(game.CellCentre(1, 0), game.CellCentre(0, 0));
    game.World().StepSeconds(1.0);
    auto* plane = dynamic_cast<BasePlaneComponent*>(game.Node(0, 0));
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->GetLevel(), 2);
    EXPECT_EQ(game.Node(1, 0), nullptr);
    EXPECT_EQ(saved.GetInt("ItemStatic-0-0", -9), 2);
    EXPECT_EQ(saved.GetInt("ItemStatic-1-0", -9), -1);
    EXPECT_EQ(PlayerData::Exp, level2->Exp) << "the stars of the merge reached the HUD";
    EXPECT_TRUE(board.IsFreeIndexGrid());
    // The card of the new plane level shows; closing it hands the board back.
    UnlockManager* unlock = UnlockManager::Instance.Get();
    ASSERT_TRUE(unlock && unlock->IsEnable());
    unlock->CloseCard();

    // Launch: the plane is hidden in its away cell and its copy earns on the track.
    const std::string coinsText = hud._TextCoins->text;
    const double coins = PlayerData::Coins;
    ASSERT_EQ(PlayerData::CoinUnit, 0);
    game.World().Drag(game.CellCentre(0, 0), board._PositionLine);
    game.World().Step();
    EXPECT_EQ(board._NumberBaseActive, 1);
    EXPECT_TRUE(plane->IsBusy());
    EXPECT_FALSE(plane->_RendererItem->Enabled());
    EXPECT_EQ(saved.GetInt("ItemMoving-0-0", -9), 2);
    EXPECT_EQ(GameMovingManager::Instance->_FlyingPlanes.size(), 1u);
    EarningManager& earning = *EarningManager::Instance.Get();
    EXPECT_DOUBLE_EQ(earning.ProfitPerSec(), level2->ProfitPerSec);
    EXPECT_NE(hud._TextProfitPerSec->text.find(earning.GetProfitPerSec()), std::string::npos)
        << hud._TextProfitPerSec->text;
    EXPECT_EQ(board._TextBaseActive->text, "1/" + std::to_string(board._MaxBaseActive));

    // The first lap ends at the end line within one lap time and pays profit x lap time.
    const double lap = static_cast<double>(level2->ProfitPerSec) * level2->PerCircleTime;
    const int lapFrames = static_cast<int>(level2->PerCircleTime * 60);
    int waited = 0;
    while (PlayerData::Coins == coins && waited < lapFrames + 60) {
        game.World().Step();
        ++waited;
    }
    ASSERT_LE(waited, lapFrames + 30) << "no lap was paid";
    EXPECT_NEAR(PlayerData::Coins - coins, lap, 1e-9);
    EXPECT_NE(hud._TextCoins->text, coinsText);
    EXPECT_EQ(hud._TextCoins->text,
              ApplicationManager::Instance->GetPlayerCoinsText(PlayerData::Coins, PlayerData::CoinUnit));
    // Then one payment per lap time.
    game.World().StepSeconds(level2->PerCircleTime - 0.1);
    EXPECT_NEAR(PlayerData::Coins - coins, lap, 1e-9);
    game.World().StepSeconds(0.2);
    EXPECT_NEAR(PlayerData::Coins - coins, 2 * lap, 1e-9);

    // A tap on the away cell calls the copy home.
    game.World().Tap(game.CellCentre(0, 0));
    game.World().StepSeconds(0.5);
    EXPECT_EQ(board._NumberBaseActive, 0);
    EXPECT_FALSE(plane->IsBusy());
    EXPECT_TRUE(plane->_RendererItem->Enabled());
    EXPECT_EQ(game.Node(0, 0), plane);
    EXPECT_EQ(saved.GetInt("ItemMoving-0-0", -9), -1);
    EXPECT_TRUE(GameMovingManager::Instance->_FlyingPlanes.empty());
    EXPECT_EQ(earning.ProfitPerSec(), 0);
    EXPECT_EQ(board._TextBaseActive->text, "0/" + std::to_string(board._MaxBaseActive));
}

}  // namespace
}  // namespace pelorin
