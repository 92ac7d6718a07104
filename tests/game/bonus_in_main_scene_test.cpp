// The bonus's boxes on the real main scene: with fewer free cells than boxes the no-room alert
// shows and no video is asked for; with room the boxes take their cells.
#include <gtest/gtest.h>

#include "board/game_manager.h"
#include "boosts/bonus_manager.h"
#include "boosts/reward_tally.h"
#include "boosts/scripted_rewarded_ad.h"
#include "core/records/game_catalogue.h"
#include "core/records/item_node_group_data.h"
#include "game/game_world.h"
#include "hud/message_manager.h"
#include "persistence/player_data.h"

namespace pelorin {
namespace {

TEST(BonusOnTheMainScene, BoxesNeedACellEachOrTheNoRoomAlertShowsInsteadOfTheVideo) {
    testing::GameWorld game;
    ASSERT_TRUE(game.Boot());
    game.OpenMainScene();
    testing::ScriptedRewardedAd ads;
    GameManager& board = game.Board();
    BonusManager* bonus = BonusManager::Instance.Get();
    ASSERT_NE(bonus, nullptr);
    game.World().StepSeconds(1);
    ASSERT_TRUE(bonus->IsEnableBonusReward);
    bonus->_BonusId = BonusEnums::BonusId::RandomBox;
    BonusData table;
    table._BonusProperties = {{BonusEnums::BonusId::RandomBox, 2, "box_rare", 1}};
    bonus->_BonusData = &table;

    // One free cell for two boxes.
    const ItemNodeData* one = GameCatalogue::GetTables().planes->GetDataItemWithLevel(1);
    while (static_cast<int>(board._FreeIndexXColumn.size()) > 1) {
        Vector2Int cell = board.GetFreeIndexGrid();
        board.SetBaseItemGrid(one, cell.x, cell.y);
    }
    bonus->EnableBonusManager();
    bonus->WatchAdsForReward();
    EXPECT_TRUE(ads.requests.empty());
    EXPECT_TRUE(MessageManager::Instance->_IsEnableMessage) << "the no-room alert is up";
    EXPECT_TRUE(bonus->IsEnable) << "the panel stays open";
    bonus->DisableBonusManager();

    // Room made: the video pays two boxes.
    board.SetNodeInGrid(0, 0, nullptr);
    board.UpdateFreeList();
    ASSERT_GE(static_cast<int>(board._FreeIndexXColumn.size()), 2);
    const std::size_t freeBefore = board._FreeIndexXColumn.size();
    bonus->EnableBonusManager();
    bonus->WatchAdsForReward();
    ASSERT_EQ(ads.LastPlacement(), "BonusWatchAdsForReward");
    ads.Complete();
    EXPECT_EQ(RewardTally::bonuses, 1);
    EXPECT_EQ(board._FreeIndexXColumn.size(), freeBefore - 2) << "two cells taken by the boxes";
    EXPECT_FALSE(bonus->IsEnable);
}

}  // namespace
}  // namespace pelorin
